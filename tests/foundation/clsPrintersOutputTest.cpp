/*
 * Drives `clsPrinters` against a `RecordingPrinter` and checks the primitives it records: texts
 * with their page, position and font, lines, page breaks and the end of each document. Positions
 * are in twips, 1440 to the inch, with X counted from the printable area's edge and a 720-twip
 * margin by default. Tests move X and Y, print, then compare what was drawn with widths and
 * heights measured through `Printer::current()`.
 */
#include "PrinterSettingsFixture.h"

#include "foundation/Numbers.h"
#include "foundation/clsPrinters.h"
#include "platform/printer/Printer.h"
#include "platform/printer/RecordingPrinter.h"

namespace {

// Letter paper in twips: 8.5 by 11 inches.
constexpr double PaperWidth = 12240;
constexpr double PaperHeight = 15840;

// A page printer on a recording printer, with the default settings: margin
// 720 twips, Arial 10 for all three fonts.
class PagePrinterOutput : public PrinterSettingsFixture
{
protected:
    // The recorder lives as long as the fixture, so all a test prints lands in rec.
    PagePrinterOutput() : rec(options()) { }

    static RecordingPrintBackend::Options options(bool color = true)
    {
        RecordingPrintBackend::Options o;
        o.color = color;
        return o;
    }

    // The test must have printed a text before calling this, as last() needs a non-empty list.
    PrintPrimitive lastText() const { return rec->primitives(PrintPrimitive::Text).last(); }
    double heightOfX() const { return Printer::current().textHeight("X"); }
    // Y at which the room below, in lines of "X", rounds to the given count.
    double yWithLinesLeft(double lines) const { return PaperHeight - Numbers::roundHalfEven(lines * heightOfX()); }

    // rec-> reaches the primitives, texts and pages recorded so far.
    RecordingPrinter rec;
};

} // namespace

// testPage(1) wants room for the line plus more than five spare lines: 6.6 lines left is enough,
// 6.4 is not. When the answer is no, the next lPrint starts a new page, so a NewPage primitive
// shows up exactly from the first case without room.
TEST_F(PagePrinterOutput, TestPageWantsMoreThanFiveSpareLines)
{
    clsPrinters pages;
    struct Case { double linesLeft; bool room; };
    for (const Case c : {Case{7.67, true}, Case{6.6, true}, Case{6.4, false}, Case{5.58, false}, Case{1, false}}) {
        SCOPED_TRACE(c.linesLeft);
        // Resetting to page 1 drops any break the case before left waiting.
        pages.setPageNum(1);
        pages.setY(qint32(yWithLinesLeft(c.linesLeft)));
        EXPECT_EQ(pages.testPage(1), c.room);
        pages.lPrint("x");
        EXPECT_EQ(rec->primitives(PrintPrimitive::NewPage).isEmpty(), c.room);
    }
}

// With five lines left, "last line" still prints on page 1 and X goes back to the margin. Only the
// next lPrint breaks: "Page 2" at the top edge, the header in its own font, a blank in the page
// font, then the line at X 720 under the header.
TEST_F(PagePrinterOutput, ABreakNearTheBottomPrintsPageNumberAndHeaderOnTheNextText)
{
    clsPrinters pages;
    pages.setHeaderFont(font("Times New Roman", 14, true));
    pages.setHeader("Family list");
    pages.setY(qint32(yWithLinesLeft(5)));
    pages.lPrintcr("last line");
    EXPECT_EQ(lastText().page, 1);
    EXPECT_EQ(pages.X(), 720);
    pages.lPrint("first line");

    const QList<PrintPrimitive> texts = rec->primitives(PrintPrimitive::Text);
    // The last line, the page number, the header, a blank and the first line.
    ASSERT_EQ(texts.size(), 5);
    const PrintPrimitive number = texts[1];
    EXPECT_EQ(number.text, "Page 2");
    EXPECT_EQ(number.page, 2);
    EXPECT_EQ(number.from.y(), 0);
    // The page number ends 1000 twips short of the paper's right edge, to within half a twip.
    EXPECT_NEAR(number.from.x() + Printer::current().textWidth("Page 2"), PaperWidth - 1000, 0.5);
    const PrintPrimitive header = texts[2];
    EXPECT_EQ(header.text, "Family list");
    EXPECT_EQ(header.from.x(), 0);
    EXPECT_EQ(header.font, font("Times New Roman", 14, true));
    EXPECT_GT(header.from.y(), 0);
    EXPECT_EQ(texts[3].text, "");
    EXPECT_EQ(texts[3].font, font("Arial", 10));
    EXPECT_EQ(texts[4].text, "first line");
    EXPECT_EQ(texts[4].from.x(), 720);
    EXPECT_EQ(texts[4].font, font("Arial", 10));
    EXPECT_GT(texts[4].from.y(), header.from.y());
}

