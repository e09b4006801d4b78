#include "platform/printer/PrintFonts.h"
#include "platform/printer/Printer.h"
#include "platform/printer/RecordingPrinter.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

const QString Sample = QStringLiteral("Smith, Jennifer  100 Free 1:05.32");

PrintFont font(const QString &name, double size = 10)
{
    return {name, size, false, false};
}

TEST(PrinterFonts, WindowsNamesPrintInTheirMetricTwins)
{
    const struct
    {
        const char *windowsName;
        const char *family;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QFontInfo(PrintFonts::toQFont(font(c.windowsName))).family(), c.family) << c.windowsName;
}

TEST(PrinterFonts, MsSansSerifMeasuresLikeArialNotLikeTheWiderFallback)
{
    const double arial = PrintFonts::textWidth(font("Arial"), Sample);
    EXPECT_DOUBLE_EQ(PrintFonts::textWidth(font("MS Sans Serif"), Sample), arial);
    EXPECT_GT(PrintFonts::textWidth(font("No Such Font"), Sample), arial * 1.05);
}

TEST(PrinterFonts, SizesAreTwentyTwipsToThePoint)
{
    // Courier New's letters are 0.6 em wide: 120 twips at 10 points.
    EXPECT_NEAR(PrintFonts::textWidth(font("Courier New"), "n"), 120, 0.1);
    EXPECT_NEAR(PrintFonts::textWidth(font("Courier New", 12), "nnnnn"), 5 * 144, 0.5);
    // Arial's line is 1.117 em high.
    EXPECT_NEAR(PrintFonts::textHeight(font("Arial"), "X"), 223.4, 0.5);
}

TEST(PrinterFonts, SeveralLinesMeasureTheWidestAndAllTheirHeights)
{
    const PrintFont arial = font("Arial");
    EXPECT_DOUBLE_EQ(PrintFonts::textWidth(arial, "ab\r\nabcdef\nabc"), PrintFonts::textWidth(arial, "abcdef"));
    EXPECT_DOUBLE_EQ(PrintFonts::textHeight(arial, "one\r\ntwo"), 2 * PrintFonts::textHeight(arial, "one"));
    EXPECT_DOUBLE_EQ(PrintFonts::textHeight(arial, ""), PrintFonts::textHeight(arial, "one"));
}

TEST(PrinterFonts, StyleChangesTheMeasure)
{
    PrintFont bold = font("Arial");
    bold.bold = true;
    EXPECT_GT(PrintFonts::textWidth(bold, Sample), PrintFonts::textWidth(font("Arial"), Sample));
}

TEST(PrinterFonts, WingdingsCheckBoxesBecomeBallotBoxes)
{
    EXPECT_EQ(PrintFonts::glyphs(font("Wingdings", 7), "ox"), QString(QChar(0x2610)) + QChar(0x2612));
    EXPECT_EQ(PrintFonts::glyphs(font("Wingdings", 7), "A"), "A");
    EXPECT_EQ(PrintFonts::glyphs(font("Arial"), "ox"), "ox");
    EXPECT_GT(PrintFonts::textWidth(font("Wingdings", 7), "o"), 0);
}

TEST(PrinterFonts, ThePrinterOffersTheWindowsNamesAmongItsFonts)
{
    RecordingPrinter rec;
    const QStringList fonts = Printer::current().fonts();
    for (const char *name : {"Arial", "Courier New", "MS Sans Serif", "Times New Roman"})
        EXPECT_TRUE(fonts.contains(name)) << name;
    EXPECT_EQ(fonts.count("Arial"), 1);
    for (qsizetype i = 1; i < fonts.size(); ++i)
        EXPECT_LT(fonts[i - 1].compare(fonts[i], Qt::CaseInsensitive), 0) << fonts[i].toStdString();
}

TEST(PrinterFonts, AMissingFontStillPrints)
{
    RecordingPrinter rec;
    Printer &printer = Printer::current();
    printer.setFontName("Long Gone Font");
    printer.setFontSize(0); // ignored
    EXPECT_DOUBLE_EQ(printer.fontSize(), 10);
    EXPECT_GT(printer.textWidth("Swim"), 0);
    printer.print("Swim");
    printer.endDoc();
    EXPECT_EQ(rec->texts(), QStringList{"Swim"});
}

} // namespace
