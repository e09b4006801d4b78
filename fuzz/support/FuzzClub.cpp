/*
 * Builds the club databases and the sample meet that the import targets run against. A template
 * database is created once per process. Each input then gets that template copied over the single
 * path the settings name, so the program's own code and the target both open the same fresh copy.
 * Make an ImportCheck right after filling the club and before the import, then call stored() after
 * the run; added() is only meaningful once stored() has refreshed the after-counts.
 */
#include "support/FuzzClub.h"

#include "support/FuzzSupport.h"

#include "foundation/Setupdata.h"
#include "meets/Meet.h"
#include "platform/db/Database.h"
#include "shell/DatabaseCreator.h"
#include "support/DatabaseCreatorTestAccess.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

// Built once per run; the settings name the copy each input gets.
QString clubTemplatePath()
{
    // The lambda runs only on the first call, so the creator and the settings writes happen once
    // per process. The settings are pointed at the path freshClub copies to, not at the template.
    static const QString path = [] {
        const QString built = fuzzing::path(QStringLiteral("club-template.mdb"));
        DatabaseCreatorTestAccess::create(built);
        Setupdata settings;
        settings.setDatabase(fuzzing::path(QStringLiteral("Corvalin.mdb")));
        settings.getDatabase();
        settings.setTeamInitials(QStringLiteral("ABC"));
        return built;
    }();
    return path;
}

// Five [Event] sections; sampleMeet refuses any reading whose event count differs from that.
const char SampleMeetText[] = "[Meet]\r\nName=Spring Open\r\nDate=04-09-2005\r\nLocation=Town Pool\r\n"
                               "SeedCourse=YDS\r\nMeetType=AgeGroup\r\nEventCount= 5\r\nNumsessions= 1\r\n"
                               "[Session 1]\r\nName=all\r\nSex=N\r\nLastEvent= 5\r\n"
                               "[Event 1]\r\nName= 1\r\nSex=F\r\nDistance= 50\r\nStroke=Free\r\n"
                               "AgeClass=AgeGroup\r\nMinage= 0\r\nMaxage= 10\r\n"
                               "[Event 2]\r\nName= 2\r\nSex=M\r\nDistance= 100\r\nStroke=Back\r\nAgeClass=Senior\r\n"
                               "[Event 3]\r\nName= 3\r\nSex=F\r\nDistance= 200\r\nStroke=Free Relay\r\n"
                               "AgeClass=AgeGroup\r\nMinage= 9\r\nMaxage= 10\r\n"
                               "[Event 4]\r\nName= 4\r\nSex=N\r\nDistance= 200\r\nStroke=Medley Relay\r\n"
                               "AgeClass=Open\r\n"
                               "[Event 5]\r\nName= 5\r\nSex=F\r\nDistance= 1650\r\nStroke=Free\r\n"
                               "AgeClass=AgeGroup\r\nMinage= 0\r\nMaxage= 10\r\n";

} // namespace

namespace fuzzing {

QString sampleMeetFile()
{
    // Written once per process; mkpath comes first because the scratch folder starts with no
    // "meet" folder.
    static const QString file = [] {
        const QString folder = path(QStringLiteral("meet"));
        QDir().mkpath(folder);
        const QString meetFile = folder + QStringLiteral("/Spring.vs6");
        writeBytes(meetFile, QByteArray(SampleMeetText));
        return meetFile;
    }();
    return file;
}

std::unique_ptr<Meet> sampleMeet()
{
    auto meet = std::make_unique<Meet>();
    // A sample meet that fails to read aborts the run through fail, so no target ever proceeds
    // with a broken meet.
    if (!meet->readMeet(sampleMeetFile()) || meet->eventCount() != 5)
        fail("the sample meet could not be read", __FILE__, __LINE__);
    return meet;
}

std::unique_ptr<Database> freshClub()
{
    const QString source = clubTemplatePath();
    const QString target = path(QStringLiteral("Corvalin.mdb"));
    // Each suffix, including the empty one, clears what the previous input left, since QFile::copy
    // fails when the target already exists.
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(target + QLatin1String(suffix));
    if (!QFile::copy(source, target))
        fail("could not copy the club database", __FILE__, __LINE__);
    auto db = std::make_unique<Database>();
    db->open(target);
    return db;
}

// n must be at most 4, the number of names. The family key is taken as max(Parentkey) right after
// the insert, that is, the family just added. All swimmers share it and squad key 1.
void addSwimmers(Database &db, int n)
{
    db.execute(QStringLiteral("INSERT INTO Parents (Lname1, Frname1) VALUES (?, ?)"), {QStringLiteral("Shaw"), QStringLiteral("Mary")});
    const QVariant family = db.scalar(QStringLiteral("SELECT max(Parentkey) FROM Parents"));
    const QStringList names{QStringLiteral("Anna"), QStringLiteral("Beth"), QStringLiteral("Cara"), QStringLiteral("Dora")};
    for (int i = 1; i <= n; ++i)
        db.execute(QStringLiteral("INSERT INTO Kids (ParentKey, Frname, Nickname, Lname, Sex, Birthday, Active, SquadKey) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {family, names.at(i - 1), names.at(i - 1), QStringLiteral("Shaw"), QStringLiteral("F"),
                    QDate(2014, 1, i), true, 1});
}

QMap<QString, int> clubRowCounts(Database &db)
{
    QMap<QString, int> counts;
    // Names are quoted so that any table name the database reports forms valid SQL.
    for (const QString &table : db.tableNames())
        counts[table] = db.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toInt();
    return counts;
}

ImportCheck::ImportCheck(Database &db) : m_db(db), m_before(clubRowCounts(db)) {}

// m_after is taken on every call, stored or not, so added() always compares against this run. A
// run that stored nothing must leave all counts equal and report either cancellation or at least
// one problem.
bool ImportCheck::stored(const ImportReport &report)
{
    m_after = clubRowCounts(m_db);
    if (report.stored)
        return true;
    FUZZ_CHECK(m_after == m_before);
    FUZZ_CHECK(report.cancelled || !report.problems.isEmpty());
    return false;
}

} // namespace fuzzing
