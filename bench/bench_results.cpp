// Importing a results file of 10,000 swims of 2,000 swimmers (1,500 of them
// in the club, the others added or left unmatched) into a club of 3,000
// swimmers and 200,000 swims, every other question answered by its default;
// each against a floor of reading the same file and inserting the same rows
// (the families and swimmers added too) with prepared statements in one
// transaction, on the file opened as the program opens it (openBenchFloor:
// the same journal mode, sync, page cache, temporary store and foreign keys).
// The ratios are printed after the runs, in wall and CPU time, with each
// side's rows a second (the goals: at most 1.15 leaving the unmatched
// swimmers, at most 1.2 adding them).
// The floor had read every column of every record (nearly half its time)
// and inserted the swims one row a statement, where the import reads the
// columns it takes and writes swims 256 rows a statement: the import "beat"
// it by a quarter (CPU 0.74 and 0.88). Against the floor that reads and
// writes as the program does, the import is over both goals: instructions
// (callgrind, small size, each run alone) 53.9 million against 43.2 (1.25)
// leaving, 75.1 against 58.5 (1.28) adding; CPU at full size under load
// 19-24 (six other builds and test runs) 1.67-1.91 leaving and 1.17-1.32
// adding. Most of that quarter was the import's own reading of whole-number
// columns (a pattern and three copies per distance, stroke and place), the
// codec's copy of every number bound and the club asked again per record:
// since then 48.8 million against 43.6 (1.12) and 68.9 against 59.1 (1.17),
// 778 million against 688 (1.13) leaving at full size. CPU time under load
// still moves by half between runs of the floor alone.
// What was left was less the instructions than where they ran: with
// callgrind's cache and branch simulation (full size, leaving) the import
// missed the first-level instruction cache 7.9 million times against the
// floor's 5.1, the data cache 2.4 million against 1.4, and mispredicted 6.9
// million branches against 5.3 (no page faults: 7 a run on either side). The
// path was wide per value (each number bound through the variant's
// conversion, and again in the kind triggers' check) and per swimmer (a birth
// date read for every one, though one with an ID number is looked up by
// that). Numbers are now bound and checked where they stand, a birth date is
// read only for a swimmer without an ID number or one added, and the
// candidates' query is built once: 741 million instructions against 691
// (1.07), 7.0 million instruction-cache misses against 5.0, leaving; adding
// 1,049 million against 968 (1.08). The data-cache misses (2.4 million
// against 1.5) and mispredicted branches (7.0 million against 5.5) stayed.
// The goals are held on pairs (pairs()): the import and its floor run
// alternately on fresh copies, nine rounds each, the middle of the ratios of
// their threads' CPU time. The table's own CPU column timed the process's
// first import cold and its floor warm after it. Pairs under load 16-20,
// three runs each, before: leaving 1.17-1.30, adding 1.23-1.27; after:
// leaving 1.10-1.14, adding 1.21-1.22.
// Adding stayed over its goal (1.23 at rest): each swimmer added cost 56
// microseconds of CPU against the floor's 36 (the thread's clock read around
// each). The largest part the program could cut was one system call per
// swimmer: the start date asked the clock's time zone (a stat of the zone
// file, dear on this virtual machine); then the kind checks writing today's
// date out for both dates of every swimmer and a recordset opened for the
// added swimmers' squad. The day is now kept, its
// text written once a day, the squad read by one query, a name's place
// written out only when it is said, and a date's digits without the locale:
// instructions (small size) 67.5 million against 59.2 (1.14) before, 65.7
// against 59.1 (1.11) after. Pairs, the builds before and after alternately
// under load 7-19, twelve runs each: adding 1.22 before (1.05-1.34), 1.16
// after (1.10-1.34); leaving 1.14 before, 1.12 after. The swimmer's two
// inserts still cost the engine a seventh more than the floor's (the
// columns the program sets and its kind checks' triggers).
// The unmatched swimmers had been born in 2279 (2005 plus 100,000 days): the
// import refused each birthday and named it while the floor stored it, so the
// two did not store the same rows; every swimmer now has a past birthday
// (pairs at rest after: adding 1.16, 1.14, 1.16; leaving 1.15, 1.16, 1.14).
// The file is written as real meet software writes it: 14-character IDs in
// D3, hashed IDs in the D0 ID columns and the birth date in its own columns.
// Leaving sat at its goal (pairs at rest 1.13, 1.14, 1.14). What the import
// did beyond the floor was its own: each value of the bulk insert built as a
// variant and bound through it (11 a swim), a record's times kept in a list,
// names folded into copies to compare them, a record's code copied twice.
// The bulk insert now binds each value as it stands (BoundValues), through
// the same statement and kind checks: instructions (callgrind, full size)
// leaving 701 million against 654 (1.07) before, 672 against 654 (1.03)
// after; adding 991 against 930 (1.07) before, 955 against 930 (1.03) after.
// First-level instruction-cache misses stayed near their share (leaving 7.39
// million against 4.98 before, 7.21 against 5.07 after). Pairs near rest
// (load 0.3 to 1.0), the builds before and after alternately, six runs each:
// leaving 1.13 before (1.12 to 1.14), 1.07 after (1.06 to 1.08); adding 1.13
// before (1.12 to 1.13), 1.08 after (1.06 to 1.08). The GCC build, the same
// way (load 0.8 to 1.0): leaving 1.12 to 1.16 before, 1.08 to 1.11 after;
// adding 1.13 to 1.17 before, 1.08 to 1.11 after.

