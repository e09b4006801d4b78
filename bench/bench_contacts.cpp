// Importing a contacts file of 3,000 swimmers and 1,500 families into an empty
// club database, against a floor of reading the same file as the import
// reads it and inserting the same rows with one prepared statement each in
// one transaction, on a connection set up as the program's own
// (openBenchFloor). The two run in turn, an import and a floor run a pair, so
// a load that comes and goes weighs on both alike; the ratio of their wall
// times is printed after the runs (the goal is at most 2), and beside it the
// ratio of their CPU times, which another program's load disturbs least.
// (It was 1.89-1.95 at rest once: the checks of a birthday and a date
// joined asked the time zone for today's date, three system calls a swimmer.)
//
// Then contacts files of 1, 2, 4 and 8 MB in two shapes, and how much the
// import grows with each doubling (the goal is at most 2.1 times in both at
// the largest size): records that repeat one swimmer and its family (every
// D2 names a last name all the swimmers added before share), and records
// whose D2 does not fit the D1 before it (it names a first name none of the
// many swimmers of that last name has). Each size is run in turn in rounds,
// timed to the database's close, from a heap given back to the system. The
// goal is held on the CPU time: on the middle of the rounds' growths, each
// taken from the two largest files run one right after the other, under the
// same load; each size prints its least CPU time (user and system), its
// page faults and how often it left the processor beside it.
//
// Under load the CPU time grew 2.2-2.4 times at 8 MB, while the work did
// not: under callgrind (`--collect-atstart=no`, one dump a run, BenchCallgrind)
// the instructions grew 1.99, 2.00 and 2.00 times, the minor page faults
// 2.02, 2.02 and 2.01, and no run took a major fault. What grew was the
// memory the runs went through: with a 16 MB last-level cache simulated, its
// misses went from 0.40 million at 4 MB to 1.56 million at 8 MB, seven tenths
// of them in the reading of the file, which held every line's bytes beside
// its record until the whole file was read. Each line's bytes are now given
// back once its record is made: 0.22 and 1.31 million misses, and 9,688
// minor faults at 8 MB where there were 12,961. The rest at 8 MB is mostly
// the reading still: the whole file is split into lines before any is
// decoded.

#include "BenchSize.h"
#include "BenchCallgrind.h"
#include "BenchClub.h"
#include "BenchFloor.h"
#include "BenchPairs.h"
#include "BenchSeconds.h"
#include "roster/RosterTables.h"

#include "foundation/Setupdata.h"
#include "interchange/SDITeam.h"
#include "interchange/SdifReader.h"
#include "interchange/SdifRecord.h"
#include "platform/db/Database.h"
#include "support/SdifTestColumns.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <sys/resource.h>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

const int ContactSwimmers = BenchSize::of(3000, 100);
const int ContactFamilies = BenchSize::of(1500, 50);
// Import and floor runs in turn.
const int ContactPairs = BenchSize::of(8, 2);

SdifRecord contactRecord(const char *code, int i)
{
    SdifRecord r;
    SdifTestColumns::text(r, 1, 2, QString::fromLatin1(code));
    SdifTestColumns::text(r, 19, 46, QStringLiteral("LAST%1, FIRST%2").arg(i / 2).arg(i));
    return r;
}

constexpr double GrowthGoal = 2.1;
const int GrowthSizes[] = {1, 2, 4, 8};
// Counted instructions are the same in every round; an odd count of rounds
// has a middle one.
const int GrowthRounds = BenchCallgrind::running() ? 1 : BenchSize::of(9, 1);

QByteArray recordLine(const SdifRecord &record)
{
    return record.text().toLatin1() + "\r\n";
}

// The two shapes of the growth files.
enum class Shape
{
    // Each D2 names the swimmer of the D1 before it.
    Fits,
    // Each D2 names nobody stored: every swimmer of the last name is a
    // candidate the lookup must rule out.
    FitsNobody,
};

// One swimmer and the family after it, as a contacts file gives them.
QByteArray repeatedPair(Shape shape)
{
    SdifRecord d1 = contactRecord("D1", 0);
    SdifTestColumns::text(d1, 19, 46, QStringLiteral("SMITH, ANN"));
    SdifTestColumns::text(d1, 64, 71, QStringLiteral("03152010"));
    SdifTestColumns::text(d1, 74, 74, QStringLiteral("F"));
    SdifRecord d2 = contactRecord("D2", 0);
    SdifTestColumns::text(d2, 19, 46, shape == Shape::Fits ? QStringLiteral("SMITH, ANN") : QStringLiteral("SMITH, BOB"));
    SdifTestColumns::text(d2, 47, 76, QStringLiteral("JOHN&MARY SMITH"));
    SdifTestColumns::text(d2, 77, 106, QStringLiteral("1 MAIN ST"));
    return recordLine(d1) + recordLine(d2);
}

