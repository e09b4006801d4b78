#pragma once

#include "meets/StandardsBuilder.h"
#include "meets/TimeStandards.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/TestFolders.h"

#include <QString>

#include <gtest/gtest.h>

// A time-standards file made through the program's own classes, with the
// cut times of chosen rows set afterwards.
class StandardsFixture : public ::testing::Test
{
protected:
    QString create(const QString &name, const StandardsBuilder::Choice &choice)
    {
        const QString path = folders.path(name);
        TimeStandards maker;
        Database *db = maker.createDb(path);
        EXPECT_NE(db, nullptr);
        StandardsBuilder::buildDatabase(*db, choice);
        return path;
    }
    static AgeGroup group(qint16 minage, qint16 maxage)
    {
        AgeGroup g;
        g.setMinage(minage);
        g.setMaxage(maxage);
        return g;
    }
    // Sets the cut of one class for an event in every matching row.
    static void setCut(const QString &path, int classKey, const QString &sex, qint16 maxage, qint16 courseKey,
                       qint16 strokeKey, qint16 distance, float time)
    {
        Database db;
        db.open(path);
        db.execute("UPDATE Times SET Time = ? WHERE ClassKey = ? AND Sex = ? AND Maxage = ? AND CourseKey = ? "
                   "AND StrokeKey = ? AND Distance = ?",
                   {time, classKey, sex, maxage, courseKey, strokeKey, distance});
    }

    TestFolders folders;
};
