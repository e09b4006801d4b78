#pragma once

#include "meets/AgeGroup.h"

#include <QList>
#include <QWidget>

#include <functional>

class Database;
class OptionFrame;
class QListWidget;
class QStandardItemModel;
class QTableView;

// The Relays tab: the club's best relay result per stroke and distance of
// one relay age group, sex and course, and the button to all relays. The
// main window fills the age groups at start-up.
class RelaysTab : public QWidget
{
    Q_OBJECT

public:
    explicit RelaysTab(QWidget *parent = nullptr);

    // Replaces the list by the groups' texts, in their order, and selects the
    // first entry when there is one: the n-th entry stands for the n-th group.
    void setAgeGroups(QList<AgeGroup> groups);
    // The same for the groups as stored after a commit: the group chosen
    // stays chosen while it is there.
    void followAgeGroups(QList<AgeGroup> groups);
    // Where the tab finds the open database each time it reads (none when
    // none is open), so it never holds one past its life.
    void setDatabaseSource(std::function<Database *()> source) { m_database = std::move(source); }
    // Reads the bests of the chosen age group, sex and course into the grid.
    void showRelayTimes();

    QListWidget *lsRelayAges() const { return m_ages; }
    QTableView *relayGrid() const { return m_grid; }

private:
    void showAllRelays();

    QList<AgeGroup> m_groups;
    std::function<Database *()> m_database;
    QListWidget *m_ages = nullptr;
    OptionFrame *m_sex = nullptr;
    OptionFrame *m_course = nullptr;
    QTableView *m_grid = nullptr;
    QStandardItemModel *m_rows = nullptr;
};