// At the small size a "megabyte" of the growth files is 16 kB.
int repeatedPairs(int megabytes, Shape shape)
{
    return megabytes * BenchSize::of(1024 * 1024, 16 * 1024) / int(repeatedPair(shape).size());
}

const char *shapeName(Shape shape)
{
    return shape == Shape::Fits ? "fits" : "fitsNobody";
}

class ContactsBench
{
public:
    static ContactsBench &instance()
    {
        static ContactsBench bench;
        return bench;
    }
    QString emptyClub() const { return m_folder.filePath("empty.mdb"); }
    QString contactsFile() const { return m_folder.filePath("contacts.cl2"); }
    QString workFile() const { return m_folder.filePath("Corvalin.mdb"); }
    QString repeatedFile(int megabytes, Shape shape) const
    {
        return m_folder.filePath(QStringLiteral("repeated%1%2.cl2").arg(megabytes).arg(QString::fromLatin1(shapeName(shape))));
    }
    void freshCopy() const
    {
        copyBenchDatabase(emptyClub(), workFile());
    }

private:
    ContactsBench()
    {
        Setupdata().setDatabase(workFile());
        Setupdata settings;
        settings.getDatabase();
        settings.setCountrycode(QStringLiteral("USA"));
        Database db;
        db.create(emptyClub());
        RosterTables::create(db);
        addBenchSquad(db);
        db.close();
        makeFile();
        makeRepeatedFiles();
    }

    void makeRepeatedFiles() const
    {
        SdifRecord a0;
        SdifTestColumns::text(a0, 1, 2, QStringLiteral("A0"));
        for (const Shape shape : {Shape::Fits, Shape::FitsNobody}) {
            const QByteArray pair = repeatedPair(shape);
            for (int megabytes : GrowthSizes) {
                QFile file(repeatedFile(megabytes, shape));
                file.open(QIODevice::WriteOnly);
                file.write(recordLine(a0));
                for (int i = repeatedPairs(megabytes, shape); i > 0; --i)
                    file.write(pair);
            }
        }
    }

    // Two swimmers per last name, a D2 after the first of each pair.
    void makeFile()
    {
        QByteArray bytes;
        const auto add = [&bytes](const SdifRecord &r) { bytes += r.text().toLatin1() + "\r\n"; };
        SdifRecord a0;
        SdifTestColumns::text(a0, 1, 2, QStringLiteral("A0"));
        add(a0);
        for (int i = 0; i < ContactSwimmers; ++i) {
            SdifRecord d1 = contactRecord("D1", i);
            SdifTestColumns::text(d1, 48, 59, QStringLiteral("010ABC%1").arg(i, 6, 10, QChar(u'0')));
            SdifTestColumns::text(d1, 64, 71, QStringLiteral("03152010"));
            SdifTestColumns::text(d1, 74, 74, i % 2 ? QStringLiteral("F") : QStringLiteral("M"));
            SdifTestColumns::text(d1, 125, 136, QStringLiteral("555-%1").arg(i, 4, 10, QChar(u'0')));
            add(d1);
            if (i % 2 == 0) {
                SdifRecord d2 = contactRecord("D2", i);
                SdifTestColumns::text(d2, 47, 76, QStringLiteral("JOHN&MARY LAST%1").arg(i / 2));
                SdifTestColumns::text(d2, 77, 106, QStringLiteral("%1 MAIN ST").arg(i));
                SdifTestColumns::text(d2, 107, 126, QStringLiteral("SPRINGFIELD"));
                SdifTestColumns::text(d2, 127, 128, QStringLiteral("IL"));
                SdifTestColumns::text(d2, 141, 150, QStringLiteral("62701"));
                add(d2);
            }
        }
        SdifRecord z0;
        SdifTestColumns::text(z0, 1, 2, QStringLiteral("Z0"));
        add(z0);
        QFile file(contactsFile());
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    BenchFolder m_folder;
};

// One run's wall time and the CPU time of its thread (user and system), in
// seconds, the page faults it took (minor: a page mapped; major: one read
// from disk) and how often it left the processor: waiting (voluntary) or
// pushed off by another program (involuntary).
struct RunTimes
{
    double wall = 0;
    double cpu = 0;
    double user = 0;
    double system = 0;
    long minorFaults = 0;
    long majorFaults = 0;
    long waits = 0;
    long preempted = 0;

