#pragma once

#include "entries/MeetEntryBuild.h"

#include <QWidget>

#include <vector>

class Meet;
class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableView;
class Swimmer;
class SwimmerEntriesModel;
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
    void setEntries(clsEntries &entries, const Meet &meet);
    // After every build: the chosen squads, in the order of step 2.
    void setChosenSquads(const std::vector<ChosenSquad> &squads);

protected:
    // Keys typed in the "sc" and "bon " columns of the grid.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void listSwimmers();
    void showSwimmer();
    // No swimmer: the grid empty, the swimmer's commands disabled.
    void forgetSwimmer();
    void enableSwimmerCommands(bool enabled);
    void attachedClicked(bool checked);
    void scratchAllClicked(bool checked);
    void addEventClicked();
    bool gridKeyTyped(const QString &typed);

    clsEntries *m_entries = nullptr;
    const Meet *m_meet = nullptr;
    // The swimmer shown; it stays shown while the listed squad or sex changes.
    Swimmer *m_shown = nullptr;
    SwimmerEntriesModel *m_model = nullptr;
    QListWidget *m_squadList = nullptr;
    QRadioButton *m_girls = nullptr;
    QRadioButton *m_boys = nullptr;
    QCheckBox *m_showAll = nullptr;
    QListWidget *m_swimmerList = nullptr;
    QTableView *m_grid = nullptr;
    QCheckBox *m_attached = nullptr;
    QCheckBox *m_scratchAll = nullptr;
    QPushButton *m_addEvent = nullptr;
};
