#include "platform/printer/PictureCanvas.h"
#include "platform/printer/Printer.h"
#include "platform/printer/PrintFonts.h"
#include "platform/printer/RecordingPrinter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr double Inch = 1440;

PrintFont courier10()
{
    return {QStringLiteral("Courier New"), 10, false, false};
}

TEST(PrinterRecording, PrintKeepsTheLineOrEndsIt)
{
    RecordingPrinter rec;
    Printer &printer = Printer::current();
    printer.setFont(courier10());
    printer.setCurrentX(720);
    printer.setCurrentY(1000);

    const double swimWidth = printer.textWidth("Swim");
    const double lineHeight = printer.textHeight("Team");
    printer.print("Swim", Printer::KeepLine);
    EXPECT_DOUBLE_EQ(printer.currentX(), 720 + swimWidth);
    EXPECT_DOUBLE_EQ(printer.currentY(), 1000);
    printer.print("Team");
    EXPECT_DOUBLE_EQ(printer.currentX(), 0);
    EXPECT_DOUBLE_EQ(printer.currentY(), 1000 + lineHeight);
    printer.print(QString());
    EXPECT_DOUBLE_EQ(printer.currentY(), 1000 + 2 * lineHeight);

    const QList<PrintPrimitive> texts = rec->primitives(PrintPrimitive::Text);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].text, "Swim");
    EXPECT_EQ(texts[0].from, QPointF(720, 1000));
    EXPECT_EQ(texts[0].font, courier10());
    EXPECT_EQ(texts[1].text, "Team");
    EXPECT_EQ(texts[1].from, QPointF(720 + swimWidth, 1000));
    EXPECT_EQ(texts[2].from, QPointF(0, 1000 + lineHeight));
    EXPECT_EQ(texts[0].color, QColor(Qt::black));
}

TEST(PrinterRecording, LinesKeepStyleColourAndWidthAndMoveThePosition)
{
    RecordingPrinter rec;
    Printer &printer = Printer::current();
    for (int style = PrintCanvas::Solid; style <= PrintCanvas::InsideSolid; ++style) {
        printer.setDrawStyle(style);
        printer.line(0, 100 * style, 1000, 100 * style);
    }
    printer.setDrawStyle(9); // no such style: solid
    printer.setDrawWidth(0); // below the thinnest: the thinnest
    printer.setForeColor(Qt::blue);
    printer.line(10, 20, 30, 40);
    printer.lineTo(50, 60, Qt::red);

    const QList<PrintPrimitive> lines = rec->primitives(PrintPrimitive::Line);
    ASSERT_EQ(lines.size(), 9);
    for (int style = 0; style <= 6; ++style) {
        EXPECT_EQ(lines[style].drawStyle, style);
        EXPECT_EQ(lines[style].color, QColor(Qt::black));
        EXPECT_EQ(lines[style].to, QPointF(1000, 100 * style));
    }
    EXPECT_EQ(lines[7].drawStyle, PrintCanvas::Solid);
    EXPECT_EQ(lines[7].drawWidth, 1);
    EXPECT_EQ(lines[7].color, QColor(Qt::blue));
    EXPECT_EQ(lines[8].from, QPointF(30, 40));
    EXPECT_EQ(lines[8].to, QPointF(50, 60));
    EXPECT_EQ(lines[8].color, QColor(Qt::red));
    EXPECT_DOUBLE_EQ(printer.currentX(), 50);
    EXPECT_DOUBLE_EQ(printer.currentY(), 60);
}

