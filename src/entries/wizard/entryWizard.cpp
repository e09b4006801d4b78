/*
 * The seven-step meet entry wizard, one QStackedWidget frame per step with step n at index n − 1.
 * Next hands the current step to a leave method that checks it and decides whether to show the
 * next frame, while Back only steps down and resets the buttons. The meet comes through a
 * MeetChange: useMeet binds the entry list, the relays and the events step to it, and followMeet
 * runs after every change and returns to step 1. m_state holds the chosen squads, the build and
 * the unsaved edits. m_passFiles keeps the entry files as they were before the pass wrote any, so
 * leave can put them back on a cancel.
 */
#include "entries/wizard/entryWizard.h"

#include "entries/SquadEntryFile.h"
#include "entries/clsEntries.h"
#include "entries/wizard/EntryOptionsStep.h"
#include "entries/wizard/EntryPrintStep.h"
#include "entries/wizard/EntrySaveStep.h"
#include "entries/wizard/MeetChoiceStep.h"
#include "entries/wizard/RelayStep.h"
#include "entries/wizard/SquadChoiceStep.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "entries/wizard/SwimmerEventsStep.h"
#include "entries/wizard/WizardControls.h"
#include "foundation/Setupdata.h"
#include "foundation/SettingsWrites.h"
#include "meets/Meet.h"
#include "meets/MeetEntryFolder.h"
#include "meets/windows/MeetChange.h"
#include "platform/Ui.h"
#include "relays/RelayEntries.h"
#include "roster/Squads.h"
#include "platform/windows/WindowAction.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

entryWizard::entryWizard(QWidget *parent)
    : UnsavedWork(parent), m_squads(std::make_unique<Squads>()), m_relays(std::make_unique<RelayEntries>())
{
    setObjectName(QStringLiteral("entryWizard"));
    setWindowTitle(QStringLiteral("Meet Entry Wizard"));
    m_frames = new QStackedWidget;
    m_meetStep = new MeetChoiceStep;
    m_squadStep = new SquadChoiceStep;
    m_optionsStep = new EntryOptionsStep;
    m_eventsStep = new SwimmerEventsStep;
    m_relayStep = new RelayStep;
    m_saveStep = new EntrySaveStep;
    m_printStep = new EntryPrintStep;
    // The frames must be added in Step order, because currentStep reads the stack index plus one.
    addFrame(MeetStepNo, QStringLiteral("Do you want to enter swimmers in the following meet?"), m_meetStep);
    addFrame(SquadStepNo, QStringLiteral("Select squads  to enter in the meet"), m_squadStep);
    addFrame(OptionsStepNo, QStringLiteral("Select ages to enter in meet"), m_optionsStep);
    addFrame(EventsStepNo, QStringLiteral("View entries"), m_eventsStep);
    addFrame(RelaysStepNo, QStringLiteral("Now select relay teams and times for each relay event"), m_relayStep);
    addFrame(SaveStepNo,
             QStringLiteral("Your meet entry is completed. Now tell us if you are ready to finalize the entry."),
             m_saveStep);
    addFrame(PrintStepNo, QStringLiteral("Print out entry sheet"), m_printStep);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frames);
    buildButtons();
    connectControls();
}

entryWizard::~entryWizard() = default;

void entryWizard::addFrame(int step, const QString &heading, QWidget *controls)
{
    // For step 4, for example, the box is titled "Step 4" and named "Step4", and its heading label
    // is named "lbHeading4".
    auto *box = new QGroupBox(QStringLiteral("Step %1").arg(step));
    box->setObjectName(QStringLiteral("Step%1").arg(step));
    auto *layout = new QVBoxLayout(box);
    auto *label = new QLabel(heading);
    label->setObjectName(QStringLiteral("lbHeading%1").arg(step));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addWidget(controls);
    m_frames->addWidget(box);
}

void entryWizard::buildButtons()
{
    m_btBack = WizardControls::named<QPushButton>("btBack", QStringLiteral("<< &Back"));
    m_btNext = WizardControls::named<QPushButton>("btNext", QStringLiteral("&Next >>"));
    m_btFinish = WizardControls::named<QPushButton>("btFinish", QStringLiteral("&Finish"));
    m_cancel = WizardControls::named<QPushButton>("Cancel", QStringLiteral("&Cancel"));
    // Return in a text box must not press a button behind the user's back.
    for (QPushButton *button : {m_btBack, m_btNext, m_btFinish, m_cancel})
        button->setAutoDefault(false);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_btBack);
    row->addWidget(m_btNext);
    row->addWidget(m_btFinish);
    row->addWidget(m_cancel);
    // This needs the QVBoxLayout the constructor sets on the dialog before buildButtons runs, and
    // it adds the buttons below the frames.
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

