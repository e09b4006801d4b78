#pragma once

#include "entries/ExportRelays.h"
#include "entries/MeetEntryBuild.h"
#include "entries/wizard/EntryPassFiles.h"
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
class MeetChange;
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
    Q_OBJECT

public:
    explicit entryWizard(QWidget *parent = nullptr);
    ~entryWizard() override;

    void setDB(Database &db);
    // The main window's current meet and the one road by which it changes:
    // "Select different meet" in step 1 reads another meet file into it
    // through that road, and the wizard follows it like every window: after
    // any change it shows the new meet from step 1, every step filled anew.
    // The prices printed at step 7 are stored in the meet through it.
    void setMeet(MeetChange &change);
    // A meet of the wizard's own (no main window): it changes through a
    // road of its own.
    void setMeet(Meet &meet);

    // The step shown, 1 to 7.
    int currentStep() const;
    // What steps 4 to 6 chose is written only on leaving step 3 or step 6
    // (also after going back to steps 1 to 3), and the prices typed at step 7
    // only by Finish.
    QString ownWork() const override;
    // The edits of steps 4 and 5 not saved, asked about before the meet
    // changes (also by "Select different meet"): the wizard then follows the
    // meet and builds anew for it.
    QString unsavedMeetWork() const override;

protected:
    void showEvent(QShowEvent *event) override;
    // Cancel asks whether to cancel the entry; Esc and the close box ask it
    // while something chosen or typed is not saved.
    bool mayLeave() override;
    // A pass cancelled (Yes to its question, or its work dropped) leaves
    // nothing behind: the entry files it wrote are put back as they were.
    void leave() override;

private:
    enum Step { MeetStepNo = 1, SquadStepNo, OptionsStepNo, EventsStepNo, RelaysStepNo, SaveStepNo, PrintStepNo };

    // The frame "Step n" with its heading, holding the step's controls.
    void addFrame(int step, const QString &heading, QWidget *controls);
    void buildButtons();
    void connectControls();

    // Navigation.
    void load();
    // The meet and what works on it: the entry list, the relay entries, the
    // events step; a build of an earlier meet is forgotten.
    void useMeet(const Meet &meet);
    // After each change of the meet, also one made in step 1.
    void followMeet();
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
    // Before the pass first writes or deletes an entry file of the meet.
    void keepPassFiles();
    bool buildFor(EntryWizardState::OptionsPass pass);
    void buildEntries(MeetEntryBuild &build, const MeetEntryOptions &options);
    QStringList readRelays();
    // False when a file was not written (said).
    bool saveEntries();
    QString relaysFile() const;
    void finishEntry();
    bool mayFinalizeNobody(const ExportRelays &relays) const;
    bool mayReplaceOthersFiles(const MeetEntryFiles &files) const;
    void copyEntryFiles(const MeetEntryFiles &files);
    void offerToRemoveOtherEntryFiles(const MeetEntryFiles &files);

    Database *m_db = nullptr;
    const Meet *m_meet = nullptr;
    MeetChange *m_meetChange = nullptr;
    std::unique_ptr<MeetChange> m_ownMeetChange;
    std::unique_ptr<clsEntries> m_entries;
    std::unique_ptr<Squads> m_squads;
    std::unique_ptr<RelayEntries> m_relays;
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
    // The user said Yes to cancelling the pass.
    bool m_cancelConfirmed = false;
    // The entry files as they were before this pass wrote any.
    EntryPassFiles m_passFiles;
};
