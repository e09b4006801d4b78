#include "Ledra6Fixture.h"
#include "support/windows/NextModal.h"

#include "foundation/Setupdata.h"
#include "platform/Folders.h"
#include "platform/db/Database.h"
#include "platform/printer/RecordingPrinter.h"
#include "shell/DatabaseCreator.h"
#include "shell/FamiliesTab.h"
#include "shell/HelpCommands.h"
#include "shell/SwimmersTab.h"
#include "shell/Ledra6Menus.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// Every caption of a menu, submenus as "caption>" followed by their items
// and "<", separators as "-".
QStringList captions(const QList<QAction *> &actions)
{
    QStringList list;
    for (QAction *action : actions) {
        if (action->isSeparator())
            list << "-";
        else if (action->menu())
            list << action->text() + ">" << captions(action->menu()->actions()) << "<";
        else
            list << action->text();
    }
    return list;
}

QStringList familyNames(Ledra6 &w)
{
    QStringList names;
    for (int i = 0; i < w.familiesTab().parentList()->count(); ++i)
        names << w.familiesTab().parentList()->item(i)->text();
    return names;
}

} // namespace

TEST_F(Ledra6Test, MenuBarAndToolbarReadAsTheClubKnowsThem)
{
    Ledra6 &w = start();
    const QStringList expected = {
        "&File>", "Open meet", "Database...>", "Open database", "Create database", "<", "Import>", "Import parents5.rec",
        "Import setup", "Import &bills", "Import Swimmer times from team files", "Import USS Numbers", "-",
        "Import SDI contact files", "Import SDI Team Results", "Import HyPoint data file", "<", "Time standards>",
        "Create time stds file", "Edit time stds", "<", "Maintenance>", "Remove duplicate times", "Remove zero times",
        "Compact database", "Make zip backup file", "Convert names to mixed case", "<", "-", "E&xit", "<",
        "F&amily>", "&Show kids by squad", "&Add family", "&Parent detail", "-", "View active families", "View all families",
        "Print active families", "Print inactive families", "-", "Delete family", "<",
        "Meets>", "Create or Edit meet", "Select meet", "Edit meet names and dates", "-", "Enter team in meet", "-",
        "Import meet results", "<",
        "&Bill>", "&Receive funds", "&Meet entries", "&Fixed fees...", "-", "Compress bills to single balances", "<",
        "&Swimmers>", "Enter results", "Print...>", "Best times for swimmer", "All times for swimmer", "<", "USS registration",
        "-", "Move to other family", "Move between squads", "<",
        "&View>", "Fastest times", "Meet entry by event", "<",
        "&Print>", "&Roster or Attendance lists", "&Squad lists", "&Labels>", "&Address Labels", "Seed card labels", "<",
        "Reports>", "Fastest swims", "Times at one meet", "Print swimmers times", "Time standard distribution", "<", "-",
        "Meet entries", "-", "&Family balance report", "&Bills ", "<",
        "&Setup>", "&Program parameters", "&Printers", "Entry sheet format", "Define conversion factors", "<",
        "&Help>", "Help on Valin 6.6", "Getting Started", "&About", "<"};
    EXPECT_EQ(captions(w.menuBar()->actions()), expected);
    EXPECT_EQ(w.menus().action("Create database")->objectName(), "import");
    EXPECT_EQ(w.menus().action("Open database")->objectName(), "mnuopen");

    QStringList buttons;
    for (QAction *action : w.menus().toolbar()->actions())
        buttons << (action->isSeparator() ? QString("-") : action->text() + "|" + action->toolTip());
    EXPECT_EQ(buttons, QStringList({"Meet|Select meet", "Enter|Enter swimmers in meet", "Add|Add families",
                                    "Import|Import meet results", "-", "Results|Enter times manually"}));
}

