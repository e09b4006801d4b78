#include "foundation/windows/CellKindDelegate.h"
#include "platform/windows/UnsavedWork.h"
#include "platform/windows/WindowAction.h"
#include "support/ScriptedUi.h"
#include "support/windows/Settle.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Typing.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window whose grid stores each cell as it is left, its columns declared:
// a cut and a squad name of at most 8 characters.
class CellGridWindow : public UnsavedWork
{
public:
    CellGridWindow()
    {
        auto *layout = new QVBoxLayout(this);
        grid = new QTableView(this);
        model = new QStandardItemModel(2, 2, this);
        model->setItem(0, 0, new QStandardItem("40.00"));
        model->setItem(0, 1, new QStandardItem("Seniors"));
        model->setItem(1, 0, new QStandardItem("NT"));
        model->setItem(1, 1, new QStandardItem("Juniors"));
        grid->setModel(model);
        layout->addWidget(grid);
        CellKindDelegate::declare(*grid, 0, {CellKind::Time, "cut"});
        CellKindDelegate::declare(*grid, 1, {CellKind::Name, "squad name", 8});
        holdsNoWork(*grid);
        resize(400, 300);
    }
    QString ownWork() const override { return {}; }

    QTableView *grid = nullptr;
    QStandardItemModel *model = nullptr;
};

// The same grid with an action of every kind, each noting the cut it found
// as it ran: a menu item (also Ctrl+S), a toolbar's button and a button that
// takes no focus.
class CellActionsWindow : public CellGridWindow
{
public:
    CellActionsWindow()
    {
        auto *bar = new QMenuBar(this);
        layout()->setMenuBar(bar);
        file = bar->addMenu(QStringLiteral("&File"));
        save = file->addAction(QStringLiteral("Save"));
        save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
        tool = new QToolButton(this);
        tool->setText(QStringLiteral("Check"));
        button = new QPushButton(QStringLiteral("Print"), this);
        button->setFocusPolicy(Qt::NoFocus);
        layout()->addWidget(tool);
        layout()->addWidget(button);
        const GuardedSlot note(QStringLiteral("note the cut"), [this] { ran << model->index(0, 0).data().toString(); });
        WindowAction::on(save, this, note);
        WindowAction::on(tool, this, note);
        WindowAction::on(button, this, note);
    }

    QMenu *file = nullptr;
    QAction *save = nullptr;
    QToolButton *tool = nullptr;
    QPushButton *button = nullptr;
    QStringList ran;
};

} // namespace

// Every kind of action of a window, started as the user starts it, finds the
// cell still being typed taken as Return takes it; a text its kind refuses
// is said naming it, the action does not run, and the cell opens again
// holding the text.
TEST(CellKindDelegate, EveryActionTakesTheCellBeingTypedOrRefusesItBeforeItRuns)
{
    ScriptedUi &ui = ScriptedUi::install();
    const std::pair<const char *, std::function<void(CellActionsWindow &)>> actions[] = {
        {"the menu item",
         [](CellActionsWindow &w) {
             QMenuBar *bar = w.findChild<QMenuBar *>();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w.file->menuAction()).center());
             ASSERT_TRUE(QTest::qWaitFor([&w] { return w.file->isVisible(); }));
             QTest::mouseClick(w.file, Qt::LeftButton, {}, w.file->actionGeometry(w.save).center());
             w.file->close();
         }},
        {"its shortcut", [](CellActionsWindow &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); }},
        {"the toolbar's button", [](CellActionsWindow &w) { QTest::mouseClick(w.tool, Qt::LeftButton); }},
        {"a button that takes no focus", [](CellActionsWindow &w) { QTest::mouseClick(w.button, Qt::LeftButton); }},
    };
    for (const auto &[name, act] : actions) {
        SCOPED_TRACE(name);
        for (const char *typed : {"1:05.32", "abc"}) {
            SCOPED_TRACE(typed);
            ui.clear();
            CellActionsWindow window;
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            const QModelIndex cell = window.model->index(0, 0);
            window.grid->setCurrentIndex(cell);
            window.grid->edit(cell);
            QLineEdit *box = openCellBox(*window.grid);
            ASSERT_NE(box, nullptr);
            typeInto(*box, typed);
            act(window);
            settle();
            if (QString(typed) == "1:05.32") {
                EXPECT_EQ(window.ran, QStringList{"1:05.32"});
                EXPECT_EQ(ui.messages(), QStringList());
                continue;
            }
            EXPECT_EQ(window.ran, QStringList());
            // Said in its words (once more where the offscreen platform gives
            // the window back its activation as the menu closes, which leaves
            // the reopened cell again).
            ASSERT_FALSE(ui.messages().isEmpty());
            for (const QString &said : ui.messages())
                EXPECT_EQ(said, "\"abc\" is not a cut: type a swim time as 1:05.32 or 32.10, or NT for none.");
            QLineEdit *again = openCellBox(*window.grid);
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->text(), "abc");
            EXPECT_EQ(cell.data().toString(), "40.00");
        }
    }
}

