// Cut times from a time-standards file and the distribution of a club's swims
// over its classes, each against its floor: the cut rows of the class in one
// SQL query, and the rows the distribution classes read by plain SQLite. Both must stay under 2 s; the figures and ratios are
// printed after the runs.
#include "BenchFloorQuery.h"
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

// The rows the last floor run read.
int floorRows = 0;

// The cut rows of one class for the whole meet in one query.
double assignFloor()
{
    QElapsedTimer timer;
    timer.start();
    BenchFloorQuery cuts(theFixture->standardsPath,
                         "SELECT Times.Maxage, Times.Sex, Times.Distance, Times.StrokeKey, Times.CourseKey, Times.Time "
                         "FROM Times INNER JOIN TimeClass ON Times.ClassKey = TimeClass.ClassKey WHERE TimeClass.className = ? "
                         "ORDER BY Times.CourseKey");
    if (!cuts.ok())
        qFatal("the floor could not read the standards");
    sqlite3_bind_text(cuts.statement(), 1, "Class 10", -1, SQLITE_STATIC);
    floorRows = cuts.rows();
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

// The rows the distribution classes, read by plain SQLite on both files
// opened as the program opens them, every column taken: the club's valid
// swims, its swimmers' sex and birthday, the standards' cuts. Classing each
// swim is the program's own work (one SQL query classing every swim took
// eight times the program's time: no floor).
double distributionFloor()
{
    QElapsedTimer timer;
    timer.start();
    BenchFloorQuery swims(theFixture->clubPath,
                          "SELECT SwimEvents.kidKey, Meets.MeetDate, SwimEvents.strokeKey, SwimEvents.Distance, "
                          "SwimEvents.swimtime, SwimEvents.courseKey FROM Meets INNER JOIN SwimEvents "
                          "ON Meets.Meetkey = SwimEvents.meetKey WHERE SwimEvents.swimtime > 0 AND SwimEvents.swimtime < 10000");
    BenchFloorQuery swimmers(theFixture->clubPath, "SELECT KidKey, Sex, Birthday FROM Kids");
    BenchFloorQuery cuts(theFixture->standardsPath,
                         "SELECT Minage, Maxage, Sex, Distance, CourseKey, StrokeKey, Time, ClassKey, TimeKey FROM Times "
                         "ORDER BY ClassKey, TimeKey");
    if (!swims.ok() || !swimmers.ok() || !cuts.ok())
        qFatal("the floor could not read the club or its standards");
    floorRows = swims.rows();
    swimmers.rows();
    cuts.rows();
    return double(timer.nsecsElapsed()) / 1e9;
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
    printAgainstFloor("  the program", measured, floorTime, "the floor reads the rows by plain SQLite", floorRows);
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
