#include "platform/GuardedSlot.h"
#include "platform/windows/QtOpenWindows.h"
#include "platform/windows/UnsavedWork.h"
#include "support/ScriptedUi.h"
#include "support/windows/Settle.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A window whose only work is the text of its box; Close closes like Esc,
// Cancel drops the text as asked.
class Typed : public UnsavedWork
{
public:
    explicit Typed(const QString &title)
    {
        setWindowTitle(title);
        box = new QLineEdit(this);
        close = new QPushButton(QStringLiteral("Close"), this);
        cancel = new QPushButton(QStringLiteral("Cancel"), this);
        closesAsking(close);
        cancelsDropping(cancel);
    }
    QString ownWork() const override
    {
        return box->text().isEmpty() ? QString() : windowTitle() + QStringLiteral(" holds ") + box->text();
    }

    QLineEdit *box = nullptr;
    QPushButton *close = nullptr;
    QPushButton *cancel = nullptr;
};

// A window that counts nothing itself: what it holds is what the base
// notices. The filter only chooses what is shown.
class Forgetful : public UnsavedWork
{
public:
    Forgetful()
    {
        setWindowTitle(QStringLiteral("Fees"));
        box = new QLineEdit(this);
        tick = new QCheckBox(QStringLiteral("Active"), this);
        choice = new QComboBox(this);
        choice->addItems({QStringLiteral("Gold"), QStringLiteral("Silver")});
        filter = new QComboBox(this);
        filter->addItems({QStringLiteral("All"), QStringLiteral("Some")});
        note = new QPlainTextEdit(this);
        grid = new QTableWidget(1, 3, this);
        grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1.00")));
        grid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Gold")));
        auto *paid = new QTableWidgetItem;
        paid->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        paid->setCheckState(Qt::Unchecked);
        grid->setItem(0, 2, paid);
        // A column with an editor of its own, as a course or a squad chosen.
        grid->setItemDelegateForColumn(1, new QStyledItemDelegate(grid));
        count = new QSpinBox(this);
        day = new QDateEdit(QDate(2024, 6, 1), this);
        holdsNoWork(*filter);
    }
    QString ownWork() const override { return {}; }
    void kept() { workKept(); }

    QLineEdit *box = nullptr;
    QCheckBox *tick = nullptr;
    QComboBox *choice = nullptr;
    QComboBox *filter = nullptr;
    QPlainTextEdit *note = nullptr;
    QTableWidget *grid = nullptr;
    QSpinBox *count = nullptr;
    QDateEdit *day = nullptr;
};

// Opens the cell's editor as a double click does: the cell is made current.
QWidget *editCell(QTableWidget &grid, int row, int column)
{
    grid.setCurrentCell(row, column);
    grid.editItem(grid.item(row, column));
    return grid.indexWidget(grid.model()->index(row, column));
}

struct Way
{
    const char *name;
    std::function<void(Typed &)> take;
};

const std::vector<Way> &waysOfTheWindow()
{
    static const std::vector<Way> ways{
        {"Esc", [](Typed &w) { QTest::keyClick(w.box, Qt::Key_Escape); }},
        {"close box", [](Typed &w) { w.QWidget::close(); }},
        {"Close button", [](Typed &w) { w.close->click(); }},
    };
    return ways;
}

} // namespace

// Each way out of the window asks once, default No; No keeps the window and
// its text, Yes closes it. With nothing typed no way asks.
TEST(UnsavedWork, EveryWayOutOfTheWindowAsksAndNoKeepsTheWork)
{
    for (const Way &way : waysOfTheWindow()) {
        SCOPED_TRACE(way.name);
        ScriptedUi &ui = ScriptedUi::install();
        Typed window(QStringLiteral("Fees"));
        window.show();
        QTest::keyClicks(window.box, "12");
        ui.answerNo();
        way.take(window);
        settle();
        EXPECT_EQ(ui.questions(), QStringList{"Fees holds 12"});
        EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.box->text(), "12");

        ui.clear();
        ui.answerYes();
        way.take(window);
        settle();
        EXPECT_FALSE(window.isVisible());

        ui.clear();
        Typed untouched(QStringLiteral("Fees"));
        untouched.show();
        way.take(untouched);
        settle();
        EXPECT_TRUE(ui.questions().isEmpty());
        EXPECT_FALSE(untouched.isVisible());
    }
}

