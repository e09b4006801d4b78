#include "roster/Labels.h"

#include "foundation/SavedPrinter.h"
#include "platform/printer/Printer.h"
#include "platform/printer/PrintoutsBackend.h"

namespace {

constexpr qint16 RowsPerSheet = 10;
constexpr qint16 RowPitch = 1440;
constexpr qint16 TopOfFirstRow = 792;
constexpr qint16 TwoColumnLefts[] = {360, 6120};
constexpr qint16 ThreeColumnLefts[] = {360, 4320, 8280};

} // namespace

Labels::Labels()
{
    // The "PDF" printer writes into the Printouts folder of the data folder.
    PrintoutsBackend::setDataFolder(settings().dataFolder());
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

void Labels::printLabel(const QStringList &lines)
{
    if (m_jobEnded) {
        m_jobEnded = false;
        setUpPrinter();
    }
    if (m_sheetMode)
        printOnSheet(lines);
    else
        printOnePage(lines);
}

void Labels::endDoc()
{
    Printer &printer = Printer::current();
    printer.endDoc();
    if (printer.deviceName() != m_printerBefore.deviceName)
        SavedPrinter::makeCurrent(m_printerBefore);
    else
        printer.setPaperBin(Printer::PaperBinAuto);
    m_jobEnded = true;
}

void Labels::printOnePage(const QStringList &lines)
{
    Printer &printer = Printer::current();
    for (const QString &line : lines)
        printer.print(line);
    printer.newPage();
}

void Labels::printOnSheet(const QStringList &lines)
{
    Printer &printer = Printer::current();
    placeOnSheet();
    for (const QString &line : lines) {
        printer.setCurrentX(m_labelLeft);
        printer.print(line, Printer::KeepLine);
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
