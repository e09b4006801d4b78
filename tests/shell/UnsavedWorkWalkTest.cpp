#include "Ledra6Fixture.h"
#include "WaysOut.h"
#include "support/windows/ListClicks.h"

#include "platform/windows/UnsavedWork.h"
#include "shell/windows/FamiliesTab.h"
#include "shell/windows/Ledra6Menus.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMetaEnum>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

// Windows of the menus that hold nothing typed to keep, each with the reason.
// A window not named here either derives from UnsavedWork or is added here,
// knowingly.
const QMap<QString, QString> HoldNoTypedWork{
    {"About", "nothing typed"},
    {"BillFees", "an amount typed in the grid is stored for its squad at once; Bill acts on what is chosen"},
    {"FontPreview", "a preview"},
    {"HelpWindow", "the help page"},
    {"ImportMeet", "the meet's name, date and options are the import's choices, used only by Import"},
    {"ImportTimes", "a file and a squad chosen for an import that stores at once"},
    {"Improved", "a printout's choices"},
    {"Kiddata", "a list: nothing typed"},
    {"MoveSqds", "each move is stored at once"},
    {"MoveSwim", "each move is stored at once"},
    {"PrintTimes", "a printout's choices; the standards file chosen is stored at once"},
    {"TimeStdsDist", "a report of a file chosen"},
    {"billdata", "it only reads"},
    {"chooseRelayOnly", "each mark acts at once on the entry"},
    {"editMeets", "each cell is stored as it is typed"},
    {"fastSwims", "a printout's choices"},
    {"myPlot", "a chart"},
    {"prRoster", "a printout's choices"},
    {"printBalances", "a printout's choices"},
    {"printBills", "a printout's choices"},
    {"printLabels", "a printout's choices"},
    {"seedCards", "a printout's choices"},
    {"teamlist", "a printout's choices"},
    {"viewFastest", "a view's choices: nothing is stored"},
    {"RegUssWindow", "the folder typed is a choice for the file its own button writes"},
};

// Windows whose work is not typed into their boxes, each tried in its own
// suite: the entry begins at step 4, scratches are ticked in a grid, factors
// typed in a grid, a swimmer or a standards file is chosen first.
const QStringList WorkBeyondTheBoxes{"entryWizard", "viewEntries", "EditConversions", "UssRegister", "TimeStdEditor"};

// Cancel buttons that drop what was typed, as the user asks by pressing them.
const QStringList ExplicitCancel{"pDetails", "kDetails", "Setupform", "newMeet", "pageFormat", "Printerdata"};

// The commands that are the ways out themselves, tried on every window.
const QSet<Ledra6Menus::Command> WaysOutThemselves{Ledra6Menus::Command::Exit, Ledra6Menus::Command::OpenDatabase,
                                                   Ledra6Menus::Command::CreateDatabase, Ledra6Menus::Command::CompactDatabase};

QString caption(const QAbstractButton &button)
{
    return button.text().remove(u'&').trimmed();
}

// Types into every box the window shows that takes typing.
void typeInto(QWidget &window)
{
    for (QLineEdit *box : window.findChildren<QLineEdit *>()) {
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
            QTest::keyClicks(box, "7");
    }
}

// Walks the windows that the commands open and tries every way out of each.
class Walk
{
public:
    Walk(Ledra6 &main, ScriptedUi &ui, std::vector<WayOut> ways) : m_main(main), m_ui(ui), m_ways(std::move(ways)) {}

    void examine(QWidget &window)
    {
        const QString name =
            window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className()) : window.objectName();
        m_seen << name;
        auto *work = qobject_cast<UnsavedWork *>(&window);
        if (!work) {
            if (!HoldNoTypedWork.contains(name))
                m_faults << name + ": holds typed work? Derive it from UnsavedWork or list it as holding none";
            return;
        }
        typeInto(window);
        const QString held = work->unsavedWork();
        if (held.isEmpty()) {
            if (!WorkBeyondTheBoxes.contains(name))
                m_faults << name + ": says it holds nothing after typing";
            return;
        }
        ++m_withWork;
        // Each way queues its own answers: a file to open or create, then No.
        const auto tryWay = [&](const QString &way, const std::function<void()> &take) {
            m_ui.clear();
            take();
            if (m_ui.questions().isEmpty())
                m_faults << name + ": " + way + " asked nothing";
            else if (m_ui.shown().back().byDefault != Ui::DefaultNo)
                m_faults << name + ": " + way + " asks with Yes as default";
            if (!window.isVisible() || work->unsavedWork() != held)
                m_faults << name + ": " + way + " dropped the work after a No";
            if (!m_main.isVisible() || !m_main.dbOpen())
                m_faults << name + ": " + way + " went on after a No";
        };
        tryWay("Esc", [&] {
            m_ui.answerNo();
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        tryWay("the close box", [&] {
            m_ui.answerNo();
            window.close();
        });
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            const QString text = caption(*button);
            const bool closing = text == "Close" || text == "Quit" || (text == "Cancel" && !ExplicitCancel.contains(name));
            if (closing && button->isVisible() && button->isEnabled())
                tryWay(text, [&, button] {
                    m_ui.answerNo();
                    button->click();
                });
        }
        for (const WayOut &way : m_ways)
            tryWay(QString::fromLatin1(way.what), [&way] { way.go(false); });
    }

