// Cut times from a time-standards file and the distribution of a club's swims
// over its classes, each against its floor: the same lookups as one SQL query
// over the same files. Both must stay under 2 s; the figures and ratios are
// printed after the runs.
#include "BenchFloor.h"
#include "BenchSeconds.h"
#include "BenchSize.h"
#include "meets/ClubSwims.h"
#include "meets/CutTimes.h"
#include "meets/Meet.h"
#include "meets/StandardsBuilder.h"
#include "meets/StandardsDistribution.h"
#include "meets/TimeStandards.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <cmath>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Classes = 20;
const int EventCount = BenchSize::of(300, 30);
const int Swimmers = BenchSize::of(3000, 100);
const int Swims = BenchSize::of(200000, 2000);
const int MeetCount = BenchSize::of(400, 20);
constexpr double LimitSeconds = 2.0;

const qint16 AgeGroups[][2] = {{0, 10}, {11, 12}, {13, 14}, {15, 18}, {0, 99}};

struct Fixture
{
    Fixture()
    {
        standardsPath = folder.path() + "/TimesBench.mdb";
        clubPath = folder.path() + "/club.mdb";
        buildStandards();
        buildMeet();
        buildClub();
    }

    void buildStandards()
    {
        StandardsBuilder::Choice choice;
        for (int n = 1; n <= Classes; ++n)
            choice.classNames << QStringLiteral("Class %1").arg(n);
        for (const auto &range : AgeGroups) {
            AgeGroup group;
            group.setMinage(range[0]);
            group.setMaxage(range[1]);
            choice.ageGroups.push_back(group);
        }
        choice.courseKeys = {1, 2, 3};
        choice.sexes = {"F", "M"};
        TimeStandards maker;
        Database *db = maker.createDb(standardsPath);
        StandardsBuilder::buildDatabase(*db, choice);
        // Class 1 the fastest: cuts grow with the class key. Seconds are
        // packed as minutes x 100 plus seconds, as every stored time is.
        // Packed in the one statement: the seconds alone are no swim time.
        const QString seconds = QStringLiteral("((Distance / 50.0) * (26 + ClassKey) + Maxage / 10.0)");
        db->execute(QStringLiteral("UPDATE Times SET Time = round(CAST(%1 / 60 AS INTEGER) * 100 + (%1 - CAST(%1 / 60 AS INTEGER) * 60), 2)")
                        .arg(seconds));
    }

    void buildMeet()
    {
        int n = 0;
        while (n < EventCount) {
            for (const auto &range : AgeGroups) {
                for (const auto &[strokeKey, distance] : StandardsBuilder::standardEvents(1, range[1])) {
                    for (const char *sex : {"F", "M"}) {
                        if (n++ < EventCount)
                            meet.Addevent(sex, range[0], range[1], distance, strokeKey, 0, 0, false);
                    }
                }
            }
        }
    }

    void buildClub()
    {
        ClubSwims club(clubPath);
        QRandomGenerator random(16);
        Transaction transaction(club.db);
        for (int i = 0; i < Swimmers; ++i)
            club.addSwimmer(QStringLiteral("Kid%1").arg(i), i % 2 ? "M" : "F",
                            QDate(2004, 1, 1).addDays(random.bounded(12 * 365)));
        for (int i = 0; i < MeetCount; ++i)
            club.addMeet(QDate(2018, 1, 6).addDays(i * 5));
        const auto events = StandardsBuilder::standardEvents(1, 18);
        for (int i = 0; i < Swims; ++i) {
            const auto &[strokeKey, distance] = events[std::size_t(random.bounded(int(events.size())))];
            const float seconds = float(distance) / 50.0f * (25.0f + float(random.bounded(2500)) / 100.0f);
            // Stored packed: whole minutes x 100 and the seconds below 60.
            const float time = std::floor(seconds / 60) * 100 + std::fmod(seconds, 60.0f);
            club.addSwim(1 + random.bounded(Swimmers), 1 + random.bounded(MeetCount), strokeKey, distance, time,
                         qint16(1 + random.bounded(3)));
        }
        transaction.commit();
        club.db.checkpoint();
    }

    QTemporaryDir folder;
    QString standardsPath;
    QString clubPath;
    Meet meet;
};

Fixture *theFixture = nullptr;

double assignCuts()
{
    QElapsedTimer timer;
    timer.start();
    TimeStandards standards;
    standards.setFile(theFixture->standardsPath);
    for (qint16 i = 1; i <= theFixture->meet.eventCount(); ++i)
        CutTimes::assign(standards, *theFixture->meet.Events(i), "Class 10", false);
    return double(timer.nsecsElapsed()) / 1e9;
}