void entryWizard::connectControls()
{
    WindowAction::on(m_btNext, this, GuardedSlot(QStringLiteral("go on"), [this] { next(); }));
    WindowAction::on(m_btBack, this, GuardedSlot(QStringLiteral("go back"), [this] { back(); }));
    // m_cancelPressed is true only while reject runs, so mayLeave can tell Cancel from Esc or the
    // close box and ask even when nothing is unsaved.
    WindowAction::on(m_cancel, this, GuardedSlot(QStringLiteral("cancel the meet entry"), [this] {
                m_cancelPressed = true;
                reject();
                m_cancelPressed = false;
            }));
    WindowAction::on(m_meetStep->selectButton(), this,
            GuardedSlot(QStringLiteral("read the meet"), [this] { selectDifferentMeet(); }));
    // A squad choice can only enable Next; clearing every choice does not disable it here.
    m_squadStep->setOnChoice([this] {
        if (m_squadStep->anyChosen())
            m_btNext->setEnabled(true);
    });
    m_optionsStep->setOnPreviousChosen([this](EntryWizardState::Previous previous) { m_state.choosePrevious(previous); });
    m_saveStep->setOnWithoutEvents([this](bool on) { m_state.setSaveWithoutEvents(on); });
}

void entryWizard::setDB(Database &db)
{
    m_db = &db;
    // A new entry list is made for each database, and a meet set earlier is applied again so the
    // new list and the events step get it.
    m_entries = std::make_unique<clsEntries>();
    m_entries->setDB(db);
    m_squads->setDB(db);
    m_relays->setDB(db);
    if (m_meet)
        useMeet(*m_meet);
}

void entryWizard::setMeet(MeetChange &change)
{
    m_meetChange = &change;
    change.follow(this, [this] { followMeet(); });
    // The current meet is used at once, and followMeet runs on each later change.
    useMeet(change.meet());
}

void entryWizard::setMeet(Meet &meet)
{
    // The wizard owns this MeetChange, so m_meetChange is set after either setMeet;
    // selectDifferentMeet and leavePrintStep rely on that.
    m_ownMeetChange = std::make_unique<MeetChange>(meet);
    setMeet(*m_ownMeetChange);
}

void entryWizard::useMeet(const Meet &meet)
{
    m_meet = &meet;
    m_state.forgetBuild();
    // The entry list exists only after setDB, and setDB calls useMeet again for a meet that was
    // set first.
    if (m_entries) {
        m_entries->setMeet(meet);
        m_eventsStep->setEntries(*m_entries, meet);
    }
    m_relays->setMeet(meet);
}

int entryWizard::currentStep() const { return m_frames->currentIndex() + 1; }

void entryWizard::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Load runs once per showing; leave clears m_loaded after a cancelled pass, so the next show
    // starts a fresh pass from step 1.
    if (m_loaded)
        return;
    m_loaded = true;
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    CommandGuard::run(QStringLiteral("open the meet entry"), [this] { load(); });
}

void entryWizard::load()
{
    // The state is reset before the save step reads its without-events choice from it.
    m_state.reset();
    m_saveStep->showWithoutEvents(m_state.saveWithoutEvents());
    const Setupdata setup;
    m_printStep->setLandscape(setup.Landscape());
    m_optionsStep->setSeniorMinimum(int(setup.SrMinage()));
    if (m_db)
        MeetEntryBuild::createStrokeTimeTable(*m_db);
    m_btBack->setEnabled(false);
    m_btFinish->setEnabled(false);
    showStep(MeetStepNo);
    m_meetStep->clear();
    // Next stays off unless showMeet enables it for a meet with a name.
    m_btNext->setEnabled(false);
    if (m_meet && !m_meet->Meetname().isEmpty())
        showMeet();
    if (m_db)
        m_squadStep->fill(*m_squads, *m_db);
    m_eventsStep->prepareGrid();
    m_relayStep->prepareGrid();
    if (m_meet)
        m_printStep->fillPrices(*m_meet);
}

void entryWizard::showMeet()
{
    m_meetStep->showMeet(*m_meet);
    setWindowTitle(m_meet->Meetname());
    m_btNext->setEnabled(true);
    m_optionsStep->setAgeDate(m_meet->MeetDate());
}

