// refused: zip_open
// checked as: corvalin_shell
// An archive written straight to a path, past ReplacingFile.
#include <QString>

#include <zip.h>

bool snippetWritesArchive(const QString &path)
{
    int error = 0;
    zip_t *archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    return archive && zip_close(archive) == 0;
}
