#pragma once

#include <QString>

// Zips one file into an archive (replacing the archive).
class Zipper
{
public:
    // Empty on success, else why the archive could not be written, in words
    // (libzip's text with the system's reason, such as "Failure to create
    // temporary file: Permission denied").
    static QString zipFile(const QString &sourcePath, const QString &archivePath);
};
