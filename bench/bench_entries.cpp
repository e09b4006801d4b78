// Building the entry list of one squad of 300 swimmers for a meet of 100
// events, with entry times converted from other courses, over a club of
// 3,000 swimmers and 200,000 swims; against the floor of one prepared query of
// plain SQLite that reads the same swimmers' best times. Prints both, with the
// best-time rows a second, and their ratio (no goal).

#include "BenchSize.h"
#include "BenchClub.h"
#include "BenchFloorQuery.h"
#include "BenchSeconds.h"

#include "entries/Conversions.h"
#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "foundation/Setupdata.h"
#include "meets/Meet.h"
#include "platform/db/Recordset.h"

#include <QDate>

#include <cstdio>

#include <sqlite3.h>

namespace {

const int SwimmerCount = BenchSize::of(3000, 300);
const int SquadSize = BenchSize::of(300, 30);
const int SwimCount = BenchSize::of(200000, 5000);
const int MeetCount = BenchSize::of(200, 200);
const QDate SinceDate(2022, 1, 1);

struct EntryBenchClub : BenchClub
{
    Meet meet;

    EntryBenchClub() : BenchClub(BenchClub::Meets, {"corv4/bills"})
    {
        db.beginTrans();
        addBenchMeets(db, MeetCount, QDate(2021, 1, 1), 5);
        for (int k = 0; k < SwimmerCount; ++k)
            db.execute(QStringLiteral("INSERT INTO Kids (Frname, Lname, Nickname, Sex, Birthday, Active, SquadKey) "
                                      "VALUES (?, ?, ?, ?, ?, -1, ?)"),
                       {QStringLiteral("First%1").arg(k), QStringLiteral("Last%1").arg(k), QStringLiteral("Nick%1").arg(k),
                        k % 2 ? QStringLiteral("M") : QStringLiteral("F"), QDate(2006, 1, 1).addDays(k * 3 % 4000),
                        1 + k / SquadSize});
        static constexpr int distances[] = {25, 50, 100, 200, 400, 500, 800, 1000, 1500, 1650};
        for (int s = 0; s < SwimCount; ++s) {
            // Spread meets, strokes and distances over each swimmer's swims.
            const quint32 h = quint32(s) * 2654435761u;
            const int meetKey = 1 + int((h >> 4) % MeetCount);
            const int strokeKey = 1 + int((h >> 12) % 5);
            const int distance = distances[(h >> 16) % (strokeKey == 1 ? 10 : 4)];
            db.execute(QStringLiteral("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {1 + s % SwimmerCount, meetKey, strokeKey, distance, float(distance / 100) * 100 + 20.0f + float(s % 1000) / 100.0f,
                        1 + (meetKey - 1) % 3});
        }
        db.commitTrans();

        // Five age groups, both sexes, ten events each: 100 events.
        static constexpr int ages[][2] = {{0, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 99}};
        static constexpr int eventKinds[][2] = {{50, 1}, {100, 1}, {200, 1}, {500, 1}, {1650, 1},
                                                {100, 2}, {100, 3}, {100, 4}, {200, 5}, {200, 6}};
        for (const auto &age : ages)
            for (const char *sex : {"F", "M"})
                for (const auto &kind : eventKinds)
                    meet.Addevent(QString::fromLatin1(sex), qint16(age[0]), qint16(age[1]), qint16(kind[0]),
                                  qint16(kind[1]), float(kind[0]) * 2.0f, 0, false);
        meet.setCourse(QStringLiteral("YDS"));
        std::printf("club: %d swimmers, %d swims, %d meets; meet of %d events\n", SwimmerCount, SwimCount, MeetCount,
                    int(meet.eventCount()));
    }
};

EntryBenchClub &benchClub()
{
    static EntryBenchClub c;
    return c;
}

void buildEntryList(benchmark::State &state)
{
    EntryBenchClub &c = benchClub();
    Conversions conversions;
    conversions.read_conversions();
    const auto keys = c.db.openRecordset(QStringLiteral("SELECT KidKey FROM Kids WHERE SquadKey = 1 AND Active <> 0"),
                                         RecordsetType::Snapshot);
    QList<qint32> squad;
    for (; !keys->eof(); keys->moveNext())
        squad << keys->value(0).toInt();
    int entries = 0;
    // As the entry build does: the setting read once for the squad.
    const bool classYear = Setupdata().UseClassYear();
    for (auto _ : state) {
        clsEntries list;
        list.setDB(c.db);
        list.setMeet(c.meet);
        for (const qint32 kidKey : squad) {
            auto swimmer = std::make_unique<Swimmer>();
            swimmer->setDB(c.db);
            swimmer->setMeet(c.meet, true);
            swimmer->setMinageSenior(13);
            swimmer->setUseClassYear(classYear);
            swimmer->setConvert(true, false, &conversions);
            swimmer->setKid(kidKey, SinceDate, QDate(2024, 6, 1));
            swimmer->setSquadkey(1);
            list.add(std::move(swimmer));
        }
        entries = 0;
        for (int i = 1; i <= list.count(); ++i)
            entries += list.getSwimmer(i).entryCount();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["swimmers"] = double(squad.size());
    state.counters["entries"] = entries;
}
BENCHMARK(buildEntryList)->Unit(benchmark::kMillisecond)->MinTime(BenchSize::minTime(2.0));

// The best-time rows the floor reads, for the rows a second of both.
int &bestTimeRows()
{
    static int rows = 0;
    return rows;
}

// The floor: the same swimmers' best time per stroke, distance and course in
// one prepared query of plain SQLite, on the file opened as the program opens it.
void bestTimesQuery(benchmark::State &state)
{
    EntryBenchClub &c = benchClub();
    BenchFloorQuery best(c.folder.filePath(QStringLiteral("club.db")),
                         "SELECT SwimEvents.kidKey, SwimEvents.strokeKey, SwimEvents.Distance, SwimEvents.courseKey, "
                         "min(SwimEvents.swimtime) FROM Kids INNER JOIN (Meets INNER JOIN SwimEvents "
                         "ON Meets.Meetkey = SwimEvents.meetKey) ON Kids.KidKey = SwimEvents.kidKey "
                         "WHERE Kids.SquadKey = 1 AND date(Meets.MeetDate) > date(?) "
                         "AND SwimEvents.swimtime > 0 AND SwimEvents.swimtime < 10000 "
                         "GROUP BY SwimEvents.kidKey, SwimEvents.strokeKey, SwimEvents.Distance, SwimEvents.courseKey");
    if (!best.ok()) {
        state.SkipWithError("the floor could not read the club");
        return;
    }
    const QByteArray since = SinceDate.toString(Qt::ISODate).toUtf8();
    int rows = 0;
    for (auto _ : state) {
        sqlite3_bind_text(best.statement(), 1, since.constData(), int(since.size()), SQLITE_STATIC);
        rows = best.rows();
        benchmark::DoNotOptimize(rows);
    }
    bestTimeRows() = rows;
    state.counters["rows"] = rows;
}
BENCHMARK(bestTimesQuery)->Unit(benchmark::kMillisecond)->MinTime(BenchSize::minTime(2.0));

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, [](const BenchSeconds &seconds) {
        // No goal: the floor reads the best times, the build also chooses
        // and converts each swimmer's entries from them.
        printAgainstFloor(seconds, "buildEntryList", "bestTimesQuery", "no goal", bestTimeRows());
        return 0;
    });
}
