#pragma once

#include "entries/MeetEntryBuild.h"

#include <QWidget>

#include <vector>

class Meet;
class clsEntries;

// Step 4 of the entry wizard, "View entries": the built entry list squad by
// squad and sex by sex, one swimmer's entries at a time. Every change goes
// straight into the entry list; the wizard saves it.
class SwimmerEventsStep : public QWidget
{
public:
    explicit SwimmerEventsStep(QWidget *parent = nullptr);
    ~SwimmerEventsStep() override;

    // At the wizard's Load: no swimmer shown, the grid set up.
    void prepareGrid();
    // The wizard's entry list and meet; neither is owned.
    void setEntries(clsEntries &entries, Meet &meet);
    // After every build: the chosen squads, in the order of step 2.
    void setChosenSquads(const std::vector<ChosenSquad> &squads);
};
