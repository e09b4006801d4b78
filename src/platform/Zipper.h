#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Zips files' bytes into an archive made in memory: the caller writes it
// where it belongs, so no half-written archive of libzip's is ever left on
// disk.
class Zipper
{
public:
    struct Entry
    {
        QString name;
        QByteArray data;
        // The file's own permission bits, as unzip gives them back: a club's
        // addresses are not made readable or writable by anyone.
        quint32 mode = 0600;
    };
    // The permission bits of a file, 0600 when it cannot be asked.
    static quint32 modeOf(const QString &path);
    // The archive holding the entries, in order; empty, with failure saying
    // why in libzip's words, when it could not be made.
    static QByteArray zipped(const QList<Entry> &entries, QString &failure);
};
