#include "PdfInspection.h"

#include "platform/printer/PdfPrintBackend.h"
#include "platform/printer/PrintFonts.h"
#include "platform/printer/Printer.h"
#include "platform/printer/Printers.h"
#include "platform/printer/RecordingPrinter.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include "platform/printer/PdfNumber.h"
#include "platform/printer/PictureCanvas.h"
#include "platform/printer/PrimitivePainter.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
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

// Everything the printer draws: texts in the page fonts, a character the
// page font lacks, a tab, a combining accent, a script whose letters join,
// the check boxes, two lines in one text, every line style,
// boxes, a filled box, a circle and points, in colour.
void drawSample(PrintCanvas &canvas)
{
    canvas.setFont({"Arial", 10, false, false});
    canvas.setCurrentX(1440);
    canvas.setCurrentY(720);
    canvas.print(QString::fromUtf8("Brought fwd  \u20ac1,234.56 \u2013 Ren\u00e9e O'Brien"));
    canvas.setFont({"Times New Roman", 14, true, true});
    canvas.setCurrentX(1440);
    canvas.print(QString::fromUtf8("Balance due \u2610 line\r\nsecond line"));
    canvas.setFont({"DejaVu Sans", 10, false, false});
    canvas.setCurrentX(1440);
    canvas.print(QString::fromUtf8("Tab\there, Rene\u0301e, \u0645\u0631\u062d\u0628\u0627"));
    canvas.setFont({"Courier New", 9, false, false});
    canvas.setCurrentX(1440);
    canvas.print("Kid 0     100 Free   1:05.32");
    canvas.setFont({"Wingdings", 12, false, false});
    canvas.setCurrentX(1440);
    canvas.print("o x");
    for (int style = PrintCanvas::Solid; style <= PrintCanvas::DashDotDot; ++style) {
        canvas.setDrawStyle(style);
        canvas.line(1440, 3000 + 200 * style, 7000, 3000 + 200 * style);
    }
    canvas.setDrawStyle(PrintCanvas::Solid);
    canvas.setDrawWidth(3);
    canvas.box(1440, 4400, 4000, 5400, QColor(Qt::blue));
    canvas.setDrawStyle(PrintCanvas::InsideSolid);
    canvas.setDrawWidth(8);
    canvas.box(4400, 4400, 7000, 5400);
    canvas.setDrawStyle(PrintCanvas::Solid);
    canvas.setDrawWidth(2);
    canvas.filledBox(1440, 5800, 3000, 6200, QColor(200, 30, 30));
    canvas.circle(5000, 6500, 600, QColor(Qt::darkGreen));
    canvas.setDrawWidth(6);
    canvas.pSet(7000, 6500);
    canvas.setDrawStyle(PrintCanvas::Invisible);
    canvas.line(1440, 7500, 7000, 7500);
}

// A page as poppler renders it, in grey.
QImage renderedPage(const QString &pdf, int dpi)
{
    const QString prefix = pdf + ".page";
    QProcess::execute("pdftoppm", {"-r", QString::number(dpi), "-gray", "-singlefile", pdf, prefix});
    return QImage(prefix + ".pgm").convertToFormat(QImage::Format_Grayscale8);
}

// The share of dark pixels of one page with no darkish pixel one pixel
// around them in the other: ink that moved or is missing.
double strayInk(const QImage &from, const QImage &in)
{
    int dark = 0, stray = 0;
    for (int y = 1; y + 1 < from.height() && y + 1 < in.height(); ++y) {
        for (int x = 1; x + 1 < from.width() && x + 1 < in.width(); ++x) {
            if (qGray(from.pixel(x, y)) >= 96)
                continue;
            ++dark;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = qGray(in.pixel(x + dx, y + dy)) < 192;
            stray += near ? 0 : 1;
        }
    }
    return dark == 0 ? 1.0 : double(stray) / dark;
}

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

