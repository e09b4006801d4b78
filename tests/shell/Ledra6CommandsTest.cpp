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
        "&Meets>", "Create or Edit meet", "Select meet", "Edit meet names and dates", "-", "Enter team in meet", "-",
        "Import meet results", "<",
        "&Bill>", "&Receive funds", "&Meet entries", "&Fixed fees...", "-", "Compress bills to single balances", "<",
        "&Swimmers>", "Enter results", "Print...>", "Best times for swimmer", "All times for swimmer", "<", "USS registration",
        "-", "Move to other family", "Move between squads", "<",
        "&View>", "Fastest times", "Meet entry by event", "<",
        "&Print>", "&Roster or Attendance lists", "&Squad lists", "&Labels>", "&Address Labels", "Seed card labels", "<",
        "Reports>", "Fastest swims", "Times at one meet", "Print swimmers times", "Time standard distribution", "<", "-",
        "Meet entries", "-", "&Family balance report", "&Bills ", "<",
        "Se&tup>", "&Program parameters", "&Printers", "Entry sheet format", "Define conversion factors", "<",
        "&Help>", "Help on Valin 6.6", "Getting Started", "&About", "<"};
    EXPECT_EQ(captions(w.menuBar()->actions()), expected);
    // Every top menu has an access key of its own.
    QString keys;
    for (QAction *menu : w.menuBar()->actions())
        keys += menu->text().at(menu->text().indexOf('&') + 1).toLower();
    EXPECT_EQ(keys, "fambsvpth");
    EXPECT_EQ(w.menus().action(Ledra6Menus::Command::CreateDatabase)->objectName(), "import");
    EXPECT_EQ(w.menus().action(Ledra6Menus::Command::OpenDatabase)->objectName(), "mnuopen");

    QStringList buttons;
    for (QAction *action : w.menus().toolbar()->actions())
        buttons << (action->isSeparator() ? QString("-") : action->text() + "|" + action->toolTip());
    EXPECT_EQ(buttons, QStringList({"Meet|Select meet", "Enter|Enter swimmers in meet", "Add|Add families",
                                    "Import|Import meet results", "-", "Results|Enter times manually"}));
}

TEST_F(Ledra6Test, CommandsStartEnabledButResultsWhichWaitsForASwimmer)
{
    makeClub({{"Smith", "Ann", "", true}});
    Ledra6 &w = start();
    // Only the commands of a chosen swimmer wait; a command left off by
    // mistake could not be chosen at all.
    QList<Ledra6Menus::Command> off;
    for (const Ledra6Command &command : w.menus().commands())
        if (!w.menus().action(command.id)->isEnabled())
            off << command.id;
    EXPECT_EQ(off, QList<Ledra6Menus::Command>({Ledra6Menus::Command::EnterResults, Ledra6Menus::Command::BestTimesForSwimmer,
                                                Ledra6Menus::Command::AllTimesForSwimmer}));
    QStringList buttonsOff;
    for (QAction *button : w.menus().toolbar()->actions())
        if (!button->isSeparator() && !button->isEnabled())
            buttonsOff << button->text();
    EXPECT_EQ(buttonsOff, QStringList({"Results"}));
    // The family list's buttons follow their commands.
    clickLine(w.familiesTab().parentList(), 0);
    EXPECT_TRUE(control<QWidget>(w.familiesTab(), "View")->isEnabled());
    EXPECT_TRUE(control<QWidget>(w.familiesTab(), "Bill")->isEnabled());
}

// The table's one check: without a database every command that needs one
// beeps, says so and does nothing else: no window, no question, no file dialog.
TEST_F(Ledra6Test, EveryCommandThatNeedsADatabaseOnlyBeepsAndSaysSoWithoutOne)
{
    Ledra6 &w = start();
    ASSERT_FALSE(w.dbOpen());
    int walked = 0;
    for (const Ledra6Command &command : w.menus().commands()) {
        if (!command.needsDatabase)
            continue;
        ++walked;
        ui.clear();
        w.setStatus("");
        const QWidgetList before = QApplication::topLevelWidgets();
        w.menus().run(command.id);
        EXPECT_EQ(ui.beeps(), 1) << command.id;
        EXPECT_EQ(ui.shown().size(), 1u) << command.id;
        EXPECT_EQ(w.panelText(4), "Must open a database first") << command.id;
        EXPECT_EQ(QApplication::topLevelWidgets(), before) << command.id;
        EXPECT_FALSE(w.dbOpen()) << command.id;
    }
    // Among them the name conversion, which once did nothing and said nothing.
    EXPECT_GT(walked, 30);
    ui.clear();
    w.menus().action(Ledra6Menus::Command::ConvertNames)->trigger();
    settle();
    EXPECT_EQ(ui.beeps(), 1);
}

