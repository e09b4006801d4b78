// Writing a meet entry's three files (.Ent, cfile01.cl2, .sd3) for 300
// swimmers with 1,500 entries and 40 relay teams, against writing the same
// bytes with one buffered write each.
// No plain-SQLite floor: the work is files written, not the database; its
// floor is the same bytes written.

#include "BenchSize.h"
#include "BenchClub.h"
#include "roster/RosterTables.h"

#include "entries/ExportRelays.h"
#include "entries/SDIEntry.h"
#include "entries/Swimmer.h"
#include "entries/Vessa4Entry.h"
#include "entries/clsEntries.h"
#include "entries/kidEntry.h"
#include "foundation/Setupdata.h"
#include "meets/Meet.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Full size gives 300 swimmers times five entries each, the 1,500 entries the file is timed on.
const int EntryFilesSwimmers = BenchSize::of(300, 20);
constexpr int EntryFilesPerSwimmer = 5;
// Each relay event gets one relay team below, so 40 relay events make the 40 teams.
const int EntryFilesRelayEvents = BenchSize::of(40, 5);

struct EntryFilesClub : BenchClub
{
    Meet meet;
    clsEntries entries;
    ExportRelays relays;

    EntryFilesClub() : BenchClub(BenchClub::Meets, {"corv4/bills", "meet"})
    {
        // writeSameBytesOnce reads back CTABC.sd3 and ABC.Ent, names that match these two settings
        // and the initials passed to writeEntry.
        Setupdata().setLSC(QStringLiteral("CT"));
        Setupdata().setTeamInitials(QStringLiteral("ABC"));
        meet.setFilename(folder.filePath(QStringLiteral("meet/Summer")));
        meet.setMeetname(QStringLiteral("Summer Open"));
        meet.setMeetDate(QDate(2024, 7, 4));
        meet.setCourse(QStringLiteral("YDS"));
        // Ten individual events come first, so the code below takes them as events 1 to 10:
        // distance cycles 50, 100, 150, 200 and stroke cycles 1 to 5, so e = 3 gives 200 of stroke
        // 4.
        for (int e = 0; e < 10; ++e)
            meet.Addevent(QStringLiteral("N"), 0, 100, qint16(50 * (1 + e % 4)), qint16(1 + e % 5), 0, 0, false);
        // The relay events, all 200 of stroke 6, come after the ten and are used as events 11
        // onward.
        for (int e = 0; e < EntryFilesRelayEvents; ++e)
            meet.Addevent(QStringLiteral("N"), 0, 100, 200, 6, 0, 0, false);

        // One transaction around all the swimmer inserts.
        db.beginTrans();
        for (int k = 0; k < EntryFilesSwimmers; ++k)
            db.execute(QStringLiteral("INSERT INTO Kids (Frname, Lname, Nickname, Sex, Birthday, Active, Attached, "
                                      "IDNumber, SquadKey) VALUES (?, ?, ?, ?, ?, -1, -1, ?, 1)"),
                       {QStringLiteral("First%1").arg(k), QStringLiteral("Last%1").arg(k),
                        QStringLiteral("Nick%1").arg(k), k % 2 ? QStringLiteral("F") : QStringLiteral("M"),
                        QDate(2010, 1, 1).addDays(k), QStringLiteral("0101%1ABCDEFG").arg(k, 4, 10, QChar('0'))});
        db.commitTrans();
        entries.setDB(db);
        entries.setMeet(meet);
        for (int k = 1; k <= EntryFilesSwimmers; ++k) {
            auto swimmer = std::make_unique<Swimmer>();
            swimmer->setDB(db);
            swimmer->setMeet(meet, false);
            swimmer->setConvert(false, false, nullptr);
            swimmer->setKid(k, QDate(2024, 1, 1), QDate(2024, 6, 1));
            for (int e = 0; e < EntryFilesPerSwimmer; ++e) {
                auto entry = std::make_unique<kidEntry>();
                // Event 1 + (k + e) % 10 gives each swimmer five different events, since e stays
                // below 10: swimmer 3 is entered in events 4 to 8, with times 30 to 34.
                entry->setEvent(meet, meet.getEvent(qint16(1 + (k + e) % 10)));
                entry->setTime(30.0f + float(e));
                entry->setCourse(1);
                swimmer->addEntry(std::move(entry));
            }
            entries.add(std::move(swimmer));
        }
        // One team per relay event, time 120.5, of four consecutive swimmers: e = 0 puts swimmers
        // 1 to 4 in event 11. The last team uses swimmer 4 times the relay count, 160 of 300 at
        // full size.
        for (int e = 0; e < EntryFilesRelayEvents; ++e)
            relays.push_back({qint16(11 + e), {{120.5f, {4 * e + 1, 4 * e + 2, 4 * e + 3, 4 * e + 4}}}});
    }
};

EntryFilesClub &entryFilesClub()
{
    // Built on first use and shared by both benchmarks, so writeSameBytesOnce finds the files the
    // other left in the meet folder.
    static EntryFilesClub club;
    return club;
}

void writeEntryFiles(benchmark::State &state)
{
    EntryFilesClub &club = entryFilesClub();
    for (auto _ : state) {
        Vessa4Entry sibling;
        sibling.setDB(club.db);
        sibling.setEntry(club.entries);
        sibling.setMeet(club.meet);
        sibling.setRelayEntries(club.relays);
        bool written = sibling.writeEntry(QStringLiteral("ABC"));
        SDIEntry sdif;
        sdif.setDB(club.db);
        sdif.setEntry(club.entries);
        sdif.setMeet(club.meet);
        sdif.setRelayEntries(club.relays);
        QString name;
        // The call comes before && written so both SDIF passes, with and without the Hytek
        // setting, run even after an earlier write failed.
        for (bool hytek : {true, false}) {
            sdif.setHytek(hytek);
            written = sdif.writeEntry(name, false) && written;
        }
        if (!written)
            state.SkipWithError("an entry file could not be written");
    }
}
BENCHMARK(writeEntryFiles)->Unit(benchmark::kMillisecond);

void writeSameBytesOnce(benchmark::State &state)
{
    EntryFilesClub &club = entryFilesClub();
    const QString meetFolder = club.meet.getPath();
    QList<QByteArray> files;
    // The three files as the last writeEntryFiles pass left them. If any is missing, the run ends
    // with an error and is not timed.
    for (const QString &name : {QStringLiteral("ABC.Ent"), QStringLiteral("cfile01.cl2"), QStringLiteral("CTABC.sd3")}) {
        QFile in(meetFolder + name);
        if (!in.open(QIODevice::ReadOnly)) {
            state.SkipWithError("run writeEntryFiles first");
            return;
        }
        files << in.readAll();
    }
    // Each pass writes each file's bytes to copy0 to copy2 in one write. The QFile closes as it
    // leaves scope, so opening and closing are timed too.
    for (auto _ : state)
        for (qsizetype i = 0; i < files.size(); ++i) {
            QFile out(meetFolder + QStringLiteral("copy%1").arg(i));
            out.open(QIODevice::WriteOnly);
            out.write(files[i]);
        }
}
BENCHMARK(writeSameBytesOnce)->Unit(benchmark::kMillisecond);

} // namespace

// No floor comparison is printed here, and the result is always 0.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
