#pragma once

#include "entries/MeetEntryBuild.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class Database;
class Meet;
class MeetEntryFiles;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class RelayEntries;
class RelayStep;
class Squads;
class SwimmerEventsStep;
class clsEntries;
class clsPrinters;

// "Meet Entry Wizard": enters the club's swimmers in a meet in seven steps
// (the meet, the squads, the options, each swimmer's events, the relay
// teams, how to save, fees and printing), one frame at a time. Leaving the
// options step saves the squad entry files and relays.ini; leaving the save
// step saves or finalizes into the entry files. setDB, setMeet, then exec.
class entryWizard : public QDialog
{
public:
    explicit entryWizard(QWidget *parent = nullptr);
    ~entryWizard() override;

    void setDB(Database &db);
    // The main window's current meet itself: choosing another meet file in
    // step 1 reads it into this object.
    void setMeet(Meet &meet);

    // The step shown, 1 to 7.
    int currentStep() const;

protected:
    void showEvent(QShowEvent *event) override;
    // Escape presses Cancel, which asks first; the close box just closes.
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum Step { MeetStep = 1, SquadStep, OptionsStep, EventsStep, RelaysStep, SaveStep, PrintStep };

    // Building the frames.
    QGroupBox *frame(int step, const QString &heading);
    void buildMeetStep();
    void buildSquadStep();
    void buildOptionsStep();
    QWidget *buildOptionChecks();
    QWidget *buildConversionFrame();
    QWidget *buildPreviousFrame();
    void buildEventsSteps();
    void buildSaveStep();
    void buildPrintStep();
    QWidget *buildPricesFrame();
    QWidget *buildPrintOptionsFrame();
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
    bool anySquadSelected() const;
    // True when a chosen squad has an entry file in the meet folder.
    bool anyChosenSquadEntered() const;
    void setBuildOptionsEnabled(bool enabled);
    void cancelEntry();
    void guarded(const QString &what, const std::function<void()> &work);

    // The entry: building, saving, finalizing, printing.
    bool readOptions(MeetEntryOptions &options);
    void buildEntries();
    QStringList readRelays();
    void saveEntries();
    QString relaysFile() const;
    void finishEntry();
    void copyEntryFiles(const MeetEntryFiles &files);
    void offerToRemoveOtherEntryFiles(const MeetEntryFiles &files);
    // False, and the user told, when a price box holds no amount.
    bool takeFees();
    bool printEntry();
    void fillPrices();
    clsPrinters &pagePrinter();

    Database *m_db = nullptr;
    Meet *m_meet = nullptr;
    std::unique_ptr<clsEntries> m_entries;
    std::unique_ptr<Squads> m_squads;
    std::unique_ptr<RelayEntries> m_relays;
    std::unique_ptr<MeetEntryBuild> m_build;
    std::unique_ptr<clsPrinters> m_printer;
    std::vector<ChosenSquad> m_chosenSquads;
    bool m_built = false;
    // "Replace previous entry" was chosen by the wizard for a first entry,
    // not by the user.
    bool m_replaceForFirstEntry = false;
    bool m_loaded = false;

    QStackedWidget *m_frames = nullptr;
    std::vector<QGroupBox *> m_steps;
    // Step 1.
    QLabel *m_meetName = nullptr;
    QLabel *m_meetDate = nullptr;
    QLabel *m_location = nullptr;
    QPushButton *m_selNewMeet = nullptr;
    // Step 2.
    QListWidget *m_sqdlist = nullptr;
    QCheckBox *m_allSquads = nullptr;
    // Step 3.
    QLineEdit *m_txMinage = nullptr;
    QLineEdit *m_txageDate = nullptr;
    QLineEdit *m_txSinceDate = nullptr;
    QCheckBox *m_ckNoTime = nullptr;
    QCheckBox *m_ckOvercut = nullptr;
    QCheckBox *m_allScratched = nullptr;
    QRadioButton *m_noConv = nullptr;
    QRadioButton *m_yesConv = nullptr;
    QRadioButton *m_nonConform = nullptr;
    QPushButton *m_showConvFactors = nullptr;
    QRadioButton *m_editPrev = nullptr;
    QRadioButton *m_replacePrev = nullptr;
    QLabel *m_lbStatus = nullptr;
    // Steps 4 and 5.
    SwimmerEventsStep *m_eventsStep = nullptr;
    RelayStep *m_relayStep = nullptr;
    // Step 6.
    QRadioButton *m_saveentry = nullptr;
    QRadioButton *m_finalize = nullptr;
    QRadioButton *m_abandon = nullptr;
    QCheckBox *m_diskette = nullptr;
    QCheckBox *m_noEvents = nullptr;
    // Step 7.
    QCheckBox *m_ckMessage = nullptr;
    QPlainTextEdit *m_mesgText = nullptr;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_landscape = nullptr;
    QLineEdit *m_txSplashpr = nullptr;
    QLineEdit *m_txDistpr = nullptr;
    QLineEdit *m_txSwimmerpr = nullptr;
    QLineEdit *m_txrelaypr = nullptr;
    QRadioButton *m_longform = nullptr;
    QRadioButton *m_noProofs = nullptr;
    QRadioButton *m_idNumbers = nullptr;
    QRadioButton *m_omitTimes = nullptr;
    QRadioButton *m_noPrint = nullptr;
    QCheckBox *m_showproofs = nullptr;
    QCheckBox *m_onePagePerAge = nullptr;
    QCheckBox *m_ckShowNames = nullptr;
    QRadioButton *m_toPrinter = nullptr;
    QRadioButton *m_toWebpage = nullptr;
    QLabel *m_lbFinished = nullptr;
    // Buttons.
    QPushButton *m_btBack = nullptr;
    QPushButton *m_btNext = nullptr;
    QPushButton *m_btFinish = nullptr;
    QPushButton *m_cancel = nullptr;
};
