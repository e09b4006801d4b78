/*
 * Drives the main window's database commands (create, open, select meet, zip backup, imports) and
 * checks what the user sees and what the settings record afterwards. Each test builds club files
 * with makeClub, makeClubAt or NewClub, gets the window from start(), sets the ui object's
 * answers, triggers a menu action and usually calls settle() before checking. The checks cover the
 * messages and questions ui recorded, the dialog requests it was shown, the panels, the tab lists,
 * and the database path Setupdata reads back. Resetting window and calling start() again plays a
 * later program start against the same files and settings.
 */
#include "Ledra6Fixture.h"
#include "support/EngineProbe.h"
#include "support/windows/Controls.h"
#include "support/windows/ListClicks.h"
#include "support/windows/NextModal.h"

#include "foundation/Setupdata.h"
#include "meets/Meet.h"
#include "platform/Folders.h"
#include "platform/db/Database.h"
#include "platform/printer/RecordingPrinter.h"
#include "shell/DatabaseCreator.h"
#include "shell/NewClub.h"
#include "shell/windows/FamiliesTab.h"
#include "shell/HelpCommands.h"
#include "shell/windows/RelaysTab.h"
#include "shell/windows/SwimmersTab.h"
#include "shell/windows/HelpWindow.h"
#include "shell/windows/Ledra6Menus.h"
#include "support/windows/Settle.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTableView>
#include <QTextBrowser>
#include <QUrl>
#include <QToolBar>

#include <sqlite3.h>

namespace {

// The families listed, in order.
QStringList familyNames(Ledra6 &w)
{
    // Reads the item texts of the families tab's parent list, so a check sees the names as shown,
    // not as stored.
    QStringList names;
    for (int i = 0; i < w.familiesTab().parentList()->count(); ++i)
        names << w.familiesTab().parentList()->item(i)->text();
    return names;
}

// The files under folder this process holds open, as /proc names them.
QStringList descriptorsUnder(const QString &folder)
{
    // Lists the open descriptors under /proc/self/fd, so it only gives an answer on Linux.
    QStringList held;
    const QDir descriptors("/proc/self/fd");
    // System lets descriptors whose targets are not plain files, such as sockets and pipes, be
    // listed too. Each entry is a link whose target is the file held open.
    for (const QFileInfo &descriptor : descriptors.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString target = descriptor.symLinkTarget();
        // The trailing slash keeps a sibling folder that shares the prefix, such as newclub2
        // beside newclub, from matching.
        if (target.startsWith(QDir(folder).canonicalPath() + u'/'))
            held << target;
    }
    return held;
}

} // namespace