    RunTimes &operator+=(const RunTimes &other)
    {
        wall += other.wall;
        cpu += other.cpu;
        user += other.user;
        system += other.system;
        minorFaults += other.minorFaults;
        majorFaults += other.majorFaults;
        waits += other.waits;
        preempted += other.preempted;
        return *this;
    }
};

double seconds(const timeval &t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

template <typename Work>
RunTimes timed(const Work &work)
{
    const auto start = std::chrono::steady_clock::now();
    const rusage before = threadUsage();
    const double cpu = threadCpuSeconds();
    BenchCallgrind::collect();
    work();
    BenchCallgrind::collect();
    const double cpuAfter = threadCpuSeconds();
    const rusage after = threadUsage();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            cpuAfter - cpu,
            seconds(after.ru_utime) - seconds(before.ru_utime),
            seconds(after.ru_stime) - seconds(before.ru_stime),
            after.ru_minflt - before.ru_minflt,
            after.ru_majflt - before.ru_majflt,
            after.ru_nvcsw - before.ru_nvcsw,
            after.ru_nivcsw - before.ru_nivcsw};
}

// A contacts file and the swimmers and families its import must store.
struct ContactsFile
{
    QString path;
    int swimmers = 0;
    int families = 0;
};

// Whether a run's time ends with the import or with the database's close.
enum class Until
{
    Imported,
    // The engine checkpoints the log into the file at the commit of a
    // transaction of more than 1000 pages, and otherwise at the close: the
    // import alone timed that write only for the larger files.
    Closed,
};

// The import into a fresh copy of the empty club, the benchmark's timers
// running for it alone; nothing when it did not store the roster.
std::optional<RunTimes> importOnce(const ContactsBench &bench, benchmark::State &state, const ContactsFile &file,
                                   Until until = Until::Imported)
{
    bench.freshCopy();
    Database db;
    db.open(bench.workFile());
    ImportReport report;
    state.ResumeTiming();
    const RunTimes times = timed([&] {
        SDITeam team;
        team.setDB(db);
        report = team.readContacts(file.path);
        if (until == Until::Closed)
            db.close();
    });
    state.PauseTiming();
    db.close();
    if (!report.stored || report.swimmersAdded != file.swimmers || report.familiesAdded != file.families)
        return std::nullopt;
    return times;
}

// The same file read, and the same swimmers and families inserted with one
// prepared statement each in one transaction.
// The columns the floor reads: the code, the name and the address; the
// other values it stores are constants.
std::vector<const SdifColumnList *> floorColumns(const std::vector<SdifRecord> &records)
{
    static const SdifColumnList taken = {{1, 2}, {19, 46}, {77, 106}};
    return std::vector<const SdifColumnList *>(records.size(), &taken);
}

int floorRows(sqlite3 *db, const QString &contactsFile)
{
    // Read as the import reads the file: lines trimmed, the first skipped.
    const SdifFileContents contents =
        SdifReader::read(contactsFile, floorColumns, SdifReader::Lines::Trimmed, SdifReader::FirstLine::Skipped);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *kid = nullptr;
    sqlite3_stmt *family = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Kids (Lname, Frname, Nickname, Sex, All_Initials, ParentKey) VALUES (?, ?, ?, ?, ?, ?)",
                       -1, &kid, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO Parents (Lname1, Frname1, Frname2, Address, Town, State, Zip, Phone, Memberkey) "
                           "VALUES (?, 'John', 'Mary', ?, ?, ?, ?, ?, 1)",
                       -1, &family, nullptr);
    sqlite3_int64 familyKey = 0;
    int rows = 0;
    for (const SdifRecord &r : contents.records) {
        const QByteArray name = r.trimmed(19, 46).toUtf8();
        if (r.code() == u"D2") {
            const QByteArray address = r.trimmed(77, 106).toUtf8();
            sqlite3_bind_text(family, 1, name.constData(), int(name.indexOf(',')), SQLITE_TRANSIENT);
            sqlite3_bind_text(family, 2, address.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(family, 3, "SPRINGFIELD", -1, SQLITE_STATIC);
            sqlite3_bind_text(family, 4, "IL", -1, SQLITE_STATIC);
            sqlite3_bind_text(family, 5, "62701", -1, SQLITE_STATIC);
            sqlite3_bind_text(family, 6, "555", -1, SQLITE_STATIC);
            rows += sqlite3_step(family) == SQLITE_DONE ? 1 : 0;
            sqlite3_reset(family);
            familyKey = sqlite3_last_insert_rowid(db);
        } else if (r.code() == u"D1") {
            sqlite3_bind_text(kid, 1, name.constData(), int(name.indexOf(',')), SQLITE_TRANSIENT);
            sqlite3_bind_text(kid, 2, name.constData() + name.indexOf(',') + 2, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(kid, 3, name.constData() + name.indexOf(',') + 2, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(kid, 4, "F", -1, SQLITE_STATIC);
            sqlite3_bind_text(kid, 5, "ABC", -1, SQLITE_STATIC);
            // No family before the first swimmer: a key of none would be refused.
            if (familyKey == 0)
                sqlite3_bind_null(kid, 6);
            else
                sqlite3_bind_int64(kid, 6, familyKey);
            rows += sqlite3_step(kid) == SQLITE_DONE ? 1 : 0;
            sqlite3_reset(kid);
        }
    }
    sqlite3_finalize(kid);
    sqlite3_finalize(family);
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? rows : 0;
}

// The floor into a fresh copy of the empty club; nothing when it did not
// insert the roster.
std::optional<RunTimes> floorOnce(const ContactsBench &bench)
{
    bench.freshCopy();
    // The connection as the program sets up its own: the same durability, and
    // each statement's journal in memory (left to a temporary file, the
    // floor wrote that file for every row and paid for more than the rows).
    sqlite3 *db = openBenchFloor(bench.workFile());
    if (db == nullptr)
        return std::nullopt;
    int rows = 0;
    const RunTimes times = timed([&] { rows = floorRows(db, bench.contactsFile()); });
    sqlite3_close(db);
    if (rows != ContactSwimmers + ContactFamilies)
        return std::nullopt;
    return times;
}

// The times of the pairs run, for the figures after the runs.
struct PairedTimes
{
    RunTimes import;
    RunTimes floor;
    int pairs = 0;
};

PairedTimes &pairedTimes()
{
    static PairedTimes times;
    return times;
}

// Each iteration a pair: an import and a floor run, the floor first in every
// other pair. The times shown are the import's; the floor's are counters.
void Import(benchmark::State &state)
{
    ContactsBench &bench = ContactsBench::instance();
    PairedTimes &paired = pairedTimes();
    paired = {};
    for (auto _ : state) {
        state.PauseTiming();
        const bool floorFirst = paired.pairs % 2 == 1;
        std::optional<RunTimes> floor = floorFirst ? floorOnce(bench) : std::nullopt;
        const std::optional<RunTimes> import = importOnce(bench, state, {bench.contactsFile(), ContactSwimmers, ContactFamilies});
        if (!floorFirst)
            floor = floorOnce(bench);
        if (!import || !floor) {
            state.SkipWithError(!import ? "the import did not store the roster" : "the floor did not insert the roster");
            break;
        }
        paired.import += *import;
        paired.floor += *floor;
        ++paired.pairs;
        state.SetIterationTime(import->wall);
        state.ResumeTiming();
    }
    if (paired.pairs > 0) {
        state.counters["floor_ms"] = paired.floor.wall * 1e3 / paired.pairs;
        state.counters["import_cpu_ms"] = paired.import.cpu * 1e3 / paired.pairs;
        state.counters["floor_cpu_ms"] = paired.floor.cpu * 1e3 / paired.pairs;
    }
}

BENCHMARK(Import)->Unit(benchmark::kMillisecond)->Iterations(ContactPairs)->UseManualTime();
// The least times of the growth runs, by shape and size in megabytes.
std::map<std::pair<Shape, int>, RunTimes> &leastTimes()
{
    static std::map<std::pair<Shape, int>, RunTimes> times;
    return times;
}

// Keeps the run of the least CPU time whole, its faults and switches with
// it, and the least wall time of any run.
void keepLeast(Shape shape, int megabytes, const RunTimes &times)
{
    const auto [at, added] = leastTimes().emplace(std::pair{shape, megabytes}, times);
    if (added)
        return;
    const double wall = std::min(at->second.wall, times.wall);
    if (times.cpu < at->second.cpu)
        at->second = times;
    at->second.wall = wall;
}

// Each round's growth of the CPU time at the largest size, by shape: the
// two largest files imported one right after the other, under the same load.
std::map<Shape, std::vector<double>> &roundGrowths()
{
    static std::map<Shape, std::vector<double>> growths;
    return growths;
}

// Each iteration a round: the file of every size imported in turn, smallest
// first in one round and largest first in the next, so a load that comes and
// goes weighs on every size alike. The least of each size's rounds is kept:
// another program's load only ever adds to a run.
template <Shape S>
void Growth(benchmark::State &state)
{
    ContactsBench &bench = ContactsBench::instance();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        double wall = 0;
        std::map<int, double> cpu;
        for (std::size_t i = 0; i < std::size(GrowthSizes); ++i) {
            const int megabytes = GrowthSizes[round % 2 == 0 ? i : std::size(GrowthSizes) - 1 - i];
            const int pairs = repeatedPairs(megabytes, S);
            // Every run starts from a heap given back to the system, as a
            // program's first import does: a run after a larger one found
            // its pages mapped already, and the largest file alone paid for
            // mapping them (here a page fault costs 40 microseconds).
            malloc_trim(0);
            BenchCallgrind::zero();
            const std::optional<RunTimes> times =
                importOnce(bench, state, {bench.repeatedFile(megabytes, S), pairs, S == Shape::Fits ? pairs : 0}, Until::Closed);
            if (!times) {
                state.SkipWithError("the import did not store the roster");
                state.ResumeTiming();
                return;
            }
            BenchCallgrind::dump(QStringLiteral("%1 %2 MB").arg(QString::fromLatin1(shapeName(S))).arg(megabytes).toLatin1().constData());
            keepLeast(S, megabytes, *times);
            cpu[megabytes] = times->cpu;
            wall += times->wall;
        }
        const int largest = GrowthSizes[std::size(GrowthSizes) - 1];
        roundGrowths()[S].push_back(cpu[largest] / cpu[largest / 2]);
        state.SetIterationTime(wall);
        ++round;
        state.ResumeTiming();
    }
}

BENCHMARK_TEMPLATE(Growth, Shape::Fits)->Name("Growth<fits>")->Unit(benchmark::kMillisecond)->Iterations(GrowthRounds)->UseManualTime();
BENCHMARK_TEMPLATE(Growth, Shape::FitsNobody)
    ->Name("Growth<fitsNobody>")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(GrowthRounds)
    ->UseManualTime();

// Prints each size's least time, wall and CPU, and its page faults, and its
// growth over the size before, for one shape; gives the growth of the CPU
// time at the largest size, the program's own work, which another program's
// load on the machine changes least (a small file's growth is mostly the
// fixed cost of a run).
double printGrowth(Shape shape)
{
    std::printf("%s:\n", shape == Shape::Fits ? "each D2 fits the D1 before it" : "no D2 fits any swimmer");
    double leastGrowth = 0;
    const RunTimes *before = nullptr;
    for (int megabytes : GrowthSizes) {
        const auto at = leastTimes().find({shape, megabytes});
        if (at == leastTimes().end())
            continue;
        const RunTimes &now = at->second;
        std::printf("%d MB: CPU %.3f s (user %.3f, system %.3f), wall %.3f s; %ld minor and %ld major page faults, "
                    "%ld waits and %ld times pushed off the processor",
                    megabytes, now.cpu, now.user, now.system, now.wall, now.minorFaults, now.majorFaults, now.waits,
                    now.preempted);
        if (before) {
            leastGrowth = now.cpu / before->cpu;
            std::printf(", %.2f times the size before (faults %.2f, wall %.2f)", leastGrowth,
                        double(now.minorFaults) / double(before->minorFaults), now.wall / before->wall);
        }
        std::printf("\n");
        before = &now;
    }
    std::vector<double> growths = roundGrowths()[shape];
    if (growths.empty())
        return 0;
    std::sort(growths.begin(), growths.end());
    const double middle = growths[growths.size() / 2];
    std::printf("growth of the CPU time per doubling at the largest size %.2f, the middle of %zu rounds' %.2f to %.2f "
                "(of the least times %.2f; goal: at most %.1f)\n",
                middle, growths.size(), growths.front(), growths.back(), leastGrowth, GrowthGoal);
    return middle;
}

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, [](const BenchSeconds &) {
        const PairedTimes &paired = pairedTimes();
        if (paired.pairs > 0) {
            const int rows = ContactSwimmers + ContactFamilies;
            const double wall = printAgainstFloor("Import", paired.import.wall / paired.pairs, paired.floor.wall / paired.pairs,
                                                  "goal: a ratio of at most 2", rows);
            printAgainstFloor("CPU time: import", paired.import.cpu / paired.pairs, paired.floor.cpu / paired.pairs,
                              "the same runs' own work", rows);
            if (wall > 2)
                std::printf("over the goal\n");
        }
        for (const Shape shape : {Shape::Fits, Shape::FitsNobody})
            if (printGrowth(shape) > GrowthGoal)
                std::printf("over the growth goal\n");
        return 0;
    });
}
