// Inserting and reading back 100,000 swims: through the database layer's
// table-type recordset, and through plain SQLite prepared statements on the
// same table on the same file opened as the program opens it, in one
// transaction. The layer
// must stay within 1.5 times the plain figures; each side's rows a second and
// the ratios are printed after the runs.

#include "BenchSize.h"
#include "BenchSeconds.h"
#include "BenchFloor.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

const int Rows = BenchSize::of(100000, 2000);
constexpr double Limit = 1.5;

TableDef swimsTable()
{
    return TableDef{
        .name = "SwimEvents",
        .fields = {FieldDef::autoIncrementKey("SwimKey"),
                   {.name = "KidKey", .type = FieldType::Long},
                   {.name = "MeetKey", .type = FieldType::Long},
                   {.name = "StrokeKey", .type = FieldType::Integer},
                   {.name = "Distance", .type = FieldType::Integer},
                   {.name = "SwimTime", .type = FieldType::Single},
                   {.name = "SwimDate", .type = FieldType::Date},
                   {.name = "Attached", .type = FieldType::Boolean},
                   {.name = "Course", .type = FieldType::Text, .size = 1, .defaultValue = "", .allowZeroLength = true},
                   {.name = "Place", .type = FieldType::Integer},
                   {.name = "Fee", .type = FieldType::Currency},
                   {.name = "Note", .type = FieldType::Text, .size = 20, .defaultValue = "", .allowZeroLength = true}},
        .indexes = {{.name = "SwimKey", .field = "SwimKey", .primary = true, .unique = true}},
    };
}

// The values of swim i, the same for both ways of storing it.
struct Swim
{
    int kid, meet, stroke, distance, place;
    float time;
    QDate date;
    bool attached;
    QString course, note;
    Currency fee;
};

Swim swim(int i)
{
    return Swim{i % 400 + 1, i % 50 + 1, i % 5 + 1, 50 << (i % 3), i % 8 + 1, 25.0f + float(i % 9000) / 100.0f,
                QDate(2020, 1, 1).addDays(i % 1500), i % 2 == 0, i % 2 ? "Y" : "S", QString("Heat %1").arg(i % 12),
                Currency::fromScaled(25000 + (i % 7) * 2500)};
}

class Fixture
{
public:
    Fixture() { m_path = m_dir.filePath("bench.db"); }
    ~Fixture() { closePlain(); }
    QString path() const { return m_path; }
    // A new database with an empty swims table.
    void fresh()
    {
        closePlain();
        m_db.close();
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(m_path + suffix);
        m_db.create(m_path);
        m_db.createTable(swimsTable());
    }
    Database &db() { return m_db; }
    // The floor's own connection to the same file, opened as the program
    // opens it: the layer's connection refuses a transaction begun beside it.
    sqlite3 *plain()
    {
        if (m_plain == nullptr && (m_plain = openBenchFloor(m_path)) == nullptr)
            qFatal("the floor could not open %s", qPrintable(m_path));
        return m_plain;
    }

private:
    void closePlain()
    {
        sqlite3_close(m_plain);
        m_plain = nullptr;
    }

    sqlite3 *m_plain = nullptr;
    QTemporaryDir m_dir;
    QString m_path;
    Database m_db;
};

// Made and ended by main, while Qt is up.
Fixture *theFixture = nullptr;

Fixture &fixture()
{
    return *theFixture;
}

// The table's columns as the plain statements name them.
constexpr const char *SwimColumns[] = {"SwimKey", "KidKey", "MeetKey", "StrokeKey", "Distance", "SwimTime",
                                       "SwimDate", "Attached", "Course", "Place", "Fee", "Note"};

// Their positions, found once before a loop as code reading row after row does.
std::array<int, std::size(SwimColumns)> swimColumnPositions(const Recordset &rs)
{
    std::array<int, std::size(SwimColumns)> positions{};
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = rs.fieldIndex(SwimColumns[i]);
    return positions;
}