// newLine records a text on page 1, but the break from newPage still waits for the next text, and
// setPageNum(1) cancels it. Without a header the next break prints "Page 2" and two blank texts
// before the centred line.
TEST_F(PagePrinterOutput, NewLineLeavesTheBreakWaitingAndSetPageNumCancelsIt)
{
    clsPrinters pages;
    pages.newPage();
    pages.newLine();
    EXPECT_TRUE(rec->primitives(PrintPrimitive::NewPage).isEmpty());
    EXPECT_EQ(lastText().page, 1);
    pages.setPageNum(1);
    pages.lPrint("same page");
    EXPECT_EQ(lastText().page, 1);
    pages.newPage();
    pages.Centerit("next");
    EXPECT_EQ(rec->texts().mid(2), QStringList({"Page 2", "", "", "next"}));
}

// Header, page number and a waiting break belong to one document: the next
// printout, with this page printer or another, starts clean, and a break
// asked for before anything is printed leaves no blank first page.
TEST_F(PagePrinterOutput, EachDocumentStartsOnPageOneWithoutTheHeaderOrBreakBeforeIt)
{
    clsPrinters pages;
    pages.setHeader("Accounts in arrears");
    pages.setCenterHead(true);
    pages.lPrint("a");
    pages.newPage();
    pages.lPrint("b");
    pages.newPage();
    Printer::current().setOrientation(Printer::Landscape);
    // endDoc turns the paper back to portrait and drops the header, centred head, page count and
    // waiting break, so the next printout begins on page 1 with blanks where the header stood.
    pages.endDoc();
    EXPECT_EQ(Printer::current().orientation(), Printer::Portrait);

    // The first document's texts, kept apart from the second's by this count.
    const qsizetype before = rec->texts().size();
    pages.lPrint("c");
    pages.newPage();
    pages.lPrint("d");
    EXPECT_EQ(rec->texts().mid(before), QStringList({"c", "Page 2", "", "", "d"}));
    EXPECT_EQ(rec->texts().mid(0, before), QStringList({"a", "Page 2", "Accounts in arrears", "", "b"}));
    pages.endDoc();

    // Two page printers feed one document: the break other asks for before any text adds no blank
    // page, and the break asked through pages puts "second" on page 2; two pages for each of the
    // three documents.
    clsPrinters other;
    other.newPage();
    other.lPrint("first");
    pages.newPage();
    pages.lPrint("second");
    other.endDoc();
    const QList<PrintPrimitive> texts = rec->primitives(PrintPrimitive::Text);
    EXPECT_EQ(texts[texts.size() - 5].text, "first");
    EXPECT_EQ(texts[texts.size() - 5].page, 1);
    EXPECT_EQ(texts.last().text, "second");
    EXPECT_EQ(texts.last().page, 2);
    EXPECT_EQ(rec->pages().size(), 2 + 2 + 2) << "no blank first page";
}

