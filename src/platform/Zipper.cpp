#include "platform/Zipper.h"

#include <QFile>

#include <zip.h>

#include <sys/stat.h>

namespace {

// libzip's words for an error, the system's reason included.
QString zipErrorText(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// The archive's bytes, read back from the buffer it was written into.
QByteArray readBack(zip_source_t *buffer, QString &failure)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_open(buffer) < 0) {
        failure = zipErrorText(zip_source_error(buffer));
        return {};
    }
    QByteArray bytes;
    if (zip_source_stat(buffer, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        bytes.resize(qsizetype(stat.size));
        if (zip_source_read(buffer, bytes.data(), stat.size) != zip_int64_t(stat.size)) {
            failure = zipErrorText(zip_source_error(buffer));
            bytes.clear();
        }
    } else {
        failure = zipErrorText(zip_source_error(buffer));
    }
    zip_source_close(buffer);
    return bytes;
}

// Adds one entry; the archive reads its bytes only when it is closed.
bool addZipEntry(zip_t *archive, const Zipper::Entry &entry)
{
    zip_source_t *source = zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // A regular file of these permissions, in the Unix form unzip reads.
    const zip_uint32_t attributes = zip_uint32_t(S_IFREG | (entry.mode & 07777)) << 16;
    return zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, attributes) == 0;
}

} // namespace

quint32 Zipper::modeOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0600;
    return quint32(info.st_mode & 07777);
}

QByteArray Zipper::zipped(const QList<Entry> &entries, QString &failure)
{
    failure.clear();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *archive = buffer ? zip_open_from_source(buffer, ZIP_CREATE | ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        failure = zipErrorText(&error);
        zip_error_fini(&error);
        zip_source_free(buffer);
        return {};
    }
    zip_error_fini(&error);
    // The buffer outlives the archive: it holds what zip_close wrote.
    zip_source_keep(buffer);
    bool added = true;
    for (const Entry &entry : entries)
        added = added && addZipEntry(archive, entry);
    if (!added || zip_close(archive) < 0) {
        failure = zipErrorText(zip_get_error(archive));
        zip_discard(archive);
        zip_source_free(buffer);
        return {};
    }
    QByteArray bytes = readBack(buffer, failure);
    zip_source_free(buffer);
    return bytes;
}