#include "BenchSize.h"
#include "BenchCallgrind.h"
#include "BenchClub.h"
#include "BenchFloor.h"
#include "BenchPairs.h"
#include "BenchSeconds.h"
#include "interchange/ResultsTables.h"
#include "roster/RosterTables.h"

#include "foundation/Setupdata.h"
#include "interchange/ImportHost.h"
#include "interchange/SDIFile.h"
#include "interchange/SdifReader.h"
#include "platform/db/Database.h"
#include "support/SdifTestColumns.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

const int ClubSwimmers = BenchSize::of(3000, 300);
const int ClubSwims = BenchSize::of(200000, 3000);
const int FileSwimmers = BenchSize::of(2000, 100);
const int MatchingSwimmers = BenchSize::of(1500, 75);
constexpr int SwimsEach = 5;
constexpr double LeavingLimit = 1.15;
constexpr double AddingLimit = 1.2;
// Counted instructions are the same in every run.
const int Runs = BenchCallgrind::running() ? 1 : 5;

QString benchLastName(int i) { return QStringLiteral("Last%1").arg(i); }
QString benchFirstName(int i) { return QStringLiteral("First%1").arg(i); }
QDate benchBirthday(int i) { return QDate(2005, 1, 1).addDays(i); }
QString benchId(int i) { return QStringLiteral("ID%1").arg(i, 12, 10, QChar(u'0')); }

// The events each swimmer of the file swims: distances a swim of the stroke
// can be, or the import skips them.
struct BenchEvent
{
    int distance;
    int strokeKey;
};
constexpr BenchEvent benchEvents[] = {{50, 1}, {100, 2}, {100, 3}, {200, 4}, {200, 5}};

SdifRecord benchRecord(const char *code)
{
    SdifRecord r;
    SdifTestColumns::text(r, 1, 2, QString::fromLatin1(code));
    return r;
}

// Every question answered by its default: no duplicate, no assignments.
class UnattendedHost : public ImportHost
{
public:
    bool continueDuplicateMeet() override { return false; }
    bool progress(const QString &, qint64, qint64) override { return true; }
    void offerUnmatched(const QStringList &, SDIFile &) override {}
    void offerUnmatched(const QStringList &, Vessa5Data &) override {}
};

class ResultsBench
{
public:
    static ResultsBench &instance()
    {
        static ResultsBench bench;
        return bench;
    }

    QString clubFile() const { return m_folder.filePath("club.mdb"); }
    QString resultsFile() const { return m_folder.filePath("results.sd3"); }
    QString workFile() const { return m_folder.filePath("Corvalin.mdb"); }
    // The kid key of each matching swimmer of the file, by its name.
    const std::map<QString, qint32> &keys() const { return m_keys; }