// A centred header wider than the printable area is cut to a prefix that fits from X 0 to
// printableRight. A text nearly that wide prints whole and ends at the edge within a twip; a short
// one is centred on the paper: (12240 - w) / 2 with w rounded to whole twips, and X is left at 0.
TEST_F(PagePrinterOutput, CentredTextsStayWithinThePrintableArea)
{
    clsPrinters pages;
    pages.setCenterHead(true);
    const QString wide(200, QChar('W'));
    pages.setHeader(wide);
    pages.lPrint("first page");
    pages.newPage();
    pages.lPrint("x");
    const QList<PrintPrimitive> texts = rec->primitives(PrintPrimitive::Text);
    // texts[2] is the header of page 2, after "first page" and "Page 2".
    EXPECT_TRUE(wide.startsWith(texts[2].text));
    EXPECT_LT(texts[2].text.size(), wide.size());
    EXPECT_GE(texts[2].from.x(), 0);
    EXPECT_LE(texts[2].from.x() + pages.textWidth(texts[2].text), pages.printableRight());

    // Nearly as wide as the area: whole, ending at its edge rather than past it.
    const QString nearly = pages.cutToWidth(wide, pages.printableRight() - 200);
    pages.Centerit(nearly);
    EXPECT_EQ(lastText().text, nearly);
    EXPECT_NEAR(lastText().from.x() + pages.textWidth(nearly), pages.printableRight(), 1);

    pages.Centerit("Roster");
    const double w = Numbers::toInteger(Printer::current().textWidth("Roster"));
    EXPECT_DOUBLE_EQ(lastText().from.x(), (PaperWidth - w) / 2);
    EXPECT_EQ(pages.X(), 0);
}

// The font and bold set before a break are the font of the first text after it, though the header
// between printed in its own Times; setItalic and setPlain then turn italic on and off.
TEST_F(PagePrinterOutput, TheTextAfterABreakKeepsItsFont)
{
    clsPrinters pages;
    pages.setHeaderFont(font("Times New Roman", 14, true));
    pages.setHeader("Times");
    pages.lPrint("before");
    pages.setFont(font("Courier New", 12));
    pages.setBold();
    pages.newPage();
    pages.lPrint("after");
    EXPECT_EQ(lastText().font, font("Courier New", 12, true));
    EXPECT_EQ(rec->primitives(PrintPrimitive::Text)[2].font, font("Times New Roman", 14, true)) << "the header";
    pages.setItalic();
    pages.lPrint("italic");
    EXPECT_TRUE(lastText().font.italic);
    pages.setPlain();
    pages.lPrint("plain");
    EXPECT_FALSE(lastText().font.italic);
}

// lPrintTo cuts the text to the longest prefix that, with 60 twips to spare, ends at or before the
// limit: one character more would cross it. A text that fits prints whole, and an X already past
// the limit prints an empty text.
TEST_F(PagePrinterOutput, LPrintToCutsTheTextBeforeTheNextColumnOrTheEdge)
{
    clsPrinters pages;
    const QString name = "Wolfeschlegelsteinhausen-Bergerdorff, Maximiliana";
    pages.lPrintTo(name, pages.tabX(20));
    const PrintPrimitive cut = lastText();
    EXPECT_TRUE(name.startsWith(cut.text));
    EXPECT_LT(cut.text.size(), name.size());
    EXPECT_LE(cut.from.x() + pages.textWidth(cut.text) + 60, pages.tabX(20));
    EXPECT_GT(cut.from.x() + pages.textWidth(name.left(cut.text.size() + 1)) + 60, pages.tabX(20)) << "cut no shorter than needed";

    pages.Tabbit(2);
    pages.lPrintTo("short", pages.tabX(20));
    EXPECT_EQ(lastText().text, "short");

    pages.setX(pages.printableRight() - 1000);
    pages.lPrintTo(name, pages.printableRight());
    EXPECT_LE(lastText().from.x() + pages.textWidth(lastText().text), pages.printableRight());
    // A quarter inch, 360 twips, in from each side: 12240 - 720 = 11520.
    EXPECT_EQ(pages.printableRight(), 12240 - 2 * 360);

    pages.setX(pages.tabX(30));
    pages.lPrintTo(name, pages.tabX(20));
    EXPECT_EQ(lastText().text, "") << "no room at all";
}

