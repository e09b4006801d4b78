#pragma once

#include "roster/kids.h"

#include <QString>

#include <functional>

class Database;

// The two maintenance jobs that work on the club database file itself:
// removing duplicate swim times and compacting the file.
class Dupes
{
public:
    using Status = std::function<void(const QString &)>;

    // Keeps the database and opens the whole swimmer table on it.
    void setDB(Database &db);
    // Removes, swimmer by swimmer, every swim that repeats the time, meet date,
    // stroke and distance of the swim it is compared with (the course is not
    // compared), all in one transaction. Tells the status each swimmer's
    // nickname and last name; gives the number of swims removed.
    int remove(const Status &status = {});
    // Compacts the open database into a new file and swaps it in; the old
    // file is kept beside it as <root>.mdo (replacing an older one). The
    // database is closed afterwards. A failure at any step leaves the
    // original file at its path and raises the reason.
    void compact();

    // The pre-compaction copy of a database file: its folder, its name
    // before the first dot, ".mdo".
    static QString copyPath(const QString &databasePath);

private:
    int removeSwimmer(qint32 kidKey);

    Database *m_db = nullptr;
    kids m_swimmers;
};
