// Opening an unstamped club database (the oldest layout) and bringing it up
// to date, against copying the same file: 3,000 families, 3,000 swimmers,
// 200,000 swims. Each open works on a fresh copy of one prepared file; the
// time includes closing it, so the upgraded layout is in the file.
// No plain-SQLite floor: the work is the program's own upgrade of the file's
// layout, which plain SQLite would only replay; the copy of the file is its yardstick.

#include "BenchSize.h"
#include "foundation/Indexer.h"
#include "foundation/dbRelations.h"
#include "foundation/dbUpdate.h"
#include "support/dbUpdateTestAccess.h"
#include "shell/ClubUpgrades.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

namespace {

const int Families = BenchSize::of(3000, 100);
const int Swimmers = BenchSize::of(3000, 100);
const int Swims = BenchSize::of(200000, 2000);
const int MeetCount = BenchSize::of(400, 20);

// The folder is made on first call and lives until the program ends; the prepared file and its
// working copy both sit in it, so every benchmark sees the same two paths.
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The prepared file is written once, in main, before any benchmark runs; the working copy is
// overwritten by each fresh copy.
QString preparedPath() { return folder().filePath("Unstamped.mdb"); }
QString workPath() { return folder().filePath("Corvalin.mdb"); }

// The first name in indexes is the only one passed true to makeIndex.
struct Table
{
    const char *name;
    QStringList fields; // "Name:K" key, ":L" Long, ":I" Integer, ":S" Single, ":B" Boolean, ":D" Date, ":Tn" text of n
    QStringList indexes;
};

// Each spec is split at its first colon, and the first letter of the kind picks the field; any
// other letter makes text whose length follows that letter, so "Lname1:T20" gives text of 20.
// Every spec therefore needs a colon and at least one letter after it.
void build(Database &db, const Table &table)
{
    Indexer builder;
    builder.makeTable(db, table.name);
    const FieldCaption none = FieldCaption::none("a benchmark's table");
    for (const QString &spec : table.fields) {
        const QString name = spec.section(':', 0, 0);
        const QString kind = spec.section(':', 1);
        switch (kind.at(0).toLatin1()) {
        case 'K': builder.createKey(name); break;
        case 'L': builder.createLong(name, none); break;
        case 'I': builder.createInteger(name, none); break;
        case 'S': builder.createSingle(name, none); break;
        case 'B': builder.createBoolean(name, none); break;
        case 'D': builder.createDateField(name, none); break;
        default: builder.createText(name, qint16(kind.mid(1).toInt()), none); break;
        }
    }
    builder.addTable();
    for (int i = 0; i < table.indexes.size(); ++i)
        builder.makeIndex(table.indexes[i], i == 0);
}

// Carries only a table name behind getTableName, which is all that is handed to setRelation for
// each end of a relation.
struct Named
{
    QString name;
    QString getTableName() const { return name; }
};

// The layout before the 6.0 release: no Version table, swimmers without the
// registration fields, swims without place and points.
void prepareUnstampedDatabase()
{
    Database db;
    db.create(preparedPath());
    build(db, {"Parents", {"ParentKey:K", "Lname1:T20", "Frname1:T15", "Frname2:T15", "Address:T30", "Town:T20", "State:T2",
                           "Zip:T10", "Phone:T14", "Active:B", "Memberkey:L"},
               {"ParentKey", "Lname1"}});
    build(db, {"Kids", {"KidKey:K", "ParentKey:L", "Frname:T15", "Lname:T16", "Nickname:T15", "Initial:T1", "All_Initials:T3",
                        "Birthday:D", "Sex:T1", "Active:B", "Attached:B", "Regdate:D", "Startdate:D", "Citizen:T3",
                        "MedicalRel:B", "ConductCode:B", "IDNumber:T16", "SquadKey:L", "Billstat:B", "Billnum:I",
                        "CatKey1:I", "CatKey2:I", "CatKey3:I"},
               {"KidKey", "Lname", "SquadKey", "Billnum", "Frname"}});
    build(db, {"Meets", {"Meetkey:K", "MeetName:T100", "MeetLocation:T100", "MeetDate:D", "SeedCourse:L", "ResultCourse:L",
                         "FinalCourse:L", "Billed:B"},
               {"Meetkey", "MeetDate"}});
    build(db, {"Strokes", {"strokeKey:K", "strokeName:T12"}, {"strokeKey"}});
    build(db, {"SwimEvents", {"eventKey:K", "strokeKey:L", "Distance:I", "swimtime:S", "courseKey:L", "meetKey:L", "kidKey:L",
                              "swimTypeKey:L", "attached:B", "SplitEventKey:L"},
               {"eventKey", "kidKey", "coursekey", "meetkey", "swimTypeKey", "SplitEventKey"}});

    // Every insert below runs in this one transaction and is committed once after the last swim,
    // not row by row.
    Transaction rows(db);
    for (int i = 1; i <= Families; ++i) {
        // Every family has Memberkey 1; Frname2 and Phone are left unset.
        db.execute("INSERT INTO Parents (Lname1, Frname1, Address, Town, State, Zip, Active, Memberkey) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {QString("Family%1").arg(i), "Pat", QString("%1 Main St").arg(i), "Springfield", "IL", "62701", true, 1});
    }
    for (int i = 1; i <= Swimmers; ++i) {
        // Swimmer i gets ParentKey i and the last name of family i. Birthdays run from 2010-01-01
        // plus i days, squads cycle 1 to 8, and every tenth swimmer is CAN.
        db.execute("INSERT INTO Kids (ParentKey, Frname, Lname, Initial, Birthday, Sex, Active, Citizen, SquadKey, Billnum) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {i, QString("Kid%1").arg(i), QString("Family%1").arg(i), QString(QChar('A' + i % 26)),
                    QDate(2010, 1, 1).addDays(i), i % 2 ? "F" : "M", true, i % 10 ? "USA" : "CAN", i % 8 + 1, i});
    }
    // Meets fall a week apart, so meet 1 is on 2015-01-08. Seed and result courses cycle 1 to 3.
    for (int i = 1; i <= MeetCount; ++i) {
        db.execute("INSERT INTO Meets (MeetName, MeetLocation, MeetDate, SeedCourse, ResultCourse) VALUES (?, ?, ?, ?, ?)",
                   {QString("Meet %1").arg(i), "Town Pool", QDate(2015, 1, 1).addDays(i * 7), i % 3 + 1, i % 3 + 1});
    }
    for (const char *name : {"Free", "Back", "Breast", "Fly", "IM", "Free Relay", "Medley Relay", "Diving"})
        db.execute("INSERT INTO Strokes (strokeName) VALUES (?)", {name});
    // Swims use only stroke keys 1 to 5. Distance 50 << (i % 3) gives 50, 100 or 200, and i = 1234
    // gets swimtime 25 + 1234 / 100.0 = 37.34. Meets and swimmers are taken in turn by i modulo
    // their counts, so both counts must stay above zero.
    for (int i = 0; i < Swims; ++i) {
        db.execute("INSERT INTO SwimEvents (strokeKey, Distance, swimtime, courseKey, meetKey, kidKey, attached, SplitEventKey) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
                   {i % 5 + 1, 50 << (i % 3), float(25 + i % 9000 / 100.0), i % 3 + 1, i % MeetCount + 1, i % Swimmers + 1, true});
    }
    rows.commit();

    // The relations are set after the rows are committed. The file is then closed, so the copy
    // taken from it later holds everything.
    dbRelations relations;
    relations.setDB(db);
    relations.setRelation(Named{"Parents"}, Named{"Kids"}, "Parentkey");
    relations.setRelation(Named{"Strokes"}, Named{"SwimEvents"}, "StrokeKey");
    relations.setRelation(Named{"Meets"}, Named{"SwimEvents"}, "Meetkey");
    relations.setRelation(Named{"Kids"}, Named{"SwimEvents"}, "kidkey");
    db.close();
}

void freshCopy()
{
    // The old copy is removed first because QFile::copy does not overwrite an existing file. A
    // failed copy is only printed, and the open that follows then reports the error.
    QFile::remove(workPath());
    if (!QFile::copy(preparedPath(), workPath()))
        std::fprintf(stderr, "could not copy %s\n", qPrintable(preparedPath()));
}

// Times the copy alone, the yardstick the upgrade is measured against.
void BM_CopyFile(benchmark::State &state)
{
    for (auto _ : state)
        freshCopy();
}
BENCHMARK(BM_CopyFile)->Unit(benchmark::kMillisecond);

void BM_OpenAndUpgradeUnstamped(benchmark::State &state)
{
    for (auto _ : state) {
        // The copy is made with the timers paused, so only the open, the upgrade and the release
        // of the handle are timed.
        state.PauseTiming();
        freshCopy();
        state.ResumeTiming();
        // A new opener is built for each run from the club's list of upgrades, so no state carries
        // over from the previous run.
        dbUpdate opener(clubTableUpgrades());
        bool ok = false;
        auto db = dbUpdateTestAccess::openDB(opener, workPath(), ok);
        if (!ok) {
            state.SkipWithError("the database did not open");
            break;
        }
        db.reset();
    }
}
BENCHMARK(BM_OpenAndUpgradeUnstamped)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per run for the comparison printed at the end.
class Recorder : public benchmark::ConsoleReporter
{
public:
    // Stores each run's adjusted real time, per iteration and in the benchmark's unit
    // (milliseconds here), under its name. A later run with the same name replaces the earlier
    // one.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The prepared file is built once, whatever filter is given, because both benchmarks copy it.
    prepareUnstampedDatabase();
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    // operator[] gives 0 for a benchmark that did not run, so a missing copy time prints a ratio
    // of 0 rather than dividing by zero.
    const double copy = recorder.times["BM_CopyFile"];
    const double open = recorder.times["BM_OpenAndUpgradeUnstamped"];
    // The file size is divided by 1e6, so it is shown in decimal megabytes.
    std::printf("\nUnstamped database: %d families, %d swimmers, %d swims, %.1f MB\n", Families, Swimmers, Swims,
                QFileInfo(preparedPath()).size() / 1e6);
    std::printf("open and bring up to date: %.2f ms\ncopy of the file:          %.2f ms\nratio:                     %.1f\n",
                open, copy, copy > 0 ? open / copy : 0.0);
    benchmark::Shutdown();
    return 0;
}
