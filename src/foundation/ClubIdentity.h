#pragma once

#include <QString>

class Database;

// What names one club's database in the files it writes beside other
// clubs' (a meet's entry files): a random text kept in the database itself,
// made when the database is created or upgraded, so it goes with the file
// when it is moved, copied, backed up or restored, and two clubs kept on one
// account never share it.
class ClubIdentity
{
public:
    // The database's identity. One that has none yet (made outside the
    // opener) gets it now when it can be written; a read-only one without
    // it has none: empty, a club whose files name no club.
    static QString of(Database &db);
    // Gives the database its identity unless it has one; writes inside the
    // caller's transaction.
    static void make(Database &db);
};
