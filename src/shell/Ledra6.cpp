#include "shell/Ledra6.h"

#include "entries/windows/EditConversions.h"
#include "entries/windows/PrintEntries.h"
#include "entries/windows/seedCards.h"
#include "relays/RelayEntries.h"
#include "entries/windows/viewEntries.h"
#include "meets/EventRenumbering.h"
#include "relays/EntryFilesRenumbering.h"
#include "entries/wizard/entryWizard.h"
#include "foundation/DateText.h"
#include "foundation/Numbers.h"
#include "foundation/SettingsWrites.h"
#include "foundation/clsPrinters.h"
#include "foundation/file.h"
#include "foundation/windows/pageFormat.h"
#include "interchange/windows/ImportMeet.h"
#include "interchange/windows/ImportTimes.h"
#include "interchange/windows/RosterImports.h"
#include "meets/windows/MeetCommands.h"
#include "history/windows/EnterResults.h"
#include "history/windows/editMeets.h"
#include "history/windows/viewFastest.h"
#include "history/windows/Improved.h"
#include "history/windows/PrintTimes.h"
#include "history/windows/fastSwims.h"
#include "history/SwimmerTimesPrintout.h"
#include "platform/Folders.h"
#include "platform/SingleInstance.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseChanges.h"
#include "roster/Parents.h"
#include "roster/kids.h"
#include "roster/Squads.h"
#include "registration/PendingFiles.h"
#include "registration/windows/UssRegister.h"
#include "shell/About.h"
#include "shell/ClubUpgrades.h"
#include "shell/CommandGuard.h"
#include "shell/DatabaseCreator.h"
#include "shell/FamiliesTab.h"
#include "shell/HelpCommands.h"
#include "shell/Ledra6Menus.h"
#include "shell/RelaysTab.h"
#include "shell/SettingsSeed.h"
#include "shell/windows/HelpWindow.h"
#include "shell/windows/MaintenanceCommands.h"
#include "shell/windows/Setupform.h"
#include "shell/SwimmersTab.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>

namespace {

const QString Caption = QStringLiteral("KVR Corvalin Pro 6.7");
// What the caption becomes on a tab change.
const QString TabCaption = QStringLiteral("KVR Corvalin Pro 6.6");
// 9225 x 6135 twips.
const QSize WindowSize(615, 409);
const QString FirstSelectAFamily = QStringLiteral("First select a family");

QString eventCountText(int count)
{
    return Numbers::str(count) + QStringLiteral(" events");
}

} // namespace

Ledra6::Ledra6(QWidget *parent)
    : QMainWindow(parent), m_life(clubTableUpgrades()), m_parents(std::make_unique<Parents>()),
      m_squads(std::make_unique<Squads>())
{
    buildWindow();
    connectCommands();
    m_life.setBeforeDrop([this] { beforeDatabaseCloses(); });
}

Ledra6::~Ledra6() = default;

