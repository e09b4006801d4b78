#pragma once

#include <QString>

// Zips one file into an archive (replacing the archive). The result is 0 on
// success, else a nonzero error number that the caller reports.
class Zipper
{
public:
    static int zipFile(const QString &sourcePath, const QString &archivePath);
    // Error numbers of our own, beside libzip's (which are positive).
    static constexpr int SourceMissing = -1;
};
