// Billing printouts and posting: the balance report and all statements of
// 1,000 families over 200,000 bills on the "PDF" printer, and a meet's
// charges for 300 swimmers read from an entry file and posted. Goals: under
// 3 s for the printouts, under 1 s for the posting. The posting prints its
// charges a second beside plain SQLite's; the printouts are pages drawn, not
// the database, and have no floor.

#include "BenchSize.h"
#include "BenchClub.h"
#include "BenchFloor.h"
#include "BenchSeconds.h"
#include "roster/RosterTables.h"

#include "billing/BalanceReport.h"
#include "billing/FamilyStatement.h"
#include "billing/MeetEntryBilling.h"
#include "foundation/clsPrinters.h"
#include "meets/Meet.h"
#include "meets/clsEvents.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/printer/Printers.h"
#include "platform/printer/PrintoutsBackend.h"
#include "roster/Parents.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

#include <sqlite3.h>

namespace {

const int BenchFamilies = BenchSize::of(1000, 50);
constexpr int BenchSwimmersPerFamily = 3;
const int BenchBills = BenchSize::of(200000, 2000);
const int BenchMeetSwimmers = BenchSize::of(300, 30);

struct BillingClub : BenchClub
{
    QList<qint32> swimmers;

    BillingClub() : BenchClub(BenchClub::Ledger | BenchClub::Meets)
    {
        PrintoutsBackend::setDataFolder(folder.path());
        db.beginTrans();
        for (int f = 0; f < BenchFamilies; ++f) {
            const qint32 family = RosterTables::addFamily(db, QStringLiteral("Family %1").arg(f), QStringLiteral("Pat"));
            for (int s = 0; s < BenchSwimmersPerFamily; ++s)
                swimmers << RosterTables::addKid(db, family, QStringLiteral("Kid %1").arg(s));
        }
        const QDate start(2020, 1, 1);
        for (int b = 0; b < BenchBills; ++b) {
            db.execute(QStringLiteral("INSERT INTO Bills (KidKey, BillType, Postdate, Desc, BillAmt) VALUES (?, ?, ?, ?, ?)"),
                       {swimmers[b % swimmers.size()], 1 + b % 4, start.addDays(b % 1500), QStringLiteral("Meet fee"),
                        QVariant::fromValue(Currency::fromScaled((b % 3 == 0 ? 1 : -1) * (b % 5000) * 100))});
        }
        db.commitTrans();
        std::printf("club: %d families, %lld swimmers, %d bills\n", BenchFamilies, qlonglong(swimmers.size()), BenchBills);
    }
};

BillingClub &billingClub()
{
    static BillingClub c;
    return c;
}

void balanceReportAndAllStatements(benchmark::State &state)
{
    BillingClub &c = billingClub();
    Printers::select(PrintoutsBackend::Name);
    clsPrinters pages;
    Parents families;
    families.setDB(c.db);
    for (auto _ : state) {
        families.openTable();
        BalanceReport(c.db, pages).printDelinquents(families, BalanceReport::allFamilies(), false);
        FamilyStatement statements(c.db, pages);
        for (families.MoveFirst(); !families.eof(); families.moveNext()) {
            if (statements.printSummaryStatement(families, Currency::fromUnits(10000), false))
                statements.newPage();
        }
        statements.endPrint();
    }
}
BENCHMARK(balanceReportAndAllStatements)->Unit(benchmark::kMillisecond)->Iterations(1);

// The meet whose charges are posted, its entry file written beside it.
void setUpBenchMeet(BillingClub &c, Meet &meet)
{
    meet.setMeetname(QStringLiteral("Bench Open"));
    meet.setMeetDate(QDate(2026, 2, 7));
    for (qint16 e = 1; e <= 20; ++e) {
        auto event = std::make_shared<clsEvents>();
        event->setSex(e % 2 ? QStringLiteral("F") : QStringLiteral("M"));
        event->setMinage(0);
        event->setMaxage(99);
        event->setDistance(e == 20 ? 1650 : 100);
        event->setStroke(e > 18 ? QStringLiteral("Free Relay") : QStringLiteral("Free"));
        meet.insertEvent(e, event);
    }
    QByteArray file;
    for (int h = 0; h < 4; ++h)
        file += "Club\r\nCL\r\nABC\r\nF\r\n800000\r\n0\r\n0\r\n*****\r\n";
    for (int s = 0; s < BenchMeetSwimmers; ++s) {
        file += "Kid\r\nSmith\r\nKS\r\n" + QByteArray(s % 2 ? "M" : "F") + "\r\n150101\r\n" + QByteArray::number(c.swimmers[s]) + "\r\n12\r\n";
        for (int e = 1; e <= 5; ++e)
            file += QByteArray::number((s % 2 ? 2 : 1) + 2 * e) + "\r\n75.5\r\nY\r\nMeet\r\n250101\r\n";
        file += "*****\r\n";
    }
    for (int r = 0; r < 10; ++r)
        file += "Club\r\nA\r\nABC\r\nF\r\n800101\r\n10\r\n1\r\n19\r\n230\r\nY\r\nanywhere\r\n800101\r\n*****\r\n";
    QDir(c.folder.path()).mkpath(QStringLiteral("meet"));
    // The entry file as the finalize names it for a club without team initials.
    QFile entries(c.folder.filePath(QStringLiteral("meet/~da39a3ee.Ent")));
    entries.open(QIODevice::WriteOnly);
    entries.write(file);
    entries.close();
}

const billkid::Prices BenchPrices{Currency::fromUnits(2), Currency::fromUnits(1), Currency::fromUnits(5), Currency::fromUnits(4)};

void postMeetCharges(benchmark::State &state)
{
    BillingClub &c = billingClub();
    Meet meet;
    setUpBenchMeet(c, meet);
    for (auto _ : state) {
        MeetEntryBilling billing(c.db);
        if (!billing.readEntries(meet, c.folder.filePath(QStringLiteral("meet/Bench.vs6")), BenchPrices, false)) {
            state.SkipWithError(billing.problem().toUtf8().constData());
            break;
        }
        Transaction run(c.db);
        billing.post(meet);
        state.PauseTiming();
        run.rollback();
        state.ResumeTiming();
    }
}
BENCHMARK(postMeetCharges)->Unit(benchmark::kMillisecond);

// The charges the floor posts, for the rows a second of both.
int &postedCharges()
{
    static int rows = 0;
    return rows;
}

// The floor: the entry file read by the program's own reader, then each
// charge's swimmer looked up and its bill stored by plain SQLite, the meet
// found once, on the file opened as the program opens it, in one transaction
// rolled back untimed as the program's is. The meet's count of charges
// billed (one row) is left to the program.
void postMeetChargesFloor(benchmark::State &state)
{
    BillingClub &c = billingClub();
    Meet meet;
    setUpBenchMeet(c, meet);
    sqlite3 *db = openBenchFloor(c.folder.filePath(QStringLiteral("club.db")));
    sqlite3_stmt *swimmer = nullptr;
    sqlite3_stmt *meetKey = nullptr;
    sqlite3_stmt *bill = nullptr;
    if (db == nullptr || sqlite3_prepare_v2(db, "SELECT 1 FROM Kids WHERE KidKey = ?", -1, &swimmer, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT Meetkey FROM Meets WHERE MeetName = ? AND MeetDate = ?", -1, &meetKey, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "INSERT INTO Bills (KidKey, Desc, MeetKey, Postdate, BillType, BillAmt) VALUES (?, ?, ?, ?, ?, ?)", -1,
                           &bill, nullptr) != SQLITE_OK) {
        state.SkipWithError("the floor could not open the club");
    }
    const QByteArray name = meet.Meetname().toUtf8();
    const QByteArray date = meet.MeetDate().toString(Qt::ISODate).toUtf8();
    const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toUtf8();
    int rows = 0;
    for (auto _ : state) {
        if (swimmer == nullptr || meetKey == nullptr || bill == nullptr)
            break;
        MeetEntryBilling billing(c.db);
        if (!billing.readEntries(meet, c.folder.filePath(QStringLiteral("meet/Bench.vs6")), BenchPrices, false)) {
            state.SkipWithError(billing.problem().toUtf8().constData());
            break;
        }
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_text(meetKey, 1, name.constData(), int(name.size()), SQLITE_STATIC);
        sqlite3_bind_text(meetKey, 2, date.constData(), int(date.size()), SQLITE_STATIC);
        const sqlite3_int64 key = sqlite3_step(meetKey) == SQLITE_ROW ? sqlite3_column_int64(meetKey, 0) : 0;
        sqlite3_reset(meetKey);
        rows = 0;
        bool stored = true;
        for (const auto &charge : billing.charges()) {
            sqlite3_bind_int(swimmer, 1, charge->billkey());
            const bool known = sqlite3_step(swimmer) == SQLITE_ROW;
            sqlite3_reset(swimmer);
            if (!known)
                continue;
            sqlite3_bind_int(bill, 1, charge->billkey());
            sqlite3_bind_text(bill, 2, name.constData(), int(name.size()), SQLITE_STATIC);
            sqlite3_bind_int64(bill, 3, key);
            sqlite3_bind_text(bill, 4, today.constData(), int(today.size()), SQLITE_STATIC);
            sqlite3_bind_int(bill, 5, 1);
            sqlite3_bind_int64(bill, 6, charge->Billamt().scaled());
            stored = sqlite3_step(bill) == SQLITE_DONE && stored;
            sqlite3_reset(bill);
            ++rows;
        }
        state.PauseTiming();
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        if (!stored) {
            state.SkipWithError("the floor did not store the charges");
            break;
        }
    }
    sqlite3_finalize(swimmer);
    sqlite3_finalize(meetKey);
    sqlite3_finalize(bill);
    sqlite3_close(db);
    postedCharges() = rows;
    state.counters["rows"] = rows;
}
BENCHMARK(postMeetChargesFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSeconds seconds;
    benchmark::RunSpecifiedBenchmarks(&seconds);
    // The printouts are pages drawn, not the database: no floor.
    printAgainstFloor(seconds, "postMeetCharges", "postMeetChargesFloor", "no goal", postedCharges());
    benchmark::Shutdown();
    return 0;
}
