#include "EntryClub.h"
#include "support/BuiltOnce.h"

#include "entries/SquadEntryFile.h"
#include "entries/Swimmer.h"
#include "foundation/Meets.h"
#include "platform/db/Recordset.h"
#include "roster/RosterTables.h"

#include <QDir>

void EntryClub::SetUp()
{
    // The data folder of the settings, where Valin6.ini lives.
    QDir().mkpath(folders.home() + "/corv4/bills");
    BuiltOnce::create(db, folders.path("Corvalin.mdb"), QStringLiteral("entry club"), [](Database &made) {
        RosterTables::create(made);
        Meets meets;
        meets.setDB(made);
        meets.createTable();
    });
    oldMeet = addMeet("Old meet", QDate(2023, 12, 31), 1);
    yardsMeet = addMeet("Winter yards", QDate(2024, 2, 1), 1);
    longMeet = addMeet("Spring long course", QDate(2024, 3, 1), 2);
    shortMetresMeet = addMeet("Short metres", QDate(2024, 4, 1), 3);
    meetFolder = folders.path("meets/Summer/");
    QDir().mkpath(meetFolder);
    meet.setFilename(meetFolder + "Summer");
    meet.setMeetname("Summer Open");
    meet.setMeetDate(QDate(2024, 7, 4));
    meet.setCourse("YDS");
}

qint32 EntryClub::addKid(const QString &first, const QString &last, const QString &sex, const QDate &birthday,
                         qint32 squadKey, const QString &nickname)
{
    db.execute("INSERT INTO Kids (ParentKey, Frname, Lname, Nickname, Initial, Sex, Birthday, Active, Attached, "
               "IDNumber, SquadKey) VALUES (NULL, ?, ?, ?, 'Q', ?, ?, -1, -1, ?, ?)",
               {first, last, nickname.isEmpty() ? first : nickname, sex, birthday, "id" + first, squadKey});
    return db.scalar("SELECT max(KidKey) FROM Kids").toInt();
}

qint32 EntryClub::addMeet(const QString &name, const QDate &date, qint16 courseKey)
{
    db.execute("INSERT INTO Meets (MeetName, MeetDate, SeedCourse, ResultCourse, FinalCourse) VALUES (?, ?, ?, ?, ?)",
               {name, date, courseKey, courseKey, courseKey});
    return db.scalar("SELECT max(Meetkey) FROM Meets").toInt();
}

void EntryClub::addSwim(qint32 kidKey, qint32 meetKey, qint16 strokeKey, qint16 distance, float time, qint16 courseKey)
{
    db.execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) VALUES (?, ?, ?, ?, ?, ?)",
               {kidKey, meetKey, strokeKey, distance, time, courseKey});
}

Meet::EventPtr EntryClub::addEvent(const QString &sex, qint16 minage, qint16 maxage, qint16 distance, qint16 strokeKey,
                                   float slowcut, float fastcut, qint16 cutCourse)
{
    meet.Addevent(sex, minage, maxage, distance, strokeKey, 0, 0, false);
    Meet::EventPtr event = meet.getEvent(meet.eventCount());
    event->setSlowCut(cutCourse, slowcut);
    event->setFastCut(cutCourse, fastcut);
    return event;
}

void EntryClub::writeLedra(const QByteArray &text) { writeFile(folders.program() + "/Ledra6.ini", text); }

std::unique_ptr<Swimmer> EntryClub::swimmerAtMeet(qint32 kidKey)
{
    auto swimmer = std::make_unique<Swimmer>();
    swimmer->setDB(db);
    swimmer->setMeet(meet, true);
    swimmer->setKid(kidKey, since, meet.MeetDate());
    return swimmer;
}

void EntryClub::saveSquadEntry(const QString &squad, qint32 squadKey, qint32 kidKey)
{
    Swimmer swimmer;
    swimmer.setDB(db);
    swimmer.setMeet(meet, true);
    swimmer.setKid(kidKey, since, ageDate);
    swimmer.setSquadkey(squadKey);
    SquadEntryFile::save(SquadEntryFile::pathFor(meetFolder, squad), squad, meet, {&swimmer});
}
