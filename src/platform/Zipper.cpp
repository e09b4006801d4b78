#include "platform/Zipper.h"

#include <QFileInfo>

#include <zip.h>

namespace {

// libzip's words for an error, the system's reason included.
QString zipErrorText(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

QString zipErrorCodeText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = zipErrorText(&error);
    zip_error_fini(&error);
    return text;
}

// Why the archive failed, taken before it is discarded.
QString zipFailure(zip_t *archive)
{
    const QString text = zipErrorText(zip_get_error(archive));
    zip_discard(archive);
    return text;
}

} // namespace

QString Zipper::zipFile(const QString &sourcePath, const QString &archivePath)
{
    const QFileInfo source(sourcePath);
    if (!source.isFile())
        return QStringLiteral("%1 is missing").arg(sourcePath);

    int error = 0;
    // libzip writes the archive under a temporary name beside it and renames
    // it into place only when whole.
    zip_t *archive = zip_open(archivePath.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return zipErrorCodeText(error ? error : ZIP_ER_OPEN);

    zip_source_t *data = zip_source_file(archive, sourcePath.toLocal8Bit().constData(), 0, -1);
    if (!data)
        return zipFailure(archive);
    if (zip_file_add(archive, source.fileName().toLocal8Bit().constData(), data, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(data);
        return zipFailure(archive);
    }
    if (zip_close(archive) < 0)
        return zipFailure(archive);
    return {};
}
