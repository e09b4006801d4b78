// The database's life in the main window: start-up, Open, Create and
// Compact database, and what the window does when its database changes.
#include "shell/windows/Ledra6.h"

#include "entries/windows/viewEntries.h"
#include "foundation/Categories.h"
#include "foundation/SettingsWrites.h"
#include "foundation/file.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/Folders.h"
#include "platform/SingleInstance.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseChanges.h"
#include "platform/db/DatabaseFile.h"
#include "registration/PendingFiles.h"
#include "relays/Relays.h"
#include "roster/Parents.h"
#include "roster/Squads.h"
#include "roster/kids.h"
#include "shell/DatabaseCreator.h"
#include "shell/DatabaseRefusal.h"
#include "shell/windows/FamiliesTab.h"
#include "shell/windows/Ledra6Menus.h"
#include "shell/MissingSettings.h"
#include "shell/windows/RelaysTab.h"
#include "shell/SettingsSeed.h"
#include "shell/windows/SwimmersTab.h"
#include "platform/OnFailure.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

bool Ledra6::Load()
{
    if (!m_instance)
        m_instance = std::make_unique<SingleInstance>();
    if (!m_instance->tryLock()) {
        Ui::instance().message(QStringLiteral("A copy of Corvalin Pro is already running"));
        return false;
    }
    m_tabs->setCurrentIndex(FamiliesPage);
    const QString recorded = readDatabasePath();
    showNoDatabase();
    m_showAll = false;
    m_menus->action(Ledra6Menus::Command::ViewActiveFamilies)->setCheckable(true);
    m_menus->action(Ledra6Menus::Command::ViewAllFamilies)->setCheckable(true);
    m_menus->action(Ledra6Menus::Command::ViewActiveFamilies)->setChecked(true);
    m_menus->action(Ledra6Menus::Command::ViewAllFamilies)->setChecked(false);
    m_menus->action(Ledra6Menus::Command::BestTimesForSwimmer)->setEnabled(false);
    m_menus->action(Ledra6Menus::Command::AllTimesForSwimmer)->setEnabled(false);
    // Both wait for a swimmer chosen in the Swimmers tab.
    m_menus->action(Ledra6Menus::Command::EnterResults)->setEnabled(false);
    m_menus->button(Ledra6Menus::Button::Results)->setEnabled(false);
    CommandGuard::run(QStringLiteral("open the database ") + recorded, [this, &recorded] { openAtStartup(recorded); });
    CommandGuard::run(QStringLiteral("read the meet"), [this] { showRecordedMeet(); });
    return true;
}

QString Ledra6::readDatabasePath()
{
    const QString recorded = m_setup.getDatabase();
    SettingsSeed::seed(m_setup.dataFolder());
    return recorded;
}

void Ledra6::openAtStartup(const QString &recorded)
{
    QString hint;
    if (!m_life.openAtStartup(recorded, hint))
        setStatus(hint);
}

// The window follows the database it holds, once, whatever changed it
// (start-up, Open, Create, Compact, a failure that left none).
void Ledra6::databaseChanged(DatabaseLife::Change change)
{
    if (!database()) {
        showNoDatabase();
        return;
    }
    // A database the window cannot work on is not left open.
    const OnFailure letGo([this] {
        m_life.close();
        showNoDatabase();
    });
    if (change == DatabaseLife::Change::Created) {
        giveDatabaseToObjects();
        Refresh_ps();
        showDatabasePanel();
    } else {
        useOpenedDatabase();
    }
}