TEST_F(Ledra6Test, FamilyCommandsNeedADatabaseAndAChosenFamily)
{
    Ledra6 &w = start();
    w.menus().action(Ledra6Menus::Command::AddFamily)->trigger();
    settle();
    EXPECT_EQ(w.panelText(4), "Must open a database first");
    for (const Ledra6Menus::Command command : {Ledra6Menus::Command::ParentDetail, Ledra6Menus::Command::MoveToOtherFamily}) {
        w.setStatus("");
        w.menus().action(command)->trigger();
        settle();
        EXPECT_EQ(w.panelText(4), "First select a family") << command;
    }
    EXPECT_EQ(ui.beeps(), 3);
}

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
    closeNextModal(titles);
    w.menus().action(Ledra6Menus::Command::ParentDetail)->trigger();
    const auto listed = [](const QListWidget *list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    };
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
    EXPECT_EQ(titles, QStringList({"Parent details", "Move Swimmers", "Parent details"}));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();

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
    for (const char *row : {"INSERT INTO Squads (SquadName) VALUES ('Seniors')",
                            "INSERT INTO Kids (ParentKey, Frname, Lname, Nickname, SquadKey, Active) SELECT ParentKey, "
                            "'Ann', 'Smith', 'Ann', (SELECT SquadKey FROM Squads), -1 FROM Parents"})
        w.database()->execute(row);
    clickLine(w.familiesTab().parentList(), 0);
    QStringList billingButtons;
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
    EXPECT_EQ(ui.messages(), QStringList({where, where}));
}

TEST_F(Ledra6Test, HelpMenu)
{
    Ledra6 &w = start();
    w.menus().action(Ledra6Menus::Command::GettingStarted)->trigger();
    w.menus().action(Ledra6Menus::Command::HelpOnValin)->trigger();
    settle();
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages()[1], "Help files are not installed");
    EXPECT_TRUE(ui.messages()[0].startsWith("To get started you must first create a database\r\r1. "));

    // The page shows in the program's own window, its links followed there.
    writeFile(folders.program() + "/Help/index.htm",
              "<html><head><title>Club help</title></head><body><p>Welcome</p><a href=\"more.htm\">More</a></body></html>");
    writeFile(folders.program() + "/Help/more.htm", "<html><body><p>Second page</p></body></html>");
    EXPECT_EQ(HelpCommands::helpPage(), folders.program() + "/Help/index.htm");
    ui.clear();
    w.menus().action(Ledra6Menus::Command::HelpOnValin)->trigger();
    settle();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("|").toStdString();
    HelpWindow *help = w.findChild<HelpWindow *>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Club help");
    EXPECT_TRUE(help->browser()->toPlainText().contains("Welcome"));
    emit help->browser()->anchorClicked(QUrl("more.htm"));
    EXPECT_TRUE(help->browser()->toPlainText().contains("Second page"));
    control<QPushButton>(*help, "btBack")->click();
    settle();
    EXPECT_TRUE(help->browser()->toPlainText().contains("Welcome"));
    // Chosen again: the same window, on the first page.
    w.menus().action(Ledra6Menus::Command::HelpOnValin)->trigger();
    settle();
    EXPECT_EQ(w.findChildren<HelpWindow *>().size(), 1);
    help->close();
    // A copy run from the developers' projects reads the installed help.
    const QString projects = folders.path("Projects/corvalin");
    QDir().mkpath(projects);
    Folders::setProgramFolder(projects);
    EXPECT_EQ(HelpCommands::helpPage(), "");
    writeFile(folders.home() + "/corv4/Help/index.htm", "<html></html>");
    EXPECT_EQ(HelpCommands::helpPage(), folders.home() + "/corv4/Help/index.htm");
}

