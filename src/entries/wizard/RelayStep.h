#pragma once

#include <QStringList>
#include <QWidget>

class Meet;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class RelayEntries;
class RelayTeamsModel;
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
    void setModel(RelayEntries &relays, clsEntries &entries, const Meet &meet);
    // Next on step 4: lists the meet's age groups and gives the relay
    // entries the entry list. anySquadChosen: at least one squad was chosen
    // in step 2 (automatic selection needs one).
    void enter(bool anySquadChosen);

protected:
    // The number of teams selected whole on focus; Delete in the grid
    // removes the team of the current row.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void ageGroupChosen();
    void relayEventChosen();
    // The counts of the current event, and its teams read again.
    void showCurrentEvent();
    void showNoEvent();
    // The number of teams typed: 0 for none or a number below 1, -1 (and
    // said) for a text that is no whole number ("3x", "2.5") or more than A
    // to Z.
    int typedTeamCount() const;
    void enterClicked();
    void computeClicked();
    void pickSwimmersClicked();
    void addRelayOnlyClicked();
    bool relayEventSelected() const;

    RelayEntries *m_relays = nullptr;
    clsEntries *m_entries = nullptr;
    const Meet *m_meet = nullptr;
    bool m_anySquadChosen = false;
    QStringList m_listedGroups;
    RelayTeamsModel *m_model = nullptr;
    QListWidget *m_ageGroups = nullptr;
    QListWidget *m_events = nullptr;
    QLabel *m_swimmerCount = nullptr;
    QLabel *m_relayCount = nullptr;
    QLineEdit *m_teamCount = nullptr;
    QTableView *m_grid = nullptr;
};
