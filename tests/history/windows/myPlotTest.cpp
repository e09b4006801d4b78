#include "history/windows/myPlot.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {
int countColour(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}
}

TEST(myPlotTest, SeasonsAreLaidOverTheFirstInTheirOwnColours)
{
    myPlot chart;
    chart.setName("Ann Lee");
    chart.setStrokeName(" 100 YDS Free");
    EXPECT_EQ(chart.windowTitle(), "Ann Lee  100 YDS Free");
    EXPECT_EQ(chart.tipAt(100), "00.00");

    strokeset series;
    series.add(QDate(2003, 10, 10), 112.5f);
    series.add(QDate(2004, 1, 20), 108.0f);
    series.add(QDate(2004, 10, 12), 105.32f);
    chart.add(series);
    chart.plotit_Click();
    const QImage image = chart.chart().toImage().convertToFormat(QImage::Format_RGB32);
    // Stored colours are blue-green-red: &HFF0000 is blue, &HFF red.
    EXPECT_GT(countColour(image, qRgb(0, 0, 255)), 20);
    EXPECT_GT(countColour(image, qRgb(255, 0, 0)), 0);
    EXPECT_EQ(countColour(image, qRgb(0, 255, 0)), 0);

    // The axis runs from 65 to 75 s; the tooltip reads the time at a height.
    EXPECT_TRUE(chart.tipAt(124).startsWith(" 1:")) << chart.tipAt(124).toStdString();
}

#include "history/HistoryDb.h"
#include "history/ProgressSeries.h"
#include "support/windows/Settle.h"

#include <QCoreApplication>

namespace {

class myPlotFollowTest : public HistoryDb
{
};

// The chart left open kept plotting, and would print, a time deleted in
// Show meets.
TEST_F(myPlotFollowTest, TheChartDrawsAgainWhenTimesAreCommitted)
{
    const qint32 ann = addKid("Ann", "Lee");
    addSwim(ann, addMeet("Fall", QDate(2023, 10, 1)), 1, 100, 110.5f);
    const qint32 spring = addMeet("Spring", QDate(2024, 3, 9));
    const qint32 deleted = addSwim(ann, spring, 1, 100, 108.2f);
    const auto load = [this, ann] { return ProgressSeries::load(db, ann, 1, 100, 1); };
    myPlot chart;
    chart.add(load());
    chart.follow(db, load);
    chart.plotit_Click();
    ASSERT_EQ(chart.series().size(), 1);
    EXPECT_EQ(chart.series().first().counter(), 2);

    db.execute("DELETE FROM SwimEvents WHERE eventKey = ?", {deleted});
    settle();
    ASSERT_EQ(chart.series().size(), 1);
    ASSERT_EQ(chart.series().first().counter(), 1);
    EXPECT_EQ(chart.series().first().dt(1), QDate(2023, 10, 1));
}

// The chart of an event whose last time was deleted turned grey without a
// word, and Print did nothing.
TEST_F(myPlotFollowTest, TheLastTimeDeletedSaysTheSwimmerHasNoneLeftAndPrintIsOff)
{
    const qint32 ann = addKid("Ann", "Lee");
    const qint32 only = addSwim(ann, addMeet("Fall", QDate(2023, 10, 1)), 1, 100, 110.5f);
    const auto load = [this, ann] { return ProgressSeries::load(db, ann, 1, 100, 1); };
    myPlot chart;
    chart.setName("Ann Lee");
    chart.setStrokeName(" 100 YDS Free");
    chart.add(load());
    chart.follow(db, load);
    chart.plotit_Click();
    QLabel *note = chart.findChild<QLabel *>("noTimes");
    QPushButton *print = chart.findChild<QPushButton *>("Printit");
    ASSERT_NE(note, nullptr);
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(note->isHidden());
    EXPECT_TRUE(print->isEnabled());

    db.execute("DELETE FROM SwimEvents WHERE eventKey = ?", {only});
    settle();
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), "Ann Lee has no times left in 100 YDS Free: there is nothing to draw or print.");
    EXPECT_FALSE(print->isEnabled());
    EXPECT_EQ(print->toolTip(), note->text());

    // A time stored again draws the chart and turns Print back on.
    addSwim(ann, addMeet("Spring", QDate(2024, 3, 9)), 1, 100, 108.2f);
    settle();
    EXPECT_TRUE(note->isHidden());
    EXPECT_TRUE(print->isEnabled());
}

} // namespace
