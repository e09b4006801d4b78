/*
 * Sets up a club with two squads, Gold and Silver, and one family, Smith John, with the family
 * table positioned on that family. It then opens the swimmer editor in add or edit mode, handing
 * it squads, swimmers, the family and names as the family editor does. Helpers insert swimmers
 * straight into Kids and read their columns back. The squad table gets its database in SetUp,
 * which runs after the constructor and before each test body.
 */
#pragma once

#include "RosterWindowFixture.h"

#include "roster/Parents.h"
#include "roster/SwimmerIdNumber.h"
#include "roster/windows/kDetails.h"
#include "roster/kids.h"

#include <QCoreApplication>
#include <QDate>

// The swimmer editor on a club of two squads and a family, as the family editor opens it.
class kDetailsFixture : public RosterWindowFixture
{
protected:
    // Finding the family leaves families on its record, so kiddies() in adding and editing returns
    // that family's swimmers.
    kDetailsFixture()
    {
        makeSquads({"Gold", "Silver"});
        family = RosterTables::addFamily(db, "Smith", "John");
        families.setDB(db);
        families.openTable();
        families.find(family);
    }

    // The editor in add mode, opened as the family editor opens it.
    std::unique_ptr<kDetails> adding(bool copy = false)
    {
        auto editor = std::make_unique<kDetails>();
        editor->setSquads(squads);
        editor->setAdding(true);
        // The editor takes the copy flag as a number: true passes 1, false 0.
        editor->setCopy(copy ? 1 : 0);
        editor->setFamilyNames("John", "Smith");
        // Fetched anew on each opening, so swimmers inserted since with addKid are listed.
        swimmers = families.kiddies();
        editor->setKids(*swimmers);
        editor->setParents(families);
        editor->show();
        return editor;
    }

    // Edit mode on the family's stored swimmers; here the swimmers and family are handed over
    // before the mode is set, the reverse of adding.
    std::unique_ptr<kDetails> editing(bool copy = false)
    {
        swimmers = families.kiddies();
        auto editor = std::make_unique<kDetails>();
        editor->setKids(*swimmers);
        editor->setSquads(squads);
        editor->setParents(families);
        editor->setAdding(false);
        editor->setCopy(copy ? 1 : 0);
        editor->setFamilyNames("John", "Smith");
        editor->show();
        return editor;
    }

    // more holds column/value pairs, each pair one UPDATE; a trailing unpaired item is skipped
    // because the loop needs i + 1 inside the list, so {"Sex", "F", "Active"} sets Sex only.
    // Column names are put into the SQL as given.
    qint32 addKid(const QString &frname, const QString &nickname, const QVariantList &more = {})
    {
        const qint32 key = RosterTables::addKid(db, family, frname, 1);
        db.execute("UPDATE Kids SET Nickname = ?, Lname = 'Smith' WHERE KidKey = ?", {nickname, key});
        for (qsizetype i = 0; i + 1 < more.size(); i += 2)
            db.execute("UPDATE Kids SET " + more[i].toString() + " = ? WHERE KidKey = ?", {more[i + 1], key});
        return key;
    }

    QVariant kid(const char *column, qint32 key)
    {
        // The column name is formatted into the query text; only the key is bound.
        return value(QStringLiteral("SELECT %1 FROM Kids WHERE KidKey = ?").arg(QLatin1String(column)), {key});
    }
    // The highest KidKey, taken as the swimmer stored last.
    qint32 lastKid() { return value("SELECT max(KidKey) FROM Kids").toInt(); }

    Squads squads;
    Parents families;
    std::unique_ptr<kids> swimmers;
    qint32 family = 0;

    void SetUp() override { squads.setDB(db); }
};
