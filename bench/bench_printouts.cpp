// The four printouts that walk the whole club, on generated clubs built
// through the program's own classes: one swimmer a family on average, 67
// bills a swimmer, 50 squads. For each club size and printout it prints the
// time (processor time, best of five: other work on a shared machine moves
// wall time by half), the time of one SQL query reading the same rows, the
// ratio of the two, both as rows a second, the growth from the previous size, and a fingerprint of
// every primitive printed (same club, same day: same fingerprint whenever
// the printout's text and layout are unchanged).
//
//   build/bin/bench_printouts [families ...]     (default: 3000 6000)
//
// Each size is measured in a process of its own (the program run again with
// "--one").
//
// Exits 1 when a printout at 3,000 families takes 0.5 s or more, or grows
// more than 2.2 times from 3,000 to 6,000 families.

#include "BenchSize.h"
#include "BenchSeconds.h"
#include "support/EngineProbe.h"
#include "BenchFolder.h"
#include "roster/RosterTables.h"

#include "billing/Bills.h"
#include "billing/LedgerBalances.h"
#include "foundation/clsPrinters.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/printer/RecordingPrinter.h"
#include "roster/Parents.h"
#include "roster/Roster.h"
#include "roster/Squads.h"
#include "roster/kids.h"
#include "roster/windows/printLabels.h"
#include "roster/windows/teamlistDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QProcess>

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

const int SquadCount = BenchSize::of(50, 3);
const int BillsPerSwimmer = BenchSize::of(67, 5);
constexpr double Limit = 0.5;
constexpr double GrowthLimit = 2.2;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

// A club of the given number of families in a folder of its own: families,
// swimmers and bills through Parents, kids and Bills.
struct Club
{
    BenchFolder folder;
    Database db;
    Parents families;
    Squads squads;

    explicit Club(int familyCount)
    {
        writeFile(folder.filePath("Ledra6.ini"), "[Directory]\r\nDatabase=" + folder.filePath("Corvalin.mdb").toUtf8() + "\r\n");
        writeFile(folder.filePath("Valin6.ini"), "[Team]\r\nTeamName=Dolphins\r\n");
        QByteArray teamlist;
        for (int s = 1; s <= SquadCount; ++s)
            teamlist += "Squad " + QByteArray::number(s) + ",1,2\r\n";
        writeFile(folder.filePath("teamlist.dat"), teamlist);

        db.create(folder.filePath("Corvalin.mdb"));
        RosterTables::create(db);
        RosterTables::createSquadsAndLedger(db, folder.filePath("teamlist.dat"));
        families.setDB(db);
        families.openTable();
        fill(familyCount);
        families.openTable();
        squads.buildTable(db);
    }

    void fill(int familyCount)
    {
        kids swimmers;
        swimmers.setDB(db);
        Bills ledger;
        ledger.setDB(db);
        ledger.openNewBills();
        db.beginTrans();
        int swimmerNumber = 0;
        for (int f = 0; f < familyCount; ++f) {
            families.addNew();
            families.setLname1(QStringLiteral("Last%1").arg((f * 7919) % familyCount, 5, 10, QChar(u'0')));
            families.setFrname1(QStringLiteral("Pat%1").arg(f % 97));
            families.setFrname2(f % 3 == 0 ? QString() : QStringLiteral("Sam%1").arg(f % 89));
            families.setLname2(f % 5 == 0 ? QStringLiteral("Other%1").arg(f % 41) : QString());
            families.setAddress(QStringLiteral("%1 Pool Road").arg(f));
            families.setTown(QStringLiteral("Springfield"));
            families.setState(QStringLiteral("CT"));
            families.setZip(QStringLiteral("%1").arg(6000 + f % 900, 5, 10, QChar(u'0')));
            families.setPhone(QStringLiteral("555-%1").arg(f % 10000, 4, 10, QChar(u'0')));
            families.setActive(f % 10 != 9);
            families.setCategoryKey(1 + f % 3);
            families.update();
            const qint32 familyKey = families.parentkey();
            // 0, 1 or 2 swimmers: one a family on average.
            const int swimmersHere = f % 3;
            swimmers.setParentkey(familyKey);
            for (int s = 0; s < swimmersHere; ++s, ++swimmerNumber) {
                swimmers.addNew();
                swimmers.setFrname(QStringLiteral("Kid%1").arg(swimmerNumber));
                swimmers.setNickname(QStringLiteral("Kid%1").arg(swimmerNumber));
                swimmers.setLastName(s == 1 && f % 4 == 0 ? QStringLiteral("Step%1").arg(f % 13) : families.lname1());
                swimmers.setSex(swimmerNumber % 2 ? QStringLiteral("M") : QStringLiteral("F"));
                swimmers.setBirthday(QDate(2008, 1, 1).addDays(swimmerNumber % 3650));
                swimmers.setSquadkey(1 + swimmerNumber % SquadCount);
                swimmers.setActive(swimmerNumber % 12 != 11);
                swimmers.update();
                const qint32 kidKey = swimmers.kidkey();
                for (int b = 0; b < BillsPerSwimmer; ++b) {
                    ledger.addNewBill(kidKey, 1 + b % 4, QStringLiteral("Meet fee"),
                                      Currency::fromScaled(qint64(((swimmerNumber * 31 + b * 17) % 9000) - 6000) * 100));
                }
            }
        }
        db.commitTrans();
        ledger.closeBills();
    }
};

