#include "foundation/clsPrinters.h"

#include "foundation/FieldRange.h"
#include "foundation/FontValue.h"
#include "foundation/Numbers.h"
#include "foundation/RefusedFiles.h"
#include "foundation/SavedPrinter.h"
#include "platform/printer/Printer.h"
#include "platform/printer/PrintoutsBackend.h"

#include <QDir>

#include <algorithm>

namespace {

constexpr float TwipsPerInch = 1440;
// The right end of a rightPrint line, in twips from the paper's right edge.
constexpr double RightPrintGap = 1000;

Printer &printer()
{
    return Printer::current();
}

qint16 rounded16(double value)
{
    return Numbers::toInteger(value);
}

double inchesToTwips(float inches)
{
    return Numbers::roundHalfEven(double(inches) * TwipsPerInch);
}

double heightOfX()
{
    return printer().textHeight(QStringLiteral("X"));
}

} // namespace

clsPrinters::clsPrinters()
{
    // The "PDF" printer writes into the Printouts folder of the data folder
    // of the database open when each document begins.
    PrintoutsBackend::setDataFolderSource(&Setupdata::recordedDataFolder);
    const PrinterInfo current = SavedPrinter::current();
    m_deviceName = m_setup.printerName(current.deviceName);
    m_driverName = m_setup.printerDriver(current.driverName);
    m_port = m_setup.printerPort(current.port);
    m_leftMargin = m_setup.leftMargin() * TwipsPerInch;
    setDevice(m_deviceName, m_driverName, m_port);
    // After the printer is chosen, so the defaults are its font.
    const QString printerFont = printer().fontName();
    m_headerFont = parseFont(QStringLiteral("HeaderFont"), m_setup.HeaderFont(printerFont));
    m_subHeadFont = parseFont(QStringLiteral("SubHeadFont"), m_setup.SubHeadFont(printerFont));
    m_pageFont = parseFont(QStringLiteral("PageFont"), m_setup.PageFont(printerFont));
    m_document = printer().documentNumber();
}

clsPrinters::PageState &clsPrinters::page()
{
    const quint64 document = printer().documentNumber();
    if (document != m_document) {
        m_page = PageState();
        m_document = document;
    }
    return m_page;
}

void clsPrinters::setColorList(const QList<quint32> &colors)
{
    std::copy_n(colors.begin(), std::min<qsizetype>(colors.size(), ColorCount), m_colors.begin());
}

void clsPrinters::setColorMode(bool color) { m_colorMode = color; }
void clsPrinters::setHeader(const QString &header) { page().header = header; }
void clsPrinters::setSubHeader(const QString &subHeader) { page().subHeader = subHeader; }
void clsPrinters::setCenterHead(bool center) { page().centerHead = center; }

qint16 clsPrinters::height() const { return rounded16(printer().height()); }
qint16 clsPrinters::width() const { return rounded16(printer().width()); }

void clsPrinters::printHeader()
{
    // A centred head wider than the line wraps at its blanks, as a first
    // page's title does, so no later page loses its end.
    const auto centred = [this](const QString &head) {
        if (textWidth(head) <= printableRight())
            Centerit(head);
        else
            centerWrapped(head);
    };
    setHeaderFont();
    const QString header = page().header;
    const QString subHeader = page().subHeader;
    if (page().centerHead)
        centred(header);
    else
        printer().print(cutToWidth(header, printableRight() - X()));
    if (!subHeader.isEmpty()) {
        setSubHeadFont();
        if (page().centerHead)
            centred(subHeader);
        else
            printer().print(cutToWidth(subHeader, printableRight() - X()));
    }
    setPageFont();
    printer().print(QString());
}

bool clsPrinters::testPage(qint16 n)
{
    const qint16 room = rounded16(printer().height() - printer().currentY());
    const qint16 lines = rounded16(room / heightOfX());
    if (lines > n + 5)
        return true;
    page().breakPending = true;
    return false;
}

void clsPrinters::setPagePrinter(const PrinterInfo &printerInfo)
{
    SavedPrinter::makeCurrent(printerInfo);
    m_pagePrinter = printerInfo;
    m_setup.setPrinterName(printerInfo.deviceName);
    m_setup.setPrinterDriver(printerInfo.driverName);
    m_setup.setPrinterPort(printerInfo.port);
}

void clsPrinters::setHeaderFont(const PrintFont &font)
{
    m_headerFont = font;
    saveFont(font, QStringLiteral("HeaderFont"));
}

