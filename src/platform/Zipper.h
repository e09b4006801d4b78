#pragma once

#include <QByteArray>
#include <QString>

// Zips one file's bytes into an archive made in memory: the caller writes it
// where it belongs, so no half-written archive of libzip's is ever left on
// disk.
class Zipper
{
public:
    // The archive holding data as the entry entryName; empty, with failure
    // saying why in libzip's words, when it could not be made.
    static QByteArray zipped(const QString &entryName, const QByteArray &data, QString &failure);
};