TEST_F(Ledra6Test, CreateDatabaseBuildsCorvalinMdbInTheChosenFolderAndLeavesTheGuardOn)
{
    // start() with no club made, so no database is open when Create runs.
    Ledra6 &w = start();
    // An empty answer plays a cancelled folder dialog; the request it was given is still recorded
    // and checked below.
    ui.answerWith(""); // cancelled: nothing is made
    w.menus().action(Ledra6Menus::Command::CreateDatabase)->trigger();
    settle();
    EXPECT_FALSE(QFileInfo::exists(dbPath()));
    EXPECT_EQ(ui.shown().back().request.title, "Select folder for database");
    EXPECT_EQ(ui.shown().back().request.proposedName, "Corvalin.mdb");

    const QString folder = folders.path("newclub");
    QDir().mkpath(folder);
    ui.clear();
    // The name typed is ignored: only its folder is used, and the file always takes the proposed
    // name.
    ui.answerWith(folder + "/anything.xyz");
    // No settle() here; the message is checked straight after the trigger returns.
    w.menus().action(Ledra6Menus::Command::CreateDatabase)->trigger();
    // It says where the new file is, and that it waits to be opened.
    EXPECT_EQ(ui.messages(), QStringList({"The database was created as " + QDir::toNativeSeparators(folder + "/Corvalin.mdb") +
                                          ".\rOpen it with File > Database... > Open database."}));
    EXPECT_TRUE(QFileInfo::exists(folder + "/Corvalin.mdb"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/anything.xyz"));
    // With nothing open before, Create builds the file but does not open it, while Setupdata
    // already records it as the database.
    EXPECT_FALSE(w.dbOpen());
    EXPECT_EQ(Setupdata().getDatabase(), folder + "/Corvalin.mdb");
    // Until it is opened the status says how, never an empty panel.
    EXPECT_EQ(w.panelText(4), "No database: create or open one with File > Database... (" +
                                  QDir::toNativeSeparators(folder + "/Corvalin.mdb") + " was created and is not open yet)");

    // The next start opens it, with no upgrade to run.
    window.reset();
    Ledra6 &again = start();
    ASSERT_TRUE(again.dbOpen());
    // The version row holds the current schema version, so no upgrade step is needed on this
    // start.
    EXPECT_EQ(again.database()->scalar("SELECT Vernum FROM Version").toString(), "6.7");
}

TEST_F(Ledra6Test, OpenDatabaseAfterCreateLeavesOneConnectionToTheFile)
{
    Ledra6 &w = start();
    const QString folder = folders.path("newclub");
    QDir().mkpath(folder);
    ui.answerWith(folder + "/Corvalin.mdb");
    w.menus().action(Ledra6Menus::Command::CreateDatabase)->trigger();
    settle();
    // Said not to be open, it is not: no connection, no descriptor on the
    // file, its journal or its shared memory.
    EXPECT_EQ(w.database(), nullptr);
    EXPECT_FALSE(w.dbOpen());
    EXPECT_FALSE(Database::openFiles().contains(folder + "/Corvalin.mdb")) << Database::openFiles().join("|").toStdString();
    EXPECT_EQ(descriptorsUnder(folder), QStringList());
    // As a new club's first start finds it: no team settings yet. The empty
    // database takes the program's without being sent to look for a backup.
    QFile::remove(folder + "/Valin6.ini");
    ui.clear();
    ui.answerWith(folder + "/Corvalin.mdb");
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("|").toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + "/Valin6.ini"));
    ASSERT_TRUE(w.dbOpen());
    EXPECT_EQ(w.familiesTab().parentList()->count(), 0);
    EXPECT_TRUE(descriptorsUnder(folder).contains(folder + "/Corvalin.mdb")) << descriptorsUnder(folder).join("|").toStdString();
    // Exactly one registry entry for the path: the open did not leave a second connection behind.
    EXPECT_EQ(Database::openFiles().count(w.database()->path()), 1) << Database::openFiles().join("|").toStdString();

    // Another program reads the file while the window works on it; then the
    // program dies, its journal not moved into the file: every family stays.
    const QString addFamily = "INSERT INTO Parents (Lname1, Frname1, Active, MemberKey) VALUES (?, 'Tom', -1, 1)";
    // Writes go through the window's own connection.
    w.database()->execute(addFamily, {"Brown"});
    QProcess sqlite;
    // Needs the sqlite3 command-line tool on the PATH; waitForFinished takes milliseconds, so it
    // waits up to 30 seconds.
    sqlite.start("sqlite3", {folder + "/Corvalin.mdb", "SELECT count(*) FROM Parents"});
    ASSERT_TRUE(sqlite.waitForFinished(30000));
    // The outside reader sees the first row while the window still holds the file open.
    EXPECT_EQ(sqlite.readAllStandardOutput().trimmed(), "1");
    w.database()->execute(addFamily, {"Green"});
    // Turns off the checkpoint on close through the raw handle from EngineProbe. In WAL mode that
    // checkpoint is what copies the journal into the main file, so the second row is left only in
    // the journal.
    ASSERT_EQ(sqlite3_db_config(EngineProbe::handle(*w.database()), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
    window.reset();
    Database after;
    // A fresh connection must replay the journal to find both rows, which is what "every family
    // stays" asks.
    after.open(folder + "/Corvalin.mdb");
    EXPECT_EQ(after.scalar("SELECT count(*) FROM Parents").toInt(), 2);
}

TEST_F(Ledra6Test, CreateDatabaseOverTheOpenDatabaseAsksFirst)
{
    makeClub({{"Miller", "Anne", "", true}});
    Ledra6 &w = start();
    ASSERT_EQ(familyNames(w).size(), 1);

    // Picking the open database's own path makes Create ask about overwriting.
    ui.answerWith(dbPath());
    ui.answerNo();
    w.menus().action(Ledra6Menus::Command::CreateDatabase)->trigger();
    settle();
    EXPECT_EQ(ui.questions(), QStringList{"The database " + dbPath() + " already exists\rDo you want to delete it?"});
    EXPECT_EQ(ui.shown().back().title, "Overwrite database?");
    // With No as the default, a stray Return keeps the database.
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo); // Return never deletes
    EXPECT_EQ(familyNames(w).size(), 1);
    EXPECT_EQ(w.database()->scalar("SELECT count(*) FROM Parents").toInt(), 1);

    ui.answerWith(dbPath());
    ui.answerYes();
    // Yes rebuilds the file in place; the window reopens it empty and drops the old family from
    // its list.
    w.menus().action(Ledra6Menus::Command::CreateDatabase)->trigger();
    settle();
    EXPECT_TRUE(w.dbOpen());
    EXPECT_TRUE(familyNames(w).isEmpty());
    EXPECT_EQ(w.database()->scalar("SELECT count(*) FROM Parents").toInt(), 0);
    // The busy state is cleared once the command ends.
    EXPECT_FALSE(ui.busy());
}

TEST_F(Ledra6Test, CreateDatabaseBesideAnOpenOneWorksOnTheNewDatabase)
{
    makeClub({{"Miller", "Anne", "", true}});
    Ledra6 &w = start();
    // Fills the squad list from the old database first, so the later count shows it was refilled
    // from the new one.
    w.fillSquads();
    const QString other = folders.path("other");
    // A team list beside the new file gives the new database its squads, two here.
    writeFile(other + "/teamlist.dat", "\"Juniors\",1,8\r\n\"Seniors\",9,18\r\n");

    ui.answerWith(other + "/Corvalin.mdb");
    w.menus().action(Ledra6Menus::Command::CreateDatabase)->trigger();
    settle();
    // With a database open, Create opens the new one at once, so the message has no "Open it with"
    // tail.
    EXPECT_EQ(ui.messages(), QStringList({"The database was created as " + QDir::toNativeSeparators(other + "/Corvalin.mdb") + "."}));
    ui.clear();
    EXPECT_EQ(w.database()->path(), other + "/Corvalin.mdb");
    EXPECT_TRUE(familyNames(w).isEmpty());
    w.fillSquads();
    EXPECT_EQ(w.swimmersTab().lsSquads()->count(), 2);

    // The family commands work on the new database.
    QStringList titles;
    // Records the title of the next modal dialog and closes it, so the trigger returns and shows
    // which dialog the command opened.
    closeNextModal(titles);
    w.menus().action(Ledra6Menus::Command::AddFamily)->trigger();
    settle();
    EXPECT_EQ(titles, QStringList{"Parent details"});
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
}

// teamlist.dat's later lines of a name already taken and its names too long
// make no squad, and the message Create gives names each.
TEST_F(Ledra6Test, CreateDatabaseNamesTheSquadNamesItDidNotTake)
{
    makeClub({{"Miller", "Anne", "", true}});
    Ledra6 &w = start();
    const QString folder = folders.path("new");
    // The first "Gold" is taken. "GOLD" clashes with it regardless of case, the exact repeat
    // clashes too, and the last name has 29 characters, over the limit of 20.
    writeFile(folder + "/teamlist.dat", "\"Gold\",1,8\r\n\"GOLD\",1,8\r\n\"Gold\",1,8\r\n"
                                        "\"Gold Senior Performance Group\",9,18\r\n");
    ui.answerWith(folder + "/Corvalin.mdb");
    w.menus().action(Ledra6Menus::Command::CreateDatabase)->trigger();
    settle();
    const QString teamList = QDir::toNativeSeparators(folder + "/teamlist.dat");
    // Each refused line is named in file order, after the usual created message, with the team
    // list path in native separators.
    EXPECT_EQ(ui.messages(),
              QStringList({"The database was created as " + QDir::toNativeSeparators(folder + "/Corvalin.mdb") + ".\r"
                           + "Some squad names of " + teamList + " were not taken:\r"
                           + "\"GOLD\" makes no squad: the squad \"Gold\" has that name already\r"
                           + "\"Gold\" makes no squad: the squad \"Gold\" has that name already\r"
                           + "\"Gold Senior Performance Group\" makes no squad: a squad name has at most 20 "
                             "characters; add it under a shorter name in Setup"}));
}

TEST_F(Ledra6Test, CreateDatabaseThatFailsIsReportedAndHoldsNothingHalfBuilt)
{
    makeClub({{"Miller", "Anne", "", true}});
    Ledra6 &w = start();
    // A non-empty folder at the path plus ".new" stands where the new file would be built, so
    // building it fails.
    QDir().mkpath(dbPath() + ".new/in-the-way");
    ui.answerWith(dbPath());
    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::CreateDatabase)->trigger();
    settle();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith("Could not create the database: ")) << ui.messages()[0].toStdString();
    // The open database was the one being replaced, so after the failure nothing is open and the
    // family list is empty.
    EXPECT_FALSE(w.dbOpen());
    EXPECT_EQ(w.database(), nullptr);
    EXPECT_TRUE(familyNames(w).isEmpty());
    EXPECT_FALSE(ui.busy());
}