// Runs one statement to its end with plain sqlite3; gives the rows.
// The rows the last floor run read or classed.
int floorRows = 0;

int runQuery(sqlite3 *db, const char *sql, const char *text = nullptr)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (text)
        sqlite3_bind_text(statement, 1, text, -1, SQLITE_STATIC);
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        ++rows;
    sqlite3_finalize(statement);
    return rows;
}

// The cut rows of one class for the whole meet in one query.
double assignFloor()
{
    QElapsedTimer timer;
    timer.start();
    sqlite3 *db = openBenchFloor(theFixture->standardsPath);
    floorRows = runQuery(db,
                         "SELECT Times.Maxage, Times.Sex, Times.Distance, Times.StrokeKey, Times.CourseKey, Times.Time "
                         "FROM Times INNER JOIN TimeClass ON Times.ClassKey = TimeClass.ClassKey WHERE TimeClass.className = ? "
                         "ORDER BY Times.CourseKey",
                         "Class 10");
    sqlite3_close(db);
    return double(timer.nsecsElapsed()) / 1e9;
}

double distribution()
{
    QElapsedTimer timer;
    timer.start();
    Database club;
    club.open(theFixture->clubPath);
    TimeStandards standards;
    standards.setFile(theFixture->standardsPath);
    StandardsDistribution counts;
    counts.compute(club, standards);
    return double(timer.nsecsElapsed()) / 1e9;
}

// Every valid swim classed by one query: the fastest cut at or above it.
double distributionFloor()
{
    QElapsedTimer timer;
    timer.start();
    sqlite3 *db = openBenchFloor(theFixture->clubPath);
    const QByteArray attach = "ATTACH DATABASE '" + theFixture->standardsPath.toUtf8() + "' AS std";
    runQuery(db, attach.constData());
    runQuery(db, "CREATE TEMP TABLE cuts AS SELECT * FROM std.Times");
    runQuery(db, "CREATE INDEX temp.cutsEvent ON cuts (Sex, CourseKey, StrokeKey, Distance, Time)");
    runQuery(db,
             "SELECT cls, COUNT(*) FROM (SELECT (SELECT c.ClassKey FROM cuts c WHERE c.Sex = k.Sex "
             "AND c.CourseKey = s.courseKey AND c.StrokeKey = s.strokeKey AND c.Distance = s.Distance "
             "AND c.Time > 0 AND c.Time >= s.swimtime AND c.Minage <= CAST(strftime('%Y', julianday(m.MeetDate) - 1 "
             "- julianday(k.Birthday) + julianday('1899-12-30')) AS INTEGER) % 100 AND c.Maxage >= "
             "CAST(strftime('%Y', julianday(m.MeetDate) - 1 - julianday(k.Birthday) + julianday('1899-12-30')) AS INTEGER) "
             "% 100 ORDER BY c.Time, c.ClassKey LIMIT 1) AS cls "
             "FROM SwimEvents s JOIN Kids k ON k.KidKey = s.kidKey JOIN Meets m ON m.Meetkey = s.meetKey "
             "WHERE s.swimtime > 0 AND s.swimtime < 10000) GROUP BY cls");
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // The swims classed, counted outside the time.
    sqlite3_stmt *count = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM SwimEvents WHERE swimtime > 0 AND swimtime < 10000", -1, &count, nullptr);
    floorRows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : 0;
    sqlite3_finalize(count);
    sqlite3_close(db);
    return seconds;
}

void BM_AssignCuts(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(assignCuts());
}

void BM_Distribution(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(distribution());
}

BENCHMARK(BM_AssignCuts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Distribution)->Unit(benchmark::kMillisecond)->Iterations(1);

double medianOf(double (*run)(), int turns)
{
    std::vector<double> times;
    for (int i = 0; i < turns; ++i)
        times.push_back(run());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool compare(const char *what, double (*run)(), double (*floor)(), int turns)
{
    const double measured = medianOf(run, turns);
    const double floorTime = medianOf(floor, turns);
    const bool ok = measured < LimitSeconds;
    std::printf("%s: limit %.0f s, %s\n", what, LimitSeconds, ok ? "OK" : "TOO SLOW");
    printAgainstFloor("  the program", measured, floorTime, "the floor is one SQL query", floorRows);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bool within = true;
    {
        Fixture f;
        theFixture = &f;
        benchmark::RunSpecifiedBenchmarks();
        std::printf("\nMedian wall time of 3 turns against the floor:\n");
        within = compare("Cut times of a 300-event meet, 20 classes", &assignCuts, &assignFloor, 3);
        within = compare("Distribution, 3,000 swimmers, 200,000 swims", &distribution, &distributionFloor, 3) && within;
        theFixture = nullptr;
    }
    benchmark::Shutdown();
    return within ? 0 : 1;
}
