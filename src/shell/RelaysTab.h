#pragma once

#include "meets/AgeGroup.h"

#include <QList>
#include <QWidget>

class QListWidget;

// The Relays tab's controls: the relay age groups, sex, course, the relay
// times grid and the button for all relays. The main window fills the age
// groups at start-up; the grid and the button come with the relay results.
class RelaysTab : public QWidget
{
    Q_OBJECT

public:
    explicit RelaysTab(QWidget *parent = nullptr);

    // Replaces the list by the groups' texts, in their order, and selects the
    // first entry when there is one: the n-th entry stands for the n-th group.
    void setAgeGroups(QList<AgeGroup> groups);

    QListWidget *lsRelayAges() const { return m_ages; }

private:
    QListWidget *m_ages = nullptr;
};
