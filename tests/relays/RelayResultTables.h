#pragma once

#include "foundation/Meets.h"
#include "foundation/stroke.h"
#include "platform/db/Database.h"
#include "relays/Relays.h"

#include <QDate>

// Tables Relays, Strokes and Meets, with the meets Winter (key 1) and
// Spring (key 2), for the tests of stored relay results.
inline void makeRelayResultTables(Database &db)
{
    Relays relays;
    relays.setDB(db);
    relays.createTable();
    ::stroke strokes;
    strokes.setDB(db);
    strokes.createTable();
    Meets meets;
    meets.setDB(db);
    meets.createTable();
    db.execute("INSERT INTO Meets (MeetName, MeetDate) VALUES ('Winter', ?)", {QDate(2024, 2, 1)});
    db.execute("INSERT INTO Meets (MeetName, MeetDate) VALUES ('Spring', ?)", {QDate(2024, 4, 1)});
}