void insertThroughLayer(Database &db)
{
    auto rs = db.openRecordset("SwimEvents", RecordsetType::Table);
    const auto at = swimColumnPositions(*rs);
    db.beginTrans();
    for (int i = 0; i < Rows; ++i) {
        const Swim s = swim(i);
        rs->addNew();
        rs->setValue(at[1], s.kid);
        rs->setValue(at[2], s.meet);
        rs->setValue(at[3], s.stroke);
        rs->setValue(at[4], s.distance);
        rs->setValue(at[5], s.time);
        rs->setValue(at[6], s.date);
        rs->setValue(at[7], s.attached);
        rs->setValue(at[8], s.course);
        rs->setValue(at[9], s.place);
        rs->setValue(at[10], QVariant::fromValue(s.fee));
        rs->setValue(at[11], s.note);
        rs->update();
    }
    db.commitTrans();
}

void bindText(sqlite3_stmt *stmt, int index, const QString &text)
{
    sqlite3_bind_text16(stmt, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

// A floor that fails a transaction runs every row in one of its own: it
// ends the run rather than print that figure.
void plainExec(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("the floor's %s failed: %s", sql, sqlite3_errmsg(db));
}

void insertPlain(sqlite3 *db)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO SwimEvents (KidKey, MeetKey, StrokeKey, Distance, SwimTime, SwimDate, Attached, Course, "
                           "Place, Fee, Note) VALUES (?,?,?,?,?,?,?,?,?,?,?)", -1, &stmt, nullptr);
    plainExec(db, "BEGIN");
    for (int i = 0; i < Rows; ++i) {
        const Swim s = swim(i);
        sqlite3_bind_int(stmt, 1, s.kid);
        sqlite3_bind_int(stmt, 2, s.meet);
        sqlite3_bind_int(stmt, 3, s.stroke);
        sqlite3_bind_int(stmt, 4, s.distance);
        sqlite3_bind_double(stmt, 5, s.time);
        bindText(stmt, 6, s.date.toString(Qt::ISODate));
        sqlite3_bind_int(stmt, 7, s.attached ? -1 : 0);
        bindText(stmt, 8, s.course);
        sqlite3_bind_int(stmt, 9, s.place);
        sqlite3_bind_int64(stmt, 10, s.fee.scaled());
        bindText(stmt, 11, s.note);
        if (sqlite3_step(stmt) != SQLITE_DONE)
            qFatal("the floor's insert failed: %s", sqlite3_errmsg(db));
        sqlite3_reset(stmt);
    }
    plainExec(db, "COMMIT");
    sqlite3_finalize(stmt);
}

void BM_InsertLayer(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        fixture().fresh();
        state.ResumeTiming();
        insertThroughLayer(fixture().db());
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

void BM_InsertPlain(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        fixture().fresh();
        sqlite3 *plain = fixture().plain();
        state.ResumeTiming();
        insertPlain(plain);
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

// Fills the table once for the reading runs.
void filled()
{
    if (fixture().db().isOpen() && fixture().db().scalar("SELECT count(*) FROM SwimEvents").toInt() == Rows)
        return;
    fixture().fresh();
    insertPlain(fixture().plain());
}

void readThroughLayer(Database &db, Recordset &rs)
{
    const auto at = swimColumnPositions(rs);
    db.beginTrans();
    for (int key = 1; key <= Rows; ++key) {
        rs.seek("=", key);
        for (const int column : at)
            benchmark::DoNotOptimize(rs.value(column));
    }
    db.commitTrans();
}

// Reads every column into the C++ value a caller would keep: numbers as
// they are, texts as QString.
void readPlain(sqlite3 *db, sqlite3_stmt *stmt)
{
    plainExec(db, "BEGIN");
    for (int key = 1; key <= Rows; ++key) {
        sqlite3_bind_int(stmt, 1, key);
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c : {0, 1, 2, 3, 4, 7, 9})
                benchmark::DoNotOptimize(sqlite3_column_int(stmt, c));
            benchmark::DoNotOptimize(float(sqlite3_column_double(stmt, 5)));
            benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 10));
            for (int c : {6, 8, 11}) {
                const char *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
                benchmark::DoNotOptimize(QString::fromUtf8(text, sqlite3_column_bytes(stmt, c)));
            }
        }
        sqlite3_reset(stmt);
    }
    plainExec(db, "COMMIT");
}