// Primitives drawn, as one hash.
QByteArray fingerprint(const RecordingPrintBackend &backend)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const PrintPrimitive &p : backend.primitives()) {
        out << int(p.kind) << p.page << p.from << p.to << p.radius << p.text << p.font.name << p.font.size << p.font.bold
            << p.font.italic << p.color << p.drawStyle << p.drawWidth;
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12);
}

const int Turns = BenchSize::of(5, 1);

double processorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Seconds of one SQL query stepped to its end, best of five, on the
// program's own connection; rows gets the rows it read.
double queryTime(Database &db, const char *sql, int &rows)
{
    double best = 1e9;
    for (int turn = 0; turn < Turns; ++turn) {
        const double start = processorSeconds();
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(EngineProbe::handle(db), sql, -1, &statement, nullptr) != SQLITE_OK)
            qFatal("query: %s", sqlite3_errmsg(EngineProbe::handle(db)));
        [[maybe_unused]] qint64 sink = 0; // makes each column be read
        rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                sink += sqlite3_column_bytes(statement, c);
        }
        sqlite3_finalize(statement);
        best = std::min(best, processorSeconds() - start);
    }
    return best;
}

struct Printout
{
    const char *name;
    // The rows the printout shows, as one query.
    const char *query;
    std::function<void(Club &, clsPrinters &)> print;
};

void clickButton(QWidget &dialog, const char *name)
{
    dialog.findChild<QAbstractButton *>(QLatin1String(name))->click();
}

void selectEvery(QWidget &dialog, const char *listName)
{
    QListWidget *list = dialog.findChild<QListWidget *>(QLatin1String(listName));
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(true);
}

// Every family's account balance, summed in one pass.
#define BALANCES                                                                                                        \
    "LEFT JOIN (SELECT Kids.ParentKey, SUM(Bills.BillAmt) AS Total FROM Bills JOIN Kids ON Kids.KidKey = Bills.KidKey "  \
    "WHERE Bills.BillType = 1 GROUP BY Kids.ParentKey) AS Balances"

const Printout Printouts[] = {
    {"entire roster",
     "SELECT Parents.Lname1, Parents.Frname1, Parents.Frname2, Parents.Lname2, Parents.Phone, Parents.Address, Parents.Town, "
     "Parents.State, Parents.Zip, Kids.Nickname, Kids.Lname, Kids.Initial, Kids.Birthday, Kids.Sex, Squads.SquadName "
     "FROM Parents LEFT JOIN Kids ON Kids.ParentKey = Parents.Parentkey LEFT JOIN Squads ON Squads.SquadKey = Kids.SquadKey "
     "WHERE Parents.Active <> 0 ORDER BY Parents.Lname1, Parents.Parentkey, Kids.KidKey",
     [](Club &club, clsPrinters &pages) {
         Roster roster;
         roster.setDB(club.db);
         roster.setParents(club.families);
         roster.setprinters(pages);
         roster.print_roster(false);
         roster.closePrinter();
     }},
    {"address labels",
     "SELECT Parents.Parentkey, Parents.Lname1, Parents.Frname1, Parents.Lname2, Parents.Frname2, Parents.Address, "
     "Parents.Town, Parents.State, Parents.Zip, Balances.Total FROM Parents " BALANCES " ON Balances.ParentKey = Parents.Parentkey "
     "WHERE Parents.Active <> 0 ORDER BY Parents.Lname1, Parents.Parentkey",
     [](Club &club, clsPrinters &) {
         LedgerBalances balances(club.db);
         printLabels dialog;
         dialog.setDB(club.db);
         dialog.setBalances(balances);
         dialog.setSquads(club.squads);
         clickButton(dialog, "byCateory");
         selectEvery(dialog, "catlist");
         clickButton(dialog, "Printit");
     }},
    {"squad lists with balances",
     "SELECT Kids.Frname, Kids.Lname, Kids.Birthday, Kids.SquadKey, Balances.Total FROM Kids " BALANCES
     " ON Balances.ParentKey = Kids.ParentKey WHERE Kids.Active <> 0 ORDER BY Kids.SquadKey, Kids.KidKey",
     [](Club &club, clsPrinters &pages) {
         LedgerBalances balances(club.db);
         teamlist dialog;
         dialog.setDB(club.db);
         dialog.setBalances(balances);
         dialog.setprinters(pages);
         clickButton(dialog, "Allsquads");
         clickButton(dialog, "showBalance");
         clickButton(dialog, "Printit");
     }},
    {"active families with balances",
     "SELECT Parents.Lname1, Parents.Frname1, Parents.Frname2, Parents.Lname2, Balances.Total FROM Parents " BALANCES
     " ON Balances.ParentKey = Parents.Parentkey WHERE Parents.Active <> 0 ORDER BY Parents.Lname1, Parents.Parentkey",
     [](Club &club, clsPrinters &pages) {
         LedgerBalances balances(club.db);
         club.families.printFamilies(true, pages, balances);
     }},
};

