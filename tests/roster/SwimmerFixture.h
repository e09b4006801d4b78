#pragma once

#include "RosterTables.h"

#include "platform/db/Database.h"
#include "roster/kids.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <functional>

// A club database with the family, swimmer and swim tables made by their
// table classes, and a swimmer record on it.
class SwimmerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.create(folders.path("club.db"));
        RosterTables::create(db);
        family = RosterTables::addFamily(db, "Smith", "John");
        swimmers.setDB(db);
    }

    // Adds a swimmer to the family through the record; it is current after.
    qint32 add(const std::function<void(kids &)> &set, qint32 familyKey = 0)
    {
        swimmers.setParentkey(familyKey ? familyKey : family);
        swimmers.addNew();
        set(swimmers);
        swimmers.update();
        return swimmers.kidkey();
    }

    QVariant stored(const char *column, qint32 key)
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM Kids WHERE KidKey = ?").arg(QLatin1String(column)), {key});
    }
    int rows(const QString &sql, const QVariantList &params = {}) { return db.scalar(sql, params).toInt(); }

    TestFolders folders;
    Database db;
    kids swimmers;
    qint32 family = 0;
};