sqlite3_stmt *plainSelect(sqlite3 *db)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT SwimKey, KidKey, MeetKey, StrokeKey, Distance, SwimTime, SwimDate, Attached, Course, Place, Fee, Note "
                           "FROM SwimEvents WHERE SwimKey = ?", -1, &stmt, nullptr);
    return stmt;
}

void BM_ReadLayer(benchmark::State &state)
{
    filled();
    auto rs = fixture().db().openRecordset("SwimEvents", RecordsetType::Table);
    rs->setIndex("SwimKey");
    for (auto _ : state)
        readThroughLayer(fixture().db(), *rs);
    state.SetItemsProcessed(state.iterations() * Rows);
}

void BM_ReadPlain(benchmark::State &state)
{
    filled();
    sqlite3_stmt *stmt = plainSelect(fixture().plain());
    for (auto _ : state)
        readPlain(fixture().plain(), stmt);
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * Rows);
}

BENCHMARK(BM_InsertLayer)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_InsertPlain)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_ReadLayer)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_ReadPlain)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);

double processorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Times the two ways in pairs, one pass right after the other (which goes
// first alternates) so both meet the same load of a shared machine, and
// takes the median of the pairs' ratios: a burst of load on the machine
// spoils one pair, not the comparison. prepare runs before each pass,
// untimed.
template<typename Layer, typename Plain, typename Prepare>
void compare(const char *what, Layer layer, Plain plain, Prepare prepare, bool &within)
{
    constexpr int Rounds = 9;
    std::vector<double> layerTimes, plainTimes;
    for (int round = 0; round < Rounds; ++round) {
        for (int side : {round % 2, 1 - round % 2}) {
            prepare();
            const double start = processorSeconds();
            side == 0 ? layer() : plain();
            (side == 0 ? layerTimes : plainTimes).push_back(processorSeconds() - start);
        }
    }
    std::vector<double> ratios;
    for (int round = 0; round < Rounds; ++round)
        ratios.push_back(layerTimes[size_t(round)] / plainTimes[size_t(round)]);
    const double l = median(layerTimes), p = median(plainTimes), ratio = median(ratios);
    const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
    // A speed goal counts at the full size only: the suite's small run is a
    // check that the benchmark works, and its ratios are noise.
    within = within && (BenchSize::small() || ratio <= Limit);
    const std::string name = std::string(what) + ", the layer (median processor time of " + std::to_string(Rounds) + " pairs)";
    printAgainstFloor(name, l, p, "plain SQLite on the same file opened as the program opens it, one transaction", Rows);
    std::printf("%-6s median ratio of the pairs %.2f (%.2f to %.2f; limit %.1f) %s\n", what, ratio, *lowest, *highest, Limit,
                ratio <= Limit ? "OK" : "TOO SLOW");
}

bool compareBoth()
{
    bool within = true;
    Database &db = fixture().db();
    // Each pass on a fresh file, the floor's connection opened untimed.
    compare("Insert", [&] { insertThroughLayer(db); }, [&] { insertPlain(fixture().plain()); },
            [] {
                fixture().fresh();
                fixture().plain();
            },
            within);
    filled();
    auto rs = db.openRecordset("SwimEvents", RecordsetType::Table);
    rs->setIndex("SwimKey");
    sqlite3_stmt *stmt = plainSelect(fixture().plain());
    compare("Read", [&] { readThroughLayer(db, *rs); }, [&] { readPlain(fixture().plain(), stmt); }, [] {}, within);
    sqlite3_finalize(stmt);
    return within;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bool within = true;
    {
        Fixture f;
        theFixture = &f;
        benchmark::RunSpecifiedBenchmarks();
        std::printf("\nThe layer against plain sqlite3 (the layer must stay within %.1f times):\n", Limit);
        within = compareBoth();
        theFixture = nullptr;
    }
    benchmark::Shutdown();
    return within ? 0 : 1;
}
