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
