// refused: hb_blob_create_from_file
// checked as: corvalin_platform
// A font read whole from a path, past SizeLimitedFile.
#include <QString>

#include <harfbuzz/hb.h>

unsigned snippetFontLength(const QString &path)
{
    hb_blob_t *blob = hb_blob_create_from_file(path.toUtf8().constData());
    const unsigned length = hb_blob_get_length(blob);
    hb_blob_destroy(blob);
    return length;
}