// Over a file in another folder, the open database stays open until the new
// one is whole: a create that fails leaves the user with it.
TEST_F(Ledra6Test, CreateDatabaseOverAFileElsewhereThatFailsKeepsTheOpenDatabase)
{
    makeClub({{"Miller", "Anne", "", true}});
    Ledra6 &w = start();
    const QString other = folders.path("other") + "/Corvalin.mdb";
    writeFile(other, "an old file");
    // The same blocking folder, now beside a file that is not the open database.
    QDir().mkpath(other + ".new/in-the-way");
    ui.answerWith(other);
    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::CreateDatabase)->trigger();
    settle();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith("Could not create the database: ")) << ui.messages()[0].toStdString();
    ASSERT_TRUE(w.dbOpen());
    EXPECT_EQ(w.database()->path(), dbPath());
    EXPECT_EQ(familyNames(w).size(), 1);
    EXPECT_EQ(w.panelText(4), dbPath());
    // The old file keeps its bytes and the settings keep the first database: the failure left no
    // trace.
    EXPECT_EQ(readFile(other), "an old file");
    EXPECT_EQ(Setupdata().getDatabase(), dbPath());
}

TEST_F(Ledra6Test, OpenDatabase)
{
    makeClub({{"Miller", "Anne", "", true}});
    Ledra6 &w = start();
    ui.answerWith(""); // cancelled: nothing changes
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    // The filter string pairs a label and a pattern with a bar, as the dialog request holds it.
    EXPECT_EQ(ui.shown().back().request.filter, "Databases|*.mdb");
    EXPECT_EQ(Setupdata().getDatabase(), dbPath());
    EXPECT_EQ(familyNames(w), QStringList{"Miller, Anne"});

    // Another club's database; what the guard said before is gone.
    const QString other = folders.path("other/Corvalin.mdb");
    QDir().mkpath(folders.path("other"));
    {
        // The block ends the unique_ptr's life, closing this connection before the window opens
        // the same file.
        std::unique_ptr<Database> db = NewClub::at(other);
        db->execute("INSERT INTO Parents (Lname1, Frname1, Memberkey, Active) VALUES ('Baker', 'Di', 1, -1)");
    }
    writeFile(folders.path("other/Valin6.ini"), "[Team]\r\nTeamName=Bakers\r\n");
    // A status set before the open, which the open must replace with the new path.
    w.setStatus("Must open a database first");
    ui.answerWith(other);
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    EXPECT_TRUE(w.dbOpen());
    EXPECT_EQ(w.panelText(4), other);
    EXPECT_EQ(familyNames(w), QStringList{"Baker, Di"});

    // A file that is no database is refused and said to be; the database
    // open before stays open and recorded.
    writeFile(folders.path("junk.mdb"), "not a database");
    ui.answerWith(folders.path("junk.mdb"));
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    ASSERT_EQ(ui.messages().size(), 1);
    // The message names the refused file first and ends by naming the database that is still open.
    EXPECT_TRUE(ui.messages()[0].startsWith(folders.path("junk.mdb") + " is not a Corvalin Pro database.\r")) << ui.messages()[0].toStdString();
    EXPECT_TRUE(ui.messages()[0].endsWith("\r" + other + " stays open.")) << ui.messages()[0].toStdString();
    EXPECT_TRUE(w.dbOpen());
    EXPECT_EQ(w.database()->path(), other);
    EXPECT_EQ(familyNames(w), QStringList{"Baker, Di"});
    EXPECT_EQ(Setupdata().getDatabase(), other);
}

