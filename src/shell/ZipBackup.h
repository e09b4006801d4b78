#pragma once

#include <QList>
#include <QString>

class Database;

// The zip backup of the open database. The engine gives the image of every
// committed row, which is zipped in memory with the club's own files and
// written beside the chosen file under the program's own temporary name,
// then put in its place: the live file is never read from outside the
// engine, no window that holds the database has to close, and a backup
// stopped half way leaves only a file that the next backup to that name
// clears.
class ZipBackup
{
public:
    // Empty when the archive is written whole, else why it is not.
    static QString write(Database &db, const QString &archive);
    // What the archive holds beside the database, where each is there: the
    // team settings (Valin6.ini) and the squads (teamlist.dat) of the
    // database's folder, and the club's own age groups (ages.dat) of the
    // program's data folder.
    static QStringList clubFiles(const QString &databasePath);
};
