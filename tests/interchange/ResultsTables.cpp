/*
 * Creates the roster tables, then Meets, Relays and RelayKid, giving each class the database
 * before its createTable.
 */
#include "interchange/ResultsTables.h"

#include "roster/RosterTables.h"

#include "foundation/Meets.h"
#include "relays/RelayKid.h"
#include "relays/Relays.h"

void ResultsTables::create(Database &db)
{
    RosterTables::create(db);
    Meets meets;
    meets.setDB(db);
    meets.createTable();
    Relays relays;
    relays.setDB(db);
    relays.createTable();
    RelayKid legs;
    legs.setDB(db);
    legs.createTable();
}
