#include "platform/printer/PdfPrintBackend.h"

#include "platform/ReplacingFile.h"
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
    m_path = documentPath(setup.title);
    m_file = std::make_unique<ReplacingFile>(m_path);
    m_file->setNewFile();
    if (!m_file->open()) {
        reportFailure(m_file->errorString());
        m_file.reset();
        return false;
    }
    // What documents cut short by a kill left behind; those of a document
    // another copy of the program is writing now are still fresh.
    ReplacingFile::clearStaleIn(QFileInfo(m_path).absolutePath());
    m_writer = std::make_unique<PdfWriter>(m_file->device(), QFileInfo(m_path).completeBaseName(),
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
    QString reason;
    if (!m_writer->finish())
        reason = !m_file->deviceError().isEmpty() ? m_file->deviceError() : QObject::tr("the document could not be written whole");
    m_writer.reset();
    if (reason.isEmpty() && !m_file->commit())
        reason = m_file->errorString();
    if (reason.isEmpty()) {
        m_file.reset();
        documentWritten(m_path);
        return;
    }
    abortDocument();
    reportFailure(reason);
}

void PdfPrintBackend::abortDocument()
{
    m_writer.reset();
    if (m_file)
        m_file->cancel();
    m_file.reset();
}

void PdfPrintBackend::reportFailure(const QString &reason) const
{
    Ui::instance().message(QObject::tr("Could not write the printout %1: %2")
                               .arg(QDir::toNativeSeparators(m_path), reason));
}