struct Figure
{
    double seconds = 0;
    double query = 0;
    int rows = 0;
};

// Each club size is measured in a process of its own: a second club printed
// in the same process inherits the first one's heap and the page printer's
// caches, which is process history, not growth with the club.
std::map<QByteArray, Figure> measureInChild(const char *program, int size)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(program), {QString::number(size), QStringLiteral("--one")});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit)
        qFatal("the measurement of %d families did not finish", size);
    std::map<QByteArray, Figure> figures;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 4 && fields[0] == "figure")
            figures[fields[1]] = Figure{fields[2].toDouble(), fields[3].toDouble()};
        else if (!line.isEmpty())
            std::printf("%s\n", line.constData());
    }
    return figures;
}

// Prints the club's printouts and, for the parent process, one figure line
// each.
std::map<QByteArray, Figure> measure(int size)
{
    std::map<QByteArray, Figure> figures;
    QElapsedTimer building;
    building.start();
    Club club(size);
    std::printf("club of %d families: %d swimmers, %d bills (built in %.1f s)\n", size,
                club.db.scalar("SELECT count(*) FROM Kids").toInt(), club.db.scalar("SELECT count(*) FROM Bills").toInt(),
                double(building.elapsed()) / 1000);
    for (const Printout &printout : Printouts) {
        Figure figure;
        figure.seconds = 1e9;
        figure.query = queryTime(club.db, printout.query, figure.rows);
        QByteArray print;
        for (int turn = 0; turn < Turns; ++turn) {
            RecordingPrinter recorder;
            clsPrinters pages;
            const double start = processorSeconds();
            printout.print(club, pages);
            figure.seconds = std::min(figure.seconds, processorSeconds() - start);
            print = fingerprint(recorder.record());
            // The pages of one turn, to show the printout's size.
            if (turn == 0)
                std::printf("  %-30s %5lld pages", printout.name, qlonglong(recorder->pages().size()));
        }
        figures[printout.name] = figure;
        std::printf("  %7.3f s  query %6.3f s  ratio %6.1f  fingerprint %s\n", figure.seconds, figure.query,
                    figure.seconds / figure.query, print.constData());
        printAgainstFloor(std::string("  ") + printout.name, figure.seconds, figure.query,
                          "no goal: the floor reads the rows, the printout also lays out and draws its pages", figure.rows);
        std::printf("figure\t%s\t%.6f\t%.6f\n", printout.name, figure.seconds, figure.query);
    }
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QList<int> sizes;
    bool one = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--one")
            one = true;
        else
            sizes << QByteArray(argv[i]).toInt();
    }
    if (sizes.isEmpty())
        sizes = {3000, 6000};
    if (one) {
        for (int size : sizes)
            measure(size);
        return 0;
    }

    std::map<int, std::map<QByteArray, Figure>> figures;
    for (int size : sizes) {
        std::fflush(stdout);
        figures[size] = measureInChild(argv[0], size);
    }
    for (int i = 1; i < sizes.size(); ++i) {
        std::printf("growth %d -> %d families:", sizes[i - 1], sizes[i]);
        for (const Printout &printout : Printouts)
            std::printf("  %s %.2fx", printout.name,
                        figures[sizes[i]][printout.name].seconds / figures[sizes[i - 1]][printout.name].seconds);
        std::printf("\n");
    }

    int failed = 0;
    if (figures.count(3000)) {
        for (const auto &[name, figure] : figures[3000]) {
            if (figure.seconds >= Limit) {
                std::printf("FAIL %s: %.3f s at 3,000 families (limit %.1f s)\n", name.constData(), figure.seconds, Limit);
                ++failed;
            }
            if (figures.count(6000) && figures[6000][name].seconds > GrowthLimit * figure.seconds) {
                std::printf("FAIL %s: grows %.2fx to 6,000 families (limit %.1fx)\n", name.constData(),
                            figures[6000][name].seconds / figure.seconds, GrowthLimit);
                ++failed;
            }
        }
    }
    return failed ? 1 : 0;
}