    // A fresh copy of the club for one run.
    void freshCopy() const
    {
        copyBenchDatabase(clubFile(), workFile());
    }

private:
    ResultsBench()
    {
        Setupdata().setDatabase(workFile());
        Setupdata settings;
        settings.getDatabase();
        settings.setTeamInitials(QStringLiteral("ABC"));
        makeClub();
        makeFile();
    }

    void makeClub()
    {
        Database db;
        db.create(clubFile());
        ResultsTables::create(db);
        addBenchSquad(db);
        db.beginTrans();
        for (int i = 0; i < 400; ++i)
            db.execute("INSERT INTO Meets (MeetName, MeetDate) VALUES (?, ?)",
                       {QStringLiteral("Meet %1").arg(i), QDate(2015, 1, 1).addDays(i * 7)});
        for (int i = 0; i < ClubSwimmers; ++i) {
            const qint32 family = RosterTables::addFamily(db, benchLastName(i), benchFirstName(i));
            db.execute("INSERT INTO Kids (ParentKey, Frname, Lname, Birthday, Sex, IDNumber) VALUES (?, ?, ?, ?, 'F', ?)",
                       {family, benchFirstName(i), benchLastName(i), benchBirthday(i), benchId(i)});
            if (i < MatchingSwimmers)
                m_keys[benchLastName(i) + QStringLiteral(", ") + benchFirstName(i)] =
                    db.scalar("SELECT max(KidKey) FROM Kids").toInt();
        }
        for (int i = 0; i < ClubSwims; ++i)
            db.execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey, SplitEventKey) "
                       "VALUES (?, ?, ?, 100, ?, 1, 0)",
                       {1 + i % ClubSwimmers, 1 + i % 400, 1 + i % 5, 100.0 + (i % 500) / 10.0});
        db.commitTrans();
        db.close();
    }

    void makeFile()
    {
        QByteArray bytes;
        const auto add = [&bytes](const SdifRecord &r) { bytes += r.text().toLatin1() + "\r\n"; };
        SdifRecord a0 = benchRecord("A0");
        SdifTestColumns::text(a0, 106, 113, QStringLiteral("03152024"));
        add(a0);
        SdifRecord b1 = benchRecord("B1");
        SdifTestColumns::text(b1, 12, 41, QStringLiteral("Bench Invitational"));
        SdifTestColumns::text(b1, 122, 129, QStringLiteral("03162024"));
        add(b1);
        SdifRecord c1 = benchRecord("C1");
        SdifTestColumns::text(c1, 14, 17, QStringLiteral("ABC"));
        add(c1);
        for (int s = 0; s < FileSwimmers; ++s) {
            // The first 1,500 are club swimmers; the others match nobody.
            const int who = s < MatchingSwimmers ? s : 100000 + s;
            for (int e = 0; e < SwimsEach; ++e) {
                SdifRecord d0 = benchRecord("D0");
                SdifTestColumns::text(d0, 12, 39, benchLastName(who) + QStringLiteral(", ") + benchFirstName(who));
                SdifTestColumns::text(d0, 40, 51, QStringLiteral("%1").arg(who, 12, 16, QChar(u'A')));
                // A birthday in the past for every swimmer, so that the import
                // stores each added swimmer's birthday as the floor does.
                SdifTestColumns::text(d0, 56, 63, benchBirthday(s).toString(QStringLiteral("MMddyyyy")));
                SdifTestColumns::text(d0, 52, 52, QStringLiteral("A"));
                SdifTestColumns::text(d0, 66, 66, QStringLiteral("F"));
                SdifTestColumns::number(d0, 68, 71, benchEvents[e % 5].distance);
                SdifTestColumns::number(d0, 72, 72, benchEvents[e % 5].strokeKey);
                SdifTestColumns::text(d0, 98, 105, QStringLiteral("1:%1.00").arg(10 + e, 2, 10, QChar(u'0')));
                SdifTestColumns::text(d0, 106, 106, QStringLiteral("Y"));
                SdifTestColumns::text(d0, 116, 123, QStringLiteral("1:%1.50").arg(10 + e, 2, 10, QChar(u'0')));
                SdifTestColumns::text(d0, 124, 124, QStringLiteral("Y"));
                SdifTestColumns::number(d0, 136, 138, 1 + e);
                add(d0);
                if (e == 0) {
                    SdifRecord d3 = benchRecord("D3");
                    SdifTestColumns::text(d3, 3, 16, benchId(who));
                    add(d3);
                }
            }
        }
        SdifRecord z0 = benchRecord("Z0");
        add(z0);
        QFile file(resultsFile());
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    BenchFolder m_folder;
    std::map<QString, qint32> m_keys;
};

