#include "Ledra6Fixture.h"
#include "UnsavedWalk.h"
#include "WalkRoads.h"
#include "WaysOut.h"
#include "support/windows/ActionWays.h"
#include "support/windows/ListClicks.h"
#include "support/windows/NextModal.h"

#include "shell/windows/Ledra6Menus.h"
#include "foundation/times.h"
#include "platform/db/Database.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QMetaEnum>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

using UnsavedWalk::Walk;
using UnsavedWalk::classOf;

// The commands that are the ways out themselves, tried on every window.
const QSet<Ledra6Menus::Command> WaysOutThemselves{Ledra6Menus::Command::Exit, Ledra6Menus::Command::OpenDatabase,
                                                   Ledra6Menus::Command::CreateDatabase, Ledra6Menus::Command::CompactDatabase};

// The command's own questions and file dialogs get No and cancel.
void answerTheCommand(ScriptedUi &ui)
{
    ui.clear();
    for (int i = 0; i < 8; ++i)
        ui.answerWith("");
}

} // namespace

// Every command of the command table on a club with a family and a swimmer
// chosen and a meet current, and every window those windows open: each
// window, modal or modeless, is typed into and every way out is tried, its
// own (Esc, the close box, Close, Quit, Cancel) and the main window's (Exit,
// the title bar, Open, Create, Compact). A window holding work asks each
// time, default No, and No keeps it all. Every dialog class of the program
// is walked or named. Every caption of every window shows whole, off its
// frame's lines. A box named after a text column takes no more than the
// column holds. A box held to a kind shows each text of its kind as typed,
// and its action refuses the text in words or stores the value shown.
TEST_F(Ledra6Test, EveryWindowTheMenusOpenAsksAtEveryWayOutAboutItsTypedWork)
{
    makeClub({{"Smith", "John", "", true}});
    addWalkingSwimmer(dbPath());
    recordDatabase(dbPath());
    recordMeet(2, "Spring");
    Ledra6 &w = start();
    w.show();
    w.fillSquads();
    const auto chooseBoth = [&w] { chooseWalkingFamilyAndSwimmer(w); };
    const QString elsewhere = folders.path("elsewhere");
    QDir().mkpath(elsewhere);
    Walk walk(w, ui, waysOut(w, ui, dbPath(), elsewhere + "/Corvalin.mdb"));

    // Guarded: a window deleted on close may leave its address to a new one.
    QList<QPointer<QWidget>> examined;
    std::function<void(QWidget *)> examineNew = [&](QWidget *window) {
        if (!window || window == &w || examined.contains(window) || !window->isVisible() || qobject_cast<QMenu *>(window))
            return;
        examined.append(window);
        // The windows it opens first, while it holds nothing typed: the
        // walk presses their buttons before it types into the window.
        for (const QString &opener : OpenedFrom.values(classOf(*window))) {
            if (auto *button = window->findChild<QAbstractButton *>(opener)) {
                answerTheCommand(ui);
                // A timer of its own: the walk's does not fire again while
                // it waits in this window.
                whenModalOpens([&](QWidget &opened) { examineNew(&opened); });
                button->click();
            }
        }
        walk.examine(*window);
        walk.typeTheValues(*window);
        walk.pressButtonsWithACellOpen(*window);
        walk.startEveryActionWithACellRefused(*window);
        const QPointer<QWidget> still(window);
        walk.closeWithACellOpen(*window);
        ui.clear();
        if (still)
            Walk::drop(*still);
        answerTheCommand(ui);
    };
    QTimer modals;
    modals.setInterval(5);
    QObject::connect(&modals, &QTimer::timeout, [&] { examineNew(QApplication::activeModalWidget()); });
    modals.start();
    const auto take = [&](const std::function<void()> &open) {
        // The family and the swimmer stay chosen whatever the command before did.
        chooseBoth();
        answerTheCommand(ui);
        open();
        for (QWidget *top : QApplication::topLevelWidgets())
            examineNew(top);
        ASSERT_TRUE(w.isVisible());
        ASSERT_TRUE(w.dbOpen());
    };

    const QMetaEnum ids = QMetaEnum::fromType<Ledra6Menus::Command>();
    for (int i = 0; i < ids.keyCount(); ++i) {
        const auto id = Ledra6Menus::Command(ids.value(i));
        SCOPED_TRACE(ids.key(i));
        chooseBoth();
        QAction *command = w.menus().action(id);
        if (!WaysOutThemselves.contains(id) && command->isEnabled())
            take([command] { command->trigger(); });
    }
    // The windows the tabs' own buttons open: the swimmer's meets, all relays.
    for (QAbstractButton *button : windowButtonsOfTheTabs(w)) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->objectName().toStdString());
        take([button] { button->click(); });
    }
    modals.stop();

    EXPECT_TRUE(walk.faults().isEmpty()) << walk.faults().join("\n").toStdString();
    EXPECT_TRUE(walk.unreached().isEmpty()) << walk.unreached().join("\n").toStdString();
    // The walk reached the windows that hold typed work in their boxes.
    for (const char *name : {"Paybills", "BillSwim", "Mtimes", "Setupform", "pDetails", "kDetails", "editTimeStds", "EnterResults",
                             "newMeet", "showMeets", "AllRelays"})
        EXPECT_TRUE(walk.seen().contains(name)) << name;
    EXPECT_GE(walk.withWork(), 10);
}

