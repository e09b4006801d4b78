#pragma once

#include <QtGlobal>

class Database;

// Deleting a swimmer: its swims and bills go first, since the relations of
// the club database refuse to orphan them and do not cascade. Its relay legs
// stay (no relation guards them).
class SwimmerRemoval
{
public:
    // Deletes the swimmer's swims, bills and row as one unit: when the
    // engine refuses any of the three, none is gone. Works inside a
    // transaction of the caller's as well (the unit is then a savepoint).
    static void removeSwimmer(Database &db, qint32 kidKey);
};
