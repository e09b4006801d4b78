/*
 * Tests strokeset, a list of dated times counted from 1 whose date and time bounds follow each
 * point added. It also tests ProgressSeries, which loads one such list from the database and names
 * its event. A time goes in as minutes times 100 plus seconds and is kept in seconds.
 */
#include "HistoryDb.h"

#include "history/ProgressSeries.h"

TEST(strokesetTest, BoundsStartOpenAndFollowTheTimesInSeconds)
{
    strokeset series;
    EXPECT_EQ(series.counter(), 0);
    // The bounds start past every real value, so the first point sets all four.
    EXPECT_EQ(series.ymin(), 10000);
    EXPECT_EQ(series.ymax(), 0);
    EXPECT_EQ(series.xmin(), QDate(9998, 12, 31));
    EXPECT_EQ(series.xmax(), QDate(1899, 12, 30));

    series.add(QDate(2003, 3, 12), 105.32f);
    EXPECT_EQ(series.counter(), 1);
    EXPECT_EQ(series.dt(1), QDate(2003, 3, 12));
    // 105.32 is 1 minute 5.32 seconds, so it is kept as 65.32.
    EXPECT_FLOAT_EQ(series.t(1), 65.32f);
    EXPECT_FLOAT_EQ(series.ymin(), series.ymax());
    series.add(QDate(2003, 3, 12), 159.6f);
    series.add(QDate(2002, 9, 1), 32.1f);
    EXPECT_EQ(series.counter(), 3);
    EXPECT_FLOAT_EQ(series.t(2), 119.6f);
    EXPECT_FLOAT_EQ(series.ymin(), 32.1f);
    EXPECT_FLOAT_EQ(series.ymax(), 119.6f);
    EXPECT_EQ(series.xmin(), QDate(2002, 9, 1));
    EXPECT_EQ(series.xmax(), QDate(2003, 3, 12));
    // 10000 is 100 minutes, which is 6000 seconds.
    EXPECT_FLOAT_EQ(strokeset::toSeconds(10000), 6000);
}

class ProgressSeriesTest : public HistoryDb {};

TEST_F(ProgressSeriesTest, OnePointPerMeetDateWithTheBestRealTimeOverTwoSeasons)
{
    const qint32 kid = addKid("Ann", "Lee");
    const qint32 fall = addMeet("Fall", QDate(2022, 10, 1));
    const qint32 fallDay2 = addMeet("Fall B", QDate(2022, 10, 1));
    const qint32 spring = addMeet("Spring", QDate(2023, 3, 4));
    const qint32 next = addMeet("Next fall", QDate(2023, 10, 7));
    addSwim(kid, fall, 1, 100, 112.5f);
    addSwim(kid, fallDay2, 1, 100, 110.0f);
    addSwim(kid, spring, 1, 100, 0);      // only a 0 that day: no point
    addSwim(kid, next, 1, 100, 105.0f);
    addSwim(kid, next, 1, 100, 20000);
    addSwim(kid, next, 1, 100, 110.0f, 2); // other course
    // Fall and Fall B share a day, so that day gives one point, the 110.0, or 70 seconds. The day
    // with only a 0 gives none.
    const strokeset series = ProgressSeries::load(db, kid, 1, 100, 1);
    ASSERT_EQ(series.counter(), 2);
    EXPECT_EQ(series.dt(1), QDate(2022, 10, 1));
    EXPECT_FLOAT_EQ(series.t(1), 70.0f);
    EXPECT_FLOAT_EQ(series.t(2), 65.0f);
    // Course 1 names the event in yards.
    EXPECT_EQ(ProgressSeries::eventText(100, 1, "Free"), " 100 YDS Free");
}
