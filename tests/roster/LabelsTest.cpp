#include "foundation/PrinterSettingsFixture.h"

#include "foundation/clsPrinters.h"
#include "platform/CommandGuard.h"
#include "platform/printer/Printer.h"
#include "platform/printer/PrintFonts.h"
#include "platform/printer/Printers.h"
#include "platform/printer/RecordingPrinter.h"
#include "roster/Labels.h"

namespace {

using LabelPrinter = PrinterSettingsFixture;

QStringList address(int n)
{
    return {QString("Family %1").arg(n), "12 Pool Road", "Springfield, CT 06001"};
}

// Where the first line of each label was printed, and on which page.
struct Placed
{
    int page;
    QPointF at;
    friend bool operator==(const Placed &, const Placed &) = default;
};

QList<Placed> firstLines(const RecordingPrintBackend &rec)
{
    QList<Placed> placed;
    for (const PrintPrimitive &p : rec.primitives(PrintPrimitive::Text)) {
        if (p.text.startsWith("Family"))
            placed.append({p.page, p.from});
    }
    return placed;
}

void printLabels(Labels &labels, int count)
{
    for (int n = 1; n <= count; ++n)
        labels.printLabel(address(n));
}

} // namespace

TEST_F(LabelPrinter, WithoutLabelSettingsTheCurrentPrinterPrintsTwoColumns)
{
    RecordingPrinter rec;
    Labels labels;
    EXPECT_EQ(labels.labelPrinter().deviceName, "Recording");
    EXPECT_EQ(labels.labelFont(), font("Arial", 10));
    printLabels(labels, 2);
    EXPECT_EQ(firstLines(rec.record()), QList<Placed>({{1, {360, 792}}, {1, {6120, 792}}}));
}

TEST_F(LabelPrinter, Stock5161FillsTwentyLabelsASheet)
{
    RecordingPrinter rec;
    settings("[Labels]\r\nType=5161\r\nFont=Courier New, 9,False,False\r\n");
    Labels labels;
    printLabels(labels, 21);
    const QList<Placed> placed = firstLines(rec.record());
    ASSERT_EQ(placed.size(), 21);
    EXPECT_EQ(placed[0], Placed({1, {360, 792}}));
    EXPECT_EQ(placed[1], Placed({1, {6120, 792}}));
    EXPECT_EQ(placed[2], Placed({1, {360, 2232}}));
    EXPECT_EQ(placed[19], Placed({1, {6120, 792 + 9 * 1440}}));
    EXPECT_EQ(placed[20], Placed({2, {360, 792}}));

    // The lines of a label are a height of "X" apart, in the label font.
    const QList<PrintPrimitive> texts = rec->primitives(PrintPrimitive::Text);
    const double line = PrintFonts::textHeight(font("Courier New", 9), "X");
    EXPECT_EQ(texts[1].from, QPointF(360, 792 + line));
    EXPECT_EQ(texts[2].from, QPointF(360, 792 + 2 * line));
    EXPECT_EQ(texts[1].font, font("Courier New", 9));
}

TEST_F(LabelPrinter, EveryOtherStockPrintsThreeColumnsOfThirty)
{
    for (const char *type : {"5160", "0", "", "Avery"}) {
        SCOPED_TRACE(type);
        RecordingPrinter rec;
        settings("[Labels]\r\nType=" + QByteArray(type) + "\r\n");
        Labels labels;
        printLabels(labels, 31);
        const QList<Placed> placed = firstLines(rec.record());
        ASSERT_EQ(placed.size(), 31);
        EXPECT_EQ(placed[0].at, QPointF(360, 792));
        EXPECT_EQ(placed[1].at, QPointF(4320, 792));
        EXPECT_EQ(placed[2].at, QPointF(8280, 792));
        EXPECT_EQ(placed[3].at, QPointF(360, 2232));
        EXPECT_EQ(placed[29], Placed({1, {8280, 792 + 9 * 1440}}));
        EXPECT_EQ(placed[30], Placed({2, {360, 792}}));
    }
}

TEST_F(LabelPrinter, ATractorFeedPrintsOneLabelAPage)
{
    RecordingPrintBackend::Options tractor = recorder("Tractor");
    tractor.tractorFeed = true;
    RecordingPrinter rec(tractor);
    Labels labels;
    printLabels(labels, 2);
    labels.endDoc();
    EXPECT_EQ(firstLines(rec.record()), QList<Placed>({{1, {0, 792}}, {2, {0, 0}}}));
    const QList<PrintPrimitive> texts = rec->primitives(PrintPrimitive::Text);
    EXPECT_EQ(texts[1].from, QPointF(0, 792 + PrintFonts::textHeight(font("Arial", 10), "12 Pool Road")));
    ASSERT_EQ(rec->pages().size(), 2);
    EXPECT_TRUE(rec->pages()[0].tractorFeed);
}

TEST_F(LabelPrinter, TheSavedLabelPrinterIsCurrentUntilTheJobEnds)
{
    RecordingPrinter labelStock(recorder("Labels"));
    RecordingPrinter laser(recorder("Laser"));
    settings("[Printer]\r\nPrintername=Laser\r\nDriver=Recording\r\n"
             "[Labels]\r\nPrintername=Labels\r\nDriver=Recording\r\nPort=anything\r\n");
    clsPrinters pages;
    Labels labels;
    EXPECT_EQ(Printer::current().deviceName(), "Labels");
    printLabels(labels, 1);
    labels.endDoc();
    // The next report from the main window's page printer goes to the page printer.
    EXPECT_EQ(Printer::current().deviceName(), "Laser");
    pages.lPrintcr("Active families");
    EXPECT_EQ(laser->texts(), QStringList({"Active families"}));
    EXPECT_EQ(labelStock->texts().size(), 3);

    // A second job with the same object starts again on a new sheet.
    printLabels(labels, 1);
    labels.endDoc();
    EXPECT_EQ(firstLines(labelStock.record()).last().at, QPointF(360, 792));
    EXPECT_EQ(Printer::current().deviceName(), "Laser");
}