void clsPrinters::setSubHeadFont(const PrintFont &font)
{
    m_subHeadFont = font;
    saveFont(font, QStringLiteral("SubheadFont"));
}

void clsPrinters::setPageFont(const PrintFont &font)
{
    m_pageFont = font;
    saveFont(font, QStringLiteral("PageFont"));
}

void clsPrinters::setHeaderFont() { setFont(m_headerFont); }
void clsPrinters::setSubHeadFont() { setFont(m_subHeadFont); }
void clsPrinters::setPageFont() { setFont(m_pageFont); }

qint32 clsPrinters::X() const { return Numbers::toLong(printer().currentX()); }
void clsPrinters::setX(qint32 x) { printer().setCurrentX(x); }
qint32 clsPrinters::Y() const { return Numbers::toLong(printer().currentY()); }
void clsPrinters::setY(qint32 y) { printer().setCurrentY(y); }
double clsPrinters::YInch() const { return printer().currentY() / TwipsPerInch; }
float clsPrinters::Xinch() const { return float(printer().currentX() / TwipsPerInch); }
void clsPrinters::setXinch(float inches) { printer().setCurrentX(inches * TwipsPerInch + m_leftMargin); }

void clsPrinters::setFont(const PrintFont &font)
{
    Printer &p = printer();
    p.setFontName(font.name);
    p.setFontSize(font.size);
    p.setFontBold(font.bold);
    p.setFontItalic(font.italic);
}

void clsPrinters::Centerit(const QString &text)
{
    performPendingBreak();
    Printer &p = printer();
    const qint16 paper = rounded16(p.width());
    // A text wider than the printable area is cut to it; one nearly as wide
    // moves left so that it ends within it.
    const QString shown = cutToWidth(text, printableRight());
    const qint16 wide = rounded16(p.textWidth(shown));
    p.setCurrentX(std::min((paper - wide) / 2.0, double(printableRight() - wide)));
    p.print(shown);
}

void clsPrinters::centerWrapped(const QString &text)
{
    // Centerit centres on the sheet: a line may reach as far to either side
    // of the middle as the nearer edge allows.
    const qint32 middle = width() / 2;
    const qint32 room = 2 * std::min(rightMargin() - middle, middle - leftMarginX());
    for (const QString &line : wrapped(text, room))
        Centerit(line);
}

void clsPrinters::printWrapped(const QString &text)
{
    const qint32 start = X();
    for (const QString &line : wrapped(text, rightMargin() - start)) {
        performPendingBreak();
        setX(start);
        lPrintcr(line);
    }
}