TEST_F(Ledra6Test, PrintCommandsPrintTheClubOnTheWindowsPagePrinter)
{
    Ledra6 &w = start();
    w.menus().action(Ledra6Menus::Command::RosterLists)->trigger();
    settle();
    EXPECT_EQ(w.panelText(4), "Must open a database first");
    window.reset();

    makeClub({{"Smith", "John", "Mary", true}, {"Brown", "Tom", "", false}});
    // The squad lists need a squad to list.
    {
        Database db;
        db.open(dbPath());
        db.execute("INSERT INTO Squads (SquadName) VALUES ('Seniors')");
    }
    recordDatabase(dbPath());
    RecordingPrinter rec;
    Ledra6 &club = start();
    club.menus().action(Ledra6Menus::Command::PrintInactiveFamilies)->trigger();
    const QStringList texts = rec->texts();
    EXPECT_TRUE(texts.contains("List of inactive families")) << texts.join("|").toStdString();
    EXPECT_EQ(texts.filter("Brown").size(), 1);
    EXPECT_TRUE(texts.filter("Smith").isEmpty());

    QStringList titles;
    for (const Ledra6Menus::Command command : {Ledra6Menus::Command::RosterLists, Ledra6Menus::Command::SquadLists, Ledra6Menus::Command::AddressLabels}) {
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
    w.menus().action(Ledra6Menus::Command::ConversionFactors)->trigger();
    settle();
    EXPECT_EQ(titles, QStringList{"Edit time conversions"});
    // Without a meet there is nothing to view: said, no empty window.
    w.menus().action(Ledra6Menus::Command::MeetEntryByEvent)->trigger();
    settle();
    EXPECT_EQ(w.findChild<QWidget *>("viewEntries"), nullptr);
    EXPECT_EQ(ui.messages(), QStringList{"No meet selected: open one with File > Open meet, then view its entries."});
    ui.clear();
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
    whenModalOpens([&squads](QWidget &move) { squads = move.findChild<QListWidget *>("lsFrom")->count(); }, &titles);
    w.menus().action(Ledra6Menus::Command::MoveBetweenSquads)->trigger();
    settle();
    EXPECT_EQ(titles, QStringList{"Move swimmers between squads"});
    EXPECT_EQ(squads, 0);
}

TEST_F(Ledra6Test, KidsBySquadWindowFollowsTheOpenDatabase)
{
    writeFile(dataFolder() + "/teamlist.dat", "\"Gold\",8,10\r\n");
    makeClub({{"Smith", "John", "", true}});
    const QString other = folders.path("other/Corvalin.mdb");
    writeFile(folders.path("other/teamlist.dat"), "\"Blue\",8,10\r\n");
    NewClub::at(other);
    writeFile(folders.path("other/Valin6.ini"), "[Team]\r\n");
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
        if (c.opens)
            closeNextModal(titles);
        w.menus().action(c.command)->trigger();
        settle();
        EXPECT_EQ(ui.messages(), QStringList({c.said + where}));
        EXPECT_EQ(titles, c.opens ? QStringList({c.opens}) : QStringList());
    }
    EXPECT_EQ(w.findChild<QWidget *>("Kiddata"), nullptr);
    EXPECT_EQ(w.findChild<QWidget *>("viewEntries"), nullptr);
}

TEST_F(Ledra6Test, PrintersSetUpThePagePrinterOfTheNextPrintout)
{
    makeClub({{"Brown", "Tom", "", false}});
    RecordingPrinter rec;
    Ledra6 &w = start();
    // Where the last family list printed the family.
    const auto brownAt = [&rec, &w] {
        w.menus().action(Ledra6Menus::Command::PrintInactiveFamilies)->trigger();
        const QList<PrintPrimitive> texts = rec->primitives(PrintPrimitive::Text);
        for (auto text = texts.crbegin(); text != texts.crend(); ++text) {
            if (text->text.contains("Brown"))
                return text->from.x();
        }
        ADD_FAILURE() << "Brown not printed";
        return 0.0;
    };
    const double before = brownAt();
    double inchesMore = 0;
    whenModalOpens([&inchesMore](QWidget &dialog) {
        auto *margin = dialog.findChild<QLineEdit *>("txLmargin");
        inchesMore = 2 - margin->text().toDouble();
        typeInto(*margin, "2");
        dialog.findChild<QPushButton *>("OK")->click();
    });
    w.menus().action(Ledra6Menus::Command::Printers)->trigger();
    settle();
    ASSERT_GT(inchesMore, 0);
    EXPECT_DOUBLE_EQ(brownAt() - before, 1440.0 * inchesMore);
}

