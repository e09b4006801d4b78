#include "foundation/clsPrinters.h"
#include "history/ProgressChartPrintout.h"
#include "platform/printer/PrintFonts.h"
#include "platform/printer/RecordingPrinter.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace {

// Two seasons: October and January of 2003-04, then October 2004, which is
// laid back onto October 2003.
strokeset twoSeasons()
{
    strokeset series;
    series.add(QDate(2003, 10, 10), 112.5f);
    series.add(QDate(2004, 1, 20), 108.0f);
    series.add(QDate(2004, 10, 12), 105.32f);
    return series;
}

QList<PrintPrimitive> printChart(RecordingPrinter &rec, bool colour)
{
    clsPrinters pages;
    pages.setColorMode(colour);
    ProgressChartPrintout(pages).printChart({twoSeasons()}, "Ann Lee", " 100 YDS Free");
    pages.endDoc();
    return rec->primitives();
}

// The primitives of one kind that are not black or grey: the seasons' own.
QList<PrintPrimitive> seasonPrimitives(const QList<PrintPrimitive> &all, PrintPrimitive::Kind kind)
{
    QList<PrintPrimitive> out;
    for (const PrintPrimitive &p : all)
        if (p.kind == kind && p.color != QColor(Qt::black) && p.color != QColor(0xC0, 0xC0, 0xC0))
            out << p;
    return out;
}

} // namespace

TEST(ProgressChartPrintoutTest, PageHoldsHeaderAxesLegendAndTheSeasonsInTheirColours)
{
    TestFolders folders;
    RecordingPrinter rec;
    const QList<PrintPrimitive> all = printChart(rec, true);
    QStringList texts;
    QString letters;
    for (const PrintPrimitive &p : all)
        if (p.kind == PrintPrimitive::Text && !p.text.isEmpty()) {
            texts << p.text;
            if (p.text.size() == 1 && p.text[0].isLetter())
                letters += p.text;
        }
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts.mid(0, 2), QStringList({"Ann Lee", "Yearly progress chart"}));
    EXPECT_EQ(letters, "SONDJFMAMJJA");
    EXPECT_TRUE(texts.contains("1:10.00")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("03-4"));
    EXPECT_TRUE(texts.contains("04-5"));

    // Under the chart and centred: the event text.
    const auto event = std::find_if(all.begin(), all.end(), [](const PrintPrimitive &p) { return p.text == " 100 YDS Free"; });
    ASSERT_NE(event, all.end());
    const PrintPrimitive bottomLetter = *std::find_if(all.begin(), all.end(), [](const PrintPrimitive &p) { return p.text == "S"; });
    EXPECT_GT(event->from.y(), bottomLetter.from.y());

    // Stored colours read blue-green-red: the first season blue, the second red.
    const QColor blue(0, 0, 255), red(255, 0, 0);
    const QList<PrintPrimitive> dots = seasonPrimitives(all, PrintPrimitive::Point);
    ASSERT_EQ(dots.size(), 2);
    EXPECT_EQ(dots[0].color, blue);
    EXPECT_EQ(dots[1].color, red);
    const QList<PrintPrimitive> circles = seasonPrimitives(all, PrintPrimitive::Circle);
    ASSERT_EQ(circles.size(), 3);
    EXPECT_EQ(circles[2].color, red);
    EXPECT_EQ(circles[2].radius, 20);
    // October 2004 lies where October 2003 would, right of the first point.
    EXPECT_GT(circles[2].from.x(), circles[0].from.x());
    EXPECT_LT(circles[2].from.x(), circles[1].from.x());
    // Lines: the two legend rows and the one line of the first season.
    const QList<PrintPrimitive> lines = seasonPrimitives(all, PrintPrimitive::Line);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].color, blue);
    EXPECT_EQ(lines[1].color, blue);
    EXPECT_EQ(lines[1].from, circles[0].from);
    EXPECT_EQ(lines[1].to, circles[1].from);
    EXPECT_EQ(lines[2].color, red);
    for (const PrintPrimitive &p : all) {
        if (p.kind != PrintPrimitive::Text) {
            EXPECT_EQ(p.drawStyle, 0);
        }
    }
}

// Each legend line stands a blank clear of its season's text.
TEST(ProgressChartPrintoutTest, LegendLinesKeepClearOfTheirLabels)
{
    TestFolders folders;
    RecordingPrinter rec;
    const QList<PrintPrimitive> all = printChart(rec, true);
    int checked = 0;
    for (const PrintPrimitive &label : all) {
        if (label.kind != PrintPrimitive::Text || (label.text != "03-4" && label.text != "04-5"))
            continue;
        const double end = label.from.x() + PrintFonts::textWidth(label.font, label.text);
        for (const PrintPrimitive &line : seasonPrimitives(all, PrintPrimitive::Line)) {
            // The legend line is the one level with the label's middle.
            if (line.from.y() != line.to.y() || line.from.x() < label.from.x() || line.from.y() < label.from.y())
                continue;
            if (line.from.y() > label.from.y() + PrintFonts::textHeight(label.font, label.text))
                continue;
            ++checked;
            EXPECT_GE(line.from.x() - end, 40.0) << label.text.toStdString();
        }
    }
    EXPECT_EQ(checked, 2);
}

TEST(ProgressChartPrintoutTest, MonochromeTellsSeasonsApartByLineStyle)
{
    TestFolders folders;
    RecordingPrinter rec;
    const QList<PrintPrimitive> all = printChart(rec, false);
    const QList<PrintPrimitive> lines = seasonPrimitives(all, PrintPrimitive::Line);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1].drawStyle, 0); // first season solid
    EXPECT_EQ(lines[2].drawStyle, 1); // second season dashed
    int grid = 0;
    for (const PrintPrimitive &p : all) {
        if (p.kind == PrintPrimitive::Line && p.color == QColor(Qt::black)) {
            EXPECT_EQ(p.drawStyle, 0); // frame and ticks solid
        }
        grid += p.kind == PrintPrimitive::Line && p.color == QColor(0xC0, 0xC0, 0xC0) ? 1 : 0;
    }
    EXPECT_GT(grid, 11);
}
