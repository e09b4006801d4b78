#pragma once

#include <QString>

class Database;

// The zip backup of the open database. The engine gives the image of every
// committed row, which is zipped in memory and written beside the chosen
// file under the program's own temporary name, then put in its place: the
// live file is never read from outside the engine, no window that holds the
// database has to close, and a backup stopped half way leaves only a file
// that the next backup to that name clears.
class ZipBackup
{
public:
    // Empty when the archive is written whole, else why it is not.
    static QString write(Database &db, const QString &archive);

private:
    // Half-written archives of earlier versions, which wrote through
    // libzip's own temporary names ("<archive>.XXXXXX").
    static void clearLeftArchives(const QString &archive);
};