// A cell typed key by key and left each way a volunteer leaves it: what its
// kind takes is stored as typed; what it refuses is said naming the text,
// nothing is stored, and the cell opens again holding the text (but for a
// window that went). Esc drops it.
TEST(CellKindDelegate, EveryWayOutOfACellStoresWhatItsKindTakesAndKeepsWhatItRefuses)
{
    ScriptedUi &ui = ScriptedUi::install();
    struct Way
    {
        const char *name;
        std::function<void(CellGridWindow &, QLineEdit &)> leave;
        bool windowStays;
    };
    const Way ways[] = {
        {"Return", [](CellGridWindow &, QLineEdit &box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
        {"Tab", [](CellGridWindow &, QLineEdit &box) { QTest::keyClick(&box, Qt::Key_Tab); }, true},
        {"a click on another cell",
         [](CellGridWindow &window, QLineEdit &) {
             const QRect other = window.grid->visualRect(window.model->index(1, 1));
             QTest::mouseClick(window.grid->viewport(), Qt::LeftButton, {}, other.center());
         },
         true},
        {"the close box", [](CellGridWindow &window, QLineEdit &) { window.close(); }, false},
    };
    struct Typed
    {
        int column;
        const char *text;
        const char *refusal; // empty: stored as typed
    };
    const Typed typed[] = {
        {0, "1:05.32", ""},
        {0, "DQ", "\"DQ\" is not a cut: type a swim time as 1:05.32 or 32.10, or NT for none."},
        {0, "", ""},
        {1, "Masters", ""},
        {1, "", "Type a squad name: it cannot be empty."},
        {1, "Senior Stars", "Squad name \"Senior Stars\" is too long: a squad name has at most 8 characters."},
    };
    for (const Way &way : ways) {
        for (const Typed &t : typed) {
            SCOPED_TRACE(std::string(way.name) + " \"" + t.text + "\"");
            ui.clear();
            CellGridWindow window;
            window.show();
            settle();
            const QModelIndex cell = window.model->index(0, t.column);
            const QString before = cell.data().toString();
            window.grid->setCurrentIndex(cell);
            window.grid->edit(cell);
            QLineEdit *box = openCellBox(*window.grid);
            ASSERT_NE(box, nullptr);
            typeInto(*box, t.text);
            way.leave(window, *box);
            settle();
            if (QString(t.refusal).isEmpty()) {
                EXPECT_EQ(cell.data().toString(), QString(t.text));
                EXPECT_EQ(ui.messages(), QStringList());
                continue;
            }
            EXPECT_EQ(ui.messages(), QStringList{t.refusal});
            EXPECT_EQ(cell.data().toString(), before);
            if (!way.windowStays)
                continue;
            QLineEdit *again = openCellBox(*window.grid);
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->text(), QString(t.text));
            QTest::keyClick(again, Qt::Key_Escape);
            settle();
            EXPECT_EQ(openCellBox(*window.grid), nullptr);
            EXPECT_EQ(cell.data().toString(), before);
            EXPECT_EQ(ui.messages().size(), 1);
        }
    }
}