// The page begins with its base matrix (points per twip, origin at the
// printable corner) and then the path in twips.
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
    EXPECT_TRUE(QFileInfo(file).dir().entryList({"report.pdf*"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(PrinterPdf, AFileThatCannotBeWrittenIsReportedOnce)
{
    ScriptedUi &ui = ScriptedUi::install();
    writeFile(folders.path("a file"), "where a folder should be");
    const QString blocked = folders.path("a file/report.pdf");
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

namespace {

// The PDF printer writes its PDF itself; it must look like the PDF Qt's own
// writer makes of the same primitives, to the pixel at 150 dpi.
TEST_F(PrinterPdf, LooksLikeQtsOwnPdfOfTheSamePage)
{
    {
        PdfPrinter pdf(file);
        drawSample(Printer::current());
        Printer::current().endDoc();
    }
    const QString qtFile = folders.path("qt.pdf");
    {
        QPdfWriter writer(qtFile);
        writer.setResolution(static_cast<int>(PrimitivePainter::TwipsPerInch));
        writer.setPageLayout(PrintBackend::letterLayout());
        QPainter painter(&writer);
        PictureCanvas canvas(&painter);
        drawSample(canvas);
    }
    const QImage page = renderedPage(file, 150);
    const QImage qtPage = renderedPage(qtFile, 150);
    ASSERT_FALSE(page.isNull()) << "pdftoppm could not read the PDF";
    ASSERT_EQ(page.size(), qtPage.size());
    EXPECT_LT(strayInk(page, qtPage), 0.01);
    EXPECT_LT(strayInk(qtPage, page), 0.01);
    // Each font file is embedded once, whichever way it was reached.
    QStringList fonts = PdfInspection(file).fontNames();
    fonts.sort();
    EXPECT_EQ(fonts, (QStringList{"DejaVuSans", "DejaVuSans-BoldOblique", "LiberationMono", "LiberationSans",
                                  "LiberationSerif-BoldItalic"}));
}

// Text comes back out of the PDF as printed, where it was printed; a text of
// two lines prints the second under the first.
TEST_F(PrinterPdf, TextReadsBackWhereItWasPrinted)
{
    double lineHeight = 0;
    {
        PdfPrinter pdf(file);
        Printer &printer = Printer::current();
        printer.setCurrentX(1440);
        printer.setCurrentY(1440);
        printer.print(QString::fromUtf8("Brought fwd \u20ac1,234.56 Ren\u00e9e"));
        lineHeight = printer.textHeight("first");
        printer.setCurrentX(1440);
        printer.print("first\r\nsecond");
        printer.setFont({"Wingdings", 12, false, false});
        printer.print("o");
        printer.endDoc();
    }
    QProcess text;
    text.start("pdftotext", {"-bbox", file, "-"});
    ASSERT_TRUE(text.waitForFinished());
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    static const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    QStringList words;
    QHash<QString, QPointF> corners;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        words << match.captured(3);
        corners.insert(match.captured(3), {match.captured(1).toDouble(), match.captured(2).toDouble()});
    }
    EXPECT_EQ(words, (QStringList{"Brought", "fwd", QString::fromUtf8("\u20ac1,234.56"), QString::fromUtf8("Ren\u00e9e"),
                                  "first", "second", QString::fromUtf8("\u2610")}));
    // One inch in from the quarter-inch margin.
    EXPECT_NEAR(corners["Brought"].x(), 72 + 18, 0.5);
    EXPECT_NEAR(corners["second"].x(), corners["first"].x(), 0.01);
    EXPECT_NEAR(corners["second"].y() - corners["first"].y(), lineHeight / PrimitivePainter::TwipsPerPoint, 0.01);
}

// Letters beyond Latin, an emoji and the Latin beside them on one line: each
// glyph maps back to its text ("Łódź  ᛡ,   N il" came back before).
TEST_F(PrinterPdf, EveryGlyphOfAMixedLineCopiesBackAsItsText)
{
    const QString line = QString::fromUtf8("\u0141\u00f3d\u017a\u5c71\u7530\U0001F600, O'Neil");
    {
        PdfPrinter pdf(file);
        Printer &printer = Printer::current();
        printer.setCurrentX(1440);
        printer.setCurrentY(1440);
        printer.print(line);
        printer.setCurrentX(1440);
        printer.print("O'Neil plain");
        printer.endDoc();
    }
    QProcess text;
    text.start("pdftotext", {file, "-"});
    ASSERT_TRUE(text.waitForFinished());
    const QStringList lines = QString::fromUtf8(text.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0].trimmed(), line);
    EXPECT_EQ(lines[1].trimmed(), "O'Neil plain");
}

TEST(PdfNumber, WritesShortFixedPointNumbers)
{
    const struct
    {
        double value;
        int decimals;
        const char *text;
    } cases[] = {
        {0, 2, "0"},       {12, 2, "12"},        {12.5, 2, "12.5"},        {-3.25, 2, "-3.25"},
        {1 / 3.0, 2, "0.33"}, {0.05, 2, "0.05"},  {-0.004, 2, "0"},         {0.999, 2, "1"},
        {2 / 3.0, 3, "0.667"}, {1234.5678, 0, "1235"}, {qQNaN(), 2, "0"}, {1e12, 2, "1000000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PdfNumber::text(c.value, c.decimals), QByteArray(c.text)) << c.value;
}

} // namespace