TEST(UnsavedWork, AnExplicitCancelDropsWithoutAQuestion)
{
    ScriptedUi &ui = ScriptedUi::install();
    Typed window(QStringLiteral("Fees"));
    window.show();
    QTest::keyClicks(window.box, "12");
    window.cancel->click();
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_FALSE(window.isVisible());
}

// The database's ways out ask every window open with work, modeless ones
// first, whoever made them; a No leaves every window as it was, and after
// every Yes they close without a second question. Windows that hold the
// database close then, and go with it.
TEST(UnsavedWork, TheWaysOutOfTheDatabaseAskEveryWindowWithWorkAndNoClosesNothing)
{
    ScriptedUi &ui = ScriptedUi::install();
    Typed modal(QStringLiteral("Editor"));
    modal.setWindowModality(Qt::ApplicationModal);
    Typed idle(QStringLiteral("Idle"));
    Typed modeless(QStringLiteral("Bills"));
    Typed hidden(QStringLiteral("Hidden"));
    auto *holder = new QWidget;
    QtOpenWindows open;
    open.holds(holder);
    for (Typed *w : {&modal, &idle, &modeless})
        w->show();
    holder->show();
    QTest::keyClicks(modal.box, "a name");
    QTest::keyClicks(modeless.box, "a bill");
    QTest::keyClicks(hidden.box, "nothing shown");

    ui.answerYes();
    ui.answerNo();
    EXPECT_FALSE(open.mayLetGo());
    EXPECT_EQ(ui.questions(), (QStringList{"Bills holds a bill", "Editor holds a name"}));
    for (QWidget *w : {static_cast<QWidget *>(&modal), static_cast<QWidget *>(&modeless), holder})
        EXPECT_TRUE(w->isVisible());

    ui.clear();
    ui.answerYes();
    ui.answerYes();
    EXPECT_TRUE(open.mayLetGo());
    EXPECT_EQ(ui.questions().size(), 2);
    for (QWidget *w : {static_cast<QWidget *>(&modal), static_cast<QWidget *>(&modeless), holder})
        EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(idle.isVisible());

    QPointer<QWidget> held(holder);
    open.closeHolders();
    EXPECT_TRUE(held.isNull());
}

