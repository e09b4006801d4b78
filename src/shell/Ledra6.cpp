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
#include "platform/CommandGuard.h"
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