TEST(PrinterRecording, BoxesCirclesAndPointsOnlyWhereAsked)
{
    RecordingPrinter rec;
    Printer &printer = Printer::current();
    printer.setDrawWidth(3);
    printer.box(100, 200, 300, 400);
    printer.filledBox(500, 600, 700, 800, Qt::gray);
    printer.circle(1000, 1100, 20, Qt::green);
    EXPECT_DOUBLE_EQ(printer.currentX(), 1000);
    EXPECT_DOUBLE_EQ(printer.currentY(), 1100);
    printer.pSet(1200, 1300);
    EXPECT_DOUBLE_EQ(printer.currentX(), 1200);

    const QList<PrintPrimitive> all = rec->primitives();
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[0].kind, PrintPrimitive::Box);
    EXPECT_EQ(all[0].to, QPointF(300, 400));
    EXPECT_EQ(all[0].drawWidth, 3);
    EXPECT_EQ(all[1].kind, PrintPrimitive::FilledBox);
    EXPECT_EQ(all[1].color, QColor(Qt::gray));
    EXPECT_EQ(all[2].kind, PrintPrimitive::Circle);
    EXPECT_EQ(all[2].from, QPointF(1000, 1100));
    EXPECT_DOUBLE_EQ(all[2].radius, 20);
    EXPECT_EQ(all[2].color, QColor(Qt::green));
    EXPECT_EQ(all[3].kind, PrintPrimitive::Point);
    EXPECT_EQ(all[3].from, QPointF(1200, 1300));
}

TEST(PrinterRecording, NewPageCountsPagesAndAddsNoBlankPageAtTheEnd)
{
    RecordingPrinter rec;
    Printer &printer = Printer::current();
    printer.print("one");
    printer.setCurrentX(500);
    printer.newPage();
    EXPECT_EQ(printer.page(), 2);
    EXPECT_DOUBLE_EQ(printer.currentX(), 0);
    EXPECT_DOUBLE_EQ(printer.currentY(), 0);
    printer.print("two");
    printer.newPage();
    printer.endDoc();

    EXPECT_EQ(rec->pages().size(), 2);
    EXPECT_EQ(printer.page(), 1);
    const QList<PrintPrimitive> all = rec->primitives();
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(all[0].page, 1);
    EXPECT_EQ(all[1].kind, PrintPrimitive::NewPage);
    EXPECT_EQ(all[2].text, "two");
    EXPECT_EQ(all[2].page, 2);
    EXPECT_EQ(all[4].kind, PrintPrimitive::EndDoc);
}

TEST(PrinterRecording, PageCallsWithoutOutput)
{
    RecordingPrinter rec;
    Printer &printer = Printer::current();
    printer.endDoc();
    EXPECT_TRUE(rec->pages().isEmpty()) << "nothing printed, nothing sent";

    printer.newPage();
    printer.print("after a break");
    printer.endDoc();
    EXPECT_EQ(rec->pages().size(), 2) << "a break before any output leaves a blank first page";

    printer.print("dropped");
    printer.killDoc();
    EXPECT_EQ(rec->primitives().last().kind, PrintPrimitive::KillDoc);
    EXPECT_EQ(printer.page(), 1);
}

TEST(PrinterRecording, ColourModeFollowsThePrinter)
{
    {
        RecordingPrinter rec;
        Printer &printer = Printer::current();
        EXPECT_EQ(printer.colorMode(), Printer::Color);
        printer.setColorMode(Printer::Monochrome);
        printer.print("grey");
        EXPECT_FALSE(rec->pages().first().color);
    }
    RecordingPrintBackend::Options mono;
    mono.color = false;
    RecordingPrinter rec(mono);
    Printer &printer = Printer::current();
    EXPECT_EQ(printer.colorMode(), Printer::Monochrome);
    printer.setColorMode(Printer::Color);
    EXPECT_EQ(printer.colorMode(), Printer::Monochrome);
}

// The recorded page, painted by the same code as every printer.
QRgb paintedColour(bool colourPrinter)
{
    RecordingPrintBackend::Options options;
    options.color = colourPrinter;
    RecordingPrinter rec(options);
    Printer::current().filledBox(0, 0, Inch, Inch, Qt::red);
    Printer::current().endDoc();
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, rec->picture(0));
    return image.pixel(10, 10);
}

TEST(PrinterRecording, MonochromePrintsColoursAsGreys)
{
    EXPECT_EQ(paintedColour(true), QColor(Qt::red).rgb());
    const QRgb grey = paintedColour(false);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qGreen(grey), qBlue(grey));
    EXPECT_LT(qRed(grey), 255);
}

