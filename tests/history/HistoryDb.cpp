#include "HistoryDb.h"
#include "support/BuiltOnce.h"

#include "roster/RosterTables.h"

#include <stdexcept>

void HistoryDb::SetUp()
{
    BuiltOnce::create(db, dbPath(), QStringLiteral("swim history"), [](Database &made) {
        RosterTables::createSwimHistory(made);
        RosterTables::relateSwimHistory(made);
    });
}

qint32 HistoryDb::addKid(const QString &first, const QString &last, const QString &sex, const QDate &birthday,
                         bool active)
{
    write("INSERT INTO Kids (Frname, Nickname, Lname, Sex, Birthday, Active) VALUES (?, ?, ?, ?, ?, ?)",
          {first, first, last, sex, birthday, active});
    return db.scalar("SELECT max(KidKey) FROM Kids").toInt();
}

qint32 HistoryDb::addMeet(const QString &name, const QDate &date, qint16 course)
{
    write("INSERT INTO Meets (MeetName, MeetDate, ResultCourse) VALUES (?, ?, ?)", {name, date, course});
    return db.scalar("SELECT max(Meetkey) FROM Meets").toInt();
}

qint32 HistoryDb::addSwim(qint32 kid, qint32 meet, qint32 strokeKey, qint16 distance, float time, qint32 course,
                          qint32 splitOf)
{
    write("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey, SplitEventKey) "
          "VALUES (?, ?, ?, ?, ?, ?, ?)",
          {kid, meet, strokeKey, distance, time, course, splitOf == 0 ? QVariant() : QVariant(splitOf)});
    return db.scalar("SELECT max(eventKey) FROM SwimEvents").toInt();
}

void HistoryDb::writeAsEarlierRelease()
{
    m_earlierRelease = std::make_unique<PlainConnection>(db.path());
    m_earlierRelease->ignoreChecks();
}

void HistoryDb::write(const QString &sql, const QVariantList &values)
{
    if (!m_earlierRelease) {
        db.execute(sql, values);
        return;
    }
    const QString result = m_earlierRelease->run(sql, values);
    if (result != u"done")
        throw std::runtime_error(result.toStdString());
}

qint64 HistoryDb::count(const QString &table)
{
    return db.scalar("SELECT count(*) FROM " + table).toLongLong();
}

void HistoryDb::addGoldAndSilver(int swimmersEach)
{
    const qint32 meet = addMeet("Open", QDate(2024, 3, 9), 1);
    for (const auto &[squad, name] : {std::pair{7, "Gold"}, std::pair{8, "Silver"}}) {
        for (int i = 0; i < swimmersEach; ++i) {
            const qint32 kid = addKid(QStringLiteral("%1%2").arg(name).arg(i), "Lee", "F", QDate(2012, 1, 1));
            db.execute("UPDATE Kids SET SquadKey = ? WHERE KidKey = ?", {squad, kid});
            addSwim(kid, meet, 1, 50, 31.5f);
        }
    }
}
