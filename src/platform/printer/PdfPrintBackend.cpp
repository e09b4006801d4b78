#include "platform/printer/PdfPrintBackend.h"

#include "platform/Ui.h"
#include "platform/printer/PrimitivePainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Qt's PDF writer compresses every page through two fresh 10 MB buffers.
// With glibc's default tuning each page then grows the heap by 20 MB and
// hands it back to the system on release, and the page faults of that cost
// several times the drawing itself on long documents (statements for the
// whole club). Keep such blocks on the heap and keep up to 64 MB of free heap.
void keepPdfPageBuffers()
{
#ifdef __GLIBC__
    static const bool tuned = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    Q_UNUSED(tuned);
#endif
}

} // namespace

PdfPrintBackend::PdfPrintBackend(const QString &filePath, const QPageLayout &portraitLayout,
                                 const PrinterInfo &info)
    : m_filePath(filePath), m_layout(portraitLayout), m_info(info)
{
}

PdfPrintBackend::~PdfPrintBackend()
{
    if (m_painter.isActive())
        abortDocument();
}

QPageLayout PdfPrintBackend::pageLayout(QPageLayout::Orientation orientation) const
{
    return oriented(m_layout, orientation);
}

QPainter *PdfPrintBackend::beginDocument(const PageSetup &setup)
{
    keepPdfPageBuffers();
    m_file.setFileName(documentPath());
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        reportFailure(m_file.errorString());
        return nullptr;
    }
    m_writer = std::make_unique<QPdfWriter>(&m_file);
    // One device pixel is one twip.
    m_writer->setResolution(static_cast<int>(PrimitivePainter::TwipsPerInch));
    m_writer->setCreator(QCoreApplication::applicationName());
    m_writer->setTitle(QFileInfo(m_file.fileName()).completeBaseName());
    m_writer->setPageLayout(setup.layout);
    if (!m_painter.begin(m_writer.get())) {
        close();
        m_file.remove();
        reportFailure(QObject::tr("the PDF could not be started"));
        return nullptr;
    }
    return &m_painter;
}

void PdfPrintBackend::newPage(const PageSetup &setup)
{
    m_writer->setPageLayout(setup.layout);
    m_writer->newPage();
}

void PdfPrintBackend::endDocument()
{
    m_painter.end();
    m_writer.reset();
    const bool written = m_file.flush() && m_file.error() == QFileDevice::NoError;
    const QString reason = m_file.errorString();
    close();
    if (written)
        documentWritten(m_file.fileName());
    else
        reportFailure(reason);
}

void PdfPrintBackend::abortDocument()
{
    close();
    m_file.remove();
}

void PdfPrintBackend::close()
{
    if (m_painter.isActive())
        m_painter.end();
    m_writer.reset();
    m_file.close();
}

void PdfPrintBackend::reportFailure(const QString &reason) const
{
    Ui::instance().message(QObject::tr("Could not write the printout %1: %2")
                               .arg(QDir::toNativeSeparators(m_file.fileName()), reason));
}
