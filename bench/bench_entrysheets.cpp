// The entry sheets of a 300-swimmer, 100-event meet to the "PDF" printer:
// girls and boys in five age groups of ten events each, every swimmer in
// five events of its group. Prints the time of one printing and the pages,
// for the sheets and for the long form.
// No plain-SQLite floor: the work is pages printed, not the database.

#include "BenchSize.h"
#include "BenchClub.h"
#include "roster/RosterTables.h"

#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "entries/kidEntry.h"
#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "meets/Meet.h"
#include "platform/db/Database.h"
#include "support/CurrencyTestAccess.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const int SwimmerCount = BenchSize::of(300, 30);
constexpr int EventsPerGroup = 10;
constexpr int GroupCount = 5;

struct SheetsClub : BenchClub
{
    Meet meet;
    clsEntries entries;

    SheetsClub() : BenchClub(BenchClub::Ledger | BenchClub::Meets, {"corv4/bills"})
    {
        // Each group is indexed the same way in both tables, so group g covers ages minAges[g] to
        // maxAges[g]: group 0 is 0–8, group 2 is 11–12, and group 4 is 15–99.
        const qint16 maxAges[GroupCount] = {8, 10, 12, 14, 99};
        const qint16 minAges[GroupCount] = {0, 9, 11, 13, 15};
        const qint16 distances[EventsPerGroup] = {50, 100, 200, 50, 100, 50, 100, 200, 400, 1650};
        const qint16 strokes[EventsPerGroup] = {1, 1, 1, 2, 2, 3, 3, 4, 5, 1};
        for (int g = 0; g < GroupCount; ++g)
            for (const char *sex : {"F", "M"})
                for (int e = 0; e < EventsPerGroup / 2; ++e) {
                    // Girls take table slots 0–4 and boys take slots 5–9. For example, a boy's e =
                    // 0 gives k = 5, which is a 50 of stroke 3.
                    const int k = (QString(sex) == "F" ? 0 : 5) + e;
                    meet.Addevent(sex, minAges[g], maxAges[g], distances[k], strokes[k], 0, 0, false);
                }
        meet.setCourse("YDS");
        meet.setMeetname("Benchmark Open");
        meet.setMeetDate(QDate(2026, 7, 4));
        entries.setDB(db);
        entries.setMeet(meet);
        entries.setNameColWidth(1.5f);
        entries.setSwimmerFee(Currency::fromUnits(2));
        entries.setSplashFee(*CurrencyTestAccess::fromString("1.5"));
        entries.setDistanceFee(Currency::fromUnits(4));
        db.beginTrans();
        const qint32 family = RosterTables::addFamily(db, QStringLiteral("Family"), QStringLiteral("Pat"));
        for (int s = 0; s < SwimmerCount; ++s) {
            const qint32 key = RosterTables::addKid(db, family, QStringLiteral("Kid%1").arg(s), 1);
            db.execute(QStringLiteral("UPDATE Kids SET Lname = ?, Sex = ?, Birthday = ? WHERE KidKey = ?"),
                       {QStringLiteral("Swimmer%1").arg(s), s % 2 ? "M" : "F", QDate(2010, 1, 1), key});
            auto swimmer = std::make_unique<Swimmer>();
            swimmer->setDB(db);
            swimmer->setMeet(meet, false);
            swimmer->setKid(key, QDate(2024, 1, 1), QDate(2026, 6, 1));
            // Example: s = 7 gives group 2 and a boy. That is event numbers 2*10 + 5 + 0..4 + 1,
            // which means events 26 to 30.
            const int group = s % GroupCount;
            for (int e = 0; e < 5; ++e) {
                auto entry = std::make_unique<kidEntry>();
                entry->setEvent(meet, meet.getEvent(qint16(group * EventsPerGroup + (s % 2) * 5 + e + 1)));
                // Entry times cycle from 30 to 79 as s goes from 0 to 49.
                entry->setTime(float(30 + s % 50));
                entry->setCourse(1);
                swimmer->addEntry(std::move(entry));
            }
            entries.add(std::move(swimmer));
        }
        db.commitTrans();
    }
};

// The club is a function-local static, so it is built once, on the first call. Both benchmarks
// call this before their timed loop, so building the club is never timed, and both print from the
// same club.
SheetsClub &sheetsClub()
{
    static SheetsClub c;
    return c;
}

// This returns 0 when no PDF is found, because an empty path fails to open.
int newestPdfPages(const QString &root)
{
    QString newest;
    QDateTime when;
    QDirIterator it(root, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // The empty check takes the first file, since when starts invalid. With >=, a later-listed
        // file wins a tie in modification time.
        if (newest.isEmpty() || info.lastModified() >= when) {
            newest = info.filePath();
            when = info.lastModified();
        }
    }
    QFile pdf(newest);
    if (!pdf.open(QIODevice::ReadOnly))
        return 0;
    // "[^s]" skips "/Type /Pages" tree nodes, so only page objects are counted.
    return int(QString::fromLatin1(pdf.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

void entrySheetsToPdf(benchmark::State &state)
{
    SheetsClub &c = sheetsClub();
    clsPrinters printer;
    for (auto _ : state)
        c.entries.printEntry(printer, true, false, false, false, false);
    // The page count is read after the loop, so it is not part of the measured time.
    std::printf("pages of the last printing: %d\n", newestPdfPages(c.folder.path()));
}
// The benchmark runs exactly three printings and reports milliseconds.
BENCHMARK(entrySheetsToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same entry as the long form: every swimmer with its five events.
void longFormToPdf(benchmark::State &state)
{
    SheetsClub &c = sheetsClub();
    clsPrinters printer;
    for (auto _ : state)
        c.entries.printLongForm(printer, false, false, false, false, false);
    std::printf("pages of the last long form: %d\n", newestPdfPages(c.folder.path()));
}
BENCHMARK(longFormToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Printing draws with Qt's painting, which needs a QGuiApplication to exist first.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
