#pragma once

#include <QWidget>

class Meet;
class RelayEntries;
class clsEntries;

// Step 5 of the entry wizard: how many teams to enter in each relay event of
// the meet, their entry times and swimmers, and relay-only swimmers. A thin
// layer over the wizard's relay entries.
class RelayStep : public QWidget
{
public:
    explicit RelayStep(QWidget *parent = nullptr);
    ~RelayStep() override;

    // At the wizard's Load: the relay grid set up.
    void prepareGrid();
    // The wizard's relay entries, entry list and meet; none is owned.
    void setModel(RelayEntries &relays, clsEntries &entries, Meet &meet);
    // Next on step 4: lists the meet's age groups and gives the relay
    // entries the entry list. anySquadChosen: at least one squad was chosen
    // in step 2 (automatic selection needs one).
    void enter(bool anySquadChosen);
};