TEST_F(LabelPrinter, AJobCutShortIsDroppedAndGivesThePrinterBack)
{
    RecordingPrinter labelStock(recorder("Labels"));
    RecordingPrinter laser(recorder("Laser"));
    settings("[Printer]\r\nPrintername=Laser\r\nDriver=Recording\r\n"
             "[Labels]\r\nPrintername=Labels\r\nDriver=Recording\r\nFont=Courier New, 14,True,False\r\n");
    clsPrinters pages;
    CommandGuard::run("print the labels", [] {
        Labels labels;
        printLabels(labels, 1);
        throw std::runtime_error("the database is locked");
    });
    EXPECT_EQ(labelStock->primitives(PrintPrimitive::KillDoc).size(), 1);
    EXPECT_EQ(Printer::current().deviceName(), "Laser");
    pages.lPrintcr("Active families");
    EXPECT_EQ(laser->texts(), QStringList({"Active families"}));
    EXPECT_EQ(laser->primitives(PrintPrimitive::Text).value(0).font, font("Arial", 10));

    // Set up and never printed: nothing of it stays on the label printer.
    Printers::select("Labels");
    { Labels unused; }
    EXPECT_EQ(Printer::current().font(), font("Arial", 10));
    EXPECT_EQ(Printer::current().currentY(), 0);
    EXPECT_EQ(Printer::current().paperBin(), int(Printer::PaperBinAuto));
}

TEST_F(LabelPrinter, ALabelPrinterNoLongerInstalledLeavesTheCurrentOne)
{
    RecordingPrinter rec;
    settings("[Labels]\r\nPrintername=Zebra\r\nDriver=winspool\r\n");
    Labels labels;
    EXPECT_EQ(labels.labelPrinter().deviceName, "Recording");
    printLabels(labels, 1);
    EXPECT_EQ(rec->texts().size(), 3);
}

TEST_F(LabelPrinter, FontAndPrinterAreSavedAndReadBack)
{
    RecordingPrinter other(recorder("Other"));
    RecordingPrinter rec;
    {
        Labels labels;
        labels.setLabelFont(font("Times New Roman", 10.5, true));
        EXPECT_EQ(stored("Labels", "Font"), "Times New Roman, 10.5,True,False");
        labels.setLabelPrinter({"Other", "Recording", "TEST:"});
        EXPECT_EQ(Printer::current().deviceName(), "Recording");
        Printers::select("Recording");
        labels.saveProfile();
    }
    EXPECT_EQ(stored("Labels", "Printername"), "Other");
    EXPECT_EQ(stored("Labels", "Driver"), "Recording");
    EXPECT_EQ(stored("Labels", "Port"), "TEST:");
    Labels again;
    EXPECT_EQ(again.labelFont(), font("Times New Roman", 10, true));
    EXPECT_EQ(again.labelPrinter().deviceName, "Other");
}

TEST_F(LabelPrinter, ALineTooWideShrinksThenIsCutAndTheKeptEndStaysWhole)
{
    RecordingPrinter rec;
    settings("[Labels]\r\nType=5160\r\nFont=Arial, 10,False,False\r\n");
    Labels labels;
    const QString name = "Maximiliana Josephine Wolfeschlegelsteinhausen-Bergerdorff & Bartholomew";
    const QString address = "12345 Longwater Meadows Boulevard Apt 12";
    const QString endless = QString(200, QChar('W'));
    for (int column = 0; column < 3; ++column)
        labels.printLabel({name, address, endless}, "   ($1234567.89)");
    const QList<PrintPrimitive> texts = rec->primitives(PrintPrimitive::Text);
    ASSERT_EQ(texts.size(), 9);
    // 5160 labels are 2 5/8 inches wide less a gap; the third ends at the printable edge.
    const double rights[] = {360 + 3780, 4320 + 3780, 12240 - 720};
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        for (int line = 0; line < 3; ++line) {
            const PrintPrimitive &p = texts[column * 3 + line];
            EXPECT_LE(p.from.x() + PrintFonts::textWidth(p.font, p.text), rights[column]) << p.text.toStdString();
        }
        const PrintPrimitive &first = texts[column * 3];
        EXPECT_TRUE(first.text.endsWith("   ($1234567.89)"));
        EXPECT_TRUE(name.startsWith(first.text.chopped(16)));
        EXPECT_EQ(first.font.size, 10) << "the name is cut, not shrunk";
        EXPECT_LT(texts[column * 3 + 2].font.size, 10);
        EXPECT_GE(texts[column * 3 + 2].font.size, Labels::MinimumPoints);
        EXPECT_TRUE(endless.startsWith(texts[column * 3 + 2].text));
    }
    EXPECT_EQ(texts[1].text, address) << "shrunk, whole";
    EXPECT_LT(texts[1].font.size, 10);
    EXPECT_EQ(Printer::current().fontSize(), 10) << "the label font again after a shrunk line";

    // An end too wide for a label of its own shrinks and is cut with its line.
    labels.printLabel({"Ann"}, endless);
    const PrintPrimitive last = rec->primitives(PrintPrimitive::Text).last();
    EXPECT_TRUE(("Ann" + endless).startsWith(last.text));
    EXPECT_LE(last.from.x() + PrintFonts::textWidth(last.font, last.text), rights[0]);
}