// leftMarginX is the margin in whole twips (0.5 inch gives 720). rightMargin mirrors it from the
// right edge but never passes printableRight: 1 inch gives 10800, while 0.1 inch gives 12240 - 144
// = 12096, above 11520, so 11520. The rule starts at the margin, and every line of centred,
// wrapped and leftover text stays between margin or tab and rightMargin.
TEST_F(PagePrinterOutput, LinesWithinTheMarginsEndAtThePrintableEdgeWhenTheMarginIsNarrow)
{
    const QString words = "Greater Riverside Community Aquatics Foundation of the Northern Lakes District";
    // X counts from the printable area's edge, a quarter inch in on each side.
    for (const float inches : {1.0f, 0.5f, 0.3f, 0.1f}) {
        SCOPED_TRACE(inches);
        clsPrinters pages;
        pages.setLeftMargin(inches);
        const qint32 margin = Numbers::toLong(inches * 1440);
        EXPECT_EQ(pages.leftMarginX(), margin);
        EXPECT_EQ(pages.rightMargin(), std::min<qint32>(12240 - margin, pages.printableRight()));
        pages.setY(1000);
        pages.HLineInMargins();
        const PrintPrimitive rule = rec->primitives(PrintPrimitive::Line).last();
        EXPECT_EQ(rule.from.x(), margin);
        EXPECT_LE(rule.to.x(), pages.printableRight());

        const qsizetype before = rec->primitives(PrintPrimitive::Text).size();
        pages.setFont(font("Arial", 24));
        pages.centerWrapped(words);
        pages.setX(pages.tabX(10));
        pages.printWrapped(words);
        // What restOfLine gives back for the same words is printed too and held to the same
        // bounds.
        pages.lPrint(pages.restOfLine(words));
        QStringList printed;
        for (const PrintPrimitive &text : rec->primitives(PrintPrimitive::Text).mid(before)) {
            printed << text.text;
            EXPECT_GE(text.from.x(), std::min<double>(margin, pages.tabX(10))) << text.text.toStdString();
            EXPECT_LE(text.from.x() + pages.textWidth(text.text), pages.rightMargin()) << text.text.toStdString();
        }
        EXPECT_GT(printed.size(), 4) << "the long text takes several lines";
    }
}

// lPrint leaves the printer's X just after the text. rightAlign ends the text where the template's
// width ends, 2000 + width("00000") - width("12"), both rounded to whole twips; a text wider than
// its template starts at X, not before it.
TEST_F(PagePrinterOutput, LPrintContinuesTheLineAndRightAlignFillsItsField)
{
    clsPrinters pages;
    Printer &p = Printer::current();
    pages.setX(1000);
    pages.lPrint("Smith");
    EXPECT_DOUBLE_EQ(p.currentX(), 1000 + p.textWidth("Smith"));

    pages.setX(2000);
    pages.rightAlign("00000", "12");
    const int field = Numbers::toInteger(p.textWidth("00000"));
    const int text = Numbers::toInteger(p.textWidth("12"));
    EXPECT_EQ(lastText().from.x(), 2000 + field - text);
    pages.setX(2000);
    pages.rightAlign("0", "123456");
    EXPECT_EQ(lastText().from.x(), 2000);
}

// Tabbit(n) moves to n widths of "n" in the current font plus the 720-twip margin, so the stop
// moves with the font.
TEST_F(PagePrinterOutput, TabStopsAreWidthsOfNFromTheMargin)
{
    clsPrinters pages;
    for (const char *name : {"Arial", "Courier New"}) {
        pages.setFont(font(name, 10));
        pages.Tabbit(40);
        EXPECT_DOUBLE_EQ(Printer::current().currentX(), 40 * Printer::current().textWidth("n") + 720);
    }
}

// HLine spans the printable area at Y, then moves Y down 10 twips and X to the margin. vBar draws
// down by one height of "X" and uvBar up by the same, each leaving Y and moving X 5 twips right.
TEST_F(PagePrinterOutput, RulesAndBars)
{
    clsPrinters pages;
    pages.setY(3000);
    pages.HLine();
    PrintPrimitive rule = rec->primitives(PrintPrimitive::Line).last();
    EXPECT_EQ(rule.from, QPointF(0, 3000));
    EXPECT_EQ(rule.to, QPointF(pages.printableRight(), 3000)) << "the rule stays within the printable area";
    EXPECT_EQ(pages.Y(), 3010);
    EXPECT_EQ(pages.X(), 720);

    const int h = Numbers::toInteger(heightOfX());
    pages.setX(2000);
    pages.vBar();
    EXPECT_EQ(rec->primitives(PrintPrimitive::Line).last().to, QPointF(2000, 3010 + h));
    EXPECT_EQ(pages.Y(), 3010);
    EXPECT_EQ(pages.X(), 2005);
    pages.uvBar();
    EXPECT_EQ(rec->primitives(PrintPrimitive::Line).last().to, QPointF(2005, 3010 - h));
    EXPECT_EQ(pages.X(), 2010);
}

