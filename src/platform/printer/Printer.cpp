/*
 * Keeps the process's single printer and turns its drawing into documents on the attached backend.
 * A document opens only when output first arrives, in readyForOutput, and newPage just marks a
 * page pending, so the backend begins that page at the next output. endDoc and killDoc send or
 * abort the document, and closeDocument counts it and resets the set-up. m_failed silences the
 * output of a document whose begin failed. Every call, drawn or not, is also recorded on the
 * backend, stamped with the current page.
 */
#include "platform/printer/Printer.h"

#include "platform/GuardedSlot.h"

#include "platform/printer/PrimitivePainter.h"
#include "platform/printer/PrintFonts.h"
#include "platform/printer/Printers.h"

#include <QCoreApplication>
#include <QRectF>

Printer &Printer::instance()
{
    static Printer printer;
    static const bool hooked = [] {
        // Pages printed but not yet sent go out when the program quits; a
        // document still open when Qt goes away is dropped.
        if (QCoreApplication *app = QCoreApplication::instance()) {
            // When the program quits, a document that is still open is sent rather than lost.
            QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                             GuardedSlot(QStringLiteral("send the pages printed"), [] {
                                 if (printer.m_open)
                                     printer.endDoc();
                             }));
        }
        // This runs when the application object is destroyed, so the backend is released while Qt
        // still exists, before the static printer itself goes.
        qAddPostRoutine([] { printer.release(); });
        return true;
    }();
    Q_UNUSED(hooked);
    return printer;
}

Printer &Printer::current()
{
    Printer &printer = instance();
    // Nothing is attached until a printer is chosen, so the first use attaches the default.
    if (!printer.isAttached())
        Printers::select(Printers::defaultName());
    return printer;
}

QStringList Printer::fonts() const
{
    return PrintFonts::families();
}

void Printer::setColorMode(ColorMode mode)
{
    // Colour is kept only where the backend supports it; any other request ends as Monochrome.
    m_colorMode = (mode == Color && m_backend->supportsColor()) ? Color : Monochrome;
}

bool Printer::setPaperBin(int bin)
{
    // Only the upper bin, the auto bin and, where the system reports one, the tractor feed are
    // accepted; a value such as 2 returns false and leaves m_paperBin as it was.
    const bool available = bin == PaperBinTractor ? hasTractorFeed() : (bin == PaperBinAuto || bin == PaperBinUpper);
    if (available)
        m_paperBin = bin;
    return available;
}

double Printer::width() const
{
    // Points become twips: a sheet 612 points wide gives 612 × 20 = 12240 twips.
    return layout().fullRect(QPageLayout::Point).width() * PrimitivePainter::TwipsPerPoint;
}

double Printer::height() const
{
    return layout().fullRect(QPageLayout::Point).height() * PrimitivePainter::TwipsPerPoint;
}

double Printer::scaleWidth() const
{
    return layout().paintRect(QPageLayout::Point).width() * PrimitivePainter::TwipsPerPoint;
}

double Printer::scaleHeight() const
{
    return layout().paintRect(QPageLayout::Point).height() * PrimitivePainter::TwipsPerPoint;
}

void Printer::newPage()
{
    // A page break before any output still leaves a blank first page.
    readyForOutput();
    // The backend's page begins only at the next output, so endDoc right after this sends no blank
    // page.
    m_pagePending = true;
    ++m_page;
    setCurrentX(0);
    setCurrentY(0);
    record(PrintPrimitive::NewPage);
}

void Printer::endDoc()
{
    record(PrintPrimitive::EndDoc);
    // A document that never began, or failed to begin, has nothing for the backend to send.
    if (m_open && !m_failed)
        m_backend->endDocument();
    closeDocument();
}

void Printer::killDoc()
{
    record(PrintPrimitive::KillDoc);
    if (m_open && !m_failed)
        m_backend->abortDocument();
    closeDocument();
}

Printer::WorkStart Printer::workStart()
{
    const Printer &printer = instance();
    return {printer.m_open, printer.m_documents};
}

void Printer::dropFailedWork(const WorkStart &start)
{
    Printer &printer = instance();
    // Nothing happens when no printer is attached, or when the document open at the start is still
    // the same one. A document begun inside the work is killed. If the work printed nothing, the
    // printer is still reset and the document number still grows.
    if (!printer.isAttached() || (start.open && printer.m_documents == start.document))
        return;
    if (printer.m_open)
        printer.killDoc();
    else
        printer.closeDocument();
}

bool Printer::readyForOutput()
{
    if (!m_open) {
        m_open = true;
        m_pagePending = false;
        // If the begin fails, the document is marked as failed, and its output is dropped until
        // closeDocument clears the flag.
        m_failed = !m_backend->beginDocument(setup());
    } else if (m_pagePending && !m_failed) {
        m_pagePending = false;
        // The page is begun with the set-up as it is now, so an orientation changed since the last
        // page applies here.
        m_backend->newPage(setup());
    }
    return !m_failed;
}

void Printer::paint(const PrintPrimitive &primitive)
{
    if (readyForOutput())
        m_backend->paint(primitive, m_colorMode == Monochrome);
}

void Printer::drawn(const PrintPrimitive &primitive)
{
    PrintPrimitive stamped = primitive;
    stamped.page = m_page;
    m_backend->record(stamped);
}

void Printer::attach(std::shared_ptr<PrintBackend> backend)
{
    // The open document is sent while the old backend is still attached.
    if (isAttached() && m_open)
        endDoc();
    m_backend = std::move(backend);
    startAfresh();
}

void Printer::startAfresh()
{
    resetCanvas();
    m_title.clear();
    m_orientation = Portrait;
    m_colorMode = m_backend->supportsColor() ? Color : Monochrome;
    m_paperBin = PaperBinAuto;
    m_page = 1;
}

QPageLayout Printer::layout() const
{
    return m_backend->pageLayout(m_orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

PageSetup Printer::setup() const
{
    return {layout(), m_colorMode == Color, m_paperBin == PaperBinTractor, m_title};
}

void Printer::record(PrintPrimitive::Kind kind)
{
    PrintPrimitive p;
    p.kind = kind;
    drawn(p);
}

void Printer::closeDocument()
{
    m_open = false;
    m_failed = false;
    m_pagePending = false;
    // A new document number tells page printers that a new printout starts.
    ++m_documents;
    startAfresh();
}

void Printer::release()
{
    // Only a document the backend actually began is aborted.
    if (m_open && !m_failed)
        m_backend->abortDocument();
    m_open = false;
    m_failed = false;
    m_pagePending = false;
    m_backend.reset();
}
