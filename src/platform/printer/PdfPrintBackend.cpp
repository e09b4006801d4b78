#include "platform/printer/PdfPrintBackend.h"

#include "platform/Ui.h"
#include "platform/printer/PdfWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

PdfPrintBackend::PdfPrintBackend(const QString &filePath, const QPageLayout &portraitLayout,
                                 const PrinterInfo &info)
    : m_filePath(filePath), m_layout(portraitLayout), m_info(info)
{
}

PdfPrintBackend::~PdfPrintBackend()
{
    if (m_writer)
        abortDocument();
}

QPageLayout PdfPrintBackend::pageLayout(QPageLayout::Orientation orientation) const
{
    return oriented(m_layout, orientation);
}

bool PdfPrintBackend::beginDocument(const PageSetup &setup)
{
    m_file.setFileName(documentPath());
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        reportFailure(m_file.errorString());
        return false;
    }
    m_writer = std::make_unique<PdfWriter>(m_file, QFileInfo(m_file.fileName()).completeBaseName(),
                                           QCoreApplication::applicationName());
    m_writer->newPage(setup.layout);
    return true;
}

void PdfPrintBackend::newPage(const PageSetup &setup)
{
    m_writer->newPage(setup.layout);
}

void PdfPrintBackend::paint(const PrintPrimitive &primitive, bool monochrome)
{
    m_writer->draw(primitive, monochrome);
}

void PdfPrintBackend::endDocument()
{
    const bool finished = m_writer->finish();
    m_writer.reset();
    const bool written = finished && m_file.flush() && m_file.error() == QFileDevice::NoError;
    const QString reason = m_file.error() == QFileDevice::NoError ? QObject::tr("the disk is full or the file was removed")
                                                                  : m_file.errorString();
    m_file.close();
    if (written)
        documentWritten(m_file.fileName());
    else
        reportFailure(reason);
}

void PdfPrintBackend::abortDocument()
{
    m_writer.reset();
    m_file.close();
    m_file.remove();
}

void PdfPrintBackend::reportFailure(const QString &reason) const
{
    Ui::instance().message(QObject::tr("Could not write the printout %1: %2")
                               .arg(QDir::toNativeSeparators(m_file.fileName()), reason));
}