QStringList clsPrinters::wrapped(const QString &text, qint32 width) const
{
    if (textWidth(text) <= width)
        return {text};
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (textWidth(longer) <= width) {
            line = longer;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line = cutToWidth(word, width);
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

void clsPrinters::Tabbit(qint16 n)
{
    printer().setCurrentX(n * printer().textWidth(QStringLiteral("n")) + m_leftMargin);
}

// Rounded, as X() gives it.
qint32 clsPrinters::tabX(qint16 n) const
{
    return Numbers::toLong(n * printer().textWidth(QStringLiteral("n")) + m_leftMargin);
}

QString clsPrinters::get_token(QString &text) { return FontValue::takeToken(text); }

void clsPrinters::setDevice(const QString &deviceName, const QString &driverName, const QString &port)
{
    m_deviceName = deviceName;
    m_driverName = driverName;
    m_port = port;
    m_pagePrinter = SavedPrinter::current();
    // A saved printer no longer installed leaves the current printer.
    if (const std::optional<PrinterInfo> saved = SavedPrinter::find(deviceName, driverName)) {
        SavedPrinter::makeCurrent(*saved);
        m_pagePrinter = *saved;
    }
}

void clsPrinters::saveProfile()
{
    const PrinterInfo current = SavedPrinter::current();
    m_setup.setPrinterName(current.deviceName);
    m_setup.setPrinterDriver(current.driverName);
    m_setup.setPrinterPort(current.port);
    saveFont(m_headerFont, QStringLiteral("HeaderFont"));
    saveFont(m_subHeadFont, QStringLiteral("SubheadFont"));
    saveFont(m_pageFont, QStringLiteral("PageFont"));
}

void clsPrinters::lPrint(const QString &text)
{
    performPendingBreak();
    printer().print(text, Printer::KeepLine);
}

// A margin that leaves no room on the page is neither used nor stored; the
// settings store says why.
void clsPrinters::setLeftMargin(float inches)
{
    if (FieldRange::LeftMargin.holds(inches))
        m_leftMargin = inches * TwipsPerInch;
    m_setup.setLeftMargin(inches);
}

void clsPrinters::lPrintcr(const QString &text)
{
    performPendingBreak();
    testPage(1);
    printer().print(text);
    leftSide();
}

void clsPrinters::lPrintTo(const QString &text, qint32 right)
{
    // Measured after a waiting break, in the font the text prints in.
    performPendingBreak();
    const qint32 room = right - X() - ColumnGap;
    lPrint(cutToWidth(text, room));
}

void clsPrinters::centerIn(const QString &text, qint32 left, qint32 right)
{
    performPendingBreak();
    const QString shown = cutToWidth(text.trimmed(), right - left - 2 * CellGap);
    setX(left + (right - left - textWidth(shown)) / 2);
    lPrint(shown);
}

QString clsPrinters::restOfLine(const QString &text) const { return cutToWidth(text, rightMargin() - X()); }

qint32 clsPrinters::printableRight() const { return Numbers::toLong(printer().scaleWidth()); }

void clsPrinters::rightAlign(const QString &templateText, const QString &text)
{
    Printer &p = printer();
    const qint16 x = rounded16(p.currentX());
    const qint16 field = rounded16(p.textWidth(templateText));
    const qint16 wide = rounded16(p.textWidth(text));
    if (field > wide)
        p.setCurrentX(x + field - wide);
    lPrint(text);
}

void clsPrinters::rightPrint(const QString &text)
{
    Printer &p = printer();
    p.setCurrentX(rounded16(p.width() - p.textWidth(text) - RightPrintGap));
    p.print(text);
}

void clsPrinters::newPage() { page().breakPending = true; }

void clsPrinters::psett(qint16 x, qint16 y, qint16 c)
{
    setLineStyle(c);
    printer().pSet(x, y, color(c));
}

void clsPrinters::pCircle(qint16 x, qint16 y, qint16 radius, qint16 c)
{
    setLineStyle(c);
    printer().circle(x, y, radius, color(c));
}

void clsPrinters::pLine(qint16 x, qint16 y, qint16 c)
{
    setLineStyle(c);
    printer().lineTo(x, y, color(c));
}

void clsPrinters::drawLine(qint16 x1, qint16 y1, qint16 x2, qint16 y2, qint16 c)
{
    setLineStyle(c);
    printer().line(x1, y1, x2, y2, color(c));
}

void clsPrinters::drawMarginLine(qint16 x1, qint16 y1, qint16 x2, qint16 y2)
{
    printer().line(rounded16(x1 + m_leftMargin), y1, rounded16(x2 + m_leftMargin), y2);
}

void clsPrinters::setPageNum(qint16 n)
{
    PageState &state = page();
    state.pageNumber = n;
    state.breakPending = false;
}

void clsPrinters::setDocumentTitle(const QString &title)
{
    if (printer().documentTitle().isEmpty())
        printer().setDocumentTitle(title);
}

void clsPrinters::endDoc() { printer().endDoc(); }
void clsPrinters::setLandscape() { printer().setOrientation(Printer::Landscape); }
void clsPrinters::setPortrait() { printer().setOrientation(Printer::Portrait); }
void clsPrinters::setBold() { printer().setFontBold(true); }
void clsPrinters::setItalic() { printer().setFontItalic(true); }

void clsPrinters::setPlain()
{
    printer().setFontBold(false);
    printer().setFontItalic(false);
}

void clsPrinters::HLine()
{
    Printer &p = printer();
    const qint16 y = rounded16(p.currentY());
    // Within the printable area: the sheet's width from X 0 ran a quarter
    // inch past its edge.
    p.line(0, y, printableRight(), y);
    p.setCurrentY(y + 10);
    leftSide();
}

qint32 clsPrinters::leftMarginX() const { return Numbers::toLong(m_leftMargin); }

qint32 clsPrinters::rightMargin() const
{
    // X counts from the printable area's left edge, so with a margin
    // narrower than the paper's two unprintable strips together (half an
    // inch on "PDF") the paper's width less the margin lies past that edge.
    return std::min(qint32(printer().width() - m_leftMargin), printableRight());
}

void clsPrinters::HLineInMargins()
{
    Printer &p = printer();
    const qint16 y = rounded16(p.currentY());
    p.line(rounded16(m_leftMargin), y, rightMargin(), y);
    p.setCurrentY(y + 10);
    leftSide();
}

void clsPrinters::Calibrate()
{
    setDocumentTitle(QStringLiteral("Calibration"));
    Printer &p = printer();
    const double w = p.width();
    const double h = p.height();
    const double c = Numbers::roundHalfEven(w / 2 - 200);
    const double d = Numbers::roundHalfEven(h / 2 - 200);
    for (int o = 0; o <= 1000; o += 100) {
        p.line(c, o, c + 400, o);
        p.line(c, h - o, c + 400, h - o);
        p.line(o, d, o, d + 400);
        p.line(w - o, d, w - o, d + 400);
    }
    endDoc();
}

qint16 clsPrinters::textWidth(const QString &text) const { return rounded16(printer().textWidth(text)); }
QString clsPrinters::cutToWidth(const QString &text, qint32 width) const
{
    QString cut = text;
    while (!cut.isEmpty() && textWidth(cut) > width)
        cut.chop(1);
    return cut;
}

qint16 clsPrinters::textHeight(const QString &text) const { return rounded16(printer().textHeight(text)); }

void clsPrinters::vBar() { bar(1); }
void clsPrinters::uvBar() { bar(-1); }

void clsPrinters::newLine()
{
    testPage(1);
    printer().print(QString());
    leftSide();
}

void clsPrinters::drawInchLine(float, float, float x, float y)
{
    printer().lineTo(inchesToTwips(x), inchesToTwips(y));
}

void clsPrinters::XYInch(float x, float y)
{
    printer().setCurrentX(inchesToTwips(x));
    printer().setCurrentY(inchesToTwips(y));
}

void clsPrinters::drawInchXLine(float x) { printer().lineTo(inchesToTwips(x), printer().currentY()); }
void clsPrinters::drawLineHere(qint32 x, qint32 y) { printer().lineTo(x, y); }
bool clsPrinters::isLandscape() const { return printer().orientation() == Printer::Landscape; }
void clsPrinters::leftSide() { printer().setCurrentX(m_leftMargin); }

PrintFont clsPrinters::parseFont(const QString &key, const QString &value) const
{
    bool sizeRefused = false;
    const PrintFont font = FontValue::parse(value, printer().fontName(), &sizeRefused);
    if (sizeRefused)
        RefusedFiles::notANumber(QDir::toNativeSeparators(m_setup.valinPath()), QStringLiteral("Printer"), key, value,
                                 FontValue::write(font));
    return font;
}

void clsPrinters::saveFont(const PrintFont &font, const QString &key)
{
    m_setup.putProfile({}, QStringLiteral("Printer"), key, FontValue::write(font));
}

void clsPrinters::performPendingBreak()
{
    PageState &state = page();
    if (!state.breakPending)
        return;
    // Before anything of the document is printed a break would leave a blank
    // first page.
    if (!printer().documentBegun())
        state.breakPending = false;
    else
        breakPage();
}

// The page number at the right, then the header, on a new page; the text
// that took the break prints in the font it was given (a bold name stays bold).
void clsPrinters::breakPage()
{
    const PrintFont font = printer().font();
    printer().newPage();
    PageState &state = page();
    ++state.pageNumber;
    rightPrint(QStringLiteral("Page") + Numbers::str(int(state.pageNumber)));
    state.breakPending = false;
    printHeader();
    printer().setFont(font);
    leftSide();
    page().breakPending = false;
}

void clsPrinters::bar(int direction)
{
    Printer &p = printer();
    const qint16 h = rounded16(heightOfX());
    const qint16 x = rounded16(p.currentX());
    const qint16 y = rounded16(p.currentY());
    p.line(x, y, x, y + direction * h);
    p.setCurrentY(y);
    p.setCurrentX(x + 5);
}

// On paper without colour the chart's series are told apart by line style;
// black is always solid.
void clsPrinters::setLineStyle(qint16 c)
{
    Printer &p = printer();
    if (p.colorMode() == Printer::Monochrome || !m_colorMode)
        p.setDrawStyle(c);
    if (colorValue(c) == 0)
        p.setDrawStyle(Printer::Solid);
}

// An index outside the list draws black rather than reading past it.
quint32 clsPrinters::colorValue(qint16 c) const
{
    return (c >= 0 && c < ColorCount) ? m_colors[std::size_t(c)] : 0;
}

QColor clsPrinters::color(qint16 c) const { return PrintCanvas::colorFromLong(colorValue(c)); }
