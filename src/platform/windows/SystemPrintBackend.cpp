/*
 * Prints through a QPrinter on a system printer, at high resolution, with the printer's default
 * paper or Letter when it has none. A document runs beginDocument, paint and newPage, then
 * endDocument or abortDocument. Failure at begin or end is told to the user in a message.
 * Destroying the backend in the middle of a document aborts it.
 */
#include "platform/windows/SystemPrintBackend.h"

#include "platform/Ui.h"
#include "platform/printer/CupsMediaSources.h"
#include "platform/printer/PrimitivePainter.h"

#include <QCoreApplication>
#include <QPrintEngine>
#include <QPrinter>

namespace {

// Qt's own key for the options a CUPS job is sent with (name, value, ...).
const auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

} // namespace

SystemPrintBackend::SystemPrintBackend(const QPrinterInfo &printer)
    : m_info(printer), m_printer(std::make_unique<QPrinter>(printer, QPrinter::HighResolution))
{
    const QPageSize paper = printer.defaultPageSize();
    m_printer->setPageSize(paper.isValid() ? paper : QPageSize(QPageSize::Letter));
}

SystemPrintBackend::~SystemPrintBackend()
{
    if (m_painter.isActive())
        abortDocument();
}

PrinterInfo SystemPrintBackend::infoOf(const QPrinterInfo &printer)
{
    const QString location = printer.location().trimmed();
    return {printer.printerName(), DriverName, location.isEmpty() ? DriverName : location};
}

QPageLayout SystemPrintBackend::pageLayout(QPageLayout::Orientation orientation) const
{
    // While printing, the printer's layout is left alone; its current layout is returned, passed
    // through oriented for the orientation asked.
    if (m_painter.isActive())
        return oriented(m_printer->pageLayout(), orientation);
    // The printer knows its printable margins in each orientation.
    m_printer->setPageOrientation(orientation);
    // The printer keeps this orientation until beginDocument sets the layout.
    return m_printer->pageLayout();
}

bool SystemPrintBackend::supportsColor() const
{
    return m_info.supportedColorModes().contains(QPrinter::Color);
}

bool SystemPrintBackend::hasTractorFeed() const
{
    return !tractorSource().isEmpty();
}

QString SystemPrintBackend::tractorSource() const
{
    // Looked up once and cached, an empty text included, which means no tractor feed.
    if (!m_tractorSource)
        m_tractorSource = CupsMediaSources::tractorSource(CupsMediaSources::of(m_info.printerName()));
    return *m_tractorSource;
}

bool SystemPrintBackend::beginDocument(const PageSetup &setup)
{
    m_printer->setDocName(QCoreApplication::applicationName());
    m_printer->setPageLayout(setup.layout);
    m_printer->setColorMode(setup.color ? QPrinter::Color : QPrinter::GrayScale);
    QStringList options;
    if (setup.tractorFeed && hasTractorFeed())
        options << QStringLiteral("media-source") << tractorSource();
    // Set even when the list is empty, replacing the options a previous document set.
    m_printer->printEngine()->setProperty(CupsOptionsKey, options);
    if (!m_painter.begin(m_printer.get())) {
        Ui::instance().message(QObject::tr("Could not print on %1.").arg(m_info.printerName()));
        return false;
    }
    return true;
}

void SystemPrintBackend::paint(const PrintPrimitive &primitive, bool monochrome)
{
    PrimitivePainter::paintOwn(m_painter, primitive, monochrome);
}

void SystemPrintBackend::newPage(const PageSetup &setup)
{
    // The layout is set before newPage, so the next page takes it.
    m_printer->setPageLayout(setup.layout);
    m_printer->newPage();
}

void SystemPrintBackend::endDocument()
{
    m_painter.end();
    if (m_printer->printerState() == QPrinter::Error)
        Ui::instance().message(QObject::tr("Could not print on %1.").arg(m_info.printerName()));
}

void SystemPrintBackend::abortDocument()
{
    m_printer->abort();
    // The painter is ended only when it is still active after the abort.
    if (m_painter.isActive())
        m_painter.end();
}
