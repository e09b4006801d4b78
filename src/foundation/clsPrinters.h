#pragma once

#include "foundation/Setupdata.h"
#include "platform/printer/PrintBackend.h"
#include "platform/printer/PrintFont.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The page printer: every report except labels prints through it. It stands
// in front of the current printer (Printer::current()) and adds what the
// reports share: the printer for pages and three fonts (header, sub-header,
// page) kept in [Printer] of Valin6.ini, a left margin, a header repeated on
// every new page with the page number, a page break deferred to the next
// text, tab stops, rules and bars, and the primitives of the progress chart.
// Positions are twips from the top-left corner of the printable area.
//
// Creating one reads [Printer] once and makes the saved page printer
// current; settings changed later in the file reach only page printers
// created afterwards. The header, page number and a waiting page break belong
// to the document being printed: each printout starts without them.
class clsPrinters
{
public:
    // Entries of the chart's colour list.
    static constexpr int ColorCount = 21;
    // What a text leaves clear before the next column or bar: a blank of a
    // 10-point font, the same in every font, so a name of a column's full
    // length in a large font still fits its box.
    static constexpr qint32 ColumnGap = 60;
    // The least room between a cell's text and the ruled bars either side.
    static constexpr qint32 CellGap = 30;

    clsPrinters();

    // The chart's colours, Windows RGB values (0x00BBGGRR); entries beyond the
    // 21st are not kept.
    void setColorList(const QList<quint32> &colors);
    // True: the chart is drawn in colour; false: its series are told apart by
    // line style.
    void setColorMode(bool color);
    // Printed after every page break.
    void setHeader(const QString &header);
    // A second head line, in the sub-header font under the header, after
    // every page break (a report's meet and date); empty for none.
    void setSubHeader(const QString &subHeader);
    // Centred heads too wide for the line wrap at blanks; heads not centred
    // are cut at the printable edge.
    void setCenterHead(bool center);
    // Names the document being printed ("Family balances"), unless it has a
    // name already: a document of several printouts is named after the first.
    void setDocumentTitle(const QString &title);

    // Paper height and width in twips (the whole sheet).
    qint16 height() const;
    qint16 width() const;
    // The header in the header font (centred or at the current X), the
    // sub-header under it, then the page font and an empty line.
    void printHeader();
    // True when more than n + 5 lines of "X" fit below the current position;
    // otherwise a page break waits for the next text.
    bool testPage(qint16 n);

    PrinterInfo pagePrinter() const { return m_pagePrinter; }
    // Opens the printer settings dialog for this page printer, modal.
    void setFonts();
    // Makes the printer the page printer and the current printer and saves it.
    void setPagePrinter(const PrinterInfo &printer);

    // The header, sub-header and page fonts. Setting one saves it.
    PrintFont HeaderFont() const { return m_headerFont; }
    void setHeaderFont(const PrintFont &font);
    PrintFont subHeadFont() const { return m_subHeadFont; }
    void setSubHeadFont(const PrintFont &font);
    PrintFont PageFont() const { return m_pageFont; }
    void setPageFont(const PrintFont &font);
    // Print in the header, sub-header or page font.
    void setHeaderFont();
    void setSubHeadFont();
    void setPageFont();

