/*
 * Gives swim-report tests a small database. The constructor creates it at the given path and has
 * each table class create its own table. Each add method inserts one row, and addSwimmer and
 * addMeet return the new key for addSwim to refer to.
 */
#pragma once

#include "foundation/Meets.h"
#include "foundation/SwimEvents.h"
#include "platform/db/Database.h"
#include "roster/kids.h"

#include <QDate>

// A club database holding only what the swim reports read: swimmers, meets
// and swims, made by their own table classes.
struct ClubSwims
{
    explicit ClubSwims(const QString &path)
    {
        db.create(path);
        kids swimmers;
        swimmers.setDB(db);
        swimmers.createTable();
        SwimEvents swims;
        swims.setDB(db);
        swims.createTable();
        Meets meets;
        meets.setDB(db);
        meets.createTable();
    }
    qint32 addSwimmer(const QString &name, const QString &sex, const QDate &birthday)
    {
        // An invalid birthday is stored as NULL rather than as a date.
        db.execute("INSERT INTO Kids (Frname, Lname, Sex, Birthday, Active) VALUES (?, 'Fish', ?, ?, ?)",
                   {name, sex, birthday.isValid() ? QVariant(birthday) : QVariant(), true});
        // The new key is taken as the largest KidKey, which is right while rows are added one at a
        // time in rising key order.
        return db.scalar("SELECT MAX(KidKey) FROM Kids").toInt();
    }
    qint32 addMeet(const QDate &date)
    {
        db.execute("INSERT INTO Meets (MeetName, MeetDate) VALUES ('Meet', ?)",
                   {date.isValid() ? QVariant(date) : QVariant()});
        return db.scalar("SELECT MAX(Meetkey) FROM Meets").toInt();
    }
    void addSwim(qint32 kid, qint32 meet, qint16 stroke, qint16 distance, float time, qint16 course,
                 qint32 splitOf = 0)
    {
        db.execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey, "
                   "SplitEventKey) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {kid, meet, stroke, distance, time, course, splitOf});
    }

    Database db;
};