// A button runs its command's row, so it refuses in the same words as the
// menu item, with a database and without one.
TEST_F(Ledra6Test, EveryButtonRefusesAsItsMenuItemDoes)
{
    using Id = Ledra6Menus::Command;
    const auto said = [this](Ledra6 &w, const std::function<void()> &click) {
        ui.clear();
        w.setStatus("");
        click();
        return QStringList{QString::number(ui.beeps()), w.panelText(4), ui.messages().join('|')};
    };
    for (const bool withDatabase : {false, true}) {
        if (withDatabase) {
            window.reset();
            makeClub({{"Smith", "John", "", true}});
            recordDatabase(dbPath());
        }
        Ledra6 &w = start();
        ASSERT_EQ(w.dbOpen(), withDatabase);
        const QList<std::pair<std::function<void()>, Id>> buttons = {
            {[&w] { emit w.familiesTab().viewClicked(); }, Id::ParentDetail},
            {[&w] { emit w.familiesTab().billClicked(); }, Id::ReceiveFunds},
        };
        for (const auto &[click, row] : buttons) {
            const Id id = row;
            const QStringList button = said(w, click);
            EXPECT_EQ(button, said(w, [&w, id] { w.menus().action(id)->trigger(); })) << id << withDatabase;
            settle();
            EXPECT_EQ(button.first(), "1") << id << withDatabase;
        }
    }
}

TEST_F(Ledra6Test, ModelessWindowsAreOneOfEachAndComeForwardWhenChosenAgain)
{
    makeClub({{"Smith", "John", "", true}, {"Jones", "Ann", "Bo", true}});
    recordMeet(3, "Spring Splash");
    Ledra6 &w = start();
    // Meet entry by event shows a club's squads: this one has one.
    w.database()->execute("INSERT INTO Squads (SquadName) VALUES ('Gold')");
    QListWidget *families = w.familiesTab().parentList();
    const auto choose = [families](const QString &name) {
        QListWidgetItem *row = families->findItems(name, Qt::MatchStartsWith).value(0);
        ASSERT_NE(row, nullptr);
        clickLine(row);
    };
    choose("Smith");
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.findChildren<QWidget *>("BillSwim").isEmpty());
    w.menus().action(Ledra6Menus::Command::BillMeetEntries)->trigger();
    settle();
    ASSERT_EQ(w.findChildren<QWidget *>("BillSwim").size(), 1);

    // They close with the database.
    const QString other = folders.path("other/Corvalin.mdb");
    QDir().mkpath(folders.path("other"));
    NewClub::at(other);
    writeFile(folders.path("other/Valin6.ini"), "[Team]\r\n");
    ui.answerWith(other);
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    for (const char *name : {"Paybills", "BillSwim", "viewEntries"})
        EXPECT_TRUE(w.findChildren<QWidget *>(name).isEmpty()) << name;
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
}

TEST_F(Ledra6Test, FamilyStateFollowsTheFamilyList)
{
    makeClub({{"Smith", "John", "", true}, {"Jones", "Ann", "", true}});
    Ledra6 &w = start();
    QListWidget *families = w.familiesTab().parentList();
    QWidget *view = control<QWidget>(w.familiesTab(), "View");
    QWidget *bill = control<QWidget>(w.familiesTab(), "Bill");
    w.menus().action(Ledra6Menus::Command::ReceiveFunds)->trigger();
    settle();
    EXPECT_EQ(w.panelText(4), "First select a family");
    clickLine(families, 0);
    // The family is chosen: the old request no longer stands.
    EXPECT_EQ(w.panelText(4), "");
    EXPECT_TRUE(view->isEnabled());
    EXPECT_TRUE(bill->isEnabled());

    // After Delete family nothing is chosen: View and Bill are off until a
    // family is chosen again.
    ui.answerYes();
    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::DeleteFamily)->trigger();
    settle();
    EXPECT_EQ(families->count(), 1);
    EXPECT_EQ(w.familiesTab().chosenFamily(), -1);
    EXPECT_FALSE(view->isEnabled());
    EXPECT_FALSE(bill->isEnabled());
    clickLine(families, 0);
    EXPECT_TRUE(view->isEnabled());
    EXPECT_TRUE(bill->isEnabled());
    // A refill after View all families chooses nothing: they are off again.
    w.menus().action(Ledra6Menus::Command::ViewAllFamilies)->trigger();
    settle();
    EXPECT_FALSE(view->isEnabled());
    EXPECT_FALSE(bill->isEnabled());
}
