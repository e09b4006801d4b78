// Automatic selection of every relay of a meet of 20 relay events (five age
// groups, both sexes, a free and a medley relay each, four teams each) for a
// club of 300 entered swimmers with swims in all strokes. Prints the time of
// one whole run and the candidate teams looked at.
// No plain-SQLite floor: the work is mostly choosing among the candidate
// teams, which no query does.

#include "BenchSize.h"
#include "BenchClub.h"

#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "meets/Meet.h"
#include "relays/RelayEntries.h"
#include "roster/Squads.h"

#include <QDate>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const int RelaySwimmerCount = BenchSize::of(300, 30);
const int RelaySwimsPerSwimmer = BenchSize::of(40, 10);
const QDate RelayMeetDate(2024, 7, 4);

struct RelayBenchClub : BenchClub
{
    Meet meet;
    Squads squads;
    clsEntries entries;

    RelayBenchClub() : BenchClub(BenchClub::Ledger | BenchClub::Meets, {"corv4/bills"})
    {
        // All the club's rows go in under one transaction; the swims below name their swimmer by k
        // + 1, so they rely on the Kids rows taking keys 1 to RelaySwimmerCount in insertion
        // order.
        db.beginTrans();
        db.execute(QStringLiteral("INSERT INTO Squads (SquadName) VALUES ('Blue')"));
        db.execute(QStringLiteral("INSERT INTO Meets (MeetName, MeetDate, ResultCourse) VALUES ('Winter', ?, 1)"),
                   {QDate(2024, 2, 1)});
        // Even k gives F and odd k gives M; birthdays step 17 days a swimmer, wrapping at 5,000
        // days (k = 300 gives 5,100 % 5,000 = 100 days after 2006-01-01), so ages at the meet date
        // run from about 4 to 18 and reach all five age groups.
        for (int k = 0; k < RelaySwimmerCount; ++k)
            db.execute(QStringLiteral("INSERT INTO Kids (Frname, Lname, Nickname, Sex, Birthday, Active, Attached, SquadKey) "
                                      "VALUES (?, ?, ?, ?, ?, -1, -1, 1)"),
                       {QStringLiteral("First%1").arg(k), QStringLiteral("Last%1").arg(k), QStringLiteral("Nick%1").arg(k),
                        k % 2 ? QStringLiteral("M") : QStringLiteral("F"), QDate(2006, 1, 1).addDays(k * 17 % 5000)});
        for (int k = 0; k < RelaySwimmerCount; ++k)
            for (int s = 0; s < RelaySwimsPerSwimmer; ++s) {
                // Distances cycle 25, 50, 100 while strokes cycle 1 to 4, so every 12 swims cover
                // each stroke at each distance.
                const int distance = 25 << (s % 3);
                // distance / 100 is integer division, giving a base of 30 s for 25 and 50 and 130
                // s for 100; k = 1, s = 2 gives 100 + 30 + 33 / 100 = 130.33.
                db.execute(QStringLiteral("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) "
                                          "VALUES (?, 1, ?, ?, ?, 1)"),
                           {k + 1, 1 + s % 4, distance, float(distance / 100) * 100 + 30.0f + float((k * 7 + s * 13) % 900) / 100.0f});
            }
        db.commitTrans();

        // Five age groups, each for both sexes, with three events a pair: 30 events in all.
        static constexpr int ages[][2] = {{0, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 99}};
        for (const auto &age : ages)
            for (const char *sex : {"F", "M"}) {
                meet.Addevent(QString::fromLatin1(sex), qint16(age[0]), qint16(age[1]), 50, 1, 0, 0, false);
                meet.Addevent(QString::fromLatin1(sex), qint16(age[0]), qint16(age[1]), 200, 6, 0, 0, false);
                meet.Addevent(QString::fromLatin1(sex), qint16(age[0]), qint16(age[1]), 200, 7, 0, 0, false);
            }
        meet.setCourse(QStringLiteral("YDS"));
        meet.setMeetDate(RelayMeetDate);
        squads.setDB(db);
        squads.setSquadList(QStringLiteral("Blue"));
        entries.setDB(db);
        entries.setMeet(meet);
        // Each swimmer is loaded under the same key k + 1 its swims were written with above.
        for (int k = 1; k <= RelaySwimmerCount; ++k) {
            auto swimmer = std::make_unique<Swimmer>();
            swimmer->setDB(db);
            swimmer->setMeet(meet, true);
            swimmer->setKid(k, QDate(2022, 1, 1), RelayMeetDate);
            entries.add(std::move(swimmer));
        }
    }
};

void selectAllRelays(benchmark::State &state)
{
    // Built on the first call, outside the timed loop, and shared by every iteration.
    static RelayBenchClub club;
    long candidates = 0;
    int events = 0;
    for (auto _ : state) {
        // A new RelayEntries each iteration, so every run chooses every relay again from the same
        // entries.
        RelayEntries relays;
        relays.setDB(club.db);
        relays.setMeet(club.meet);
        relays.setSquads(club.squads);
        relays.setEntries(club.entries);
        const int groups = int(relays.fillAgeGroups().size());
        // Reset each run, so the counter reports one run's events, not a total over all
        // iterations.
        events = 0;
        for (int g = 1; g <= groups; ++g) {
            const int listed = int(relays.fillAgeRelays(g).size());
            for (int i = 1; i <= listed; ++i) {
                relays.setEvent(i);
                // Four teams an event, as the heading's meet asks, before the teams are chosen
                // from the entries.
                relays.createRelays(4);
                relays.computeRelays(club.entries);
                ++events;
            }
        }
        // Only the last run's count survives the loop.
        candidates = relays.candidateCount();
        benchmark::DoNotOptimize(relays.count());
    }
    state.counters["relay_events"] = events;
    state.counters["candidate_teams"] = double(candidates);
    std::printf("%d relay events, %ld candidate teams looked at per run\n", events, candidates);
}

} // namespace

BENCHMARK(selectAllRelays)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
