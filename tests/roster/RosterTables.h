#pragma once

#include <QString>
#include <QtGlobal>

class Database;

// The family and swimmer tables of a club database, made by their own table
// classes: Parents, Kids and SwimEvents, related as a new database relates
// them (Parents-Kids, Kids-SwimEvents). MemberTypes, which database creation
// makes, is made here with its three rows.
class RosterTables
{
public:
    static void create(Database &db);
    // Table Squads with the squads of a teamlist.dat file (none for an empty
    // path), the fee types and squad fees, and the ledger's tables related
    // to Kids.
    static void createSquadsAndLedger(Database &db, const QString &teamlistPath);
    // The relation Kids-Bills, once table Bills exists.
    static void relateBills(Database &db);
    // The tables of the swims' history alone: Kids, Meets, Strokes (with
    // their rows) and SwimEvents, not related.
    static void createSwimHistory(Database &db);
    // Relates them as a new database does: Strokes, Meets and Kids to SwimEvents.
    static void relateSwimHistory(Database &db);

    static qint32 addFamily(Database &db, const QString &lname1, const QString &frname1, qint32 memberKey = 1);
    static qint32 addKid(Database &db, qint32 parentKey, const QString &frname, qint32 squadKey = 0);
    static void addSwim(Database &db, qint32 kidKey);
};
