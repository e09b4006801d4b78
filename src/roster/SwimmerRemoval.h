#pragma once

class Database;
class Recordset;

// Deleting a swimmer: its swims and bills go first, since the relations of
// the club database refuse to orphan them and do not cascade. Its relay legs
// stay (no relation guards them).
class SwimmerRemoval
{
public:
    // Deletes the swims and bills of the swimmer the recordset stands on,
    // then that row, as one unit: when the engine refuses any of the three,
    // none is gone. Inside a transaction of the caller's the unit is a
    // savepoint, so the caller's rollback still brings everything back.
    static void removeSwimmer(Database &db, Recordset &swimmers);
};
