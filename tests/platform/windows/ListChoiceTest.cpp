#include "platform/windows/ListChoice.h"
#include "support/windows/ListClicks.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A list of four lines and the lines its choices called back with.
struct ChoiceList
{
    ChoiceList()
    {
        list.addItems({"Amy", "Bea", "Cat", "Dan"});
        list.resize(200, 200);
    }
    QListWidget list;
    QList<int> calls;
};

} // namespace

// What the program selects itself calls nothing; a click on the line already
// chosen chooses it again; Ctrl with an arrow moves without choosing.
TEST(ListChoice, UserChoicesCallOnceEachAndTheProgramsOwnSelectionNone)
{
    ChoiceList c;
    ListChoice::connect(&c.list, &c.list,
                        GuardedSlot(QStringLiteral("take the line"), [&c] { c.calls << c.list.currentRow(); }));
    c.list.setCurrentRow(2);
    EXPECT_TRUE(c.calls.isEmpty());
    clickLine(&c.list, 1);
    clickLine(&c.list, 1);
    QTest::keyClick(&c.list, Qt::Key_Down);
    QTest::keyClick(&c.list, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(&c.list, Qt::Key_End);
    QTest::keyClicks(&c.list, "Be");
    EXPECT_EQ(c.calls, QList<int>({1, 1, 2, 3, 1}));
}

// A line that acts as a button (it adds a relay leg) is pressed by a click or
// Space, never by walking over it with the arrow keys.
TEST(ListChoice, LinesThatActAsButtonsArePressedByAClickOrSpaceOnly)
{
    ChoiceList c;
    ListChoice::connectPress(&c.list, &c.list, GuardedSlot(QStringLiteral("press the line"), [&c](const QModelIndex &line) {
                                 c.calls << line.row();
                             }));
    QTest::keyClick(&c.list, Qt::Key_Down);
    QTest::keyClick(&c.list, Qt::Key_Down);
    EXPECT_TRUE(c.calls.isEmpty());
    QTest::keyClick(&c.list, Qt::Key_Space);
    clickLine(&c.list, 3);
    EXPECT_EQ(c.calls, QList<int>({1, 3}));
}

// The focus makes a line current without choosing it; an arrow key that
// cannot move off it (the only line of a list, the first line and Up)
// chooses it all the same, as it chooses any line it moves to.
TEST(ListChoice, AnArrowKeyChoosesTheLineItCannotMoveOff)
{
    for (const QStringList &lines : {QStringList{"Gold"}, QStringList{"Gold", "Blue"}}) {
        SCOPED_TRACE(lines.join(", ").toStdString());
        QListWidget list;
        list.addItems(lines);
        QList<int> calls;
        ListChoice::connect(&list, &list, GuardedSlot(QStringLiteral("take the line"), [&] { calls << list.currentRow(); }));
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Home}) {
            list.clearSelection();
            list.setCurrentRow(0, QItemSelectionModel::NoUpdate);
            QTest::keyClick(&list, key);
        }
        list.clearSelection();
        list.setCurrentRow(int(lines.size()) - 1, QItemSelectionModel::NoUpdate);
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::keyClick(&list, Qt::Key_Down); // chosen already: nothing new
        EXPECT_EQ(calls, QList<int>({0, 0, int(lines.size()) - 1}));
        EXPECT_TRUE(list.currentItem()->isSelected());
    }
}