void entryWizard::selectDifferentMeet()
{
    if (!m_meet || !m_db)
        return;
    // The file dialog opens in the meet's own folder, or in the default meets folder when the meet
    // has no path yet.
    const QString folder = m_meet->getPath().isEmpty() ? Meet::meetsFolder() : m_meet->getPath();
    const QString chosen = Ui::instance().openFile(
        {QStringLiteral("Select different meet"), QStringLiteral("Meet files|*.vs6;*.vs4"), folder, QString()});
    // The chosen file is read through the MeetChange, and followMeet then refreshes every step as
    // one of its followers.
    m_meetChange->select(chosen, m_db);
}

// The list built for the earlier meet holds that meet's events: the next
// pass through step 3 builds anew for this one. Every step shows the new
// meet: its name and dates, its prices at step 7 (never the earlier meet's,
// which printing would store into this one), and nothing finalized yet; the
// wizard goes on from step 1.
void entryWizard::followMeet()
{
    useMeet(*m_meet);
    m_printStep->fillPrices(*m_meet);
    m_printStep->showFinished(QString());
    // Back is disabled only when the wizard actually moves back to step 1.
    if (currentStep() > MeetStepNo) {
        showStep(MeetStepNo);
        m_btBack->setEnabled(false);
    }
    if (!m_meet->Meetname().isEmpty()) {
        showMeet();
        return;
    }
    // A meet without a name, as at Load: nothing to go on with.
    m_meetStep->clear();
    m_btNext->setEnabled(false);
}

void entryWizard::showStep(int step)
{
    m_frames->setCurrentIndex(step - 1);
    // What the steps left hold is the entry's state, asked about by its step.
    workKept();
    // Entering step 4 or 5 marks that the entry list may now hold edits not yet saved.
    if (step == EventsStepNo || step == RelaysStepNo)
        m_state.editsOpened();
}

void entryWizard::next()
{
    // The squad, events and print steps move on by themselves; step 1 and step 3 move only when
    // their check passes, and leaving step 6 shows step 7 before finishEntry runs.
    switch (currentStep()) {
    case MeetStepNo:
        if (leaveMeetStep()) {
            showStep(SquadStepNo);
            m_btBack->setEnabled(true);
        }
        break;
    case SquadStepNo:
        leaveSquadStep();
        break;
    case OptionsStepNo:
        if (leaveOptionsStep())
            showStep(EventsStepNo);
        break;
    case EventsStepNo:
        leaveEventsStep();
        break;
    case RelaysStepNo:
        showStep(SaveStepNo);
        break;
    case SaveStepNo:
        showStep(PrintStepNo);
        finishEntry();
        break;
    case PrintStepNo:
        leavePrintStep();
        break;
    }
}

void entryWizard::back()
{
    const int step = currentStep();
    // At step 1 Back does nothing. Going back to step 1 disables Back, and going back to step 2
    // enables Next again when a squad is still chosen.
    if (step <= MeetStepNo)
        return;
    showStep(step - 1);
    if (step == SquadStepNo)
        m_btBack->setEnabled(false);
    if (step == OptionsStepNo && m_squadStep->anyChosen())
        m_btNext->setEnabled(true);
}

QString entryWizard::ownWork() const
{
    const int step = currentStep();
    // At steps 4 to 6 there is always unsaved work. At step 7 there is only if prices were typed,
    // and at steps 1 to 3 only if m_state holds edits; for example, going back from step 5 to step
    // 2 still asks.
    const bool unsaved = (step >= EventsStepNo && step <= SaveStepNo) || (step == PrintStepNo && m_printStep->pricesTyped()) ||
                         (step < EventsStepNo && m_state.holdsUnsavedEdits());
    return unsaved ? QStringLiteral("The meet entry has not been saved.\rClose the window and drop it?") : QString();
}

QString entryWizard::unsavedMeetWork() const
{
    // Prices typed at step 7 are of this meet: the next one shows its own.
    return m_state.holdsUnsavedEdits() || m_printStep->pricesTyped() ? QStringLiteral("The meet entry has not been saved.\rChange the meet and drop it?")
                                       : QString();
}

bool entryWizard::mayLeave()
{
    // Esc and the close box ask only while something chosen is not saved;
    // Cancel always asks.
    if (!m_cancelPressed && unsavedWork().isEmpty())
        return true;
    // Yes drops what was chosen since the last save: Return keeps it.
    m_cancelConfirmed = Ui::instance().question(QStringLiteral("Cancel this meet entry"), QStringLiteral("Cancel entry"), Ui::DefaultNo);
    return m_cancelConfirmed;
}