TEST_F(Ledra6Test, OpenDatabaseOnAFileAnotherProgramHoldsLockedSaysSoAndRecordsNothing)
{
    makeClub({{"Miller", "Anne", "", true}});
    const QString other = folders.path("other/Corvalin.mdb");
    QDir().mkpath(folders.path("other"));
    // The returned database is a temporary, so it is closed at the end of this statement.
    NewClub::at(other);
    Ledra6 &w = start();

    sqlite3 *holder = nullptr;
    ASSERT_EQ(sqlite3_open(other.toUtf8().constData(), &holder), SQLITE_OK);
    // Exclusive locking mode plus an exclusive transaction keeps the lock held until the handle
    // closes, so the window's open meets a locked file.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    ui.answerWith(other);
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    // Released only after the trigger returns, so the whole open attempt ran against the lock; the
    // checks below need no settle().
    sqlite3_close(holder);

    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith(other + " is locked by another program.\rClose the program that holds it")) << ui.messages()[0].toStdString();
    EXPECT_EQ(ui.shown().back().title, "Database not opened");
    EXPECT_EQ(familyNames(w), QStringList{"Miller, Anne"});
    // The settings keep the first path, so a failed open is not what the next start tries.
    EXPECT_EQ(Setupdata().getDatabase(), dbPath()) << "the next start-up opens the database that opened";
}

