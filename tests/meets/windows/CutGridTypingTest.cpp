#include "MeetWindowFixture.h"

#include "meets/AgeGroup.h"
#include "meets/StandardsBuilder.h"
#include "meets/TimeStandards.h"
#include "meets/windows/TimeStdEditor.h"
#include "platform/db/Database.h"
#include "support/windows/ListClicks.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Settle.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

namespace {

class CutGridTypingTest : public MeetWindowFixture
{
protected:
    // Classes A and B for girls 11-12 in yards, class B with a row of its own
    // (a 75 free, no standard event) that class A misses; the 200 free's class A cut is 35.20.
    QString standardsFile()
    {
        const QString path = folders.path("TimesMissingRow.mdb");
        TimeStandards maker;
        AgeGroup group;
        group.setMinage(11);
        group.setMaxage(12);
        StandardsBuilder::buildDatabase(*maker.createDb(path), {{"A", "B"}, {group}, {1}, {"F"}});
        maker.database()->execute("UPDATE Times SET Time = 35.2 WHERE ClassKey = 1 AND StrokeKey = 1 AND Distance = 200");
        maker.database()->execute("INSERT INTO Times (Minage, Maxage, Sex, Distance, StrokeKey, CourseKey, ClassKey, Time) "
                                  "VALUES (11, 12, 'F', 75, 1, 1, 2, 0)");
        return path;
    }
    static QString cuts(const QString &path)
    {
        Database db;
        db.open(path);
        return db.scalar("SELECT group_concat(cut, '; ') FROM (SELECT ClassKey || ' ' || StrokeKey || ' ' || Distance || ': ' || "
                         "Time AS cut FROM Times ORDER BY ClassKey, StrokeKey, Distance)")
            .toString();
    }
};

} // namespace

// A cut typed key by key at a class cell with no stored row changes nothing:
// the cell takes no typing, and no other row's cell is searched for the
// text and opened to store it (the 200 free's class A cut became 0.00).
TEST_F(CutGridTypingTest, TypingAtACellWithNoStoredRowChangesNoOtherCut)
{
    const QString path = standardsFile();
    const QString before = cuts(path);
    ASSERT_TRUE(before.contains("1 1 200: 35.2")) << before.toStdString();
    TimeStdEditor editor;
    ui.answerWith(path);
    editor.show();
    settle();
    auto *grid = control<QTableWidget>(editor, "tGrid");
    int missing = -1;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0)->text().trimmed() == "75")
            missing = r;
    ASSERT_GE(missing, 0);
    ASSERT_FALSE(grid->model()->index(missing, 2).flags() & Qt::ItemIsEditable);
    const QModelIndex cell = grid->model()->index(missing, 2);
    clickLine(grid, cell);
    QTest::keyClicks(grid, "30.00");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_EQ(grid->currentIndex(), cell);
    EXPECT_EQ(openCellBox(*grid), nullptr);
    click(editor, "Saveit");
    settle();
    EXPECT_EQ(cuts(path), before);
    EXPECT_EQ(editor.unsavedWork(), QString());
}