TEST_F(Ledra6Test, CommandsWhoseWindowsAreMissingAreDisabledAndTheRestRun)
{
    Ledra6 &w = start();
    for (const char *off : {"Enter team in meet", "Seed card labels", "&Program parameters",
                            "Delete family", "Compact database", "Fastest times", "Import meet results"})
        EXPECT_FALSE(w.menus().action(off)->isEnabled()) << off;
    for (const char *on : {"Open meet", "Open database", "Create database", "Import setup", "E&xit", "View active families",
                           "View all families", "Select meet", "&Printers", "Entry sheet format", "Help on Valin 6.6",
                           "Getting Started", "&About", "&Add family", "&Parent detail", "&Show kids by squad",
                           "Move to other family", "Move between squads", "Print active families",
                           "Print inactive families", "&Roster or Attendance lists", "&Squad lists", "&Address Labels",
                           "&Receive funds", "&Meet entries", "&Fixed fees...", "Compress bills to single balances",
                           "&Family balance report", "&Bills "})
        EXPECT_TRUE(w.menus().action(on)->isEnabled()) << on;
    for (const char *off : {"Enter", "Import", "Results"})
        EXPECT_FALSE(w.menus().button(off)->isEnabled()) << off;
    EXPECT_TRUE(w.menus().button("Meet")->isEnabled());
    EXPECT_TRUE(w.menus().button("Add")->isEnabled());
    // The family list's buttons follow their commands.
    emit w.familiesTab().parentList()->itemClicked(nullptr);
    EXPECT_TRUE(w.familiesTab().findChild<QWidget *>("View")->isEnabled());
    EXPECT_TRUE(w.familiesTab().findChild<QWidget *>("Bill")->isEnabled());
}

TEST_F(Ledra6Test, FamilyCommandsNeedADatabaseAndAChosenFamily)
{
    Ledra6 &w = start();
    w.menus().action("&Add family")->trigger();
    EXPECT_EQ(w.panelText(4), "Must open a database first");
    for (const char *command : {"&Parent detail", "Move to other family"}) {
        w.setStatus("");
        w.menus().action(command)->trigger();
        EXPECT_EQ(w.panelText(4), "First select a family") << command;
    }
    EXPECT_EQ(ui.beeps(), 3);
}

TEST_F(Ledra6Test, FamilyCommandsOpenTheRosterWindowsOnTheChosenFamily)
{
    makeClub({{"Smith", "John", "Mary", true}, {"Jones", "Ann", "", true}});
    recordDatabase(dbPath());
    Ledra6 &w = start();
    QListWidget *families = w.familiesTab().parentList();
    ASSERT_EQ(families->count(), 2);
    families->setCurrentRow(1);
    emit families->itemClicked(families->item(1));

    QStringList titles;
    closeNextModal(titles);
    w.menus().action("&Parent detail")->trigger();
    closeNextModal(titles);
    w.menus().action("Move to other family")->trigger();
    closeNextModal(titles);
    w.menus().action("&Add family")->trigger();
    EXPECT_EQ(titles, QStringList({"Parent details", "Move Swimmers", "Parent details"}));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();

    w.menus().action("&Show kids by squad")->trigger();
    QWidget *bySquad = w.findChild<QWidget *>("Kiddata");
    ASSERT_NE(bySquad, nullptr);
    EXPECT_TRUE(bySquad->isVisible());
    bySquad->close();
}

TEST_F(Ledra6Test, HelpMenu)
{
    Ledra6 &w = start();
    w.menus().action("Getting Started")->trigger();
    w.menus().action("Help on Valin 6.6")->trigger();
    EXPECT_EQ(ui.messages(),
              QStringList({"To get started you must first create a database\r\r1. Select File | Create database\r"
                           "2. Save corvalin.mdb in a convenient folder, usually c:\\corv4\\bills\r"
                           "3. Exit from Valin 6 and restart\r"
                           "4. Select File | Open database, and select the file you just created\r"
                           "5. Exit from Valin 6 and restart\r6. Now you can begin by adding Families\r",
                           "Help files are not installed"}));

    writeFile(folders.program() + "/Help/index.htm", "<html></html>");
    EXPECT_EQ(HelpCommands::helpPage(), folders.program() + "/Help/index.htm");
    // A copy run from the developers' projects reads the installed help.
    const QString projects = folders.path("Projects/corvalin");
    QDir().mkpath(projects);
    Folders::setProgramFolder(projects);
    EXPECT_EQ(HelpCommands::helpPage(), "");
    writeFile(folders.home() + "/corv4/Help/index.htm", "<html></html>");
    EXPECT_EQ(HelpCommands::helpPage(), folders.home() + "/corv4/Help/index.htm");
}

