/*
 * Checks ChartScale's time axis against ranges of swim times, including a zero-width range and
 * ranges only hundredths wide, so that every tick label reads differently. It also checks the text
 * of time labels and how a date maps to its season start and season label.
 */
#include "history/ChartScale.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

TEST(ChartScaleTest, TimeAxesFromTheRangeOfTheTimes)
{
    struct Case { float lo, hi, step, axisLo, axisHi; };
    // Traced: 68.2 to 75 gets step 1 and the axis 68 to 76. 60 to 69 gets step 2.5 and the axis
    // 57.5 to 70. When both ends are 65.3, the step is 5 and the axis runs 65 to 70.3.
    const Case cases[] = {
        {68.2f, 75.0f, 1, 68, 76}, {60, 69, 2.5f, 57.5f, 70}, {60, 62, 0.5f, 59.5f, 62.5f},
        {60, 61, 0.25f, 59.75f, 61.25f}, {25, 40, 2.5f, 22.5f, 42.5f}, {65.3f, 65.3f, 5, 65, 70.3f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lo);
        const ChartScale::TimeAxis axis = ChartScale::scaleTimes(c.lo, c.hi);
        EXPECT_FLOAT_EQ(axis.step, c.step);
        EXPECT_FLOAT_EQ(axis.lo, c.axisLo);
        // hi is compared with a tolerance, because values such as 70.3 have no exact float form.
        EXPECT_NEAR(axis.hi, c.axisHi, 1e-4);
    }
}

// Swims a few hundredths apart: every label of the axis reads differently.
TEST(ChartScaleTest, ASmallRangeLabelsEachTickDifferently)
{
    for (const auto &[lo, hi] : {std::pair{25.53f, 25.54f}, std::pair{25.53f, 25.55f}, std::pair{65.3f, 65.31f},
                                 std::pair{25.5f, 25.6f}}) {
        SCOPED_TRACE(lo);
        const ChartScale::TimeAxis axis = ChartScale::scaleTimes(lo, hi);
        EXPECT_LE(axis.lo, lo);
        EXPECT_GE(axis.hi, hi);
        QStringList labels;
        // Walks the ticks from lo up to but not including hi.
        for (float t = axis.lo; t < axis.hi; t += axis.step)
            labels << ChartScale::timeLabel(t);
        EXPECT_GE(labels.size(), 2);
        // The list and its set are the same size only if no two labels are equal.
        EXPECT_EQ(labels.size(), QSet<QString>(labels.begin(), labels.end()).size()) << labels.join(", ").toStdString();
    }
}

TEST(ChartScaleTest, LabelsAndSeasons)
{
    EXPECT_EQ(ChartScale::timeLabel(59.7f), "59.70");
    // From 60 seconds on, a label is minutes:seconds with a leading space. Below 60 it is seconds
    // with two digits and a leading zero.
    EXPECT_EQ(ChartScale::timeLabel(60), " 1:00.00");
    EXPECT_EQ(ChartScale::timeLabel(125.5f), " 2:05.50");
    EXPECT_EQ(ChartScale::timeLabel(9.5f), "09.50");
    EXPECT_EQ(ChartScale::timeLabel(0), "00.00");
    // A season starts on September 1, so a March date belongs to the season begun the previous
    // year.
    EXPECT_EQ(ChartScale::seasonStart(QDate(2004, 3, 15)), QDate(2003, 9, 1));
    EXPECT_EQ(ChartScale::seasonStart(QDate(2004, 9, 1)), QDate(2004, 9, 1));
    EXPECT_EQ(ChartScale::seasonText(QDate(2003, 9, 1)), "03-4");
    EXPECT_EQ(ChartScale::seasonText(QDate(2009, 9, 1)), "09-10");
    // The second part is the two-digit year plus one, without wrapping, so 1999 gives "99-100".
    EXPECT_EQ(ChartScale::seasonText(QDate(1999, 9, 1)), "99-100");
    EXPECT_EQ(ChartScale::seasonText(QDate(2000, 9, 1)), "00-1");
}