TEST_F(Ledra6Test, OpenDatabaseShowsTheRelayAgeGroupsOfTheDatabaseOpened)
{
    // The second argument gives the relay age groups; the first club has one, the other club has
    // two.
    makeClub({}, {{0, 10}});
    const QString other = folders.path("other/Corvalin.mdb");
    makeClubAt(other, {}, {{11, 12}, {13, 14}});
    Ledra6 &w = start();
    ASSERT_EQ(w.relaysTab().lsRelayAges()->count(), 1);

    ui.answerWith(other);
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    ASSERT_TRUE(w.dbOpen());
    const QListWidget &ages = *w.relaysTab().lsRelayAges();
    ASSERT_EQ(ages.count(), 2);
    // Each bound is right-aligned in three columns, so 11 and 12 read " 11- 12".
    EXPECT_EQ(ages.item(0)->text(), " 11- 12");
    // The first age group is selected, and the relay grid shows that group's relay.
    EXPECT_EQ(ages.currentRow(), 0);
    EXPECT_EQ(w.relaysTab().relayGrid()->model()->rowCount(), 1); // its relay, read from the new file

    // A file that does not open: the database still open keeps its age
    // groups and its name in the panel.
    writeFile(folders.path("junk.mdb"), "not a database");
    ui.answerWith(folders.path("junk.mdb"));
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    EXPECT_EQ(ages.count(), 2);
    EXPECT_EQ(w.panelText(4), other);
}

