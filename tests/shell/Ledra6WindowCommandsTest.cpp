/*
 * Checks that the main window's commands open the right windows on the open club, and that they
 * refuse with a message when a database, meet or squad is missing. It also checks that each
 * modeless window exists only once. Each test builds a club with makeClub, records it with
 * recordDatabase or recordMeet, and starts the window. A modal dialog is handled by closeNextModal
 * or whenModalOpens, armed before the trigger that opens it, since the dialog runs while the
 * command waits; modeless windows are found afterwards by object name. Messages and file-dialog
 * answers pass through ui, which the tests script and clear between steps.
 */
#include "Ledra6Fixture.h"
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
#include "support/windows/Typing.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QDir>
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

#include <functional>
#include <utility>
TEST_F(Ledra6Test, FamilyCommandsOpenTheRosterWindowsOnTheChosenFamily)
{
    makeClub({{"Smith", "John", "Mary", true}, {"Jones", "Ann", "", true}});
    // Show kids by squad needs a squad to show.
    {
        Database db;
        db.open(dbPath());
        db.execute("INSERT INTO Squads (SquadName) VALUES ('Seniors')");
    }
    recordDatabase(dbPath());
    Ledra6 &w = start();
    QListWidget *families = w.familiesTab().parentList();
    ASSERT_EQ(families->count(), 2);
    clickLine(families, 1);

    QStringList titles;
    // Closes the Parent details editor that ParentDetail opens and notes its title.
    closeNextModal(titles);
    w.menus().action(Ledra6Menus::Command::ParentDetail)->trigger();
    const auto listed = [](const QListWidget *list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    };
    // The chosen family and its swimmers are taken after the editor closed, as the baseline that a
    // cancelled Move Swimmers must leave unchanged.
    const qint32 chosen = w.familiesTab().chosenFamily();
    ASSERT_GE(chosen, 0);
    const QStringList swimmersShown = listed(w.familiesTab().kidlist());
    // Move Swimmers closed with Esc leaves the family chosen, its swimmers shown.
    whenModalOpens([&titles](QWidget &dialog) {
        titles << dialog.windowTitle();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    w.menus().action(Ledra6Menus::Command::MoveToOtherFamily)->trigger();
    settle();
    EXPECT_EQ(w.familiesTab().chosenFamily(), chosen);
    EXPECT_EQ(listed(w.familiesTab().kidlist()), swimmersShown);
    closeNextModal(titles);
    w.menus().action(Ledra6Menus::Command::AddFamily)->trigger();
    settle();
    // AddFamily opens the same Parent details editor, hence that title twice.
    EXPECT_EQ(titles, QStringList({"Parent details", "Move Swimmers", "Parent details"}));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();

    // Show kids by squad is modeless: the trigger returns at once, and its window, named Kiddata,
    // stays a visible child of the main window.
    w.menus().action(Ledra6Menus::Command::ShowKidsBySquad)->trigger();
    QWidget *bySquad = w.findChild<QWidget *>("Kiddata");
    ASSERT_NE(bySquad, nullptr);
    EXPECT_TRUE(bySquad->isVisible());
    bySquad->close();
}

// The window hands its billing windows to the roster's windows that open them.
TEST_F(Ledra6Test, TheFamilyEditorAndKidsNamesOpenTheBillingWindows)
{
    makeClub({{"Smith", "John", "", true}});
    recordDatabase(dbPath());
    Ledra6 &w = start();
    // Written through the window's own open database after start: one squad, then, by INSERT …
    // SELECT, one swimmer Ann in that squad for every parent row.
    for (const char *row : {"INSERT INTO Squads (SquadName) VALUES ('Seniors')",
                            "INSERT INTO Kids (ParentKey, Frname, Lname, Nickname, SquadKey, Active) SELECT ParentKey, "
                            "'Ann', 'Smith', 'Ann', (SELECT SquadKey FROM Squads), -1 FROM Parents"})
        w.database()->execute(row);
    clickLine(w.familiesTab().parentList(), 0);
    QStringList billingButtons;
    // Runs inside the family editor. It notes which of the two billing buttons are enabled, arms
    // closeNextModal before clicking showBilling so the billing dialog's title joins the list, and
    // then closes the editor.
    whenModalOpens([&billingButtons](QWidget &editor) {
        for (const char *name : {"Printstatement", "showBilling"})
            if (control<QPushButton>(editor, name)->isEnabled())
                billingButtons << name;
        QStringList titles;
        closeNextModal(titles);
        control<QPushButton>(editor, "showBilling")->click();
        billingButtons << titles;
        editor.close();
    });
    w.menus().action(Ledra6Menus::Command::ParentDetail)->trigger();
    settle();
    EXPECT_EQ(billingButtons, QStringList({"Printstatement", "showBilling", "Bill families"}));

    w.menus().action(Ledra6Menus::Command::ShowKidsBySquad)->trigger();
    QWidget *bySquad = w.findChild<QWidget *>("Kiddata");
    ASSERT_NE(bySquad, nullptr);
    // The squad window's grid must list Ann; selecting its first row gives ShowBills a swimmer,
    // and billdata then appears inside the squad window.
    auto *grid = control<QTableView>(*bySquad, "kidgrid");
    ASSERT_GT(grid->model()->rowCount(), 0);
    grid->setCurrentIndex(grid->model()->index(0, 0));
    control<QPushButton>(*bySquad, "ShowBills")->click();
    settle();
    EXPECT_NE(bySquad->findChild<QWidget *>("billdata"), nullptr);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
    bySquad->close();
}

TEST_F(Ledra6Test, ImportMeetResultsAndEnterTeamNeedADatabaseAndOpenTheirWindows)
{
    Ledra6 &first = start();
    // Without a database both toolbar buttons only put the refusal in status panel 4; clearing the
    // status first proves that each button writes the refusal itself.
    for (const Ledra6Menus::Button button : {Ledra6Menus::Button::Import, Ledra6Menus::Button::Enter}) {
        first.setStatus("");
        first.menus().button(button)->trigger();
        settle();
        EXPECT_EQ(first.panelText(4), "Must open a database first") << int(button);
    }
    window.reset();

    makeClub({{"Smith", "John", "Mary", true}});
    recordDatabase(dbPath());
    Ledra6 &w = start();
    QStringList titles;
    // Each arm is followed by the trigger it serves, so the import dialog and then the entry
    // wizard are closed in turn.
    closeNextModal(titles);
    w.menus().action(Ledra6Menus::Command::ImportMeetResults)->trigger();
    closeNextModal(titles);
    w.menus().button(Ledra6Menus::Button::Enter)->trigger();
    settle();
    EXPECT_EQ(titles, QStringList({"Import results of meet", "Meet Entry Wizard"}));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();

    // The team results need a squad for the swimmers they add.
    w.database()->execute("DELETE FROM Squads");
    // Both imports that add swimmers say where squads are made, by the tab's name.
    w.menus().action(Ledra6Menus::Command::ImportTeamResults)->trigger();
    w.menus().action(Ledra6Menus::Command::ImportTeamTimes)->trigger();
    settle();
    const QString where = "You have not declared any squad names\rGo to Setup > Program parameters, on the tab "
                          "\"Squad names\", and enter at least one squad name";
    // Each import reports once, with the same text naming the Setup tab.
    EXPECT_EQ(ui.messages(), QStringList({where, where}));
}

TEST_F(Ledra6Test, EntryCommandsOpenWithoutADatabase)
{
    Ledra6 &w = start();
    QStringList titles;
    closeNextModal(titles);
    // Conversion factors opens its dialog even with no database open.
    w.menus().action(Ledra6Menus::Command::ConversionFactors)->trigger();
    settle();
    EXPECT_EQ(titles, QStringList{"Edit time conversions"});
    // Without a meet there is nothing to view: said, no empty window.
    w.menus().action(Ledra6Menus::Command::MeetEntryByEvent)->trigger();
    settle();
    EXPECT_EQ(w.findChild<QWidget *>("viewEntries"), nullptr);
    EXPECT_EQ(ui.messages(), QStringList{"No meet selected: open one with File > Open meet, then view its entries."});
    ui.clear();
    // The path from recordMeet is scripted as the Select meet file answer, so a three-event meet
    // is open before the entries window is asked for again.
    ui.answerWith(recordMeet(3, "Spring Splash"));
    w.menus().action(Ledra6Menus::Command::SelectMeet)->trigger();
    w.menus().action(Ledra6Menus::Command::MeetEntryByEvent)->trigger();
    QWidget *byEvent = w.findChild<QWidget *>("viewEntries");
    ASSERT_NE(byEvent, nullptr);
    EXPECT_TRUE(byEvent->isVisible());
    EXPECT_EQ(byEvent->windowTitle(), "View meet entries");
    byEvent->close();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
}

TEST_F(Ledra6Test, MoveBetweenSquadsOpensWithoutADatabaseListingNoSquad)
{
    Ledra6 &w = start();
    QStringList titles;
    int squads = -1;
    // The handler counts the lsFrom list of the Move swimmers dialog; squads starts at -1 so a
    // handler that never ran fails the count, and the titles list passed second collects the
    // dialog's title.
    whenModalOpens([&squads](QWidget &move) { squads = move.findChild<QListWidget *>("lsFrom")->count(); }, &titles);
    w.menus().action(Ledra6Menus::Command::MoveBetweenSquads)->trigger();
    settle();
    EXPECT_EQ(titles, QStringList{"Move swimmers between squads"});
    EXPECT_EQ(squads, 0);
}

TEST_F(Ledra6Test, KidsBySquadWindowFollowsTheOpenDatabase)
{
    // Each club folder gets its own teamlist.dat, Gold for the first club and Blue for other, so
    // the squad names shown tell which database the window reads.
    writeFile(dataFolder() + "/teamlist.dat", "\"Gold\",8,10\r\n");
    makeClub({{"Smith", "John", "", true}});
    const QString other = folders.path("other/Corvalin.mdb");
    writeFile(folders.path("other/teamlist.dat"), "\"Blue\",8,10\r\n");
    NewClub::at(other);
    writeFile(folders.path("other/Valin6.ini"), "[Team]\r\n");
    // Returns no names when the Kiddata window is absent or hidden, and otherwise the texts of its
    // Teams list.
    const auto squadsShown = [](Ledra6 &w) {
        QStringList names;
        const auto *bySquad = w.findChild<QWidget *>("Kiddata");
        if (!bySquad || !bySquad->isVisible())
            return names;
        const auto *teams = bySquad->findChild<QListWidget *>("Teams");
        for (int i = 0; i < teams->count(); ++i)
            names << teams->item(i)->text();
        return names;
    };

    Ledra6 &w = start();
    w.menus().action(Ledra6Menus::Command::ShowKidsBySquad)->trigger();
    settle();
    EXPECT_EQ(squadsShown(w), QStringList{"Gold"});
    ui.answerWith(other);
    // Opening the other database, answered through ui, must remove the Kiddata window at once,
    // with no settle in between.
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    // The window on the old database is gone, not left to fail on a click.
    EXPECT_EQ(w.findChild<QWidget *>("Kiddata"), nullptr);
    w.menus().action(Ledra6Menus::Command::ShowKidsBySquad)->trigger();
    settle();
    EXPECT_EQ(squadsShown(w), QStringList{"Blue"});
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
}

// Every command that lists the squads says, in a club without any, that it
// has none and where squads are made; those that print nothing without a
// squad open no window.
TEST_F(Ledra6Test, SquadCommandsInAClubWithoutSquadsSaySo)
{
    makeClub({{"Smith", "John", "", true}});
    recordDatabase(dbPath());
    recordMeet(2, "Spring Open");
    Ledra6 &w = start();
    w.database()->execute("DELETE FROM Squads");
    const QString where = "\rSquads are added under Setup > Program parameters, on the tab \"Squad names\".";
    // One row per squad command, holding the message it must give and, for the two commands still
    // useful without squads, the title of the dialog they open after it; nullptr means no window.
    const struct
    {
        Ledra6Menus::Command command;
        const char *said;
        const char *opens; // the window still useful without squads
    } cases[] = {
        {Ledra6Menus::Command::ShowKidsBySquad, "The club has no squads to show swimmers by.", nullptr},
        {Ledra6Menus::Command::SquadLists, "The club has no squads to print lists of.", nullptr},
        {Ledra6Menus::Command::PrintSwimmersTimes, "The club has no squads to print swimmers' times by.", nullptr},
        {Ledra6Menus::Command::PrintMeetEntries, "The club has no squads to print entries of.", nullptr},
        {Ledra6Menus::Command::MeetEntryByEvent, "The club has no squads to show entries of.", nullptr},
        {Ledra6Menus::Command::TimesAtOneMeet, "The club has no squads to print times of.", nullptr},
        {Ledra6Menus::Command::FixedFees, "The club has no squads to bill fixed fees to.", nullptr},
        {Ledra6Menus::Command::RosterLists, "The club has no squads: only the entire roster can be printed.", "Print roster and attendance sheets"},
        {Ledra6Menus::Command::AddressLabels, "The club has no squads: labels can be printed by category only.", "Print labels"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.said);
        ui.clear();
        QStringList titles;
        // Only those two commands get a closer; the others must give the message alone, so titles
        // stays empty for them.
        if (c.opens)
            closeNextModal(titles);
        w.menus().action(c.command)->trigger();
        settle();
        // Every message ends with the same pointer to where squads are added.
        EXPECT_EQ(ui.messages(), QStringList({c.said + where}));
        EXPECT_EQ(titles, c.opens ? QStringList({c.opens}) : QStringList());
    }
    // None of the refusing commands left a modeless squad or entries window behind.
    EXPECT_EQ(w.findChild<QWidget *>("Kiddata"), nullptr);
    EXPECT_EQ(w.findChild<QWidget *>("viewEntries"), nullptr);
}

TEST_F(Ledra6Test, ModelessWindowsAreOneOfEachAndComeForwardWhenChosenAgain)
{
    makeClub({{"Smith", "John", "", true}, {"Jones", "Ann", "Bo", true}});
    recordMeet(3, "Spring Splash");
    Ledra6 &w = start();
    // Meet entry by event shows a club's squads: this one has one.
    w.database()->execute("INSERT INTO Squads (SquadName) VALUES ('Gold')");
    QListWidget *families = w.familiesTab().parentList();
    // Finds the family line that begins with name and clicks it; an ASSERT inside the lambda ends
    // only the lambda, not the test.
    const auto choose = [families](const QString &name) {
        QListWidgetItem *row = families->findItems(name, Qt::MatchStartsWith).value(0);
        ASSERT_NE(row, nullptr);
        clickLine(row);
    };
    choose("Smith");
    // Each command is triggered twice in a row; the second trigger must bring the existing window
    // forward instead of making another.
    for (const Ledra6Menus::Command command : {Ledra6Menus::Command::ReceiveFunds, Ledra6Menus::Command::BillMeetEntries, Ledra6Menus::Command::MeetEntryByEvent}) {
        w.menus().action(command)->trigger();
        w.menus().action(command)->trigger();
    }
    for (const char *name : {"Paybills", "BillSwim", "viewEntries"}) {
        const QList<QWidget *> open = w.findChildren<QWidget *>(name);
        ASSERT_EQ(open.size(), 1) << name;
        EXPECT_TRUE(open.first()->isVisible()) << name;
    }
    // Receive funds turns to the family chosen now.
    choose("Jones");
    // With Jones chosen, the families tab's Bill button turns the one Paybills window to that
    // family, shown with both parents' names.
    w.familiesTab().findChild<QPushButton *>("Bill")->click();
    settle();
    ASSERT_EQ(w.findChildren<QWidget *>("Paybills").size(), 1);
    EXPECT_EQ(control<QLabel>(*w.findChild<QWidget *>("Paybills"), "lbName")->text(), "Jones, Ann and Bo");

    // Its meet file dialog starts in the meets folder, as every meet file dialog does.
    ui.answerWith("");
    control<QPushButton>(*w.findChild<QWidget *>("BillSwim"), "SelectMeet")->click();
    settle();
    EXPECT_EQ(ui.shown().back().request.title, "Select meet file");
    EXPECT_EQ(ui.shown().back().request.initialFolder, Meet::meetsFolder());

    // Closed, the command opens a new one.
    w.findChild<QWidget *>("BillSwim")->close();
    // Delivers pending deferred deletions, so a window deleted after closing is gone before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.findChildren<QWidget *>("BillSwim").isEmpty());
    w.menus().action(Ledra6Menus::Command::BillMeetEntries)->trigger();
    settle();
    ASSERT_EQ(w.findChildren<QWidget *>("BillSwim").size(), 1);

    // They close with the database.
    const QString other = folders.path("other/Corvalin.mdb");
    QDir().mkpath(folders.path("other"));
    // A second club with its own team settings file, so that opening it raises no message.
    NewClub::at(other);
    writeFile(folders.path("other/Valin6.ini"), "[Team]\r\n");
    ui.answerWith(other);
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    // Opening the other database closes all three modeless windows.
    for (const char *name : {"Paybills", "BillSwim", "viewEntries"})
        EXPECT_TRUE(w.findChildren<QWidget *>(name).isEmpty()) << name;
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
}
