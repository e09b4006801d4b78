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
