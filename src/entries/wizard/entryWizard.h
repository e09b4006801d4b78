#pragma once

#include "entries/ExportRelays.h"
#include "entries/MeetEntryBuild.h"
#include "entries/wizard/EntryWizardState.h"
#include "platform/windows/UnsavedWork.h"


#include <functional>
#include <memory>
#include <vector>

class Database;
class EntryOptionsStep;
class EntryPrintStep;
class EntrySaveStep;
class Meet;
class MeetChoiceStep;
class MeetEntryFiles;
class QGroupBox;
class QPushButton;
class QStackedWidget;
class RelayEntries;
class RelayStep;
class SquadChoiceStep;
class Squads;
class SwimmerEventsStep;
class clsEntries;

// "Meet Entry Wizard": enters the club's swimmers in a meet in seven steps
// (the meet, the squads, the options, each swimmer's events, the relay
// teams, how to save, fees and printing), one frame at a time. Leaving the
// options step saves the squad entry files and relays.ini; leaving the save
// step saves or finalizes into the entry files. setDB, setMeet, then exec.
class entryWizard : public UnsavedWork
{
public:
    explicit entryWizard(QWidget *parent = nullptr);
    ~entryWizard() override;

    void setDB(Database &db);
    // The main window's current meet itself: choosing another meet file in
    // step 1 reads it into this object.
    void setMeet(Meet &meet);
    // Told each time step 1 has read another meet file into the meet, so
    // that what shows the current meet follows at once.
    void setMeetFollower(std::function<void()> follow);

    // The step shown, 1 to 7.
    int currentStep() const;
    // What steps 4 to 6 chose is written only on leaving step 6, and the
    // prices typed at step 7 only by Finish.
    QString unsavedWork() const override;

protected:
    void showEvent(QShowEvent *event) override;
    // Cancel asks whether to cancel the entry; Esc and the close box ask it
    // while something chosen or typed is not saved.
    bool mayLeave() override;

private:
    enum Step { MeetStepNo = 1, SquadStepNo, OptionsStepNo, EventsStepNo, RelaysStepNo, SaveStepNo, PrintStepNo };

    // The frame "Step n" with its heading, holding the step's controls.
    void addFrame(int step, const QString &heading, QWidget *controls);
    void buildButtons();
    void connectControls();

    // Navigation.
    void load();
    void showMeet();
    void selectDifferentMeet();
    void next();
    void back();
    void showStep(int step);
    bool leaveMeetStep();
    void leaveSquadStep();
    bool leaveOptionsStep();
    void leaveEventsStep();
    void leavePrintStep();
    // True when a chosen squad has an entry file in the meet folder.
    bool anyChosenSquadEntered() const;

    // The entry: building, saving, finalizing.
    bool buildFor(EntryWizardState::OptionsPass pass);
    void buildEntries(const MeetEntryOptions &options);
    QStringList readRelays();
    // False when a file was not written (said).
    bool saveEntries();
    QString relaysFile() const;
    void finishEntry();
    bool mayFinalizeNobody(const ExportRelays &relays) const;
    void copyEntryFiles(const MeetEntryFiles &files);
    void offerToRemoveOtherEntryFiles(const MeetEntryFiles &files);

    Database *m_db = nullptr;
    Meet *m_meet = nullptr;
    std::function<void()> m_meetFollower;
    std::unique_ptr<clsEntries> m_entries;
    std::unique_ptr<Squads> m_squads;
    std::unique_ptr<RelayEntries> m_relays;
    std::unique_ptr<MeetEntryBuild> m_build;
    EntryWizardState m_state;
    bool m_loaded = false;

    QStackedWidget *m_frames = nullptr;
    MeetChoiceStep *m_meetStep = nullptr;
    SquadChoiceStep *m_squadStep = nullptr;
    EntryOptionsStep *m_optionsStep = nullptr;
    SwimmerEventsStep *m_eventsStep = nullptr;
    RelayStep *m_relayStep = nullptr;
    EntrySaveStep *m_saveStep = nullptr;
    EntryPrintStep *m_printStep = nullptr;
    QPushButton *m_btBack = nullptr;
    QPushButton *m_btNext = nullptr;
    QPushButton *m_btFinish = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_cancelPressed = false;
};
