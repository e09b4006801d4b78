#pragma once

#include "WalkStep.h"

#include <QPointer>
#include <QStringList>

#include <random>

class QLineEdit;
class QWidget;

// Makes the next step in a window from the walk's random numbers: a control
// the user can reach now and a value of its kind, or a line chosen, or none;
// then an action of the window by one of its ways. A step after one that
// typed into a box corrects it now and then (its last characters erased and
// retyped), as a volunteer does.
class MoveMaker
{
public:
    explicit MoveMaker(std::mt19937 &random) : m_random(random) {}

    Move make(QWidget &window);
    // The text for the box the step opened, drawn from its kind's table.
    QString draw(Move &move, QLineEdit &box);
    // The step ran: the next may correct its box.
    void ran(const Move &move);
    // A new window: nothing to correct.
    void newWindow()
    {
        m_lastBox.clear();
        m_seenInputs.clear();
    }

private:
    int roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    bool chooseInput(QWidget &window, Move &move);
    void chooseAction(QWidget &window, Move &move);

    std::mt19937 &m_random;
    QString m_lastBox;
    // The controls shown at the step before: one the last action showed (a
    // tab's page) is where the user goes next, mostly.
    QStringList m_seenInputs;
};
