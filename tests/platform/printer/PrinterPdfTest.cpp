#include "PdfInspection.h"

#include "platform/printer/PdfPrintBackend.h"
#include "platform/printer/PrintFonts.h"
#include "platform/printer/Printer.h"
#include "platform/printer/Printers.h"
#include "platform/printer/RecordingPrinter.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A PDF printer writing to one file, current for as long as it lives.
class PdfPrinter
{
public:
    explicit PdfPrinter(const QString &path)
    {
        Printers::add({Name, "PDF", "FILE:"}, [path] { return std::make_shared<PdfPrintBackend>(path); });
        Printers::select(Name);
    }
    ~PdfPrinter() { Printers::remove(Name); }

    static inline const QString Name = QStringLiteral("Test PDF");
};

class PrinterPdf : public ::testing::Test
{
protected:
    void SetUp() override { ScriptedUi::install(); }

    TestFolders folders;
    QString file = folders.path("report.pdf");
};

TEST_F(PrinterPdf, WritesLetterPagesAsAsked)
{
    {
        PdfPrinter pdf(file);
        Printer &printer = Printer::current();
        for (int page = 1; page <= 3; ++page) {
            if (page > 1)
                printer.newPage();
            printer.print(QStringLiteral("Page %1").arg(page));
        }
        printer.newPage();
        printer.endDoc();
    }
    const PdfInspection pdf(file);
    EXPECT_TRUE(pdf.isPdf());
    EXPECT_EQ(pdf.pageCount(), 3);
    for (const QSizeF &box : pdf.mediaBoxes())
        EXPECT_EQ(box, QSizeF(612, 792));
}

TEST_F(PrinterPdf, LandscapeTurnsTheSheet)
{
    {
        PdfPrinter pdf(file);
        Printer &printer = Printer::current();
        printer.setOrientation(Printer::Landscape);
        EXPECT_DOUBLE_EQ(printer.scaleWidth(), 15120);
        EXPECT_DOUBLE_EQ(printer.scaleHeight(), 11520);
        printer.print("Landscape");
        printer.setOrientation(Printer::Portrait);
        printer.newPage();
        printer.print("Portrait again from the next page");
        printer.endDoc();
    }
    EXPECT_EQ(PdfInspection(file).mediaBoxes(), (QList<QSizeF>{QSizeF(792, 612), QSizeF(612, 792)}));
}

// Qt writes the page's base matrix (points per device pixel, origin at the
// printable corner) and then the path in device pixels.
TEST_F(PrinterPdf, TwipsStartAtThePrintableCorner)
{
    {
        PdfPrinter pdf(file);
        Printer &printer = Printer::current();
        printer.line(1440, 0, 1440, 1440);
        printer.endDoc();
    }
    const QString content = QString::fromLatin1(PdfInspection(file).decodedStreams());
    const auto matrix = QRegularExpression(R"(([-\d.]+) 0 0 ([-\d.]+) ([-\d.]+) ([-\d.]+) cm)").match(content);
    const auto start = QRegularExpression(R"(([-\d.]+) ([-\d.]+) m\s)").match(content);
    ASSERT_TRUE(matrix.hasMatch()) << content.toStdString();
    ASSERT_TRUE(start.hasMatch()) << content.toStdString();
    const double a = matrix.captured(1).toDouble(), d = matrix.captured(2).toDouble();
    const double e = matrix.captured(3).toDouble(), f = matrix.captured(4).toDouble();
    // One inch plus the quarter-inch margin from the left edge, at the top of
    // the printable area (PDF counts upward from the bottom edge).
    EXPECT_NEAR(a * start.captured(1).toDouble() + e, 72 + 18, 0.01);
    EXPECT_NEAR(d * start.captured(2).toDouble() + f, 792 - 18, 0.01);
}

TEST_F(PrinterPdf, MeasuresTextAsThePdfDrawsIt)
{
    const PrintFont courier{"Courier New", 10, false, false};
    double recorded = 0;
    {
        RecordingPrinter rec;
        Printer::current().setFont(courier);
        recorded = Printer::current().textWidth("n");
    }
    PdfPrinter pdf(file);
    Printer &printer = Printer::current();
    printer.setFont(courier);
    EXPECT_DOUBLE_EQ(printer.textWidth("n"), recorded);

    // The PDF device itself, at one pixel per twip, agrees.
    QPdfWriter writer(folders.path("probe.pdf"));
    writer.setResolution(1440);
    EXPECT_NEAR(QFontMetricsF(PrintFonts::toQFont(courier), &writer).horizontalAdvance("n"), recorded, 0.01);
    const QString line = "Swimmer Name          100 Free   1:05.32";
    EXPECT_NEAR(QFontMetricsF(PrintFonts::toQFont(courier), &writer).horizontalAdvance(line),
                printer.textWidth(line), 0.5);
}

TEST_F(PrinterPdf, KillDocLeavesNoFile)
{
    PdfPrinter pdf(file);
    Printer &printer = Printer::current();
    printer.print("never sent");
    printer.killDoc();
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(PrinterPdf, AFileThatCannotBeWrittenIsReportedOnce)
{
    ScriptedUi &ui = ScriptedUi::install();
    const QString blocked = folders.path("missing folder/report.pdf");
    PdfPrinter pdf(blocked);
    Printer &printer = Printer::current();
    printer.print("one");
    printer.print("two");
    printer.endDoc();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith("Could not write the printout")) << ui.messages().first().toStdString();
    EXPECT_TRUE(ui.messages().first().contains("report.pdf"));
}

} // namespace
