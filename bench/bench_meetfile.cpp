// Saving and reading the .vs6 file of a large meet: 300 events in four
// sessions, cuts in every course, the four prices set; beside it meets of 100
// events and of the most a meet holds, whose times should grow in step with
// the events.
// No plain-SQLite floor: the work is a file written and read, not the database.
#include "BenchSize.h"
#include "meets/Meet.h"
#include "support/CurrencyTestAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void fillMeet(Meet &meet, const QString &pathWithoutExtension, int eventCount)
{
    meet.setFilename(pathWithoutExtension);
    meet.setMeetname("Winter Championships");
    meet.setMeetDate(QDate(2024, 12, 6));
    meet.setLocation("Aquatic Center");
    meet.setCourse("YDS");
    const qint16 ages[][2] = {{0, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 18}, {0, 99}};
    for (int i = 0; i < eventCount; ++i) {
        const auto *age = ages[i % 6];
        meet.Addevent(i % 2 ? "M" : "F", age[0], age[1], qint16(50 << (i % 3)), qint16(1 + i % 5), 31.5f + float(i % 28),
                      28.25f + float(i % 30), i % 4 == 0);
        for (qint16 course = 2; course <= 3; ++course) {
            meet.getEvent(qint16(i + 1))->setSlowCut(course, 35.12f + float(i % 17));
            meet.getEvent(qint16(i + 1))->setFastCut(course, 30.07f + float(i % 13));
        }
    }
    Meet::SessionList sessions;
    for (int n = 1; n <= 4; ++n) {
        auto session = std::make_shared<clsSession>();
        session->setSessionName(QStringLiteral("Session %1").arg(n));
        session->setSex("N");
        session->setLastEvent(qint16(n * eventCount / 4));
        sessions.push_back(session);
    }
    meet.setSessions(sessions);
    meet.setPerSwimmerPrice(*CurrencyTestAccess::fromString("2.5"));
    meet.setDistanceprice(Currency::fromUnits(6));
    meet.setRelayprice(Currency::fromUnits(8));
    meet.setEventPrice(*CurrencyTestAccess::fromString("4.25"));
}

struct MeetFolder
{
    QTemporaryDir folder;
    QString root() const { return folder.path() + "/Winter"; }
    QString vs6() const { return root() + ".vs6"; }
};

// Saving over the meet's own file, as the editor does after every change.
void BM_SaveMeet(benchmark::State &state)
{
    MeetFolder folder;
    Meet meet;
    fillMeet(meet, folder.root(), int(state.range(0)));
    meet.saveMeet();
    for (auto _ : state) {
        if (!meet.saveMeet())
            state.SkipWithError("the meet could not be saved");
    }
}
BENCHMARK(BM_SaveMeet)->Arg(100)->Arg(300)->Arg(Meet::largestEventCount)->Unit(benchmark::kMillisecond);

// Saving a meet that has no file yet.
void BM_SaveNewMeet(benchmark::State &state)
{
    MeetFolder folder;
    Meet meet;
    fillMeet(meet, folder.root(), int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(folder.vs6());
        state.ResumeTiming();
        if (!meet.saveMeet())
            state.SkipWithError("the meet could not be saved");
    }
}
BENCHMARK(BM_SaveNewMeet)->Arg(100)->Arg(300)->Arg(Meet::largestEventCount)->Unit(benchmark::kMillisecond);

void BM_ReadMeet(benchmark::State &state)
{
    MeetFolder folder;
    {
        Meet meet;
        fillMeet(meet, folder.root(), int(state.range(0)));
        meet.saveMeet();
    }
    for (auto _ : state) {
        Meet meet;
        if (!meet.readMeet(folder.vs6()) || meet.eventCount() != state.range(0))
            state.SkipWithError("the meet was not read whole");
        benchmark::DoNotOptimize(meet.eventCount());
    }
}
BENCHMARK(BM_ReadMeet)->Arg(100)->Arg(300)->Arg(Meet::largestEventCount)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
