#include "HistoryDb.h"

#include "foundation/times.h"
#include "history/FastestSwims.h"
#include "history/ProgressSeries.h"
#include "history/kidMeets.h"
#include "platform/db/Recordset.h"

// The impossible times stand as a file of an earlier release holds them: the
// tables made now and the program's own writes refuse them, so they are
// written as that release wrote them.
class StoredSwimTime : public HistoryDb
{
protected:
    void SetUp() override
    {
        HistoryDb::SetUp();
        writeAsEarlierRelease();
    }
};

// The SQL form of the rule keeps exactly the values the program's own
// reader of a packed time keeps.
TEST_F(StoredSwimTime, TheQueriesRuleIsThePackedTimeRule)
{
    const qint32 kid = addKid("Ann", "Lee");
    const qint32 meet = addMeet("Open", QDate(2024, 3, 9));
    const float values[] = {-5, 0, 0.01f, 59.99f, 60, 75.5f, 99.8f, 105.32f, 159.99f, 160, 9959.99f, 9960, 9999.99f,
                            10000, 20000, 30000};
    for (float value : values)
        addSwim(kid, meet, 1, 50, value);
    auto rows = db.openRecordset(QStringLiteral("SELECT swimtime FROM SwimEvents WHERE ") +
                                     times::packedTimeSql(QStringLiteral("swimtime")) +
                                     QStringLiteral(" ORDER BY swimtime"),
                                 RecordsetType::Snapshot);
    QList<float> kept;
    for (; !rows->eof(); rows->moveNext())
        kept << rows->value(0).toFloat();
    QList<float> expected;
    for (float value : values)
        if (times::isPackedTime(value))
            expected << value;
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(expected, QList<float>({0.01f, 59.99f, 105.32f, 159.99f, 9959.99f}));
}

// A stored 99.8 or 75.5 (seconds of 60 or more) is no swim: no reader shows
// it, and as the lowest time of a day it does not hide the day's real swim.
TEST_F(StoredSwimTime, NoReaderTakesSecondsOfSixtyOrMoreForASwim)
{
    const qint32 kid = addKid("Ann", "Lee", "F", QDate(2012, 1, 1));
    const qint32 meet = addMeet("Open", QDate(2024, 3, 9));
    addSwim(kid, meet, 1, 100, 105.32f);
    addSwim(kid, meet, 1, 100, 99.8f);
    addSwim(kid, meet, 1, 50, 75.5f); // the only 50: no swim at all

    const strokeset series = ProgressSeries::load(db, kid, 1, 100, 1);
    ASSERT_EQ(series.counter(), 1) << "progress chart";
    EXPECT_FLOAT_EQ(series.t(1), 65.32f) << "progress chart";
    EXPECT_EQ(ProgressSeries::load(db, kid, 1, 50, 1).counter(), 0) << "progress chart";

    FastestSwims::EventChoice choice;
    choice.event = {1, 100};
    choice.minage = 0;
    choice.maxage = 99;
    choice.ageDate = QDate(2024, 6, 1);
    auto fastest = FastestSwims::rankEvent(db, choice);
    ASSERT_EQ(fastest.size(), 1) << "View > Fastest times";
    EXPECT_FLOAT_EQ(fastest[0].swimmer.time, 105.32f) << "View > Fastest times";
    choice.event = {1, 50};
    EXPECT_TRUE(FastestSwims::rankEvent(db, choice).isEmpty()) << "View > Fastest times";

    kidMeets grid;
    grid.setDB(db);
    grid.clear(kid, qint16(12));
    auto all = db.openRecordset(QStringLiteral("SELECT strokeKey, Distance, swimtime AS swimTime FROM SwimEvents "
                                               "WHERE kidKey = ? ORDER BY strokeKey, Distance, swimtime"),
                                RecordsetType::Snapshot, {kid});
    grid.addBest(all.get());
    grid.add(meet);
    grid.buildStrokelist();
    ASSERT_EQ(grid.rowCount(), 1) << "all-times grid: the 50 swum only as 75.50 has no row";
    grid.MoveTo(2);
    EXPECT_EQ(grid.getColumn(1), QStringLiteral("1:05.32")) << "all-times grid";
}
