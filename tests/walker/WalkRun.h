#pragma once

#include "MoveMaker.h"
#include "WalkChecks.h"
#include "WalkClub.h"
#include "WalkStep.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <random>

class QWidget;

// One run of a walk on a new club: each visit opens its window by its
// command, takes its steps there and closes it unkept. Made from a seed, it
// draws each visit and step as it goes; else it replays the ones given.
class WalkRun
{
public:
    // Replays the walk given.
    WalkRun();
    // Makes a walk from the seed.
    explicit WalkRun(quint32 seed);

    // Takes the visit (made first when the run makes its walk); false once
    // a step failed or the steps are all taken.
    bool take(Visit &visit);
    Visit makeVisit();

    const QStringList &faults() const { return m_faults; }
    int steps() const { return m_steps; }
    void allowSteps(int steps) { m_allowed = steps; }

    // The commands a walk opens windows by: all but those that leave or
    // replace the club (Exit, Open, Create) or leave the program.
    static QStringList commands();

private:
    void walkIn(QWidget &window, Visit &visit);
    bool step(QWidget &window, Move &move);
    bool open(const QString &command);
    // Settles, each failure of the test's waiting turned into a fault.
    QStringList settled(const std::function<void()> &work = {});
    void fail(const QString &where, const QStringList &faults);

    WalkClub m_club;
    WalkChecks m_checks;
    std::optional<std::mt19937> m_random;
    std::optional<MoveMaker> m_maker;
    QStringList m_faults;
    int m_steps = 0;
    int m_allowed = 1 << 30;
};
