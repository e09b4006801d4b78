#include "platform/Zipper.h"

#include <QFileInfo>

#include <zip.h>

int Zipper::zipFile(const QString &sourcePath, const QString &archivePath)
{
    const QFileInfo source(sourcePath);
    if (!source.isFile())
        return SourceMissing;

    int error = 0;
    zip_t *archive = zip_open(archivePath.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return error ? error : ZIP_ER_OPEN;

    zip_source_t *data = zip_source_file(archive, sourcePath.toLocal8Bit().constData(), 0, -1);
    if (!data) {
        error = zip_error_code_zip(zip_get_error(archive));
        zip_discard(archive);
        return error ? error : ZIP_ER_READ;
    }
    if (zip_file_add(archive, source.fileName().toLocal8Bit().constData(), data, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        error = zip_error_code_zip(zip_get_error(archive));
        zip_source_free(data);
        zip_discard(archive);
        return error ? error : ZIP_ER_INTERNAL;
    }
    if (zip_close(archive) < 0) {
        error = zip_error_code_zip(zip_get_error(archive));
        zip_discard(archive);
        return error ? error : ZIP_ER_WRITE;
    }
    return 0;
}
