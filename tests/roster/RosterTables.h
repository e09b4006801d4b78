#pragma once

#include <QString>
#include <QtGlobal>

class Database;

// Stand-ins for the family and swimmer tables until their table classes
// exist: MemberTypes with its three rows, Parents, and Kids and SwimEvents
// with the columns the tests use, named and typed as the club database has
// them, with the relations Parents-Kids and Kids-SwimEvents.
class RosterTables
{
public:
    static void create(Database &db);
    // The relation Kids-Bills, once table Bills exists.
    static void relateBills(Database &db);

    static qint32 addFamily(Database &db, const QString &lname1, const QString &frname1, qint32 memberKey = 1);
    static qint32 addKid(Database &db, qint32 parentKey, const QString &frname, qint32 squadKey = 0);
    static void addSwim(Database &db, qint32 kidKey);
};
