#pragma once

#include "entries/MeetEntryBuild.h"

#include <QWidget>

#include <functional>
#include <vector>

class Database;
class QCheckBox;
class QListWidget;
class Squads;

// Step 2 of the entry wizard: the squads to enter, chosen in a list of the
// club's squads, or all of them at once with "Select all squads".
class SquadChoiceStep : public QWidget
{
public:
    explicit SquadChoiceStep(QWidget *parent = nullptr);

    // The club's squads in the squads table's order, none chosen.
    void fill(Squads &squads, Database &db);
    // Told when a squad is chosen, by mouse or keyboard.
    void setOnChoice(std::function<void()> chosen);
    // The squads chosen, in the order of the list.
    std::vector<ChosenSquad> chosenSquads() const;
    bool anyChosen() const;

private:
    QListWidget *m_sqdlist = nullptr;
    QCheckBox *m_allSquads = nullptr;
    std::function<void()> m_chosen;
};
