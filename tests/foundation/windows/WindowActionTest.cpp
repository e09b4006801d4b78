#include "foundation/windows/CellKindDelegate.h"
#include "platform/windows/ListChoice.h"
#include "platform/windows/UnsavedWork.h"
#include "platform/windows/WindowAction.h"
#include "support/ScriptedUi.h"
#include "support/windows/ActionWays.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window with a command of every kind, each noting the cut the grid held
// as it ran: a menu item with a shortcut, a push button, a tool button, two
// tabs (the grid on the first), a list chosen as a ListChoice and one by its
// row, a combo box, a timer and a shortcut of the window's own.
class CommandsWindow : public UnsavedWork
{
public:
    CommandsWindow()
    {
        auto *layout = new QVBoxLayout(this);
        auto *bar = new QMenuBar(this);
        layout->setMenuBar(bar);
        QMenu *file = bar->addMenu(QStringLiteral("&File"));
        QAction *save = file->addAction(QStringLiteral("&Save"));
        save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
        tabs = new QTabWidget(this);
        grid = new QTableView;
        model = new QStandardItemModel(2, 1, this);
        model->setItem(0, 0, new QStandardItem("40.00"));
        model->setItem(1, 0, new QStandardItem("NT"));
        grid->setModel(model);
        CellKindDelegate::declare(*grid, 0, {CellKind::Time, "cut"});
        holdsNoWork(*grid);
        tabs->addTab(grid, QStringLiteral("&Cuts"));
        tabs->addTab(new QLabel(QStringLiteral("Notes")), QStringLiteral("&Notes"));
        layout->addWidget(tabs);
        auto *print = new QPushButton(QStringLiteral("&Print"), this);
        auto *check = new QToolButton(this);
        check->setText(QStringLiteral("Check"));
        layout->addWidget(print);
        layout->addWidget(check);
        const auto note = [this](const QString &command) {
            return GuardedSlot(QStringLiteral("note the cut"), [this, command] { ran << command + ": " + cut(); });
        };
        WindowAction::on(save, this, note("Save"));
        WindowAction::on(print, this, note("Print"));
        WindowAction::on(check, this, note("Check"));
        WindowAction::on(tabs, this, GuardedSlot(QStringLiteral("note the cut"), [this](int tab) {
                             ran << tabs->tabText(tab).remove(u'&') + ": " + cut();
                         }));
        meets = choiceList("meetList", {"Spring", "Summer", "Autumn"});
        ListChoice::connect(meets, this, note("meetList"));
        sessions = choiceList("sessionList", {"Heats", "Finals"});
        WindowAction::onChoice(sessions, &QListWidget::currentRowChanged, this, note("sessionList"));
        course = new QComboBox(this);
        course->setObjectName("course");
        course->addItems({"Yards", "Short metres", "Long metres"});
        layout->addWidget(course);
        WindowAction::onChoice(course, &QComboBox::currentIndexChanged, this, note("course"));
        tick = new QTimer(this);
        tick->setObjectName("tick");
        tick->setSingleShot(true);
        tick->setInterval(20);
        WindowAction::on(tick, this, note("tick"));
        WindowAction::on(new QShortcut(QKeySequence(Qt::Key_F5), this), this, note("F5"));
        resize(400, 500);
    }
    QListWidget *choiceList(const char *name, const QStringList &lines)
    {
        auto *list = new QListWidget(this);
        list->setObjectName(name);
        list->addItems(lines);
        list->setCurrentRow(0);
        layout()->addWidget(list);
        return list;
    }
    QString ownWork() const override { return {}; }
    QString cut() const { return model->index(0, 0).data().toString(); }

    QTabWidget *tabs = nullptr;
    QTableView *grid = nullptr;
    QStandardItemModel *model = nullptr;
    QListWidget *meets = nullptr;
    QListWidget *sessions = nullptr;
    QComboBox *course = nullptr;
    QTimer *tick = nullptr;
    QStringList ran;
};

} // namespace