TEST_F(Ledra6Test, SelectMeetShowsDateAndCountAndRecordsTheFile)
{
    const QString meetFile = recordMeet(12, "Spring Splash");
    Ledra6 &w = start();
    ui.answerWith(""); // cancelled
    w.menus().button("Meet")->trigger();
    EXPECT_EQ(w.panelText(2), " 12 events");
    EXPECT_EQ(ui.shown().back().request.filter, "Meet files|*.vs4;*.vs6");
    EXPECT_EQ(ui.shown().back().request.proposedName, "*.VS6");

    Setupdata setup;
    setup.getDatabase();
    setup.setMeetFile("");
    ui.answerWith(meetFile);
    w.menus().action("Select meet")->trigger();
    EXPECT_EQ(w.panelText(1), "Spring Splash");
    EXPECT_EQ(w.panelToolTip(1), "Spring Splash");
    EXPECT_EQ(w.panelText(2), "04-09-2005");
    EXPECT_EQ(w.panelText(3), " 12 events");
    EXPECT_EQ(setup.getMeetFile(), meetFile);
}

TEST_F(Ledra6Test, CreateDatabaseBuildsCorvalinMdbInTheChosenFolderAndLeavesTheGuardOn)
{
    Ledra6 &w = start();
    ui.answerWith(""); // cancelled: nothing is made
    w.menus().action("Create database")->trigger();
    EXPECT_FALSE(QFileInfo::exists(dbPath()));
    EXPECT_EQ(ui.shown().back().request.title, "Select folder for database");
    EXPECT_EQ(ui.shown().back().request.proposedName, "Corvalin.mdb");

    const QString folder = folders.path("newclub");
    QDir().mkpath(folder);
    ui.clear();
    ui.answerWith(folder + "/anything.xyz");
    w.menus().action("Create database")->trigger();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("|").toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + "/Corvalin.mdb"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/anything.xyz"));
    EXPECT_FALSE(w.dbOpen());
    EXPECT_EQ(Setupdata().getDatabase(), folder + "/Corvalin.mdb");
    w.fillSquads();
    EXPECT_EQ(w.panelText(4), "Must open a database first");

    // The next start opens it, with no upgrade to run.
    window.reset();
    Ledra6 &again = start();
    ASSERT_TRUE(again.dbOpen());
    EXPECT_EQ(again.database()->scalar("SELECT Vernum FROM Version").toString(), "6.7");
}

TEST_F(Ledra6Test, CreateDatabaseOverTheOpenDatabaseAsksFirst)
{
    makeClub({{"Miller", "Anne", "", true}});
    Ledra6 &w = start();
    ASSERT_EQ(familyNames(w).size(), 1);

    ui.answerWith(dbPath());
    ui.answerNo();
    w.menus().action("Create database")->trigger();
    EXPECT_EQ(ui.questions(), QStringList{"The database " + dbPath() + " already exists\rDo you want to delete it?"});
    EXPECT_EQ(ui.shown().back().title, "Overwrite database?");
    EXPECT_EQ(familyNames(w).size(), 1);
    EXPECT_EQ(w.database()->scalar("SELECT count(*) FROM Parents").toInt(), 1);

    ui.answerWith(dbPath());
    ui.answerYes();
    w.menus().action("Create database")->trigger();
    EXPECT_TRUE(w.dbOpen());
    EXPECT_TRUE(familyNames(w).isEmpty());
    EXPECT_EQ(w.database()->scalar("SELECT count(*) FROM Parents").toInt(), 0);
    EXPECT_FALSE(ui.busy());
}

TEST_F(Ledra6Test, CreateDatabaseBesideAnOpenOneWorksOnTheNewDatabase)
{
    makeClub({{"Miller", "Anne", "", true}});
    Ledra6 &w = start();
    w.fillSquads();
    const QString other = folders.path("other");
    writeFile(other + "/teamlist.dat", "\"Juniors\",1,8\r\n\"Seniors\",9,18\r\n");

    ui.answerWith(other + "/Corvalin.mdb");
    w.menus().action("Create database")->trigger();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
    EXPECT_EQ(w.database()->path(), other + "/Corvalin.mdb");
    EXPECT_TRUE(familyNames(w).isEmpty());
    w.fillSquads();
    EXPECT_EQ(w.swimmersTab().lsSquads()->count(), 2);

    // The family commands work on the new database.
    QStringList titles;
    closeNextModal(titles);
    w.menus().action("&Add family")->trigger();
    EXPECT_EQ(titles, QStringList{"Parent details"});
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
}

