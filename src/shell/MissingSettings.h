#pragma once

#include <QString>

class Database;

// A database whose folder holds no team settings (Valin6.ini) opens as a club
// without a name, initials or LSC: the user is told, with the way back.
class MissingSettings
{
public:
    // Says so when the folder of the database holds no Valin6.ini; true when
    // it did.
    static bool tell(const QString &databasePath);
    // True when the database holds a family or a swimmer: a club's own
    // database, not one just created, whose settings start from the program's.
    static bool holdsClub(Database &db);
};
