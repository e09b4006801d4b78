#pragma once

#include <QString>

class Database;

// What names one club's database in the files it writes beside other
// clubs' (a meet's entry files): a random text made once and kept in the
// database itself, so it goes with the file when it is moved, copied or
// restored, and two clubs kept on one account never share it.
class ClubIdentity
{
public:
    // The database's identity, made and stored on first use. Empty for a
    // database that cannot be written and has none yet.
    static QString of(Database &db);
};