void Ledra6::buildWindow()
{
    setObjectName(QStringLiteral("Ledra6"));
    setWindowTitle(Caption);
    setStyleSheet(QStringLiteral("QMainWindow { background: #000080; } QStatusBar { background: palette(window); }"));
    m_menus = new Ledra6Menus(*this);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setToolTip(QStringLiteral("Click tab to switch between family and swimmer view"));
    m_families = new FamiliesTab(m_tabs);
    m_swimmers = new SwimmersTab(m_tabs);
    m_relays = new RelaysTab(m_tabs);
    m_relays->setDatabaseSource([this] { return dbOpen() ? database() : nullptr; });
    m_tabs->addTab(m_families, QStringLiteral("Families"));
    m_tabs->addTab(m_swimmers, QStringLiteral("Swimmers"));
    m_tabs->addTab(m_relays, QStringLiteral("Relays"));
    setCentralWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, &Ledra6::tabChanged);
    connect(m_families, &FamiliesTab::familyClicked, this, &Ledra6::familyClicked);

    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("sBar"));
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(bar);
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        m_panels[i]->setMinimumWidth(80);
        // Panel 4 takes what the other three leave.
        bar->addWidget(m_panels[i], i == 3 ? 1 : 0);
    }

    resize(WindowSize);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void Ledra6::connectCommands()
{
    const auto command = [this](const QString &caption, const QString &what, std::function<void()> work) {
        m_menus->connectCommand(caption, [this, what, work] { runCommand(what, work); });
    };
    command(QStringLiteral("Open meet"), QStringLiteral("open the meet"), [this] { selectMeet(); });
    command(QStringLiteral("Open database"), QStringLiteral("open the database"), [this] { openDatabase(); });
    command(QStringLiteral("Create database"), QStringLiteral("create the database"), [this] { createDatabase(); });
    command(QStringLiteral("Import setup"), QStringLiteral("import the setup"), [this] { importSetup(); });
    command(QStringLiteral("E&xit"), QStringLiteral("exit"), [this] { close(); });
    command(QStringLiteral("View active families"), QStringLiteral("list the families"), [this] { viewFamilies(false); });
    command(QStringLiteral("View all families"), QStringLiteral("list the families"), [this] { viewFamilies(true); });
    command(QStringLiteral("Select meet"), QStringLiteral("open the meet"), [this] { selectMeet(); });
    command(QStringLiteral("&Printers"), QStringLiteral("set up the printers"), [this] { pagePrinter().setFonts(); });
    command(QStringLiteral("Entry sheet format"), QStringLiteral("set the page format"), [this] { pageFormat(this).exec(); });
    command(QStringLiteral("Meet entry by event"), QStringLiteral("show the meet entries"), [this] {
        if (!m_viewEntries) {
            m_viewEntries = new viewEntries(this);
            m_viewEntries->setAttribute(Qt::WA_DeleteOnClose);
            holdsDatabase(m_viewEntries);
        }
        // The meet and database of now: another meet may have been chosen
        // since the window opened.
        m_viewEntries->setDB(dbOpen() ? database() : nullptr);
        m_viewEntries->setMeet(m_meet);
        bringForward(*m_viewEntries);
    });
    command(QStringLiteral("Meet entries"), QStringLiteral("print the meet entries"), [this] {
        if (!guard())
            return;
        RelayEntries relays;
        relays.setDB(*database());
        PrintEntries dialog(this);
        dialog.setDB(*database());
        dialog.setMeet(m_meet);
        dialog.setRelays(&relays);
        dialog.exec();
    });
    command(QStringLiteral("Seed card labels"), QStringLiteral("print the seed cards"), [this] {
        if (guard()) { seedCards dialog(this); dialog.setDB(*database()); dialog.setMeet(m_meet); dialog.exec(); }
    });
    command(QStringLiteral("Define conversion factors"), QStringLiteral("edit the conversion factors"), [this] { EditConversions(this).exec(); });
    command(QStringLiteral("Help on Valin 6.6"), QStringLiteral("show the help"), [this] { helpOnValin(); });
    command(QStringLiteral("Getting Started"), QStringLiteral("show the help"), [this] { gettingStarted(); });
    command(QStringLiteral("&About"), QStringLiteral("show the about box"), [this] { about(); });
    // These open without a database too, empty.
    command(QStringLiteral("Edit meet names and dates"), QStringLiteral("edit the meets"), [this] {
        editMeets window(this);
        if (dbOpen())
            window.setDB(*database());
        window.exec();
    });
    command(QStringLiteral("Enter results"), QStringLiteral("enter results"), [this] { enterResults(); });
    command(QStringLiteral("Fastest swims"), QStringLiteral("print the fastest swims"), [this] {
        if (guard()) { fastSwims window(this); window.setDB(*database()); window.exec(); }
    });
    command(QStringLiteral("Fastest times"), QStringLiteral("show the fastest times"), [this] {
        viewFastest window(this);
        if (dbOpen())
            window.setDB(*database());
        window.exec();
    });
    command(QStringLiteral("Times at one meet"), QStringLiteral("print the meet's times"), [this] {
        if (guard()) { Improved window(this); window.setDB(*database()); window.exec(); }
    });
    command(QStringLiteral("Print swimmers times"), QStringLiteral("print the swimmers' times"), [this] {
        if (guard()) { PrintTimes window(this); window.setDB(*database()); window.exec(); }
    });
    command(QStringLiteral("Best times for swimmer"), QStringLiteral("print the swimmer's best times"), [this] {
        if (guard()) SwimmerTimesPrintout::bestTimesForSwimmer(*database(), m_swimmers->kidKey());
    });
    command(QStringLiteral("All times for swimmer"), QStringLiteral("print the swimmer's times"), [this] {
        if (guard()) SwimmerTimesPrintout::allTimesForSwimmer(*database(), m_swimmers->kidKey());
    });
    connect(m_swimmers, &SwimmersTab::swimmerChosen, this, [this](bool chosen) {
        m_menus->action(QStringLiteral("Enter results"))->setEnabled(chosen);
        // The toolbar's Results stays enabled once a swimmer was chosen.
        if (chosen)
            m_menus->button(QStringLiteral("Results"))->setEnabled(true);
    });
    connect(m_swimmers, &SwimmersTab::printItemsAvailable, this, [this](bool available) {
        m_menus->menu(QStringLiteral("Print..."))->menuAction()->setEnabled(available);
        for (const QString &item : {QStringLiteral("Best times for swimmer"), QStringLiteral("All times for swimmer")})
            m_menus->action(item)->setEnabled(available && m_menus->hasHandler(item));
    });
    connect(m_swimmers, &SwimmersTab::needsDatabase, this, &Ledra6::noDatabase);
    m_swimmers->setPrintBest([this](qint32 kidKey) {
        runCommand(QStringLiteral("print the swimmer's best times"), [this, kidKey] {
            if (guard())
                SwimmerTimesPrintout::bestTimesForSwimmer(*database(), kidKey);
        });
    });
    m_swimmers->setPrintAllMeets([this](qint32 kidKey, bool yards, bool lcm, bool scm) {
        runCommand(QStringLiteral("print the swimmer's times"), [this, kidKey, yards, lcm, scm] {
            if (guard())
                SwimmerTimesPrintout::allTimesForSwimmer(*database(), kidKey, yards, lcm, scm);
        });
    });
    command(QStringLiteral("&Show kids by squad"), QStringLiteral("show the swimmers by squad"), [this] {
        if (guard())
            m_roster.showKidsBySquad(rosterObjects());
    });
    command(QStringLiteral("&Add family"), QStringLiteral("add the family"), [this] {
        if (!guard())
            return;
        RosterCommands::addFamily(rosterObjects());
        Refresh_ps();
    });
    command(QStringLiteral("&Parent detail"), QStringLiteral("show the family"), [this] {
        if (familyGuard())
            RosterCommands::parentDetail(rosterObjects());
    });
    command(QStringLiteral("Move to other family"), QStringLiteral("move the swimmers"), [this] {
        if (!familyGuard())
            return;
        RosterCommands::moveToOtherFamily(rosterObjects(), m_families->chosenFamily());
        Refresh_ps();
    });
    command(QStringLiteral("Move between squads"), QStringLiteral("move the swimmers"), [this] {
        RosterCommands::moveBetweenSquads(rosterObjects());
    });
    const auto printCommand = [this, &command](const QString &caption, void (*print)(const RosterCommands::Objects &)) {
        command(caption, QStringLiteral("print"), [this, print] {
            if (guard())
                print(rosterObjects());
        });
    };
    printCommand(QStringLiteral("Print active families"), [](const RosterCommands::Objects &o) { RosterCommands::printFamilies(o, true); });
    printCommand(QStringLiteral("Print inactive families"), [](const RosterCommands::Objects &o) { RosterCommands::printFamilies(o, false); });
    printCommand(QStringLiteral("&Roster or Attendance lists"), &RosterCommands::printRoster);
    printCommand(QStringLiteral("&Squad lists"), &RosterCommands::printSquadLists);
    printCommand(QStringLiteral("&Address Labels"), &RosterCommands::printAddressLabels);
    command(QStringLiteral("Import meet results"), QStringLiteral("import the meet results"), [this] {
        if (guard())
            ImportMeet::showFor(this, *database(), [this](const QString &text) { setStatus(text); });
    });
    command(QStringLiteral("Import SDI Team Results"), QStringLiteral("import the team results"), [this] {
        if (guard() && ImportMeet::showForTeamResults(this, *database(), [this](const QString &text) { setStatus(text); }))
            Refresh_ps();
    });
    const auto status = [this](const QString &text) { setStatus(text); };
    command(QStringLiteral("Import SDI contact files"), QStringLiteral("import the contacts"), [this, status] { if (guard() && RosterImports::importContacts(*database(), status)) Refresh_ps(); });
    command(QStringLiteral("Import USS Numbers"), QStringLiteral("import the ID numbers"), [this, status] { if (guard()) RosterImports::importUssNumbers(*database(), status); });
    command(QStringLiteral("Import Swimmer times from team files"), QStringLiteral("import the team file"), [this] { if (guard() && ImportTimes::showFor(this, *database())) Refresh_ps(); });
    command(QStringLiteral("Import HyPoint data file"), QStringLiteral("import the HyPoint data"), [this, status] { if (guard()) RosterImports::importHyPoint(*database(), status); Refresh_ps(); });
    command(QStringLiteral("Import parents5.rec"), QStringLiteral("import the families"), [this, status] { if (guard() && RosterImports::importParents5(*database(), status)) Refresh_ps(); });
    command(QStringLiteral("Import &bills"), QStringLiteral("import the bills"), [this, status] { if (guard()) RosterImports::importBills(*database(), QFileInfo(m_setup.getDatabase()).absolutePath(), status); });
    command(QStringLiteral("Enter team in meet"), QStringLiteral("enter the team in the meet"), [this] {
        if (guard()) { entryWizard wizard(this); wizard.setDB(*database()); wizard.setMeet(m_meet); wizard.setMeetFollower([this] { showChosenMeet(); }); wizard.exec(); }
    });
    command(QStringLiteral("Create or Edit meet"), QStringLiteral("edit the meet"), [this] {
        showMeetFile(MeetCommands::editMeet(this, dbOpen() ? database() : nullptr, m_meet, EntryFilesRenumbering::follow));
    });
    command(QStringLiteral("Create time stds file"), QStringLiteral("create the time standards"), [this] { MeetCommands::createTimeStandards(this); });
    command(QStringLiteral("Edit time stds"), QStringLiteral("edit the time standards"), [this] { MeetCommands::editTimeStandards(this); });
    command(QStringLiteral("Time standard distribution"), QStringLiteral("compute the distribution"), [this] { MeetCommands::standardsDistribution(this, dbOpen() ? database() : nullptr); });
    command(QStringLiteral("Remove duplicate times"), QStringLiteral("remove the duplicate times"), [this] { if (guard()) MaintenanceCommands::removeDuplicateTimes(*this); });
    command(QStringLiteral("Remove zero times"), QStringLiteral("remove the zero times"), [this] { if (guard()) MaintenanceCommands::removeZeroTimes(*this); });
    command(QStringLiteral("Compact database"), QStringLiteral("compact the database"), [this] { if (guard()) MaintenanceCommands::compactDatabase(*this); });
    command(QStringLiteral("Make zip backup file"), QStringLiteral("make the zip backup"), [this] { MaintenanceCommands::makeZipBackup(*this, m_setup); });
    command(QStringLiteral("Convert names to mixed case"), QStringLiteral("convert the names"), [this] { if (dbOpen()) MaintenanceCommands::convertNames(*this); });
    command(QStringLiteral("Compress bills to single balances"), QStringLiteral("compress the bills"), [this] { if (guard()) MaintenanceCommands::compressBills(*this); });
    command(QStringLiteral("Delete family"), QStringLiteral("delete the family"), [this] { if (guard() && familyGuard()) MaintenanceCommands::deleteFamily(*this, *m_parents, m_families->chosenFamily()); });
    command(QStringLiteral("&Program parameters"), QStringLiteral("set the program parameters"), [this] { if (guard()) Setupform::run(this, m_setup, *database()); });
    command(QStringLiteral("USS registration"), QStringLiteral("show the registration data"), [this] {
        if (dbOpen())
            UssRegister::showFor(*this, *database());
        else
            UssRegister(this).exec();
    });
    connectBillingCommands();
    m_menus->disableUnconnected();
    m_families->setButtonsAvailable(m_menus->hasHandler(QStringLiteral("&Parent detail")),
                                    m_menus->hasHandler(QStringLiteral("&Receive funds")));
    connect(m_families, &FamiliesTab::viewClicked, this, [this] {
        if (!guard())
            return;
        m_menus->action(QStringLiteral("&Parent detail"))->trigger();
        Refresh_ps();
    });
    connect(m_families, &FamiliesTab::billClicked, this, [this] {
        if (guard())
            m_menus->action(QStringLiteral("&Receive funds"))->trigger();
    });
}

