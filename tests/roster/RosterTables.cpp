#include "RosterTables.h"

#include "platform/db/Database.h"

namespace {

FieldDef text(const char *name, int size)
{
    return FieldDef{.name = QString::fromLatin1(name), .type = FieldType::Text, .size = size, .defaultValue = "", .allowZeroLength = true};
}

FieldDef field(const char *name, FieldType type)
{
    return FieldDef{.name = QString::fromLatin1(name), .type = type};
}

IndexDef keyIndex(const char *name)
{
    return IndexDef{.name = QString::fromLatin1(name), .field = QString::fromLatin1(name), .primary = true, .unique = true};
}

qint32 lastKey(Database &db, const QString &table)
{
    return db.scalar(QStringLiteral("SELECT max(_rowid_) FROM ") + table).toInt();
}

} // namespace

void RosterTables::create(Database &db)
{
    db.createTable({.name = "MemberTypes",
                    .fields = {FieldDef::autoIncrementKey("MemberKey"), FieldDef{.name = "MemberType", .type = FieldType::Text, .size = 50}},
                    .indexes = {keyIndex("MemberKey")}});
    for (const char *type : {"General", "Board", "Emeritus"})
        db.execute("INSERT INTO MemberTypes (MemberType) VALUES (?)", {QString::fromLatin1(type)});
    db.createTable({.name = "Parents",
                    .fields = {FieldDef::autoIncrementKey("Parentkey"), text("Frname1", 20), text("Frname2", 20), text("Lname1", 20),
                               text("Lname2", 20), text("Address", 30), text("Town", 20), text("State", 2), text("Zip", 12),
                               text("Phone", 18), text("AltPhone", 18), field("Active", FieldType::Boolean),
                               field("FundRaising", FieldType::Currency), field("PayMethod", FieldType::Long), text("Email", 35),
                               field("Memberkey", FieldType::Long)},
                    .indexes = {keyIndex("Parentkey"), IndexDef{.name = "Lname1", .field = "Lname1"}}});
    db.createTable({.name = "Kids",
                    .fields = {FieldDef::autoIncrementKey("KidKey"), field("ParentKey", FieldType::Long), text("Frname", 15),
                               text("Lname", 16), field("SquadKey", FieldType::Long)},
                    .indexes = {keyIndex("KidKey"), IndexDef{.name = "Lname", .field = "Lname"},
                                IndexDef{.name = "SquadKey", .field = "SquadKey"}}});
    db.createTable({.name = "SwimEvents",
                    .fields = {FieldDef::autoIncrementKey("eventKey"), field("swimtime", FieldType::Single), field("kidKey", FieldType::Long)},
                    .indexes = {keyIndex("eventKey"), IndexDef{.name = "kidKey", .field = "kidKey"}}});
    db.createRelation({.name = "Parentkey_Parentkey_1", .table = "Parents", .foreignTable = "Kids", .field = "Parentkey"});
    db.createRelation({.name = "kidkey_kidkey_2", .table = "Kids", .foreignTable = "SwimEvents", .field = "kidkey"});
}

void RosterTables::relateBills(Database &db)
{
    db.createRelation({.name = "kidkey_kidkey_1", .table = "Kids", .foreignTable = "Bills", .field = "kidkey"});
}

qint32 RosterTables::addFamily(Database &db, const QString &lname1, const QString &frname1, qint32 memberKey)
{
    db.execute("INSERT INTO Parents (Lname1, Frname1, Memberkey, Active) VALUES (?, ?, ?, -1)", {lname1, frname1, memberKey});
    return lastKey(db, "Parents");
}

qint32 RosterTables::addKid(Database &db, qint32 parentKey, const QString &frname, qint32 squadKey)
{
    db.execute("INSERT INTO Kids (ParentKey, Frname, SquadKey) VALUES (?, ?, ?)", {parentKey, frname, squadKey});
    return lastKey(db, "Kids");
}

void RosterTables::addSwim(Database &db, qint32 kidKey)
{
    db.execute("INSERT INTO SwimEvents (swimtime, kidKey) VALUES (?, ?)", {105.32, kidKey});
}
