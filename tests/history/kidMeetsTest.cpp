/*
 * Tests the grid that sets a swimmer's best times beside each meet's times, with one row per
 * stroke and distance slot swum. The fixture gives one swimmer and two meets. fill reads that
 * swimmer's swims of one course, joined to their meet dates and ordered by stroke, distance and
 * time. It then feeds them to the grid in the order clear, addBest, add for each meet,
 * buildStrokelist. Column 1 holds the bests and each added meet takes the next column; MoveTo
 * chooses the column whose cells and headings are then read.
 */
#include "HistoryDb.h"

#include "history/kidMeets.h"
#include "platform/db/Recordset.h"

class TimesGrid : public HistoryDb
{
protected:
    void SetUp() override
    {
        HistoryDb::SetUp();
        kid = addKid("Ann", "Lee");
        spring = addMeet("Spring Open", QDate(2024, 3, 9));
        summer = addMeet("Summer Champs", QDate(2024, 7, 20));
        grid.setDB(db);
    }

    // The course is 1 unless given, so swims of another course never reach the grid. Times of 0
    // and DQ marks are left in the query; the grid keeps them out of its cells, as the first test
    // shows.
    void fill(std::optional<qint16> age, qint32 course = 1)
    {
        best = db.openRecordset("SELECT SwimEvents.strokeKey, SwimEvents.Distance, SwimEvents.swimtime AS swimTime, "
                                "Meets.MeetDate FROM SwimEvents INNER JOIN Meets ON Meets.Meetkey = SwimEvents.meetKey "
                                "WHERE kidKey = ? AND courseKey = ? ORDER BY strokeKey, Distance, swimtime",
                                RecordsetType::Snapshot, {kid, course});
        // The age decides the 25s: 10 keeps the 25 row, 11 drops it, and no age keeps it.
        grid.clear(kid, age);
        // The recordset is held in the fixture, so it stays open after fill returns.
        grid.addBest(best.get());
        grid.add(spring);
        grid.add(summer);
        // Rows are made only once every column has been added.
        grid.buildStrokelist();
    }

    QStringList labels()
    {
        QStringList out;
        for (qint16 row = 1; row <= grid.rowCount(); ++row)
            out << grid.getRowLabel(row);
        return out;
    }

    QStringList column(qint16 position)
    {
        // Cells are read by row from 1 after MoveTo. Walking them moves the grid on, so a column's
        // headings must be read before its cells.
        grid.MoveTo(position);
        QStringList out;
        for (qint16 row = 1; row <= grid.rowCount(); ++row)
            out << grid.getColumn(row);
        return out;
    }

    qint32 kid = 0, spring = 0, summer = 0;
    std::unique_ptr<Recordset> best;
    kidMeets grid;
};

TEST_F(TimesGrid, RowsFollowTheSlotOrderAndCellsShowTheBestAndEachMeetsValidTime)
{
    addSwim(kid, summer, 2, 100, 110.5f);
    addSwim(kid, spring, 1, 50, 31.2f);
    // For 50 Free, spring has 31.20 and summer 30.85, so the best is 30.85 and the 20000 beside it
    // is no time.
    addSwim(kid, summer, 1, 50, 30.85f);
    addSwim(kid, summer, 1, 50, 20000);        // DQ at the same meet: not its time
    addSwim(kid, spring, 1, 75, 50.0f);        // no slot
    addSwim(kid, spring, 6, 200, 150.0f);      // relay stroke: no slot
    addSwim(kid, spring, 5, 200, 0);           // only a 0: not marked
    addSwim(kid, spring, 4, 100, 0);           // a 0 and a valid time: marked, best cell "----"
    addSwim(kid, summer, 4, 100, 112.0f);
    addSwim(kid, spring, 1, 25, 15.0f);
    addSwim(kid, spring, 1, 100, 110.0f, 2);   // other course

    fill(10);
    // Three columns: the bests, then the two meets in the order added.
    EXPECT_EQ(grid.meetCount(), 3);
    EXPECT_EQ(labels(), QStringList({" 25 Free", " 50 Free", " 100 Back", " 100 Fly"}));
    // 110.5 seconds prints as 1:10.50.
    EXPECT_EQ(column(1), QStringList({"15.00", "30.85", "1:10.50", "----"}));
    EXPECT_EQ(grid.getMeetName(), "");
    EXPECT_EQ(column(2), QStringList({"15.00", "31.20", "----", "----"}));
    grid.MoveTo(2); // headings are read before the cells walk the list
    EXPECT_EQ(grid.getMeetName(), "Spring Open");
    EXPECT_EQ(grid.getMeetDate(), QDate(2024, 3, 9));
    // The 25 was swum only at spring, so summer's cell is ----.
    EXPECT_EQ(column(3), QStringList({"----", "30.85", "1:10.50", "1:12.00"}));

    grid.MoveTo(3);
    // A move past the last column leaves the grid on column 3.
    grid.MoveTo(9);
    EXPECT_EQ(grid.getMeetName(), "Summer Champs");

    // At 11 the swimmer is past the 25s, so the 25 Free row goes.
    fill(11);
    EXPECT_EQ(labels(), QStringList({" 50 Free", " 100 Back", " 100 Fly"}));
    // Without a birthday there is no age past the 25s age: the 25 stays.
    fill(std::nullopt);
    EXPECT_EQ(labels(), QStringList({" 25 Free", " 50 Free", " 100 Back", " 100 Fly"}));
}

TEST_F(TimesGrid, AMeetWithoutValidTimesAndASwimmerWithoutSwimsGiveEmptyColumns)
{
    fill(9);
    // With no swims, no row is made.
    EXPECT_EQ(grid.rowCount(), 0);
    addSwim(kid, spring, 1, 50, 10000);
    addSwim(kid, summer, 1, 50, 29.5f);
    fill(9);
    EXPECT_EQ(column(2), QStringList({"----"}));
    // Read after the cells were walked, the headings give an empty name and the date 1899-12-30.
    EXPECT_EQ(grid.getMeetName(), "");
    EXPECT_EQ(grid.getMeetDate(), QDate(1899, 12, 30));
}

TEST_F(TimesGrid, EverySlotSwumGivesTwentyFiveRowsFromTwentyFiveFreeToFourHundredIm)
{
    // Ten Free distances, four each for strokes 2, 3 and 4, and three for stroke 5 make 25 slots.
    const std::pair<int, QList<int>> all[] = {{1, {25, 50, 100, 200, 400, 500, 800, 1000, 1500, 1650}},
                                              {2, {25, 50, 100, 200}}, {3, {25, 50, 100, 200}},
                                              {4, {25, 50, 100, 200}}, {5, {100, 200, 400}}};
    for (const auto &[strokeKey, distances] : all)
        for (int distance : distances)
            addSwim(kid, spring, strokeKey, qint16(distance), 1000);
    // At age 8 the 25s stay.
    fill(8);
    const QStringList rows = labels();
    ASSERT_EQ(rows.size(), 25);
    EXPECT_EQ(rows.first(), " 25 Free");
    EXPECT_EQ(rows.last(), " 400 IM");
    // Free fills indexes 0 to 9, so index 10 is the first Back row.
    EXPECT_EQ(rows.at(10), " 25 Back");
}