void Ledra6::enterResults()
{
    if (!guard())
        return;
    if (m_swimmers->kidKey() == 0) {
        Ui::instance().message(QStringLiteral("Select a swimmer on the Swimmers tab first."));
        return;
    }
    // One window for the program's life: it keeps its meet, distance and stroke.
    if (m_enterResults == nullptr)
        m_enterResults = new EnterResults(this);
    m_enterResults->setDB(*database());
    m_enterResults->setKid(m_swimmers->kidKey(), m_swimmers->kidName());
    m_enterResults->exec();
}

void Ledra6::runCommand(const QString &what, const std::function<void()> &command)
{
    CommandGuard::run(what, command);
}

bool Ledra6::familyGuard()
{
    const qint32 chosen = m_families->chosenFamily();
    if (chosen < 0) {
        Ui::instance().beep();
        setStatus(FirstSelectAFamily);
        return false;
    }
    m_parents->find(chosen);
    return true;
}

clsPrinters &Ledra6::pagePrinter()
{
    if (!m_printer)
        m_printer = std::make_unique<clsPrinters>();
    return *m_printer;
}

void Ledra6::bringForward(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

void Ledra6::holdsDatabase(QWidget *window)
{
    m_life.holds(window);
}

bool Ledra6::mayCloseDatabase()
{
    return m_life.mayLetGo();
}

// The title bar's close and File > Exit: the windows that hold the database
// are asked first, and one that stays open keeps the program running.
void Ledra6::closeEvent(QCloseEvent *event)
{
    bool mayClose = false;
    runCommand(QStringLiteral("exit"), [this, &mayClose] { mayClose = m_life.mayLetGo(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

RosterCommands::Objects Ledra6::rosterObjects()
{
    return {this, database(), m_parents.get(), m_squads.get(), &m_kids, &m_categories, &m_setup, &pagePrinter()};
}

bool Ledra6::guard()
{
    if (!dbOpen())
        noDatabase();
    return dbOpen();
}

void Ledra6::setStatus(const QString &text)
{
    m_panels[3]->setText(text);
    // A long path is cut by the panel's edge; pointing at it shows it whole.
    m_panels[3]->setToolTip(text);
    statusBar()->repaint();
}

void Ledra6::noDatabase()
{
    Ui::instance().beep();
    setStatus(QStringLiteral("Must open a database first"));
}

QString Ledra6::panelText(int panel) const
{
    return m_panels[panel - 1]->text();
}

QString Ledra6::panelToolTip(int panel) const
{
    return m_panels[panel - 1]->toolTip();
}

// Start-up

bool Ledra6::Load()
{
    if (!m_instance)
        m_instance = std::make_unique<SingleInstance>();
    if (!m_instance->tryLock()) {
        Ui::instance().message(QStringLiteral("A copy of Corvalin Pro is already running"));
        return false;
    }
    m_tabs->setCurrentIndex(FamiliesPage);
    readDatabasePath();
    // Run again after a compaction that failed: nothing of the database closed for it
    // stays on show until it has opened again.
    showNoDatabase();
    m_showAll = false;
    m_menus->action(QStringLiteral("View active families"))->setCheckable(true);
    m_menus->action(QStringLiteral("View all families"))->setCheckable(true);
    m_menus->action(QStringLiteral("View active families"))->setChecked(true);
    m_menus->action(QStringLiteral("View all families"))->setChecked(false);
    m_menus->action(QStringLiteral("Best times for swimmer"))->setEnabled(false);
    m_menus->action(QStringLiteral("All times for swimmer"))->setEnabled(false);
    // Both wait for a swimmer chosen in the Swimmers tab.
    m_menus->action(QStringLiteral("Enter results"))->setEnabled(false);
    m_menus->button(QStringLiteral("Results"))->setEnabled(false);
    runCommand(QStringLiteral("open the database ") + m_dbPath, [this] { openAtStartup(); });
    runCommand(QStringLiteral("read the meet"), [this] { showMeetAtStartup(); });
    return true;
}

void Ledra6::readDatabasePath()
{
    m_dbPath = m_setup.getDatabase();
    SettingsSeed::seed(m_setup.dataFolder());
}

void Ledra6::openAtStartup()
{
    QString missing;
    std::unique_ptr<Database> db = m_life.openAtStartup(m_dbPath, missing);
    if (!db) {
        if (!missing.isEmpty())
            setStatus(missing);
        return;
    }
    try {
        useOpenedDatabase(std::move(db));
    } catch (...) {
        // A database the window cannot work on is not left open.
        dropDatabase();
        showNoDatabase();
        throw;
    }
}

// What start-up and Open database do with a database that opened.
void Ledra6::useOpenedDatabase(std::unique_ptr<Database> db)
{
    m_life.hold(std::move(db));
    m_life.setOpen(true);
    // A registration file whose dates were stored when the program was
    // stopped takes its place now.
    if (const QString left = PendingFiles::finishAll(*database()); !left.isEmpty())
        Ui::instance().message(QStringLiteral("Could not put a written file in its place:\n") + left);
    giveDatabaseToObjects();
    // Opened before any database was: it takes this one, and closes with it.
    if (m_viewEntries)
        m_viewEntries->setDB(database());
    Refresh_ps();
    // Whatever the guard said before no longer holds.
    showDatabasePanel();
}

void Ledra6::giveDatabaseToObjects()
{
    // New family and squad objects: the old ones stand on rows of the
    // database the window held before.
    m_parents = std::make_unique<Parents>();
    m_parents->setDB(*database());
    // Refresh_ps, which every caller runs next, opens the families.
    m_squads = std::make_unique<Squads>();
    m_squads->buildTable(*database());
    m_kids.setDB(*database());
    m_categories.setDB(*database());
    m_youngOld.setDB(*database());
    m_meetType.setDB(*database());
    m_relayResults.setDB(*database());
    m_swimmers->setDB(database());
    // The team settings are the ones beside this database: a meet chosen now
    // is recorded there, where the next start-up looks for it.
    m_setup.useDatabaseFolder(database()->path());
    SettingsSeed::seed(m_setup.dataFolder());
    m_relayAges = m_relayResults.getRelayAges();
    m_relays->setAgeGroups(m_relayAges);
    connect(&database()->changes(), &DatabaseChanges::committed, this, &Ledra6::followDatabase, Qt::UniqueConnection);
}

void Ledra6::showNoDatabase()
{
    m_life.setOpen(false);
    m_families->clear();
    m_swimmers->clearLists();
    m_relayAges.clear();
    m_relays->setAgeGroups(m_relayAges);
    showDatabasePanel();
}

// Status panel 4 names the database the commands work on, and none when
// none is open.
void Ledra6::showDatabasePanel()
{
    setStatus(dbOpen() ? database()->path() : QString());
}

void Ledra6::showMeetAtStartup()
{
    const QString meetFile = m_setup.getMeetFile();
    if (meetFile.isEmpty())
        return;
    m_meet.setDB(dbOpen() ? database() : nullptr);
    m_meet.readMeet(meetFile);
    // Start-up run again (after a compaction that failed) shows the meet as it was
    // shown before, not a second count beside the date.
    if (m_meetShownWithDate) {
        showChosenMeet();
        return;
    }
    m_panels[0]->setText(m_meet.Meetname());
    m_panels[1]->setText(eventCountText(m_meet.eventCount()));
    m_panels[2]->clear();
}

// After Open and Create database: the meet that the settings beside the
// database now in use name, or none. The meet already current stays as it
// is, with the windows that read it.
void Ledra6::showRecordedMeet()
{
    const QString meetFile = m_setup.getMeetFile();
    const QString current = m_meet.getFile().getFile();
    m_meet.setDB(dbOpen() ? database() : nullptr);
    if (!meetFile.isEmpty() && !current.isEmpty() && QFileInfo(meetFile) == QFileInfo(current))
        return;
    m_meet.clear();
    m_meetShownWithDate = false;
    for (int i = 0; i < 3; ++i) {
        m_panels[i]->clear();
        m_panels[i]->setToolTip(QString());
    }
    showMeetAtStartup();
}

// The panels of a meet chosen by the user: name (and tooltip), date, count.
void Ledra6::showChosenMeet()
{
    m_meetShownWithDate = true;
    m_panels[0]->setText(m_meet.Meetname());
    m_panels[0]->setToolTip(m_meet.Meetname());
    m_panels[1]->setText(DateText::format(m_meet.MeetDate(), QStringLiteral("mm-dd-yyyy")));
    m_panels[2]->setText(eventCountText(m_meet.eventCount()));
}

void Ledra6::closeDatabase()
{
    m_life.drop();
    m_life.setOpen(false);
}

void Ledra6::dropDatabase()
{
    m_life.drop();
}

// The main window's own part of closing the database.
void Ledra6::beforeDatabaseCloses()
{
    m_roster.closeWindows();
    if (m_viewEntries)
        m_viewEntries->offerToSave();
    // A swimmer chosen in this database is no swimmer of the next.
    m_swimmers->setDB(nullptr);
    m_menus->action(QStringLiteral("Enter results"))->setEnabled(false);
    m_menus->button(QStringLiteral("Results"))->setEnabled(false);
}

// Tabs and lists

void Ledra6::tabChanged(int now)
{
    const int left = m_tab;
    m_tab = now;
    if (left == FamiliesPage || left == SwimmersPage) {
        setWindowTitle(TabCaption);
        m_menus->menu(QStringLiteral("&Bill"))->menuAction()->setVisible(left == SwimmersPage);
    }
    if (left == FamiliesPage)
        fillSquads();
    if (now == RelaysPage)
        m_relays->showRelayTimes();
    m_gridDatabase = m_setup.getDatabase();
}

void Ledra6::fillSquads()
{
    if (!dbOpen()) {
        noDatabase();
        return;
    }
    if (!m_swimmers->hasSquads())
        m_swimmers->fillSquads(*m_squads);
}

void Ledra6::Refresh_ps()
{
    m_families->clear();
    if (database() && database()->isOpen()) {
        m_parents->openTable();
        m_families->fill(*m_parents, m_showAll);
    }
    m_swimmers->clearLists();
    fillSquads();
}

void Ledra6::familyClicked(qint32 parentKey)
{
    if (parentKey < 0 || !database() || !database()->isOpen())
        return;
    if (panelText(4) == FirstSelectAFamily)
        setStatus(QString());
    runCommand(QStringLiteral("show the family"), [this, parentKey] {
        m_parents->find(parentKey);
        m_families->showSwimmersOf(*m_parents);
    });
}

void Ledra6::viewFamilies(bool all)
{
    m_showAll = all;
    m_menus->action(QStringLiteral("View active families"))->setChecked(!all);
    m_menus->action(QStringLiteral("View all families"))->setChecked(all);
    Refresh_ps();
}

// Database commands

void Ledra6::openDatabase()
{
    const QString path = Ui::instance().openFile(
        FileDialogRequest{.title = QString(),
                          .filter = QStringLiteral("Databases|*.mdb"),
                          .initialFolder = Folders::existingOrHome(QFileInfo(m_dbPath).path()),
                          .proposedName = QString()});
    // The windows close while the settings still name their own club's folder.
    if (path.isEmpty() || !m_life.mayLetGo())
        return;
    std::unique_ptr<Database> db = m_life.open(path);
    if (!db)
        return;
    // Also the database Create left held but not open for the commands: no
    // second connection to the same file stays behind.
    useOpenedDatabase(std::move(db));
    SettingsWrites::save([&] { m_setup.setDatabase(path); });
    showRecordedMeet();
}

void Ledra6::createDatabase()
{
    const QString chosen = Ui::instance().saveFile(FileDialogRequest{.title = QStringLiteral("Select folder for database"),
                                                                     .filter = QStringLiteral("Record files|*.mdb"),
                                                                     .initialFolder = Folders::existingOrHome(m_setup.getTeamsPath()),
                                                                     .proposedName = DatabaseCreator::fileName()});
    // A cancelled dialog creates nothing.
    if (chosen.isEmpty())
        return;
    file picked;
    picked.setFile(chosen);
    const QString path = picked.pathName() + DatabaseCreator::fileName();
    m_dbPath = path;
    WaitCursor wait;
    const bool replacing = QFileInfo::exists(path);
    if (replacing && !Ui::instance().question(QStringLiteral("The database ") + path + QStringLiteral(" already exists") + u'\r' +
                                                  QStringLiteral("Do you want to delete it?"),
                                              QStringLiteral("Overwrite database?"), Ui::DefaultNo))
        return;
    // The windows close while the settings still name their own club's folder.
    if (!m_life.mayLetGo())
        return;
    if (replacing)
        dropDatabase();
    std::unique_ptr<Database> db;
    try {
        db = DatabaseCreator::create(path);
    } catch (...) {
        // The window holds no half-built database.
        if (!database())
            showNoDatabase();
        throw;
    }
    m_life.hold(std::move(db));
    SettingsWrites::save([&] { m_setup.setDatabase(path); });
    giveDatabaseToObjects();
    Refresh_ps();
    showDatabasePanel();
    showRecordedMeet();
    QString done = QStringLiteral("The database was created as ") + QDir::toNativeSeparators(path) + u'.';
    if (!dbOpen())
        done += u'\r' + QStringLiteral("Open it with File > Database... > Open database.");
    Ui::instance().message(done);
}

void Ledra6::importSetup()
{
    m_setup.createTable();
    m_setup.read_setup();
    // The import has nothing to show; say that it ran.
    setStatus(QStringLiteral("Done"));
}

// Meets

void Ledra6::selectMeet()
{
    const QString path = Ui::instance().openFile(FileDialogRequest{.title = QString(),
                                                                   .filter = QStringLiteral("Meet files|*.vs4;*.vs6"),
                                                                   .initialFolder = Meet::meetsFolder(),
                                                                   .proposedName = QStringLiteral("*.VS6")});
    showMeetFile(path);
}

// Reads the meet file into the current meet, records it for the next
// start-up and shows it; an empty name changes nothing.
void Ledra6::showMeetFile(const QString &path)
{
    if (path.isEmpty())
        return;
    m_meet.setDB(dbOpen() ? database() : nullptr);
    m_meet.readMeet(path);
    SettingsWrites::save([&] { m_setup.setMeetFile(path); });
    showChosenMeet();
}

// Help

// The page is shown in a window of the program's own, so it opens also
// where the desktop has no web browser.
void Ledra6::helpOnValin()
{
    const QString page = HelpCommands::helpPage();
    if (page.isEmpty()) {
        Ui::instance().message(QStringLiteral("Help files are not installed"));
        return;
    }
    if (!m_help) {
        m_help = new HelpWindow(this);
        m_help->setAttribute(Qt::WA_DeleteOnClose);
    }
    try {
        m_help->showPage(page);
    } catch (const std::exception &error) {
        Ui::instance().message(QString::fromUtf8(error.what()));
        delete m_help.data();
        return;
    }
    bringForward(*m_help);
}

void Ledra6::gettingStarted()
{
    Ui::instance().message(HelpCommands::gettingStartedText());
}

void Ledra6::about()
{
    About box(this);
    box.exec();
}