// The window's table lists each command with every way it runs.
TEST(WindowAction, TheTableListsEveryCommandWithItsWays)
{
    ScriptedUi::install();
    CommandsWindow window;
    window.show();
    using Way = WindowAction::Way;
    QMap<QString, QList<Way>> table;
    for (WindowAction *command : WindowAction::of(window))
        table.insert(command->caption(), command->ways());
    const QMap<QString, QList<Way>> expected{
        {"Save", {Way::Click, Way::AccessKey, Way::Shortcut, Way::Return, Way::Trigger}},
        {"Print", {Way::Click, Way::AccessKey, Way::Return, Way::Trigger}},
        {"Check", {Way::Click, Way::Trigger}},
        {"Cuts", {Way::Click, Way::AccessKey, Way::Trigger}},
        {"Notes", {Way::Click, Way::AccessKey, Way::Trigger}},
        {"meetList", {Way::Click, Way::Arrows}},
        {"sessionList", {Way::Click, Way::Arrows, Way::Trigger}},
        {"course", {Way::Click, Way::Arrows, Way::Typing, Way::Trigger}},
        {"tick", {Way::Timeout}},
        {"F5", {Way::Shortcut}},
    };
    EXPECT_EQ(table, expected);
}

// Every command, run every way it can run while a cut is still being typed,
// finds the cut taken as Return takes it; a text the cut refuses is said
// naming it, the command does not run (the tab, the lines and the combo box
// show what they did), and the cell opens again holding the text. A tab
// click, a menu item's access key, the shortcut and trigger() ran beside the
// open cell, or dropped the text; a line arrowed to, a combo box's entry, a
// timer's tick and a window's shortcut ran beside it.
TEST(WindowAction, EveryWayOfEveryCommandTakesTheOpenCellFirst)
{
    ScriptedUi &ui = ScriptedUi::install();
    const QStringList commands = [] {
        CommandsWindow window;
        QStringList captions;
        for (WindowAction *command : WindowAction::of(window))
            captions << command->caption();
        return captions;
    }();
    ASSERT_EQ(commands.size(), 10);
    int runs = 0;
    for (const QString &caption : commands) {
        // The grid's own tab, already shown, runs nothing.
        if (caption == "Cuts")
            continue;
        for (const QString &typed : {QStringLiteral("1:05.32"), QStringLiteral("abc")}) {
            CommandsWindow window;
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            WindowAction *command = nullptr;
            for (WindowAction *each : WindowAction::of(window))
                command = each->caption() == caption ? each : command;
            ASSERT_NE(command, nullptr);
            for (WindowAction::Way way : command->ways()) {
                SCOPED_TRACE((caption + " by " + wayName(way) + " with " + typed).toStdString());
                window.tabs->setCurrentIndex(0);
                window.model->setData(window.model->index(0, 0), "40.00");
                window.meets->setCurrentRow(0);
                window.sessions->setCurrentRow(0);
                window.course->setCurrentIndex(0);
                settle();
                window.ran.clear();
                const QModelIndex cell = window.model->index(0, 0);
                window.grid->setCurrentIndex(cell);
                window.grid->edit(cell);
                QLineEdit *box = openCellBox(*window.grid);
                ASSERT_NE(box, nullptr);
                typeInto(*box, typed);
                ui.clear();
                runBy(*command, way);
                settle();
                ++runs;
                if (typed == "1:05.32") {
                    EXPECT_EQ(window.ran, QStringList{caption + ": 1:05.32"});
                    EXPECT_EQ(ui.messages(), QStringList());
                    continue;
                }
                EXPECT_EQ(window.ran, QStringList());
                EXPECT_EQ(window.tabs->currentIndex(), 0);
                EXPECT_EQ(window.meets->currentRow(), 0);
                EXPECT_EQ(window.meets->selectedItems(), QList<QListWidgetItem *>{window.meets->item(0)});
                EXPECT_EQ(window.sessions->currentRow(), 0);
                EXPECT_EQ(window.course->currentIndex(), 0);
                // Said in its words (once more where the offscreen platform
                // gives the window back its activation as a menu closes).
                EXPECT_FALSE(ui.messages().isEmpty());
                for (const QString &said : ui.messages())
                    EXPECT_EQ(said, "\"abc\" is not a cut: type a swim time as 1:05.32 or 32.10, or NT for none.");
                QLineEdit *again = openCellBox(*window.grid);
                ASSERT_NE(again, nullptr);
                EXPECT_TRUE(again->isVisible());
                EXPECT_EQ(again->text(), "abc");
                EXPECT_EQ(window.cut(), "40.00");
                QTest::keyClick(again, Qt::Key_Escape);
                settle();
            }
        }
    }
    EXPECT_EQ(runs, 2 * (5 + 4 + 2 + 3 + 2 + 3 + 4 + 1 + 1));
}