    // The current position, rounded, and set.
    qint32 X() const;
    void setX(qint32 x);
    qint32 Y() const;
    void setY(qint32 y);
    double YInch() const;
    // X in inches: set from the left margin, read from the edge.
    float Xinch() const;
    void setXinch(float inches);
    void setFont(const PrintFont &font);
    // Prints the text centred on the paper with a line end, never past the
    // printable area: a text too wide for it is cut.
    void Centerit(const QString &text);
    // Prints the text centred as Centerit does, on as many lines as it needs
    // within the margins (a line keeps as far from the middle as the nearer
    // of the left margin and rightMargin() allows).
    void centerWrapped(const QString &text);
    // Prints the text from the current X with a line end, on as many lines
    // as it needs, each starting at that X and ending before rightMargin().
    void printWrapped(const QString &text);
    // The text broken at blanks into lines no wider than width twips in the
    // current font; a word wider than a whole line is cut.
    QStringList wrapped(const QString &text, qint32 width) const;
    // X = n widths of "n" in the current font right of the left margin.
    void Tabbit(qint16 n);
    // The X Tabbit(n) moves to.
    qint32 tabX(qint16 n) const;
    // The text before the first comma, removed from the text with the comma.
    static QString get_token(QString &text);
    // Makes the installed printer with both names the page printer and the
    // current printer; nothing is saved.
    void setDevice(const QString &deviceName, const QString &driverName, const QString &port);
    // Saves the current printer and the three fonts in [Printer].
    void saveProfile();
    // Prints the text at the current position without a line end.
    void lPrint(const QString &text);
    // The left margin in inches; saved as [Printer] LeftMargin.
    void setLeftMargin(float inches);
    // Prints the text with a line end; X goes to the left margin.
    void lPrintcr(const QString &text);
    // Prints the text at the current position without a line end, cut so
    // that it ends ColumnGap twips before X = right (the next column, or
    // printableRight()): a long value never prints over the next field.
    void lPrintTo(const QString &text, qint32 right);
    // The X from which a value kept whole (a balance, a date) ends ColumnGap
    // twips before X = right, as lPrintTo would end it: what stands before it
    // gives way up to there.
    qint32 wholeFrom(const QString &text, qint32 right) const { return right - ColumnGap - textWidth(text); }
    // Prints the text (its blanks at either end dropped) centred between two
    // ruled bars at X = left and X = right, at least CellGap twips from each,
    // cut to that room; X is then at the text's end.
    void centerIn(const QString &text, qint32 left, qint32 right);
    // The text cut to what is left of the line from the current X to
    // rightMargin().
    QString restOfLine(const QString &text) const;
    // The right edge of the printable area, in the same twips as X.
    qint32 printableRight() const;
    // Prints the text right-aligned in a field as wide as the template.
    void rightAlign(const QString &templateText, const QString &text);
    // Prints the text with a line end, ending 1000 twips from the right edge.
    void rightPrint(const QString &text);
    // A page break waits for the next text. The text after it keeps the
    // font it was to print in; the page number and header have their own.
    void newPage();
    // True when a page break waits for the next text.
    bool breakWaiting() { return page().breakPending; }
    // Performs a waiting page break now, as the next text would, so that a
    // row placed by position (columns, bars) lands whole on the new page.
    void performPendingBreak();
    // Chart primitives in colour c of the colour list (0 to 20).
    void psett(qint16 x, qint16 y, qint16 c);
    void pCircle(qint16 x, qint16 y, qint16 radius, qint16 c);
    void pLine(qint16 x, qint16 y, qint16 c);
    void drawLine(qint16 x1, qint16 y1, qint16 x2, qint16 y2, qint16 c);
    // A line with both X values moved right by the left margin.
    void drawMarginLine(qint16 x1, qint16 y1, qint16 x2, qint16 y2);
    // The number of the page being printed; a waiting page break is dropped.
    void setPageNum(qint16 n);
    void endDoc();
    void setLandscape();
    void setPortrait();
    void setBold();
    void setItalic();
    void setPlain();
    // A rule across the printable area at the current Y.
    void HLine();
    // A rule at the current Y from the left margin to rightMargin(): a
    // table's rule stays within the margins its text keeps.
    void HLineInMargins();
    // The X of the left margin (where leftSide() goes), in twips.
    qint32 leftMarginX() const;
    // The right end of a line within the margins: as far from the paper's
    // right edge as the left margin is from X = 0, or the printable edge
    // where that comes first (a margin under the unprintable strips).
    qint32 rightMargin() const;
    // Calibration ticks at the edges and centres of the sheet; ends the document.
    void Calibrate();
    qint16 textWidth(const QString &text) const;
    // The longest start of the text that is no wider than width twips in
    // the current font: a text cut to its column.
    QString cutToWidth(const QString &text, qint32 width) const;
    qint16 textHeight(const QString &text) const;
    // A bar one line of "X" high down (vBar) or up (uvBar) from the current
    // position; X then moves 5 twips right.
    void vBar();
    void uvBar();
    // Ends the line; X goes to the left margin. A waiting break stays waiting.
    void newLine();
    // A line from the current position to (x, y) inches; the first two values
    // are not used.
    void drawInchLine(float unusedX, float unusedY, float x, float y);
    void XYInch(float x, float y);
    void drawInchXLine(float x);
    void drawLineHere(qint32 x, qint32 y);
    bool isLandscape() const;
    // X = the left margin.
    void leftSide();

private:
    // What belongs to one printout.
    struct PageState
    {
        QString header;
        QString subHeader;
        bool centerHead = false;
        qint16 pageNumber = 1;
        bool breakPending = false;
    };

    // The page state of the printer's document: a fresh one once the printer
    // has ended or dropped the document this state belonged to.
    PageState &page();
    // A stored size that leaves no room on a page is named with its file.
    PrintFont parseFont(const QString &key, const QString &value) const;
    void saveFont(const PrintFont &font, const QString &key);
    void breakPage();
    void bar(int direction);
    void setLineStyle(qint16 c);
    quint32 colorValue(qint16 c) const;
    QColor color(qint16 c) const;

    PrintFont m_headerFont;
    PrintFont m_subHeadFont;
    PrintFont m_pageFont;
    Setupdata m_setup;
    PrinterInfo m_pagePrinter;
    QString m_deviceName;
    QString m_driverName;
    QString m_port;
    PageState m_page;
    quint64 m_document = 0;
    float m_leftMargin = 0;
    std::array<quint32, ColorCount> m_colors{};
    bool m_colorMode = false;
};