TEST(PrinterRecording, LetterSheetAndOrientation)
{
    RecordingPrinter rec;
    Printer &printer = Printer::current();
    EXPECT_DOUBLE_EQ(printer.width(), 12240);
    EXPECT_DOUBLE_EQ(printer.height(), 15840);
    EXPECT_DOUBLE_EQ(printer.scaleWidth(), 11520);
    EXPECT_DOUBLE_EQ(printer.scaleHeight(), 15120);

    printer.setOrientation(Printer::Landscape);
    EXPECT_DOUBLE_EQ(printer.width(), 15840);
    EXPECT_DOUBLE_EQ(printer.height(), 12240);
    EXPECT_DOUBLE_EQ(printer.scaleWidth(), 15120);
    EXPECT_DOUBLE_EQ(printer.scaleHeight(), 11520);
    printer.print("wide");
    printer.setOrientation(Printer::Portrait);
    printer.newPage();
    printer.print("upright");
    printer.endDoc();

    ASSERT_EQ(rec->pages().size(), 2);
    EXPECT_EQ(rec->pages()[0].layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(rec->pages()[1].layout.orientation(), QPageLayout::Portrait);
}

TEST(PrinterRecording, TractorFeedOnlyWhereThePrinterHasOne)
{
    {
        RecordingPrinter rec;
        Printer &printer = Printer::current();
        EXPECT_FALSE(printer.hasTractorFeed());
        EXPECT_FALSE(printer.setPaperBin(Printer::PaperBinTractor));
        EXPECT_EQ(printer.paperBin(), Printer::PaperBinAuto);
        EXPECT_FALSE(printer.setPaperBin(3));
    }
    RecordingPrintBackend::Options labels;
    labels.tractorFeed = true;
    RecordingPrinter rec(labels);
    Printer &printer = Printer::current();
    EXPECT_TRUE(printer.setPaperBin(Printer::PaperBinTractor));
    printer.print("label");
    printer.endDoc();
    EXPECT_TRUE(rec->pages().first().tractorFeed);
}

TEST(PrinterRecording, ChoosingAnotherPrinterSendsTheOpenDocumentAndStartsAfresh)
{
    RecordingPrinter first;
    Printer &printer = Printer::current();
    printer.setFont(courier10());
    printer.setCurrentY(3000);
    printer.print("half a report");

    RecordingPrintBackend::Options other;
    other.name = "Other";
    RecordingPrinter second(other);
    EXPECT_EQ(first->primitives().last().kind, PrintPrimitive::EndDoc);
    EXPECT_EQ(printer.deviceName(), "Other");
    EXPECT_EQ(printer.font(), PrintFont());
    EXPECT_DOUBLE_EQ(printer.currentY(), 0);
}

TEST(PrinterRecording, ColoursStoredTheWindowsWay)
{
    EXPECT_EQ(PrintCanvas::colorFromLong(0xFF0000), QColor(Qt::blue));
    EXPECT_EQ(PrintCanvas::colorFromLong(0xFF), QColor(Qt::red));
    EXPECT_EQ(PrintCanvas::colorFromLong(0xFF00), QColor(Qt::green));
    EXPECT_EQ(PrintCanvas::colorFromLong(0xC0C0C0), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(PrintCanvas::colorFromLong(0), QColor(Qt::black));
}

// The painter maps twips by the device's resolution: one inch is 96 pixels
// on a 96 dpi image.
TEST(PrinterRecording, PicturesDrawInTwips)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PictureCanvas canvas(&painter);
        canvas.setDrawWidth(10);
        canvas.line(Inch, 0, Inch, Inch);
    }
    const int inchPixels = image.logicalDpiX();
    EXPECT_LT(qGray(image.pixel(inchPixels, inchPixels / 2)), 128);
    EXPECT_EQ(image.pixel(inchPixels - 6, inchPixels / 2), QColor(Qt::white).rgb());
    EXPECT_EQ(image.pixel(inchPixels, inchPixels + 6), QColor(Qt::white).rgb());
}

} // namespace
