#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <zip.h>

// Every entry of a zip archive by its name, as another program unzips it;
// none when the archive cannot be read.
inline QMap<QString, QByteArray> zipEntries(const QString &path)
{
    QMap<QString, QByteArray> entries;
    int error = 0;
    zip_t *zip = zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!zip)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, zip_uint64_t(i), 0, &stat);
        QByteArray bytes(qsizetype(stat.size), '\0');
        zip_file_t *entry = zip_fopen_index(zip, zip_uint64_t(i), 0);
        zip_fread(entry, bytes.data(), stat.size);
        zip_fclose(entry);
        entries.insert(QString::fromUtf8(stat.name), bytes);
    }
    zip_close(zip);
    return entries;
}