void Ledra6::useOpenedDatabase()
{
    // A new club's empty database takes the program's settings below
    // (SettingsSeed) without a word; a club's database is told how to get its own back.
    if (MissingSettings::holdsClub(*database()))
        MissingSettings::tell(database()->path());
    // A registration file whose dates were stored when the program was
    // stopped takes its place now.
    if (const QString left = PendingFiles::finishAll(*database()); !left.isEmpty())
        Ui::instance().message(QStringLiteral("Could not put a written file in its place:\n") + left);
    giveDatabaseToObjects();
    m_meetChange.setDB(database());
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
    m_kids = std::make_unique<kids>();
    m_kids->setDB(*database());
    m_categories = std::make_unique<Categories>();
    m_categories->setDB(*database());
    m_swimmers->setDB(database());
    // The team settings are the ones beside this database: a meet chosen now
    // is recorded there, where the next start-up looks for it.
    m_setup.useDatabaseFolder(database()->path());
    SettingsSeed::seed(m_setup.dataFolder());
    Relays relayResults;
    relayResults.setDB(*database());
    m_relayAges = relayResults.getRelayAges();
    m_relays->setAgeGroups(m_relayAges);
    database()->changes().follow(
        this, GuardedSlot(QStringLiteral("show the families and swimmers as stored now"), [this] { followDatabase(); }));
}

void Ledra6::showNoDatabase()
{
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

void Ledra6::beforeDatabaseCloses()
{
    m_roster.closeWindows();
    // A swimmer chosen in this database is no swimmer of the next.
    m_swimmers->setDB(nullptr);
    m_parents = std::make_unique<Parents>();
    m_squads = std::make_unique<Squads>();
    m_kids = std::make_unique<kids>();
    m_categories = std::make_unique<Categories>();
    m_meetChange.setDB(nullptr);
    m_menus->action(Ledra6Menus::Command::EnterResults)->setEnabled(false);
    m_menus->button(Ledra6Menus::Button::Results)->setEnabled(false);
}

// Open and Create ask about the work in the windows, and take a cell
// still being typed, before their file dialog shows: the dialog is no place
// to learn that the typing is refused or to be dropped. The windows that
// only hold the database stay until a file is taken.
void Ledra6::openDatabase()
{
    if (m_life.isOpen() && !m_life.mayDropWork())
        return;
    const QString path = Ui::instance().openFile(FileDialogRequest{
        .title = QString(),
        .filter = QStringLiteral("Databases|*.mdb"),
        .initialFolder = Folders::existingOrHome(database() ? QFileInfo(database()->path()).path() : Setupdata::recordedDataFolder()),
        .proposedName = QString()});
    if (path.isEmpty() || !m_life.open(path))
        return;
    SettingsWrites::save([&] { m_setup.setDatabase(path); });
    showRecordedMeet();
}

void Ledra6::createDatabase()
{
    if (m_life.isOpen() && !m_life.mayDropWork())
        return;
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
    WaitCursor wait;
    const bool replacing = QFileInfo::exists(path);
    if (replacing && !Ui::instance().question(QStringLiteral("The database ") + path + QStringLiteral(" already exists") + u'\r' +
                                                  QStringLiteral("Do you want to delete it?"),
                                              QStringLiteral("Overwrite database?"), Ui::DefaultNo))
        return;
    QString squadNotes;
    if (!m_life.create(path, &squadNotes))
        return;
    SettingsWrites::save([&] { m_setup.setDatabase(path); });
    showRecordedMeet();
    QString done = QStringLiteral("The database was created as ") + QDir::toNativeSeparators(path) + u'.';
    if (!dbOpen()) {
        done += u'\r' + QStringLiteral("Open it with File > Database... > Open database.");
        setStatus(DatabaseRefusal::notOpenYet(path));
    }
    if (!squadNotes.isEmpty())
        done += u'\r' + squadNotes;
    Ui::instance().message(done);
}

void Ledra6::compactDatabase()
{
    const QString path = QDir::toNativeSeparators(database()->path());
    {
        WaitCursor wait;
        if (!m_life.compact() || !dbOpen())
            return;
    }
    // Each file name stands on a line of its own, so the message box's
    // wrapping never breaks one in the middle.
    Ui::instance().message(QStringLiteral("The database was compacted and is open again:") + u'\r' + path + u'\r' +
                           QStringLiteral("The file as it was before is kept as:") + u'\r' +
                           QDir::toNativeSeparators(DatabaseFile::compactionCopy(database()->path())));
}

void Ledra6::importSetup()
{
    m_setup.createTable();
    m_setup.read_setup();
    // The import has nothing to show; say that it ran.
    setStatus(QStringLiteral("Done"));
}