// setXinch counts from the margin (1 inch gives 2160, read back by Xinch as 1.5) while XYInch does
// not (0.5 inch gives 720). drawInchLine runs from the current point to (1, 3) inches,
// drawInchXLine on to x 2 inches, drawMarginLine shifts X by 720, and drawLineHere starts where
// the previous line ended.
TEST_F(PagePrinterOutput, InchPositionsAndLines)
{
    clsPrinters pages;
    pages.setXinch(1);
    EXPECT_EQ(pages.X(), 2160);
    EXPECT_FLOAT_EQ(pages.Xinch(), 1.5f);
    pages.XYInch(0.5f, 2);
    EXPECT_EQ(pages.X(), 720);
    EXPECT_DOUBLE_EQ(pages.YInch(), 2);
    pages.drawInchLine(9, 9, 1, 3);
    pages.drawInchXLine(2);
    pages.drawMarginLine(0, 100, 1000, 100);
    pages.drawLineHere(50, 60);
    const QList<PrintPrimitive> lines = rec->primitives(PrintPrimitive::Line);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].from, QPointF(720, 2880));
    EXPECT_EQ(lines[0].to, QPointF(1440, 4320));
    EXPECT_EQ(lines[1].to, QPointF(2880, 4320));
    EXPECT_EQ(lines[2].from, QPointF(720, 100));
    EXPECT_EQ(lines[2].to, QPointF(1720, 100));
    EXPECT_EQ(lines[3].from, QPointF(1720, 100));
    EXPECT_EQ(lines[3].to, QPointF(50, 60));
}

// Landscape swaps width and height, and the first page recorded after it has a landscape layout.
TEST_F(PagePrinterOutput, OrientationTurnsThePaper)
{
    clsPrinters pages;
    EXPECT_FALSE(pages.isLandscape());
    EXPECT_EQ(pages.width(), 12240);
    pages.setLandscape();
    EXPECT_TRUE(pages.isLandscape());
    EXPECT_EQ(pages.width(), 15840);
    EXPECT_EQ(pages.height(), 12240);
    pages.lPrint("wide");
    EXPECT_EQ(rec->pages().first().layout.orientation(), QPageLayout::Landscape);
    pages.setPortrait();
    EXPECT_EQ(pages.height(), 15840);
}

// The first four lines are 400-twip ticks centred on the middle of each edge: 12240 / 2 - 200 =
// 5920 on top and bottom, 15840 / 2 - 200 = 7720 on the sides. The last starts 1000 twips in from
// the right edge, and the document ends after them.
TEST_F(PagePrinterOutput, CalibrationTicksAtTheEdgesThenTheDocumentEnds)
{
    clsPrinters pages;
    pages.Calibrate();
    const QList<PrintPrimitive> lines = rec->primitives(PrintPrimitive::Line);
    ASSERT_EQ(lines.size(), 44);
    EXPECT_EQ(lines[0].from, QPointF(5920, 0));
    EXPECT_EQ(lines[0].to, QPointF(6320, 0));
    EXPECT_EQ(lines[1].from, QPointF(5920, PaperHeight));
    EXPECT_EQ(lines[2].from, QPointF(0, 7720));
    EXPECT_EQ(lines[3].to, QPointF(PaperWidth, 8120));
    EXPECT_EQ(lines[43].from, QPointF(PaperWidth - 1000, 7720));
    EXPECT_EQ(rec->primitives().last().kind, PrintPrimitive::EndDoc);
}

