// The team's fastest swims (top 10 per event and sex, by four age groups) over
// a club of 3,000 swimmers and 200,000 swims, against the floor of the same
// best swims read by one prepared query of plain SQLite, each with those rows
// a second; and the Swimmers tab's best
// times for a squad of 100 swimmers (goal: under 0.2 s).

#include "BenchSize.h"
#include "BenchClub.h"
#include "BenchFloorQuery.h"
#include "BenchSeconds.h"
#include "roster/RosterTables.h"

#include "history/FastestSwims.h"
#include "history/SwimmerTimes.h"
#include "platform/db/Recordset.h"

#include <QDate>

#include <cstdio>

namespace {

const int SwimmerCount = BenchSize::of(3000, 100);
const int MeetCount = BenchSize::of(400, 20);
const int SwimCount = BenchSize::of(200000, 2000);
const QDate AgeDate(2024, 6, 1);

struct SwimClub
{
    BenchFolder folder;
    Database db;

    SwimClub()
    {
        db.create(folder.filePath("club.db"));
        RosterTables::createSwimHistory(db);
        const auto events = FastestSwims::eventList(1);
        db.beginTrans();
        for (int k = 0; k < SwimmerCount; ++k)
            db.execute("INSERT INTO Kids (Frname, Nickname, Lname, Sex, Birthday, Active, SquadKey) VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {QStringLiteral("First%1").arg(k), QStringLiteral("Nick%1").arg(k), QStringLiteral("Last%1").arg(k % 700),
                        k % 2 ? "M" : "F", QDate(2006, 1, 1).addDays(k * 7 % 4000), k % 10 != 0, 1 + k / 100});
        addBenchMeets(db, MeetCount, QDate(2018, 1, 1), 5);
        for (int s = 0; s < SwimCount; ++s) {
            const auto &event = events[s % events.size()];
            const int meet = 1 + (s / 7) % MeetCount;
            // Mostly real times; a few 0, NT and DQ rows.
            const float time = s % 50 == 0 ? 20000.0f : s % 77 == 0 ? 0.0f : float(20 + (s * 7919) % 3900 / 100.0);
            db.execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) VALUES (?, ?, ?, ?, ?, ?)",
                       {1 + (s * 31) % SwimmerCount, meet, event.strokeKey, event.distance, time, 1 + (meet - 1) % 3});
        }
        db.commitTrans();
        std::printf("club: %d swimmers, %d meets, %d swims\n", SwimmerCount, MeetCount, SwimCount);
    }
};

SwimClub &swimClub()
{
    static SwimClub c;
    return c;
}

FastestSwims::Options rankingOptions()
{
    FastestSwims::Options o;
    o.courseKey = 1;
    o.top = 10;
    o.skip25 = false;
    o.byAge = true;
    o.ageDate = AgeDate;
    o.groups = FastestSwims::defaultAgeGroups();
    return o;
}

void fastestSwims(benchmark::State &state)
{
    SwimClub &c = swimClub();
    const FastestSwims::Options options = rankingOptions();
    for (auto _ : state) {
        const auto lists = FastestSwims::rank(c.db, options);
        benchmark::DoNotOptimize(lists.size());
    }
}
BENCHMARK(fastestSwims)->Unit(benchmark::kMillisecond)->MinTime(BenchSize::minTime(2.0));

// The best swims the floor reads, for the rows a second of both.
int &bestRows()
{
    static int rows = 0;
    return rows;
}

// The floor: the same best swim per swimmer and event of the course, read by
// one prepared query of plain SQLite on the file opened as the program opens
// it, every column taken. The ranking of those rows into the top ten of each
// age group is the program's own (a window-function ranking in SQL was twice
// as slow as the program: no floor).
void fastestSwimsFloor(benchmark::State &state)
{
    SwimClub &c = swimClub();
    BenchFloorQuery best(c.folder.filePath("club.db"),
                         "SELECT Kids.KidKey, Kids.Frname, Kids.Lname, Kids.Sex, Kids.Birthday, SwimEvents.strokeKey, "
                         "SwimEvents.Distance, min(SwimEvents.swimtime) FROM Kids INNER JOIN SwimEvents "
                         "ON Kids.KidKey = SwimEvents.kidKey WHERE SwimEvents.courseKey = 1 AND SwimEvents.swimtime > 0 "
                         "AND SwimEvents.swimtime < 10000 AND Kids.Active <> 0 "
                         "GROUP BY Kids.KidKey, SwimEvents.strokeKey, SwimEvents.Distance");
    if (!best.ok()) {
        state.SkipWithError("the floor could not read the club");
        return;
    }
    int rows = 0;
    for (auto _ : state)
        rows = best.rows();
    bestRows() = rows;
    state.counters["rows"] = rows;
}
BENCHMARK(fastestSwimsFloor)->Unit(benchmark::kMillisecond)->MinTime(BenchSize::minTime(2.0));

// The best-times grid of every swimmer of one squad of 100, in one course.
void squadBestTimes(benchmark::State &state)
{
    SwimClub &c = swimClub();
    for (auto _ : state) {
        int rows = 0;
        for (const SwimmerTimes::Swimmer &s : SwimmerTimes::squadSwimmers(c.db, 5, "F"))
            rows += int(SwimmerTimes::bestTimes(c.db, s.kidKey, 1).size());
        for (const SwimmerTimes::Swimmer &s : SwimmerTimes::squadSwimmers(c.db, 5, "M"))
            rows += int(SwimmerTimes::bestTimes(c.db, s.kidKey, 1).size());
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(squadBestTimes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, [](const BenchSeconds &s) {
        int status = 0;
        if (s.has("fastestSwims") && s.has("fastestSwimsFloor")) {
            const double ratio = printAgainstFloor(s, "fastestSwims", "fastestSwimsFloor", "limit 2", bestRows());
            // Speed goals count at the full size only.
            status |= ratio > 2 && !BenchSize::small() ? 1 : 0;
        }
        if (s.has("squadBestTimes")) {
            std::printf("squad best times: %.1f ms for 100 swimmers (limit 200 ms)\n", s.of("squadBestTimes") * 1e3);
            status |= s.of("squadBestTimes") > 0.2 && !BenchSize::small() ? 1 : 0;
        }
        return status;
    });
}
