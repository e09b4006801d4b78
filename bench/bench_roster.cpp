// A family's balance in a club ledger of 200,000 bills: 1,000 families of
// three swimmers, each swimmer with about 67 bills of the four fee types.
// Prints calls per second and the time of a call against the floor of one
// millisecond a call.

#include "roster/RosterTables.h"

#include "billing/Bills.h"
#include "billing/feetype.h"
#include "platform/Folders.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "roster/Squads.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int Families = 1000;
constexpr int SwimmersPerFamily = 3;
constexpr int BillCount = 200000;

struct Club
{
    QTemporaryDir folder;
    Database db;
    QList<qint32> families;

    Club()
    {
        Folders::setProgramFolder(folder.path());
        Folders::setConfigFolder(folder.path());
        Folders::setHomeFolder(folder.path());
        db.create(folder.filePath("club.db"));
        RosterTables::create(db);
        Squads squads;
        squads.setDB(db);
        squads.ImportSquads();
        feetype fees;
        fees.setDB(db);
        fees.createTable();
        Bills().createTable(db);
        RosterTables::relateBills(db);

        db.beginTrans();
        QList<qint32> swimmers;
        for (int f = 0; f < Families; ++f) {
            families << RosterTables::addFamily(db, QStringLiteral("Family %1").arg(f), QStringLiteral("Pat"));
            for (int s = 0; s < SwimmersPerFamily; ++s)
                swimmers << RosterTables::addKid(db, families.last(), QStringLiteral("Kid %1").arg(s));
        }
        const QDate start(2020, 1, 1);
        for (int b = 0; b < BillCount; ++b) {
            db.execute(QStringLiteral("INSERT INTO Bills (KidKey, BillType, Postdate, Desc, BillAmt) VALUES (?, ?, ?, ?, ?)"),
                       {swimmers[b % swimmers.size()], 1 + b % 4, start.addDays(b % 1500), QStringLiteral("Meet fee"),
                        QVariant::fromValue(Currency::fromScaled(-(b % 5000) * 100))});
        }
        db.commitTrans();
        std::printf("club: %d families, %lld swimmers, %d bills\n", Families, qlonglong(swimmers.size()), BillCount);
    }
};

Club &club()
{
    static Club c;
    return c;
}

void familyBalance(benchmark::State &state)
{
    Club &c = club();
    Bills ledger;
    ledger.setDB(c.db);
    qsizetype next = 0;
    for (auto _ : state) {
        const Currency balance = ledger.getUSSBalance(c.families[next], true);
        benchmark::DoNotOptimize(balance);
        next = (next + 7) % c.families.size();
    }
}
BENCHMARK(familyBalance)->Unit(benchmark::kMicrosecond);

// The console table, then per benchmark a line with the figures asked for.
class FloorReporter : public benchmark::ConsoleReporter
{
public:
    FloorReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const double seconds = run.real_accumulated_time / double(run.iterations);
            std::printf("%s: %.0f calls per second, %.1f us a call, %.3f of the 1 ms floor\n", run.benchmark_name().c_str(),
                        1.0 / seconds, seconds * 1e6, seconds / 1e-3);
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    FloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
