#include "roster/Labels.h"

#include "foundation/SavedPrinter.h"
#include "foundation/Setupdata.h"
#include "platform/printer/Printer.h"
#include "platform/printer/PrintoutsBackend.h"

#include <algorithm>

namespace {

constexpr qint16 RowsPerSheet = 10;
constexpr qint16 RowPitch = 1440;
constexpr qint16 TopOfFirstRow = 792;
constexpr qint16 TwoColumnLefts[] = {360, 6120};
constexpr qint16 ThreeColumnLefts[] = {360, 4320, 8280};
// The blank strip between two labels of a sheet.
constexpr qint16 LabelGap = 180;
constexpr double ShrinkStep = 0.5;

// The longest start of the text no wider than width twips.
QString cutTo(const Printer &printer, const QString &text, double width)
{
    QString cut = text;
    while (!cut.isEmpty() && printer.textWidth(cut) > width)
        cut.chop(1);
    return cut;
}

} // namespace

Labels::Labels()
{
    // The "PDF" printer writes into the Printouts folder of the data folder
    // of the database open when each document begins.
    PrintoutsBackend::setDataFolderSource(&Setupdata::recordedDataFolder);
    setUpPrinter();
}

void Labels::setUpPrinter()
{
    m_sheetMode = false;
    m_printerBefore = SavedPrinter::current();
    if (labelPrinter().deviceName != m_printerBefore.deviceName)
        SavedPrinter::makeCurrent(labelPrinter());
    Printer &printer = Printer::current();
    // Only a printer with a tractor feed prints one label a page.
    if (!printer.setPaperBin(Printer::PaperBinTractor))
        m_sheetMode = true;
    printer.setFont(labelFont());
    m_topMargin = TopOfFirstRow;
    printer.setCurrentY(m_topMargin);
    m_leftNext = true;
    m_columnCount = settings().getLabelColumns();
    m_nextColumn = 1;
    m_rowCount = 0;
}

void Labels::printLabel(const QStringList &text, const QString &keptEnd, const QStringList &shorterFirst)
{
    if (m_jobEnded) {
        m_jobEnded = false;
        setUpPrinter();
    }
    Printer::current().setDocumentTitle(m_title);
    QList<QStringList> lines;
    for (const QString &line : text)
        lines.append(QStringList{line});
    if (!lines.isEmpty())
        lines.first() += shorterFirst;
    if (m_sheetMode)
        printOnSheet(lines, keptEnd);
    else
        printOnePage(lines, keptEnd);
}

Labels::~Labels()
{
    if (!m_jobEnded)
        endJob(false);
}

void Labels::endDoc() { endJob(true); }

void Labels::endJob(bool send)
{
    Printer &printer = Printer::current();
    if (send)
        printer.endDoc();
    else
        printer.killDoc();
    if (printer.deviceName() != m_printerBefore.deviceName)
        SavedPrinter::makeCurrent(m_printerBefore);
    else
        printer.setPaperBin(Printer::PaperBinAuto);
    m_jobEnded = true;
}

qint32 Labels::labelWidth(qint16 left) const
{
    const Printer &printer = Printer::current();
    const double edge = printer.scaleWidth() - left;
    if (!m_sheetMode)
        return qint32(edge);
    const qint16 pitch = m_columnCount == 2 ? TwoColumnLefts[1] - TwoColumnLefts[0] : ThreeColumnLefts[1] - ThreeColumnLefts[0];
    return qint32(std::min<double>(pitch - LabelGap, edge));
}

void Labels::printFitted(const QStringList &forms, const QString &keptEnd, qint32 width)
{
    Printer &printer = Printer::current();
    const PrintFont font = printer.font();
    // From the label's size down to the smallest, while the text is too wide.
    const auto shrinkFor = [&](const QString &text) {
        while (printer.textWidth(text) > width && printer.fontSize() - ShrinkStep >= std::min(MinimumPoints, font.size))
            printer.setFontSize(printer.fontSize() - ShrinkStep);
    };
    // The first form that fits, at the label's size or shrunk: a later form
    // drops more (the first names, then a surname), so it waits until every
    // size of the forms before it is too wide.
    for (const QString &form : forms) {
        printer.setFont(font);
        shrinkFor(form + keptEnd);
        if (printer.textWidth(form + keptEnd) <= width) {
            printer.print(form + keptEnd, Printer::KeepLine);
            printer.setFont(font);
            return;
        }
    }
    // None does. A kept end that fits stays whole at the label's size and
    // the shortest form before it is cut; otherwise the end shrinks and is
    // cut with its line.
    printer.setFont(font);
    const QString &shortest = forms.last();
    if (!keptEnd.isEmpty() && printer.textWidth(keptEnd) <= width) {
        printer.print(cutTo(printer, shortest, width - printer.textWidth(keptEnd)) + keptEnd, Printer::KeepLine);
    } else {
        shrinkFor(shortest + keptEnd);
        printer.print(cutTo(printer, shortest + keptEnd, width), Printer::KeepLine);
    }
    printer.setFont(font);
}

void Labels::printOnePage(const QList<QStringList> &lines, const QString &keptEnd)
{
    Printer &printer = Printer::current();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double y = printer.currentY();
        printer.setCurrentX(0);
        printFitted(lines[i], i == 0 ? keptEnd : QString(), labelWidth(0));
        printer.setCurrentX(0);
        printer.setCurrentY(y + printer.textHeight(QStringLiteral("X")));
    }
    printer.newPage();
}

void Labels::printOnSheet(const QList<QStringList> &lines, const QString &keptEnd)
{
    Printer &printer = Printer::current();
    placeOnSheet();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        printer.setCurrentX(m_labelLeft);
        printFitted(lines[i], i == 0 ? keptEnd : QString(), labelWidth(m_labelLeft));
        printer.setCurrentY(printer.currentY() + printer.textHeight(QStringLiteral("X")));
    }
    if (m_rowCount >= RowsPerSheet) {
        printer.newPage();
        printer.setCurrentY(m_topMargin);
        m_rowCount = 0;
        m_leftNext = true;
    } else {
        // The top of the next label's row.
        printer.setCurrentY(m_rowCount * RowPitch + m_topMargin);
    }
}

// The row count grows when a label takes the last column of its row.
void Labels::placeOnSheet()
{
    if (m_columnCount == 2) {
        m_labelLeft = TwoColumnLefts[m_leftNext ? 0 : 1];
        if (!m_leftNext)
            ++m_rowCount;
        m_leftNext = !m_leftNext;
        return;
    }
    m_labelLeft = ThreeColumnLefts[m_nextColumn - 1];
    if (++m_nextColumn > 3) {
        m_nextColumn = 1;
        ++m_rowCount;
    }
}
