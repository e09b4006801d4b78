/*
 * Makes the roster, ledger and swim-history tables of a test club database through the program's
 * own table classes, and inserts minimal rows. create makes MemberTypes with its three rows, then
 * Kids, SwimEvents and Parents, and relates them. createSquadsAndLedger must follow create, since
 * relateBills relates the Bills table to Kids. createSwimHistory makes its tables without
 * relations so that relateSwimHistory can relate them later. The add helpers insert the fewest
 * columns a row needs and return its key as the table's largest rowid.
 */
#include "RosterTables.h"

#include "billing/Bills.h"
#include "billing/feetype.h"
#include "foundation/Meets.h"
#include "foundation/SwimEvents.h"
#include "foundation/dbRelations.h"
#include "foundation/stroke.h"
#include "platform/db/Database.h"
#include "roster/Parents.h"
#include "roster/Squads.h"
#include "roster/kids.h"

namespace {

qint32 lastKey(Database &db, const QString &table)
{
    // The table name is joined into the SQL text, so callers pass only fixed table names.
    return db.scalar(QStringLiteral("SELECT max(_rowid_) FROM ") + table).toInt();
}

} // namespace

void RosterTables::create(Database &db)
{
    db.createTable({.name = "MemberTypes",
                    .fields = {FieldDef::autoIncrementKey("MemberKey"), FieldDef{.name = "MemberType", .type = FieldType::Text, .size = 50}},
                    .indexes = {IndexDef{.name = "MemberKey", .field = "MemberKey", .primary = true, .unique = true}}});
    // The three member types are inserted in this order, after the table and its primary key index
    // exist.
    for (const char *type : {"General", "Board", "Emeritus"})
        db.execute("INSERT INTO MemberTypes (MemberType) VALUES (?)", {QString::fromLatin1(type)});
    kids swimmers;
    // Each table class is given the database before createTable, which makes its table in it.
    swimmers.setDB(db);
    swimmers.createTable();
    SwimEvents swims;
    swims.setDB(db);
    swims.createTable();
    Parents families;
    families.setDB(db);
    families.createTable();
    dbRelations relations;
    relations.setDB(db);
    // Relations come after all three tables exist: Parents to Kids on Parentkey, then Kids to
    // SwimEvents on kidkey.
    relations.setRelation(families, swimmers, "Parentkey");
    relations.setRelation(swimmers, swims, "kidkey");
}

void RosterTables::createSquadsAndLedger(Database &db, const QString &teamlistPath)
{
    Squads squads;
    if (!teamlistPath.isEmpty())
        squads.setFile(teamlistPath);
    // ImportSquads reads the file set above into this database, so both are set before it runs.
    squads.setDB(db);
    squads.ImportSquads();
    feetype fees;
    fees.setDB(db);
    fees.createTable();
    Bills().createTable(db);
    // Relating Kids to Bills needs both tables, so this follows the Bills table and a create that
    // made Kids.
    relateBills(db);
}

void RosterTables::relateBills(Database &db)
{
    dbRelations relations;
    relations.setDB(db);
    // The kids and Bills objects here are temporary and get no database; only the relations object
    // works on it.
    relations.setRelation(kids(), Bills(), "kidkey");
}

void RosterTables::createSwimHistory(Database &db)
{
    kids swimmers;
    Meets meets;
    stroke strokes;
    SwimEvents swims;
    // Every table object gets the database before any table is made; the four tables are then
    // created in turn.
    swimmers.setDB(db);
    meets.setDB(db);
    strokes.setDB(db);
    swims.setDB(db);
    swimmers.createTable();
    meets.createTable();
    strokes.createTable();
    swims.createTable();
}

void RosterTables::relateSwimHistory(Database &db)
{
    dbRelations relations;
    relations.setDB(db);
    relations.setRelation(stroke(), SwimEvents(), "StrokeKey");
    relations.setRelation(Meets(), SwimEvents(), "Meetkey");
    // Needs the tables of createSwimHistory: Strokes, Meets and Kids each related to SwimEvents.
    relations.setRelation(kids(), SwimEvents(), "kidkey");
}

qint32 RosterTables::addFamily(Database &db, const QString &lname1, const QString &frname1, qint32 memberKey)
{
    // The family is stored as active (-1); its other columns keep their table defaults.
    db.execute("INSERT INTO Parents (Lname1, Frname1, Memberkey, Active) VALUES (?, ?, ?, -1)", {lname1, frname1, memberKey});
    return lastKey(db, "Parents");
}

qint32 RosterTables::addKid(Database &db, qint32 parentKey, const QString &frname, qint32 squadKey)
{
    // Only parent, first name and squad are set; squad key 0 is the default when none is given.
    db.execute("INSERT INTO Kids (ParentKey, Frname, SquadKey) VALUES (?, ?, ?)", {parentKey, frname, squadKey});
    return lastKey(db, "Kids");
}

void RosterTables::addSwim(Database &db, qint32 kidKey)
{
    // Each call adds one swim with the same fixed time for the swimmer.
    db.execute("INSERT INTO SwimEvents (swimtime, kidKey) VALUES (?, ?)", {105.32, kidKey});
}