// Series told apart by colour on screen are told apart by dash pattern on a
// monochrome printer; black is always solid.
TEST(PagePrinterChart, LineStylesStandForColoursWithoutColour)
{
    struct Case { bool colorPrinter; bool colorMode; quint32 entry; int style; QColor color; };
    // Colour entries read as 0xBBGGRR: 0x0000FF is red, 0xFF0000 blue. A monochrome printer or
    // colour mode off draws a non-black colour dotted, whatever style was set; with both on, the
    // Dash set below stands.
    const Case cases[] = {
        {false, true, 0x0000FF, PrintCanvas::Dot, QColor(255, 0, 0)},
        {false, true, 0, PrintCanvas::Solid, QColor(0, 0, 0)},
        {true, false, 0x00FF00, PrintCanvas::Dot, QColor(0, 255, 0)},
        {true, true, 0xFF0000, PrintCanvas::Dash, QColor(0, 0, 255)},
    };
    TestFolders folders;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.colorPrinter * 10 + c.colorMode);
        RecordingPrintBackend::Options options;
        options.color = c.colorPrinter;
        RecordingPrinter rec(options);
        clsPrinters pages;
        pages.setColorList({0, 0, c.entry});
        pages.setColorMode(c.colorMode);
        Printer::current().setDrawStyle(PrintCanvas::Dash);
        // Each call draws one primitive in colour index 2; pLine starts where drawLine ended, at
        // (100, 100).
        pages.drawLine(0, 0, 100, 100, 2);
        pages.pLine(200, 200, 2);
        pages.psett(300, 300, 2);
        pages.pCircle(400, 400, 50, 2);
        const QList<PrintPrimitive> drawn = rec->primitives();
        ASSERT_EQ(drawn.size(), 4);
        for (const PrintPrimitive &d : drawn) {
            EXPECT_EQ(d.drawStyle, c.style);
            EXPECT_EQ(d.color, c.color);
        }
        EXPECT_EQ(drawn[1].from, QPointF(100, 100));
        EXPECT_DOUBLE_EQ(drawn[3].radius, 50);
    }
}

// The font the settings name is kept on the recorded text, still measures wider than 0, and lPrint
// moves X by that width rounded to whole twips.
TEST_F(PagePrinterOutput, AFontTheMachineLacksPrintsInASubstitute)
{
    settings("[Printer]\r\nPageFont=Garamond Club Special, 12,False,False\r\n");
    clsPrinters pages;
    pages.setPageFont();
    pages.lPrint("Smith");
    EXPECT_EQ(lastText().font, font("Garamond Club Special", 12));
    EXPECT_GT(pages.textWidth("Smith"), 0);
    EXPECT_EQ(pages.X(), Numbers::toLong(Printer::current().textWidth("Smith")));
}

// A centred head wider than the line (a meet's name, date and place) wraps
// at its blanks after every break, as the first page's title does: every
// later page shows it whole, within the printable area.
TEST_F(PagePrinterOutput, ACentredHeadTooWideForTheLineWrapsOnEveryPage)
{
    clsPrinters pages;
    pages.setCenterHead(true);
    pages.setHeader("Featherstonehaugh Aquatic Dolphins of the Upper Valley - FADUV");
    const QString meet = "Entries in Spring Championship Invitational of the Valley and the Lakes 04-12-2025 "
                         "Winnipesaukee Harbor Regional Aquatic Center";
    // The sub-header must be too wide for one line for the wrapping to be tested.
    ASSERT_GT(pages.textWidth(meet), pages.printableRight());
    pages.setSubHeader(meet);
    pages.lPrintcr("first page");
    for (int page = 2; page <= 3; ++page) {
        pages.newPage();
        pages.lPrintcr(QString("row on page %1").arg(page));
    }
    // On pages 2 and 3, the texts other than the row, the page number, the header and blanks are
    // the sub-header's pieces: two of them, rejoined with a blank into the whole meet text, each
    // within the printable area and above the row.
    for (int page = 2; page <= 3; ++page) {
        QStringList heads;
        double rowY = 0;
        double lastHeadY = 0;
        for (const PrintPrimitive &text : rec->primitives(PrintPrimitive::Text)) {
            if (text.page != page)
                continue;
            if (text.text.startsWith("row on page")) {
                rowY = text.from.y();
                continue;
            }
            EXPECT_GE(text.from.x(), 0) << text.text.toStdString();
            EXPECT_LE(text.from.x() + pages.textWidth(text.text), pages.printableRight()) << text.text.toStdString();
            if (!text.text.isEmpty() && !text.text.startsWith("Page") && !text.text.startsWith("Featherstonehaugh")) {
                heads << text.text;
                lastHeadY = text.from.y();
            }
        }
        EXPECT_EQ(heads.join(' '), meet) << "page " << page;
        EXPECT_EQ(heads.size(), 2) << "page " << page;
        EXPECT_GT(rowY, lastHeadY) << "page " << page << ": the rows start under the head";
    }
}
