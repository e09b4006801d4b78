// A family's balance in a club ledger of 200,000 bills: 1,000 families of
// three swimmers, each swimmer with about 67 bills of the four fee types.
// The import matcher findSwimmer over a club of 3,000 swimmers: 10,000 calls,
// hits and misses by ID number, birth date and last name.
// Prints the balances a second beside plain SQLite's (one prepared sum a
// family), and the matcher's calls per second against its goal of one
// millisecond a call.

#include "BenchSize.h"
#include "BenchClub.h"
#include "BenchFloorQuery.h"
#include "BenchSeconds.h"
#include "roster/RosterTables.h"

#include "billing/Bills.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "roster/kids.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

#include <sqlite3.h>

namespace {

const int Families = BenchSize::of(1000, 50);
constexpr int SwimmersPerFamily = 3;
const int BillCount = BenchSize::of(200000, 2000);

struct Club : BenchClub
{
    QList<qint32> families;

    Club() : BenchClub(BenchClub::Ledger)
    {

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

// The floor: the same families' balances, one prepared sum of plain SQLite
// a call on the file opened as the program opens it.
void familyBalanceFloor(benchmark::State &state)
{
    Club &c = club();
    BenchFloorQuery sum(c.folder.filePath(QStringLiteral("club.db")),
                        "SELECT SUM(Bills.BillAmt) FROM Kids CROSS JOIN Bills ON Kids.KidKey = Bills.KidKey "
                        "WHERE Kids.ParentKey = ? AND Bills.BillType = 1");
    if (!sum.ok()) {
        state.SkipWithError("the floor could not read the club");
        return;
    }
    qsizetype next = 0;
    for (auto _ : state) {
        sqlite3_bind_int(sum.statement(), 1, c.families[next]);
        if (sqlite3_step(sum.statement()) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_int64(sum.statement(), 0));
        sqlite3_reset(sum.statement());
        next = (next + 7) % c.families.size();
    }
}
BENCHMARK(familyBalanceFloor)->Unit(benchmark::kMicrosecond);

// 3,000 swimmers of 1,000 families: 500 last names, six swimmers each, with
// initials, nicknames, birth dates and ID numbers.
struct Swimmers
{
    QTemporaryDir folder;
    Database db;

    static QString lastName(int i) { return QStringLiteral("Lastname%1").arg(i % 500); }
    static QString firstName(int i) { return QStringLiteral("First%1").arg(i); }
    static QDate born(int i) { return QDate(2005, 1, 1).addDays(i % 3650); }
    static QString idNumber(int i) { return QStringLiteral("ID%1").arg(i, 10, 10, QChar(u'0')); }

    Swimmers()
    {
        db.create(folder.filePath("club.db"));
        RosterTables::create(db);
        kids swimmers;
        swimmers.setDB(db);
        db.beginTrans();
        for (int f = 0; f < 1000; ++f) {
            swimmers.setParentkey(RosterTables::addFamily(db, QStringLiteral("Family %1").arg(f), QStringLiteral("Pat")));
            for (int s = 0; s < 3; ++s) {
                const int i = f * 3 + s;
                swimmers.addNew();
                swimmers.setLastName(lastName(i));
                swimmers.setFrname(firstName(i));
                swimmers.setNickname(QStringLiteral("Nick%1").arg(i));
                swimmers.setAll_initials(QStringLiteral("F%1").arg(i % 10));
                swimmers.setBirthday(born(i));
                swimmers.setIdNumber(idNumber(i));
                swimmers.update();
            }
        }
        db.commitTrans();
        std::printf("club: %d swimmers\n", db.scalar(QStringLiteral("SELECT count(*) FROM Kids")).toInt());
    }
};

Swimmers &swimmerClub()
{
    static Swimmers c;
    return c;
}

struct Lookup
{
    QString last, first, initials, born, id;
};

// Ten kinds of record, hits and misses, each over the whole club.
Lookup lookup(int call)
{
    const int i = (call * 7919) % 3000;
    const QString last = Swimmers::lastName(i);
    const QString first = Swimmers::firstName(i);
    const QString born = Swimmers::born(i).toString(QStringLiteral("MMddyy"));
    switch (call % 10) {
    case 0: return {last, first, QString(), QString(), Swimmers::idNumber(i)};            // hit by ID number
    case 1: return {last, first, QString(), QString(), QStringLiteral("NOSUCHID")};       // second pass hit
    case 2: return {last, first, QString(), born, QString()};                             // hit by birth date
    case 3: return {last, QStringLiteral("Nobody"), QString(), born, QString()};          // miss, both passes
    case 4: return {last, first, QString(), QString(), QString()};                        // hit by last name
    case 5: return {last, QStringLiteral("Nick%1").arg(i), QString(), QString(), QString()}; // hit by nickname
    case 6: return {QStringLiteral("Unknown"), first, QString(), QString(), QString()};   // miss, no such name
    case 7: return {last, QStringLiteral("Ghost"), QString(), QString(), Swimmers::idNumber(i)}; // miss
    case 8: return {QStringLiteral("O'Brien"), QStringLiteral("\"Bo\""), QString(), QString(), QString()}; // miss
    default: return {last, QString(), QStringLiteral("F%1").arg(i % 10), QString(), QString()}; // hit by initials
    }
}

void findSwimmer(benchmark::State &state)
{
    Swimmers &c = swimmerClub();
    kids swimmers;
    swimmers.setDB(c.db);
    std::array<Lookup, 1000> calls;
    for (int n = 0; n < int(calls.size()); ++n)
        calls[size_t(n)] = lookup(n);
    int hits = 0;
    size_t next = 0;
    for (auto _ : state) {
        const Lookup &l = calls[next];
        bool found = false;
        const auto rs = swimmers.findSwimmer(l.last, l.first, l.initials, l.born, l.id, found);
        hits += found ? 1 : 0;
        next = (next + 1) % calls.size();
    }
    state.counters["hits"] = hits;
}
BENCHMARK(findSwimmer)->Iterations(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, [](const BenchSeconds &seconds) {
        // A balance a call, shown as the time of 1,000 calls: the rows are the balances.
        constexpr int Calls = 1000;
        printAgainstFloor("familyBalance, 1,000 calls", Calls * seconds.of("familyBalance"),
                          Calls * seconds.of("familyBalanceFloor"), "no goal", Calls);
        printAgainstFloor("CPU time: familyBalance, 1,000 calls", Calls * seconds.cpuOf("familyBalance"),
                          Calls * seconds.cpuOf("familyBalanceFloor"), "the same runs' own work", Calls);
        if (seconds.has("findSwimmer")) {
            const double call = seconds.of("findSwimmer");
            std::printf("findSwimmer: %.0f calls per second, %.1f us a call, %.3f of the 1 ms goal (no plain-SQLite floor: "
                        "the matcher's passes are its own)\n",
                        1.0 / call, call * 1e6, call / 1e-3);
        }
        return 0;
    });
}