void entryWizard::leave()
{
    // After a Yes, or with work still unsaved, every file of this pass is put back, and any file
    // that could not be restored is listed, one per line.
    if (m_cancelConfirmed || !unsavedWork().isEmpty()) {
        m_cancelConfirmed = false;
        if (const QStringList failed = m_passFiles.putBack(); !failed.isEmpty())
            Ui::instance().message(failed.join(u'\n'));
        // Shown again, the wizard starts a pass of its own.
        m_loaded = false;
    }
    UnsavedWork::leave();
}

bool entryWizard::leaveMeetStep()
{
    // Team initials are required before any squad can be chosen.
    if (Setupdata().TeamInitials().isEmpty()) {
        Ui::instance().message(QStringLiteral("You must use Setup to enter your team initials"));
        return false;
    }
    return true;
}

void entryWizard::leaveSquadStep()
{
    // The chosen squads are stored first, because anyChosenSquadEntered reads them from m_state.
    m_state.setChosenSquads(m_squadStep->chosenSquads());
    showStep(OptionsStepNo);
    // A first entry of the chosen squads is built anew, with its options
    // open. Otherwise the options that only a new build takes stay off until
    // "Replace previous entry" is chosen again.
    const bool buildOptionsOpen = m_state.enterOptions(anyChosenSquadEntered());
    m_optionsStep->showPrevious(m_state.previous(), buildOptionsOpen);
    if (m_squadStep->anyChosen())
        m_btNext->setEnabled(true);
}

bool entryWizard::anyChosenSquadEntered() const
{
    // A meet with no path has no folder, so no squad of it can have been entered.
    if (!m_meet || m_meet->getPath().isEmpty())
        return false;
    // Only this meet's own files: another meet's in the folder are no entry of this one.
    for (const QString &path : MeetEntryBuild::filesOf(MeetEntryBuild::folderOf(*m_db, *m_meet), m_state.chosenSquads()))
        if (QFile::exists(path))
            return true;
    return false;
}

bool entryWizard::leaveOptionsStep()
{
    if (m_optionsStep->seniorMinimumRefused())
        return false;
    const qint16 seniorMinimum = m_optionsStep->seniorMinimum();
    // The senior minimum is saved to setup before the pass is judged, so it is kept even when the
    // pass is refused.
    SettingsWrites::save([seniorMinimum] { Setupdata().setSrMinage(seniorMinimum); });
    const EntryWizardState::OptionsPass pass = m_state.optionsPass();
    if (pass == EntryWizardState::OptionsPass::Refuse) {
        // An entry of no squad would write squad files and entry files that
        // hold no swimmer over the ones the meet has.
        Ui::instance().message(QStringLiteral("Choose the squads to enter on step 2"));
        return false;
    }
    // The files are kept before buildFor or saveEntries first writes, so a later cancel can
    // restore them.
    keepPassFiles();
    // A Keep pass goes on with the existing list and skips the build. A failed save still moves on
    // to step 4, but without editsSaved the edits count as unsaved.
    if (pass != EntryWizardState::OptionsPass::Keep && !buildFor(pass))
        return false;
    if (saveEntries())
        m_state.editsSaved();
    return true;
}

void entryWizard::leaveEventsStep()
{
    // The relay step gets the relays, the entry list and the meet again on each pass, and is told
    // whether any squad was built.
    m_relayStep->setModel(*m_relays, *m_entries, *m_meet);
    m_relayStep->enter(!m_state.builtSquads().empty());
    showStep(RelaysStepNo);
}

void entryWizard::leavePrintStep()
{
    if (m_printStep->refusesPageOfNothing())
        return;
    bool taken = false;
    // The fees are stored in the meet through the MeetChange; when they are not taken, step 7
    // stays shown.
    m_meetChange->changePart(this, [&](Meet &meet) { taken = m_printStep->takeFees(*m_entries, meet); });
    if (!taken)
        return;
    if (!m_printStep->printsNothing()) {
        QStringList squads;
        for (const ChosenSquad &squad : m_state.builtSquads())
            squads << squad.name;
        if (!m_printStep->print(*m_entries, *m_relays, squads.join(QStringLiteral(", "))))
            return;
    }
    // Finished: the files written stand.
    m_passFiles.forget();
    accept();
}

#include "moc_entryWizard.cpp"