TEST_F(Ledra6Test, CreateDatabaseThatFailsIsReportedAndHoldsNothingHalfBuilt)
{
    makeClub({{"Miller", "Anne", "", true}});
    Ledra6 &w = start();
    QDir().mkpath(dbPath() + ".new/in-the-way");
    ui.answerWith(dbPath());
    ui.answerYes();
    w.menus().action("Create database")->trigger();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith("Could not create the database: ")) << ui.messages()[0].toStdString();
    EXPECT_FALSE(w.dbOpen());
    EXPECT_EQ(w.database(), nullptr);
    EXPECT_TRUE(familyNames(w).isEmpty());
    EXPECT_FALSE(ui.busy());
}

TEST_F(Ledra6Test, OpenDatabase)
{
    makeClub({{"Miller", "Anne", "", true}});
    Ledra6 &w = start();
    ui.answerWith(""); // cancelled: nothing changes
    w.menus().action("Open database")->trigger();
    EXPECT_EQ(ui.shown().back().request.filter, "Databases|*.mdb");
    EXPECT_EQ(Setupdata().getDatabase(), dbPath());
    EXPECT_EQ(familyNames(w), QStringList{"Miller, Anne"});

    // Another club's database.
    const QString other = folders.path("other/Corvalin.mdb");
    QDir().mkpath(folders.path("other"));
    {
        std::unique_ptr<Database> db = DatabaseCreator::create(other);
        db->execute("INSERT INTO Parents (Lname1, Frname1, Memberkey, Active) VALUES ('Baker', 'Di', 1, -1)");
    }
    ui.answerWith(other);
    w.menus().action("Open database")->trigger();
    EXPECT_TRUE(w.dbOpen());
    EXPECT_EQ(familyNames(w), QStringList{"Baker, Di"});

    // A file that is no database: the old one is closed and nothing of it shows.
    writeFile(folders.path("junk.mdb"), "not a database");
    ui.answerWith(folders.path("junk.mdb"));
    w.menus().action("Open database")->trigger();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(w.dbOpen());
    EXPECT_EQ(w.database(), nullptr);
    EXPECT_TRUE(familyNames(w).isEmpty());
    EXPECT_EQ(Setupdata().getDatabase(), folders.path("junk.mdb"));
    w.fillSquads();
    EXPECT_EQ(w.panelText(4), "Must open a database first");
}

TEST_F(Ledra6Test, PrintCommandsPrintTheClubOnTheWindowsPagePrinter)
{
    Ledra6 &w = start();
    w.menus().action("&Roster or Attendance lists")->trigger();
    EXPECT_EQ(w.panelText(4), "Must open a database first");
    window.reset();

    makeClub({{"Smith", "John", "Mary", true}, {"Brown", "Tom", "", false}});
    recordDatabase(dbPath());
    RecordingPrinter rec;
    Ledra6 &club = start();
    club.menus().action("Print inactive families")->trigger();
    const QStringList texts = rec->texts();
    EXPECT_TRUE(texts.contains("List of inactive families")) << texts.join("|").toStdString();
    EXPECT_EQ(texts.filter("Brown").size(), 1);
    EXPECT_TRUE(texts.filter("Smith").isEmpty());

    QStringList titles;
    for (const char *command : {"&Roster or Attendance lists", "&Squad lists", "&Address Labels"}) {
        closeNextModal(titles);
        club.menus().action(command)->trigger();
    }
    EXPECT_EQ(titles, QStringList({"Print roster and attendance sheets", "Print squad members", "Print labels"}));
}

TEST_F(Ledra6Test, EntryCommandsOpenWithoutADatabase)
{
    Ledra6 &w = start();
    QStringList titles;
    closeNextModal(titles);
    w.menus().action("Define conversion factors")->trigger();
    EXPECT_EQ(titles, QStringList{"Edit time conversions"});
    w.menus().action("Meet entry by event")->trigger();
    QWidget *byEvent = w.findChild<QWidget *>("viewEntries");
    ASSERT_NE(byEvent, nullptr);
    EXPECT_TRUE(byEvent->isVisible());
    EXPECT_EQ(byEvent->windowTitle(), "View meet entries");
    byEvent->close();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
}