// The base notices every edit the user makes in the window's controls, the
// window counting none: a box typed in, a check box clicked, a combo box's
// choice, a text, a grid cell (even one still being typed). What the program
// sets, a control that only chooses what is shown, and edits made before the
// window kept its data are no work.
TEST(UnsavedWork, TheBaseNoticesEveryEditTheWindowDoesNotCount)
{
    const QString question = "The changes made in Fees have not been saved.\rClose the window and drop them?";
    const struct
    {
        const char *what;
        std::function<void(Forgetful &)> edit;
        bool work;
    } cases[] = {
        {"a box typed in", [](Forgetful &w) { QTest::keyClicks(w.box, "7"); }, true},
        {"a check box clicked", [](Forgetful &w) { QTest::mouseClick(w.tick, Qt::LeftButton); }, true},
        {"a combo box's choice", [](Forgetful &w) { QTest::keyClick(w.choice, Qt::Key_Down); }, true},
        {"a text typed", [](Forgetful &w) { QTest::keyClicks(w.note, "paid"); }, true},
        {"a cell typed, not yet left",
         [](Forgetful &w) {
             w.grid->setCurrentCell(0, 0);
             w.grid->editItem(w.grid->item(0, 0));
             auto *editor = w.grid->findChild<QLineEdit *>();
             ASSERT_NE(editor, nullptr);
             QTest::keyClicks(editor, "2");
         },
         true},
        {"a spin box's arrow", [](Forgetful &w) { QTest::keyClick(w.count, Qt::Key_Up); }, true},
        {"a date box's arrow", [](Forgetful &w) { QTest::keyClick(w.day, Qt::Key_Up); }, true},
        {"a grid cell ticked",
         [](Forgetful &w) {
             w.grid->setCurrentCell(0, 2);
             QTest::keyClick(w.grid->viewport(), Qt::Key_Space);
             ASSERT_EQ(w.grid->item(0, 2)->checkState(), Qt::Checked);
         },
         true},
        {"a cell taken from a column's own editor",
         [](Forgetful &w) {
             QWidget *editor = editCell(*w.grid, 0, 1);
             ASSERT_NE(editor, nullptr);
             QTest::keyClicks(editor, "Silver");
             QTest::keyClick(editor, Qt::Key_Return);
             // The grid takes the editor's text once its queued commit runs.
             ASSERT_TRUE(QTest::qWaitFor([&w] { return w.grid->item(0, 1)->text() == "Silver"; }, 5000));
         },
         true},
        {"a check box added after the window showed",
         [](Forgetful &w) {
             auto *late = new QCheckBox(QStringLiteral("Late"), &w);
             late->show();
             QTest::mouseClick(late, Qt::LeftButton);
         },
         true},
        {"set by the program",
         [](Forgetful &w) {
             w.box->setText("7");
             w.tick->setChecked(true);
             w.choice->setCurrentIndex(1);
             w.note->setPlainText("paid");
             w.grid->item(0, 0)->setText("2.00");
             w.grid->item(0, 2)->setCheckState(Qt::Checked);
             w.count->setValue(3);
             w.day->setDate(QDate(2025, 1, 1));
         },
         false},
        {"the filter chosen", [](Forgetful &w) { QTest::keyClick(w.filter, Qt::Key_Down); }, false},
        {"a file name typed in a dialog the window opened",
         [](Forgetful &w) {
             auto *dialog = new QDialog(&w);
             auto *name = new QLineEdit(dialog);
             auto *choice = new QComboBox(dialog);
             choice->addItems({QStringLiteral("*.vs6"), QStringLiteral("*.vs4")});
             dialog->show();
             QTest::keyClicks(name, "spring.vs6");
             QTest::keyClick(choice, Qt::Key_Down);
             dialog->hide();
         },
         false},
        {"set by the program after the user's key",
         [](Forgetful &w) {
             QTest::keyClick(w.filter, Qt::Key_Down);
             QCoreApplication::processEvents();
             w.count->setValue(3);
             w.grid->item(0, 2)->setCheckState(Qt::Checked);
         },
         false},
        {"typed, then kept",
         [](Forgetful &w) {
             QTest::keyClicks(w.box, "7");
             QTest::keyClicks(w.note, "paid");
             w.kept();
         },
         false},
        {"a text typed again after a store",
         [](Forgetful &w) {
             QTest::keyClicks(w.note, "paid");
             w.kept();
             QTest::keyClicks(w.note, " twice");
         },
         true},
        // The store keeps the text's undo history: Ctrl+Z undoes the typing.
        {"a text's typing undone after a store",
         [](Forgetful &w) {
             QTest::keyClicks(w.note, "paid");
             w.kept();
             ASSERT_TRUE(w.note->document()->isUndoAvailable());
             QTest::keyClick(w.note, Qt::Key_Z, Qt::ControlModifier);
             EXPECT_EQ(w.note->toPlainText(), "");
         },
         true},
        {"a box's typing undone after a store",
         [](Forgetful &w) {
             QTest::keyClicks(w.box, "7");
             w.kept();
             QTest::keyClick(w.box, Qt::Key_Z, Qt::ControlModifier);
             EXPECT_EQ(w.box->text(), "");
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi &ui = ScriptedUi::install();
        Forgetful window;
        window.show();
        window.activateWindow();
        c.edit(window);
        EXPECT_EQ(window.unsavedWork(), c.work ? question : QString());
        ui.answerNo();
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_EQ(window.isVisible(), c.work);
    }
}

// One filter serves every open window: each window notices the typing in
// its own controls only, one added late included, and a window gone leaves
// the others noticing theirs.
TEST(UnsavedWork, EachOpenWindowNoticesItsOwnTypingOnly)
{
    ScriptedUi::install();
    auto first = std::make_unique<Forgetful>();
    Forgetful second;
    Forgetful third;
    for (QWidget *window : {static_cast<QWidget *>(first.get()), static_cast<QWidget *>(&second), static_cast<QWidget *>(&third)})
        window->show();
    QTest::keyClicks(second.box, "7");
    EXPECT_TRUE(first->unsavedWork().isEmpty());
    EXPECT_FALSE(second.unsavedWork().isEmpty());
    EXPECT_TRUE(third.unsavedWork().isEmpty());
    first.reset();
    auto *late = new QLineEdit(&third);
    late->show();
    QTest::keyClicks(late, "x");
    EXPECT_FALSE(third.unsavedWork().isEmpty());
    second.kept();
    third.kept();
}

// A window that will not close once the user let it go does not leave the
// other windows let go half dropped: each one is closed, and the way out
// stops (false).
TEST(UnsavedWork, EveryWindowLetGoIsClosedEvenPastOneThatStays)
{
    class Stubborn : public Typed
    {
    public:
        using Typed::Typed;

    protected:
        void leave() override {}
    };
    ScriptedUi &ui = ScriptedUi::install();
    Stubborn stays(QStringLiteral("Stays"));
    Typed goes(QStringLiteral("Goes"));
    for (Typed *w : std::initializer_list<Typed *>{&stays, &goes}) {
        w->show();
        QTest::keyClicks(w->box, "x");
    }
    ui.answerYes();
    ui.answerYes();
    EXPECT_FALSE(UnsavedWork::mayLetAllGo());
    EXPECT_EQ(ui.questions(), (QStringList{"Stays holds x", "Goes holds x"}));
    EXPECT_TRUE(stays.isVisible());
    EXPECT_FALSE(goes.isVisible());
}

namespace {

// A grid storing each cell as it is taken (a meet's name, a squad's fee)
// beside one whose cells are the window's work, its count column edited in
// a spin box.
class Cells : public UnsavedWork
{
public:
    Cells()
    {
        setWindowTitle(QStringLiteral("Meets"));
        stores = new QTableWidget(1, 1, this);
        stores->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Walk Open")));
        holdsNoWork(*stores);
        connect(stores, &QTableWidget::cellChanged, this,
                GuardedSlot(QStringLiteral("store"), [this](int row, int column) { stored << stores->item(row, column)->text(); }));
        holds = new QTableWidget(1, 1, this);
        holds->setItem(0, 0, new QTableWidgetItem);
        holds->item(0, 0)->setData(Qt::EditRole, 2);
        close = new QPushButton(QStringLiteral("Close"), this);
        closesAsking(close);
    }
    QString ownWork() const override { return {}; }

    QTableWidget *stores = nullptr;
    QTableWidget *holds = nullptr;
    QPushButton *close = nullptr;
    QStringList stored;
};

} // namespace

// A cell still being typed when the window goes is never dropped unsaid: in
// a grid that stores each cell it is stored as typed, as Return would, by
// the close box, a Close button and every way the database goes, nothing
// asked; in a grid that holds work, whatever its editor, the way asks and No
// keeps the cell being typed (a Close button, a command of the window, takes
// it into the grid first, as every command does).
TEST(UnsavedWork, ACellStillBeingTypedIsStoredOrAskedAboutAtEveryWayOut)
{
    const std::vector<std::pair<const char *, std::function<void(Cells &)>>> ways{
        {"close box", [](Cells &w) { w.QWidget::close(); }},
        {"Close button", [](Cells &w) { w.close->click(); }},
        {"the database's ways out", [](Cells &) { UnsavedWork::mayLetAllGo(); }},
    };
    for (const auto &[name, take] : ways) {
        SCOPED_TRACE(name);
        ScriptedUi &ui = ScriptedUi::install();
        Cells window;
        window.show();
        auto *editor = qobject_cast<QLineEdit *>(editCell(*window.stores, 0, 0));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, "Spring Open");
        take(window);
        EXPECT_EQ(window.stored, QStringList{"Spring Open"});
        EXPECT_TRUE(ui.questions().isEmpty());
        // The database's ways out close only the windows they asked.
        EXPECT_EQ(window.isVisible(), name == std::string("the database's ways out"));

        window.show();
        auto *spin = qobject_cast<QSpinBox *>(editCell(*window.holds, 0, 0));
        ASSERT_NE(spin, nullptr);
        ui.answerNo();
        take(window);
        EXPECT_EQ(ui.questions(), QStringList{"The changes made in Meets have not been saved.\rClose the window and drop them?"});
        EXPECT_TRUE(window.isVisible());
        QWidget *open = window.holds->indexWidget(window.holds->model()->index(0, 0));
        if (name == std::string("Close button"))
            EXPECT_TRUE(open == nullptr || !open->isVisible());
        else
            EXPECT_EQ(open, spin);
    }
}
