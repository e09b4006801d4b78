#include "platform/printer/PdfPrintBackend.h"

#include "platform/Ui.h"
#include "platform/printer/PdfWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

PdfPrintBackend::FileStepHook &fileStepHook()
{
    static PdfPrintBackend::FileStepHook hook;
    return hook;
}

// The error a test injects before the step, 0 when none.
int injectedError(PdfPrintBackend::FileStep step)
{
    return fileStepHook() ? fileStepHook()(step) : 0;
}

QString systemReason(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

// Six letters and digits for a temporary name.
QString randomSuffix()
{
    static const QLatin1StringView letters("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += letters.at(QRandomGenerator::global()->bounded(qsizetype(letters.size())));
    return suffix;
}

// Gives the file its name unless a file of that name appeared meanwhile
// (another copy of the program printing in the same second).
int renameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // A file system that cannot promise that.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (QFileInfo::exists(to))
        return EEXIST;
    return std::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

} // namespace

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

void PdfPrintBackend::setFileStepHook(FileStepHook hook)
{
    fileStepHook() = std::move(hook);
}

QPageLayout PdfPrintBackend::pageLayout(QPageLayout::Orientation orientation) const
{
    return oriented(m_layout, orientation);
}

bool PdfPrintBackend::beginDocument(const PageSetup &setup)
{
    m_path = documentPath();
    QString reason = makeFolder();
    if (reason.isEmpty()) {
        clearStaleTemporaries();
        reason = createTemporary();
    }
    if (!reason.isEmpty()) {
        reportFailure(reason);
        return false;
    }
    m_writer = std::make_unique<PdfWriter>(m_file, QFileInfo(m_path).completeBaseName(),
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
        reason = m_file.error() != QFileDevice::NoError ? m_file.errorString()
                                                        : QObject::tr("the document could not be written whole");
    m_writer.reset();
    if (reason.isEmpty())
        reason = finishFile();
    if (reason.isEmpty()) {
        documentWritten(m_path);
        return;
    }
    removeTemporary();
    reportFailure(reason);
}

void PdfPrintBackend::abortDocument()
{
    m_writer.reset();
    removeTemporary();
}

QString PdfPrintBackend::makeFolder() const
{
    if (const int error = injectedError(FileStep::MakeFolder))
        return systemReason(error);
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(QFileInfo(m_path).absolutePath()).toStdString(), error);
    return error ? QString::fromStdString(error.message()) : QString();
}

QString PdfPrintBackend::createTemporary()
{
    if (const int error = injectedError(FileStep::Create))
        return systemReason(error);
    for (int attempt = 0;; ++attempt) {
        m_file.setFileName(m_path + temporaryMarker() + randomSuffix());
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return {};
        if (attempt == 10 || !m_file.exists())
            return m_file.errorString();
    }
}

// The temporary file on the disk and under the document's name.
QString PdfPrintBackend::finishFile()
{
    if (!m_file.flush())
        return m_file.errorString();
    int error = injectedError(FileStep::Sync);
    if (error == 0 && ::fsync(m_file.handle()) != 0)
        error = errno;
    if (error != 0)
        return systemReason(error);
    m_file.close();
    error = injectedError(FileStep::Rename);
    if (error == 0)
        error = renameWithoutReplacing(m_file.fileName(), m_path);
    return error != 0 ? systemReason(error) : QString();
}

void PdfPrintBackend::removeTemporary()
{
    m_file.close();
    if (!m_file.fileName().isEmpty())
        m_file.remove();
    m_file.setFileName(QString());
}

// What documents cut short by a kill left behind in the folder; those of a
// document another copy of the program is writing now are still fresh.
void PdfPrintBackend::clearStaleTemporaries() const
{
    const QDir folder = QFileInfo(m_path).absoluteDir();
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-StaleSeconds);
    const QFileInfoList entries = folder.entryInfoList({QStringLiteral("*") + temporaryMarker() + QStringLiteral("??????")},
                                                       QDir::Files | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        if (entry.lastModified().toUTC() < before)
            QFile::remove(entry.absoluteFilePath());
    }
}

void PdfPrintBackend::reportFailure(const QString &reason) const
{
    Ui::instance().message(QObject::tr("Could not write the printout %1: %2")
                               .arg(QDir::toNativeSeparators(m_path), reason));
}
