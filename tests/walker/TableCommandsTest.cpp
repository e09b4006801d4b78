#include "TableCommands.h"

#include "platform/GuardedSlot.h"
#include "platform/windows/WindowAction.h"
#include "support/ScriptedUi.h"
#include "support/windows/Settle.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window whose commands stand in its table, beside some that do not: a
// button wired to nothing, a menu item wired by hand, a tab widget never
// held; and a menu item with no action at all.
class MixedWindow : public QWidget
{
public:
    MixedWindow()
    {
        auto *layout = new QVBoxLayout(this);
        auto *bar = new QMenuBar(this);
        layout->setMenuBar(bar);
        QMenu *file = bar->addMenu(QStringLiteral("&File"));
        QAction *print = file->addAction(QStringLiteral("&Print"));
        print->setObjectName(QStringLiteral("print"));
        QAction *loose = file->addAction(QStringLiteral("E&xport"));
        loose->setObjectName(QStringLiteral("export"));
        file->addAction(QStringLiteral("&Nothing"))->setObjectName(QStringLiteral("nothing"));
        held = new QTabWidget(this);
        held->addTab(new QLabel(QStringLiteral("One")), QStringLiteral("&One"));
        held->addTab(new QLabel(QStringLiteral("Two")), QStringLiteral("&Two"));
        plain = new QTabWidget(this);
        plain->setObjectName(QStringLiteral("plain"));
        plain->tabBar()->setObjectName(QStringLiteral("plainBar"));
        plain->addTab(new QLabel(QStringLiteral("A")), QStringLiteral("A"));
        plain->addTab(new QLabel(QStringLiteral("B")), QStringLiteral("B"));
        save = new QPushButton(QStringLiteral("&Save"), this);
        save->setObjectName(QStringLiteral("save"));
        hidden = new QPushButton(QStringLiteral("&Hidden"), this);
        hidden->setObjectName(QStringLiteral("hidden"));
        hidden->hide();
        auto *dead = new QPushButton(QStringLiteral("Dead"), this);
        dead->setObjectName(QStringLiteral("dead"));
        auto *check = new QCheckBox(QStringLiteral("Active"), this);
        for (QWidget *control : QList<QWidget *>{held, plain, save, hidden, dead, check})
            layout->addWidget(control);
        const auto note = [this](const QString &what) { return GuardedSlot(QStringLiteral("note"), [this, what] { ran << what; }); };
        WindowAction::on(save, this, note("save"));
        WindowAction::on(hidden, this, note("hidden"));
        WindowAction::on(print, this, note("print"));
        WindowAction::on(held, this, GuardedSlot(QStringLiteral("note"), [this](int tab) { ran << QString::number(tab); }));
        // Wired beside the table, as no window of the program may be.
        connect(loose, &QAction::triggered, this, GuardedSlot(QStringLiteral("note"), [this] { ran << "export"; }));
    }
    QTabWidget *held = nullptr;
    QTabWidget *plain = nullptr;
    QPushButton *save = nullptr;
    QPushButton *hidden = nullptr;
    QStringList ran;
};

} // namespace

// The walker's commands are the table's, as the window stands: a hidden
// button's command is not one, a tab already shown is not, and each keeps
// the ways it has; a tab's click is the walker's tab click.
TEST(TableCommands, TheWalkerTakesTheCommandsFromTheWindowsTable)
{
    ScriptedUi::install();
    MixedWindow window;
    window.show();
    settle();
    TableCommands::Skipped skipped;
    QMap<QString, QList<Way>> found;
    for (const TableCommands::Command &command : TableCommands::reachable(window, skipped))
        found.insert(command.name, command.ways);
    const QMap<QString, QList<Way>> expected{
        {"action:print", {Way::Click, Way::AccessKey, Way::Return, Way::Trigger}},
        {"button:save", {Way::Click, Way::AccessKey, Way::Trigger}},
        {"tab:QTabBar#0:1", {Way::Tab, Way::AccessKey, Way::Trigger}},
    };
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(skipped.isEmpty());
}

// Each walker's way runs the command found again by its name, through its
// table's way; a command not reachable now runs nothing.
TEST(TableCommands, RunsACommandByItsNameAndWay)
{
    ScriptedUi::install();
    MixedWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::tuple<const char *, Way, const char *> runs[] = {
        {"button:save", Way::Click, "save"},         {"button:save", Way::AccessKey, "save"},
        {"button:save", Way::Trigger, "save"},       {"action:print", Way::Click, "print"},
        {"action:print", Way::AccessKey, "print"},   {"action:print", Way::Trigger, "print"},
        {"tab:QTabBar#0:1", Way::Tab, "1"},
    };
    for (const auto &[name, way, ran] : runs) {
        SCOPED_TRACE(std::string(name) + " by " + std::to_string(int(way)));
        window.held->setCurrentIndex(0);
        settle();
        window.ran.clear();
        EXPECT_TRUE(TableCommands::run(window, QString::fromLatin1(name), way));
        settle();
        EXPECT_EQ(window.ran, QStringList{QString::fromLatin1(ran)});
    }
    window.ran.clear();
    // Hidden, a way it has not, a name no longer in the table.
    EXPECT_FALSE(TableCommands::run(window, QStringLiteral("button:hidden"), Way::Click));
    EXPECT_FALSE(TableCommands::run(window, QStringLiteral("button:save"), Way::Shortcut));
    EXPECT_FALSE(TableCommands::run(window, QStringLiteral("button:gone"), Way::Click));
    settle();
    EXPECT_EQ(window.ran, QStringList());
}

// What acts yet stands in no table is named: the button wired to nothing,
// the menu item wired by hand, the tab widget never held; a check box holds
// a value, a menu item with no action runs nothing, and a hidden command
// cannot be reached.
TEST(TableCommands, NamesWhatActsBesideTheTable)
{
    ScriptedUi::install();
    MixedWindow window;
    window.show();
    settle();
    EXPECT_EQ(TableCommands::besideTheTable(window),
              QStringList({"the button dead (\"Dead\")", "the item export (\"E&xport\")", "the tabs of plainBar"}));
}

// A way the table gains after this walker is skipped, not guessed or failed.
TEST(TableCommands, AWayTheWalkerDoesNotKnowIsSkipped)
{
    QPushButton button(QStringLiteral("&Go"));
    WindowAction &command = WindowAction::on(&button, &button, GuardedSlot(QStringLiteral("go"), [] {}));
    EXPECT_EQ(TableCommands::walkerWay(WindowAction::Way::Click, command), Way::Click);
    EXPECT_EQ(TableCommands::walkerWay(WindowAction::Way(99), command), std::nullopt);
    for (const Way way : {Way::Click, Way::AccessKey, Way::Shortcut, Way::Return, Way::Trigger})
        EXPECT_EQ(TableCommands::walkerWay(TableCommands::tableWay(way), command), way);
}