    // Closes the window without keeping its work.
    static void drop(QWidget &window)
    {
        if (auto *work = qobject_cast<UnsavedWork *>(&window))
            work->closeDropping();
        else
            window.close();
    }

    QStringList faults() const { return m_faults; }
    QSet<QString> seen() const { return m_seen; }
    int withWork() const { return m_withWork; }

private:
    Ledra6 &m_main;
    ScriptedUi &m_ui;
    std::vector<WayOut> m_ways;
    QStringList m_faults;
    QSet<QString> m_seen;
    int m_withWork = 0;
};

// The command's own questions and file dialogs get No and cancel.
void answerTheCommand(ScriptedUi &ui)
{
    ui.clear();
    for (int i = 0; i < 8; ++i)
        ui.answerWith("");
}

} // namespace

// Every command of the command table on a club with a family chosen and a
// meet current: each window it opens, modal or modeless, is typed into and
// every way out is tried, its own (Esc, the close box, Close, Quit, Cancel)
// and the main window's (Exit, the title bar, Open, Create, Compact). A
// window holding work asks each time, default No, and No keeps it all.
TEST_F(Ledra6Test, EveryWindowTheMenusOpenAsksAtEveryWayOutAboutItsTypedWork)
{
    makeClub({{"Smith", "John", "", true}});
    recordDatabase(dbPath());
    recordMeet(2, "Spring");
    Ledra6 &w = start();
    w.show();
    clickLine(w.familiesTab().parentList(), 0);
    const QString elsewhere = folders.path("elsewhere");
    QDir().mkpath(elsewhere);
    Walk walk(w, ui, waysOut(w, ui, dbPath(), elsewhere + "/Corvalin.mdb"));

    // Guarded: a window deleted on close may leave its address to a new one.
    QList<QPointer<QWidget>> examined;
    const auto examineNew = [&](QWidget *window) {
        if (!window || window == &w || examined.contains(window) || !window->isVisible() || qobject_cast<QMenu *>(window))
            return;
        examined.append(window);
        walk.examine(*window);
        ui.clear();
        Walk::drop(*window);
        answerTheCommand(ui);
    };
    QTimer modals;
    modals.setInterval(5);
    QObject::connect(&modals, &QTimer::timeout, [&] { examineNew(QApplication::activeModalWidget()); });
    modals.start();

    const QMetaEnum ids = QMetaEnum::fromType<Ledra6Menus::Command>();
    for (int i = 0; i < ids.keyCount(); ++i) {
        const auto id = Ledra6Menus::Command(ids.value(i));
        QAction *command = w.menus().action(id);
        if (WaysOutThemselves.contains(id) || !command->isEnabled())
            continue;
        SCOPED_TRACE(ids.key(i));
        // The family stays chosen whatever the command before did.
        clickLine(w.familiesTab().parentList(), 0);
        answerTheCommand(ui);
        command->trigger();
        for (QWidget *top : QApplication::topLevelWidgets())
            examineNew(top);
        ASSERT_TRUE(w.isVisible());
        ASSERT_TRUE(w.dbOpen());
    }
    modals.stop();

    EXPECT_TRUE(walk.faults().isEmpty()) << walk.faults().join("\n").toStdString();
    // The walk reached the windows that hold typed work in their boxes.
    for (const char *name : {"Paybills", "BillSwim", "Mtimes", "Setupform", "pDetails", "editTimeStds"})
        EXPECT_TRUE(walk.seen().contains(name)) << name;
    EXPECT_GE(walk.withWork(), 6);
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