// Bill > Meet entries, modeless: prices typed and not billed are asked about
// by its Quit, Esc and close box and by every way the database or the
// program goes; No keeps the window and the prices, and stops the way.
TEST_F(Ledra6Test, PricesTypedForMeetEntryBillingAreAskedAboutByEveryWayOut)
{
    makeClub({{"Smith", "John", "", true}});
    recordDatabase(dbPath());
    Ledra6 &w = start();
    w.show();
    w.menus().action(Ledra6Menus::Command::BillMeetEntries)->trigger();
    auto *billing = w.findChild<QWidget *>("BillSwim");
    ASSERT_NE(billing, nullptr);
    auto *price = billing->findChild<QLineEdit *>("evprice");
    price->selectAll();
    QTest::keyClicks(price, "4.50");
    const QString elsewhere = folders.path("elsewhere");
    QDir().mkpath(elsewhere);

    std::vector<WayOut> ways = waysOut(w, ui, dbPath(), elsewhere + "/Corvalin.mdb");
    const auto own = [&](const char *what, std::function<void()> take) {
        ways.push_back({what, [this, take](bool drop) {
                            drop ? ui.answerYes() : ui.answerNo();
                            take();
                        }});
    };
    own("Quit", [billing] { billing->findChild<QAbstractButton *>("Cancel")->click(); });
    own("Esc", [billing] { QTest::keyClick(billing, Qt::Key_Escape); });
    own("the close box", [billing] { billing->close(); });
    for (const WayOut &way : ways) {
        SCOPED_TRACE(way.what);
        ui.clear();
        way.go(false);
        expectAskedOnceDefaultNo(ui, "The prices typed in Bill Swimmers for Meet Entries have not been billed.\r"
                                     "Close the window and drop them?");
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(billing->isVisible());
        EXPECT_EQ(price->text(), "4.50");
        EXPECT_TRUE(w.dbOpen());
    }
    EXPECT_FALSE(QFileInfo::exists(elsewhere + "/Corvalin.mdb"));

    // "Select meet file..." (even the meet shown) puts the meet's prices back
    // only when the user lets those typed go.
    Meet meet;
    meet.setMeetname("Spring");
    // A meet billed has a date: an undated one is refused when chosen.
    meet.setMeetDate(QDate(2026, 4, 1));
    meet.setFilename(folders.path("Spring"));
    ASSERT_TRUE(meet.saveMeet());
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        ui.clear();
        ui.answerWith(folders.path("Spring.vs6"));
        yes ? ui.answerYes() : ui.answerNo();
        billing->findChild<QAbstractButton *>("SelectMeet")->click();
        expectAskedOnceDefaultNo(ui, "The prices typed in Bill Swimmers for Meet Entries have not been billed.\r"
                                     "Show the meet's prices instead and drop them?");
        EXPECT_EQ(price->text(), yes ? "2.00" : "4.50");
    }
    ui.clear();
    ui.answerWith(folders.path("Spring.vs6"));
    billing->findChild<QAbstractButton *>("SelectMeet")->click();
    EXPECT_TRUE(ui.questions().isEmpty());

    ui.clear();
    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::Exit)->trigger();
    EXPECT_FALSE(w.isVisible());
}