TEST_F(Ledra6Test, AfterCreateDatabaseTheSettingsAndTheDatabasePanelFollowTheNewDatabase)
{
    makeClub({}, {{0, 10}});
    const QString meetFile = recordMeet(3, "Spring Splash");
    Ledra6 &w = start();
    const QString folder = folders.path("newclub");
    QDir().mkpath(folder);
    ui.answerWith(folder + "/Corvalin.mdb");
    w.menus().action(Ledra6Menus::Command::CreateDatabase)->trigger();
    settle();
    ASSERT_TRUE(w.dbOpen());
    EXPECT_EQ(w.panelText(4), folder + "/Corvalin.mdb");
    // The tooltip gives the whole path where the panel is too narrow to show it.
    EXPECT_EQ(w.panelToolTip(4), folder + "/Corvalin.mdb"); // read whole where the panel cuts it
    // The new database has no age groups, so the list from the old club is emptied.
    EXPECT_EQ(w.relaysTab().lsRelayAges()->count(), 0);

    // The meet chosen now is the new database's: the next start shows it.
    ui.answerWith(meetFile);
    w.menus().action(Ledra6Menus::Command::SelectMeet)->trigger();
    Setupdata setup;
    // The returned path is not used; dataFolder() is checked after it.
    setup.getDatabase();
    // The data folder is the new database's folder, with a trailing slash.
    EXPECT_EQ(setup.dataFolder(), folder + "/");
    EXPECT_EQ(setup.getMeetFile(), meetFile);
    window.reset();
    // A fresh start reads the meet recorded for the new database and names it in panel 1.
    EXPECT_EQ(start().panelText(1), "Spring Splash");
}

TEST_F(Ledra6Test, TheZipBackupLeavesTheMeetPanelsAsTheyWere)
{
    makeClub({});
    const QString meetFile = recordMeet(8, "Spring Splash");
    Ledra6 &w = start();
    // Panels 2 and 3 show the meet's date and its event count, the count padded to two columns.
    EXPECT_EQ(w.panelText(2), "04-09-2005");
    EXPECT_EQ(w.panelText(3), " 8 events");
    ui.answerWith(meetFile);
    w.menus().action(Ledra6Menus::Command::SelectMeet)->trigger();
    ui.answerWith(folders.path("backup.zip"));
    // The backup file is taken from a scripted save answer.
    w.menus().action(Ledra6Menus::Command::MakeZipBackup)->trigger();
    settle();
    ASSERT_TRUE(w.dbOpen());
    EXPECT_EQ(w.panelText(1), "Spring Splash");
    EXPECT_EQ(w.panelText(2), "04-09-2005");
    EXPECT_EQ(w.panelText(3), " 8 events");
    // The database stays open, and every panel reads as it did before the backup.
    EXPECT_EQ(w.panelText(4), dbPath());
}

// Create starts in the folder proposed for a database (by default the home
// folder, where the club's folder is made), Open in the open database's folder; a folder that is gone
// gives the home folder.
TEST_F(Ledra6Test, DatabaseDialogsStartInTheOpenDatabasesFolderOrTheHomeFolder)
{
    // Records as the database a path in a folder that does not exist.
    recordDatabase(folders.path("gone/Corvalin.mdb"));
    Ledra6 &w = start();
    ui.answerWith("");
    w.menus().action(Ledra6Menus::Command::CreateDatabase)->trigger();
    ui.answerWith("");
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    ASSERT_EQ(ui.shown().size(), 2u);
    // cleanPath evens out separators and a trailing slash in the Create request; Open's folder is
    // compared as given.
    EXPECT_EQ(QDir::cleanPath(ui.shown().at(0).request.initialFolder), folders.home());
    EXPECT_EQ(ui.shown().at(1).request.initialFolder, folders.home());

    // After Open database, the next Open starts in that database's folder.
    const QString second = folders.path("second/Corvalin.mdb");
    makeClubAt(second, {{"Brown", "Tom", "", true}});
    ui.answerWith(second);
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    ASSERT_TRUE(w.dbOpen());
    ui.clear();
    ui.answerWith("");
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    // A successful Open moves the starting folder to the folder of the database it opened.
    EXPECT_EQ(QDir::cleanPath(ui.shown().at(0).request.initialFolder), folders.path("second"));
}