// One import on a fresh copy of the club, open as the program opens it:
// true when it stored the swims it must. The unmatched swimmers added (true)
// or left for the dialog (false).
bool importOnce(Database &db, bool addUnmatched)
{
    UnattendedHost host;
    const int expected = (addUnmatched ? FileSwimmers : MatchingSwimmers) * SwimsEach;
    SDIFile importer;
    importer.setDB(db);
    importer.addUnmatched(addUnmatched);
    const ImportReport report = importer.import(ResultsBench::instance().resultsFile(), QStringLiteral("Bench Invitational"),
                                                QString(), QDate(2024, 3, 16), QStringLiteral("YDS"), false, false, host);
    return report.stored && report.swims == expected;
}

void runImport(benchmark::State &state, bool addUnmatched)
{
    ResultsBench &bench = ResultsBench::instance();
    for (auto _ : state) {
        state.PauseTiming();
        bench.freshCopy();
        Database db;
        db.open(bench.workFile());
        state.ResumeTiming();
        BenchCallgrind::collect();
        const bool stored = importOnce(db, addUnmatched);
        BenchCallgrind::collect();
        state.PauseTiming();
        BenchCallgrind::dump(addUnmatched ? "import adding" : "import");
        db.close();
        if (!stored) {
            state.SkipWithError("the import did not store the swims");
            break;
        }
        state.ResumeTiming();
    }
}

void Import(benchmark::State &state) { runImport(state, false); }
void ImportAdding(benchmark::State &state) { runImport(state, true); }

sqlite3_stmt *benchPrepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return statement;
}

