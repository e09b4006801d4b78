// Storing swims in a club database as a new database relates them (swimmer,
// meet and stroke relations, six indexes): 100,000 swims through the bulk
// path SwimEvents::addEvents against 20,000 through Addevent, one by one in
// one transaction; against the floor of the bulk swims stored by plain SQLite.
// Prints swims a second of each; exits 1 when the bulk path
// stores fewer than 100,000 swims a second (best of three turns) at full size.

#include "BenchSize.h"
#include "BenchFloor.h"
#include "BenchSeconds.h"
#include "roster/RosterTables.h"

#include "foundation/SwimEvents.h"
#include "foundation/course.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include <sqlite3.h>

namespace {

const int Swimmers = BenchSize::of(3000, 100);
const int MeetCount = BenchSize::of(400, 20);
const int BulkSwims = BenchSize::of(100000, 2000);
const int SingleSwims = BenchSize::of(20000, 500);
constexpr double Floor = 100000;

struct Club
{
    QTemporaryDir folder;
    Database db;
    SwimEvents swims;

    Club()
    {
        db.create(folder.filePath("club.db"));
        RosterTables::createSwimHistory(db);
        RosterTables::relateSwimHistory(db);
        swims.setDB(db);
        db.beginTrans();
        for (int k = 0; k < Swimmers; ++k)
            db.execute("INSERT INTO Kids (Frname) VALUES (?)", {QStringLiteral("Kid%1").arg(k)});
        for (int m = 0; m < MeetCount; ++m)
            db.execute("INSERT INTO Meets (MeetName) VALUES (?)", {QStringLiteral("Meet %1").arg(m)});
        db.commitTrans();
    }

    static SwimEvents::SwimRow row(int n)
    {
        static const char *const courses[] = {"YDS", "LCM", "SCM"};
        return {.strokeKey = 1 + n % 5, .meetKey = 1 + n % MeetCount, .kidKey = 1 + (n * 7) % Swimmers,
                .distance = qint16(50 << (n % 3)), .swimtime = 25.0f + float(n % 300) / 10, .courseText = courses[n % 3]};
    }
};

double bulkRate(Club &club)
{
    QList<SwimEvents::SwimRow> rows;
    rows.reserve(BulkSwims);
    for (int n = 0; n < BulkSwims; ++n)
        rows << Club::row(n);
    QElapsedTimer timer;
    timer.start();
    const QList<qint32> keys = club.swims.addEvents(rows);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (keys.size() != BulkSwims)
        qFatal("stored %lld swims", qlonglong(keys.size()));
    return BulkSwims / seconds;
}

double singleRate(Club &club)
{
    club.swims.openTable();
    QElapsedTimer timer;
    timer.start();
    club.db.beginTrans();
    for (int n = 0; n < SingleSwims; ++n) {
        const SwimEvents::SwimRow r = Club::row(n);
        club.swims.Addevent(r.strokeKey, r.meetKey, r.kidKey, r.distance, r.swimtime, r.courseText);
    }
    club.db.commitTrans();
    return SingleSwims / (double(timer.nsecsElapsed()) / 1e9);
}

// The floor: the same swims stored by plain SQLite on the club's file opened
// as the program opens it, 256 rows a prepared statement, one transaction.
double floorRate(Club &club)
{
    constexpr int PerStatement = 256;
    sqlite3 *db = openBenchFloor(club.db.path());
    if (db == nullptr)
        qFatal("the floor could not open the club");
    const auto prepare = [db](int rows) {
        QByteArray sql = "INSERT INTO SwimEvents (strokeKey, meetKey, kidKey, Distance, swimtime, courseKey) VALUES (?,?,?,?,?,?)";
        for (int i = 1; i < rows; ++i)
            sql += ",(?,?,?,?,?,?)";
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
            qFatal("the floor: %s", sqlite3_errmsg(db));
        return statement;
    };
    QList<SwimEvents::SwimRow> rows;
    rows.reserve(BulkSwims);
    for (int n = 0; n < BulkSwims; ++n)
        rows << Club::row(n);
    const course courses;
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt *full = prepare(PerStatement);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int first = 0; first < BulkSwims; first += PerStatement) {
        const int count = std::min(PerStatement, BulkSwims - first);
        sqlite3_stmt *statement = count == PerStatement ? full : prepare(count);
        for (int i = 0; i < count; ++i) {
            const SwimEvents::SwimRow &r = rows[first + i];
            sqlite3_bind_int(statement, 6 * i + 1, r.strokeKey);
            sqlite3_bind_int(statement, 6 * i + 2, r.meetKey);
            sqlite3_bind_int(statement, 6 * i + 3, r.kidKey);
            sqlite3_bind_int(statement, 6 * i + 4, r.distance);
            sqlite3_bind_double(statement, 6 * i + 5, double(r.swimtime));
            sqlite3_bind_int(statement, 6 * i + 6, courses.getKey(r.courseText));
        }
        if (sqlite3_step(statement) != SQLITE_DONE)
            qFatal("the floor: %s", sqlite3_errmsg(db));
        if (statement == full)
            sqlite3_reset(statement);
        else
            sqlite3_finalize(statement);
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("the floor: %s", sqlite3_errmsg(db));
    sqlite3_finalize(full);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    sqlite3_close(db);
    return BulkSwims / seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    double bulk = 0;
    double single = 0;
    double plainRate = 0;
    for (int turn = 0; turn < 3; ++turn) {
        Club club;
        bulk = std::max(bulk, bulkRate(club));
        single = std::max(single, singleRate(club));
        Club plain;
        plainRate = std::max(plainRate, floorRate(plain));
    }
    std::printf("addEvents: %.0f swims a second (%d swims in one call)\n", bulk, BulkSwims);
    std::printf("Addevent:  %.0f swims a second (%d swims, one call each)\n", single, SingleSwims);
    printAgainstFloor("addEvents", BulkSwims / bulk, BulkSwims / plainRate, "no goal; best of three turns", BulkSwims);
    std::printf("bulk path %.1f times the single path; floor %.0f swims a second: %s\n", bulk / single, Floor,
                bulk >= Floor ? "met" : "MISSED");
    // A small run in the test suite checks that the paths store; its speed is
    // the loaded machine's, not the program's.
    return bulk >= Floor || BenchSize::small() ? 0 : 1;
}