// The imports' file dialogs start in the club's folder, beside its
// database, not in the folder the program was started from.
TEST_F(Ledra6Test, ImportFileDialogsStartInTheClubsFolder)
{
    makeClub({});
    Ledra6 &w = start();
    ASSERT_TRUE(w.dbOpen());
    for (const Ledra6Menus::Command command : {Ledra6Menus::Command::ImportContacts, Ledra6Menus::Command::ImportUssNumbers,
                                               Ledra6Menus::Command::ImportFamilies, Ledra6Menus::Command::ImportHyPoint}) {
        ui.clear();
        ui.answerWith("");
        w.menus().action(command)->trigger();
        settle();
        // Each command shows exactly one file dialog, cancelled here; the command's number is
        // printed if a check fails.
        ASSERT_EQ(ui.shown().size(), 1u) << int(command);
        // Each starts in the open database's folder.
        EXPECT_EQ(QDir::cleanPath(ui.shown().back().request.initialFolder), QFileInfo(dbPath()).absolutePath())
            << int(command);
    }
}

// Open database dropped an amount typed in Receive funds without a word,
// and the window's message went to the next club's settings.
TEST_F(Ledra6Test, OpenDatabaseAsksBeforeDroppingABillTypedInReceiveFunds)
{
    makeClub({{"Smith", "John", "", true}});
    Ledra6 &w = start();
    QListWidget *families = w.familiesTab().parentList();
    clickLine(families, 0);
    w.menus().action(Ledra6Menus::Command::ReceiveFunds)->trigger();
    QWidget *bills = w.findChild<QWidget *>("Paybills");
    ASSERT_NE(bills, nullptr);
    // Types into the amount and message fields of the open Receive funds window, leaving a bill
    // that has not been posted.
    QTest::keyClicks(control<QLineEdit>(*bills, "Amt"), "20");
    QTest::keyClicks(control<QPlainTextEdit>(*bills, "txMessage"), "Dues by March");
    const QString other = folders.path("other/Corvalin.mdb");
    QDir().mkpath(folders.path("other"));
    NewClub::at(other);

    // Asked before the file dialog: a No chooses no file.
    ui.clear();
    ui.answerNo();
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    EXPECT_EQ(ui.questions(), QStringList({"The bill typed for the family Smith, John has not been posted.\r"
                                           "Close the window and drop it?"}));
    // Only the question was shown: after No, the file dialog never opened and nothing was
    // switched.
    EXPECT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(w.findChild<QWidget *>("Paybills"), bills);
    EXPECT_TRUE(bills->isVisible());
    EXPECT_EQ(QFileInfo(w.database()->path()), QFileInfo(dbPath()));
    EXPECT_EQ(QFileInfo(Setupdata().getDatabase()), QFileInfo(dbPath()));

    ui.answerYes();
    ui.answerWith(other);
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    // The window is removed with a deferred delete, so the posted delete events are run before
    // findChild is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.findChild<QWidget *>("Paybills"), nullptr);
    EXPECT_EQ(QFileInfo(w.database()->path()), QFileInfo(other));
    QFile kept(dataFolder() + "/Valin6.ini");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The typed message was saved to the settings of the club that was open when the window
    // closed.
    EXPECT_TRUE(kept.readAll().contains("Dues by March"));
    QFile next(folders.path("other/Valin6.ini"));
    // Passes whether the new club's settings file is missing or simply lacks the message.
    EXPECT_FALSE(next.open(QIODevice::ReadOnly) && next.readAll().contains("Dues by March"));
}