// A family and a swimmer for a swimmer of the file not in the club.
sqlite3_int64 benchAddSwimmer(sqlite3 *db, sqlite3_stmt *family, sqlite3_stmt *kid, const SdifRecord &d0)
{
    const QString name = d0.trimmed(12, 39);
    const QByteArray last = name.section(u',', 0, 0).toUtf8();
    const QByteArray first = name.section(u',', 1).trimmed().toUtf8();
    sqlite3_bind_text(family, 1, last.constData(), int(last.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(family, 2, first.constData(), int(first.size()), SQLITE_TRANSIENT);
    sqlite3_step(family);
    sqlite3_reset(family);
    sqlite3_bind_int64(kid, 1, sqlite3_last_insert_rowid(db));
    sqlite3_bind_text(kid, 2, first.constData(), int(first.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(kid, 3, last.constData(), int(last.size()), SQLITE_TRANSIENT);
    const QByteArray born = QDate::fromString(d0.columns(56, 63), QStringLiteral("MMddyyyy")).toString(Qt::ISODate).toUtf8();
    sqlite3_bind_text(kid, 4, born.constData(), int(born.size()), SQLITE_TRANSIENT);
    sqlite3_step(kid);
    sqlite3_reset(kid);
    return sqlite3_last_insert_rowid(db);
}

// Swims many rows a statement, as the program's bulk path writes them:
// one statement of SwimsPerInsert rows prepared once, one for the rest.
constexpr int SwimsPerInsert = 256;
constexpr int SwimInsertColumns = 9;

QByteArray swimInsert(int rows)
{
    QByteArray sql = "INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey, attached, Place, "
                     "Points, SplitEventKey) VALUES ";
    for (int i = 0; i < rows; ++i)
        sql += i == 0 ? "(?, ?, ?, ?, ?, ?, ?, ?, ?, 0)" : ", (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)";
    return sql;
}

// One swim's values bound at its place in a statement of many rows.
void bindSwim(sqlite3_stmt *insert, int row, sqlite3_int64 kidKey, sqlite3_int64 meet, const SdifRecord &r)
{
    const int at = row * SwimInsertColumns;
    const float prelim = float(r.time(98, 105).value_or(0));
    const float finals = float(r.time(116, 123).value_or(0));
    sqlite3_bind_int64(insert, at + 1, kidKey);
    sqlite3_bind_int64(insert, at + 2, meet);
    sqlite3_bind_int(insert, at + 3, int(r.number(72, 72)));
    sqlite3_bind_int(insert, at + 4, int(r.number(68, 71)));
    sqlite3_bind_double(insert, at + 5, double(prelim < finals ? prelim : finals));
    sqlite3_bind_int(insert, at + 6, r.courseCode(124));
    sqlite3_bind_int(insert, at + 7, r.column(52) == u'A' ? -1 : 0);
    sqlite3_bind_int(insert, at + 8, int(r.number(136, 138)));
    sqlite3_bind_double(insert, at + 9, r.number(139, 142));
}

// The swims of the file that the floor stores, and their swimmers' keys.
struct FloorSwim
{
    const SdifRecord *record;
    sqlite3_int64 kidKey;
};

// Stores the swims many rows a statement; gives the rows stored.
int insertSwims(sqlite3 *db, sqlite3_int64 meet, const std::vector<FloorSwim> &swims)
{
    sqlite3_stmt *full = benchPrepare(db, swimInsert(SwimsPerInsert).constData());
    int rows = 0;
    for (std::size_t first = 0; first < swims.size(); first += SwimsPerInsert) {
        const int count = int(std::min<std::size_t>(SwimsPerInsert, swims.size() - first));
        sqlite3_stmt *insert = count == SwimsPerInsert ? full : benchPrepare(db, swimInsert(count).constData());
        for (int i = 0; i < count; ++i)
            bindSwim(insert, i, swims[first + i].kidKey, meet, *swims[first + i].record);
        rows += sqlite3_step(insert) == SQLITE_DONE ? count : 0;
        sqlite3_reset(insert);
        if (insert != full)
            sqlite3_finalize(insert);
    }
    sqlite3_finalize(full);
    return rows;
}

// Reading the same records as the import reads them (the same columns) and
// inserting the same rows: prepared statements, the swims many rows a
// statement as the program writes them, one transaction, the club swimmers'
// keys known beforehand. True when it inserted the swims the import stores.
bool floorOnce(sqlite3 *db, bool addUnmatched)
{
    ResultsBench &bench = ResultsBench::instance();
    const int expected = (addUnmatched ? FileSwimmers : MatchingSwimmers) * SwimsEach;
    const SdifFileContents contents = SdifReader::read(bench.resultsFile(), SDIFile::takenColumns);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "INSERT INTO Meets (MeetName, MeetDate) VALUES ('Bench Invitational', '2024-03-16')", nullptr,
                 nullptr, nullptr);
    const sqlite3_int64 meet = sqlite3_last_insert_rowid(db);
    sqlite3_stmt *family = benchPrepare(db, "INSERT INTO Parents (Lname1, Frname1) VALUES (?, ?)");
    sqlite3_stmt *kid = benchPrepare(db, "INSERT INTO Kids (ParentKey, Frname, Lname, Birthday, Nickname, Active, "
                                         "Attached, SquadKey) VALUES (?, ?, ?, ?, ?2, -1, -1, 1)");
    std::map<QString, sqlite3_int64> added;
    std::vector<FloorSwim> swims;
    for (const SdifRecord &r : contents.records) {
        if (r.code() != u"D0")
            continue;
        const QString name = r.trimmed(12, 39);
        sqlite3_int64 kidKey = 0;
        if (const auto known = bench.keys().find(name); known != bench.keys().end())
            kidKey = known->second;
        else if (const auto before = added.find(name); before != added.end())
            kidKey = before->second;
        else if (addUnmatched)
            kidKey = added[name] = benchAddSwimmer(db, family, kid, r);
        if (kidKey != 0)
            swims.push_back({&r, kidKey});
    }
    const int rows = insertSwims(db, meet, swims);
    sqlite3_finalize(family);
    sqlite3_finalize(kid);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return rows == expected;
}

void runFloor(benchmark::State &state, bool addUnmatched)
{
    ResultsBench &bench = ResultsBench::instance();
    for (auto _ : state) {
        state.PauseTiming();
        bench.freshCopy();
        sqlite3 *db = openBenchFloor(bench.workFile());
        if (db == nullptr) {
            state.SkipWithError("the floor could not open the club");
            break;
        }
        state.ResumeTiming();
        BenchCallgrind::collect();
        const bool inserted = floorOnce(db, addUnmatched);
        BenchCallgrind::collect();
        state.PauseTiming();
        BenchCallgrind::dump(addUnmatched ? "floor adding" : "floor");
        if (!inserted)
            state.SkipWithError("the floor did not insert the swims");
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

void Floor(benchmark::State &state) { runFloor(state, false); }
void FloorAdding(benchmark::State &state) { runFloor(state, true); }

// The import and its floor run alternately, each on a fresh copy: the
// figures the goals are held on, as both sides meet the same load.
PairFigures pairs(bool addUnmatched)
{
    const int rounds = BenchCallgrind::running() ? 0 : BenchSize::of(9, 1);
    ResultsBench &bench = ResultsBench::instance();
    const auto import = [&](bool &ok) {
        bench.freshCopy();
        Database db;
        db.open(bench.workFile());
        const RunCost cost = costOf([&] { return importOnce(db, addUnmatched); }, ok);
        db.close();
        return cost;
    };
    const auto floor = [&](bool &ok) {
        bench.freshCopy();
        sqlite3 *db = openBenchFloor(bench.workFile());
        ok = db != nullptr;
        if (!ok)
            return RunCost{};
        const RunCost cost = costOf([&] { return floorOnce(db, addUnmatched); }, ok);
        sqlite3_close(db);
        return cost;
    };
    return measurePairs(rounds, import, floor);
}

BENCHMARK(Import)->Unit(benchmark::kMillisecond)->Iterations(Runs);
BENCHMARK(Floor)->Unit(benchmark::kMillisecond)->Iterations(Runs);
BENCHMARK(ImportAdding)->Unit(benchmark::kMillisecond)->Iterations(Runs);
BENCHMARK(FloorAdding)->Unit(benchmark::kMillisecond)->Iterations(Runs);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, [](const BenchSeconds &seconds) {
        // The rows each run stores: the swims, and a family and a swimmer
        // for each swimmer added.
        const int leavingRows = MatchingSwimmers * SwimsEach;
        const int addingRows = FileSwimmers * SwimsEach + 2 * (FileSwimmers - MatchingSwimmers);
        const double leaving = printAgainstFloor(seconds, "Import", "Floor", "goal: a ratio of at most 1.15", leavingRows);
        const double adding = printAgainstFloor(seconds, "ImportAdding", "FloorAdding", "goal: a ratio of at most 1.2", addingRows);
        const PairFigures leavingPairs = pairs(false);
        const PairFigures addingPairs = pairs(true);
        printPairs("Import", leavingPairs, "goal: at most 1.15");
        printPairs("ImportAdding", addingPairs, "goal: at most 1.2");
        if (!leavingPairs.ok || !addingPairs.ok) {
            std::printf("ERROR OCCURRED: a paired run did not store the swims\n");
            return 1;
        }
        const bool paired = leavingPairs.rounds > 0;
        if (paired ? leavingPairs.ratio > LeavingLimit || addingPairs.ratio > AddingLimit
                   : leaving > LeavingLimit || adding > AddingLimit)
            std::printf("over the goal\n");
        return 0;
    });
}
