// Importing a results file of about 1 MB (6,000 swims of 400 swimmers, 300
// of them in the club) into a club of 3,000 swimmers and 200,000 swims, every
// question answered by its default; against a floor of reading the same file
// and inserting the same rows with one prepared statement in one
// transaction. The ratio is printed after the runs (the goal is at most 3).

#include "BenchClub.h"
#include "BenchSeconds.h"
#include "interchange/ResultsTables.h"
#include "roster/RosterTables.h"

#include "foundation/Setupdata.h"
#include "interchange/ImportHost.h"
#include "interchange/SDIFile.h"
#include "interchange/SdifReader.h"
#include "platform/db/Database.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>

namespace {

constexpr int ClubSwimmers = 3000;
constexpr int ClubSwims = 200000;
constexpr int FileSwimmers = 400;
constexpr int MatchingSwimmers = 300;
constexpr int SwimsEach = 15;
constexpr double Limit = 3;

QString benchLastName(int i) { return QStringLiteral("Last%1").arg(i); }
QString benchFirstName(int i) { return QStringLiteral("First%1").arg(i); }
QDate benchBirthday(int i) { return QDate(2005, 1, 1).addDays(i); }

SdifRecord benchRecord(const char *code)
{
    SdifRecord r;
    r.setText(1, 2, QString::fromLatin1(code));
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
        db.beginTrans();
        for (int i = 0; i < 400; ++i)
            db.execute("INSERT INTO Meets (MeetName, MeetDate) VALUES (?, ?)",
                       {QStringLiteral("Meet %1").arg(i), QDate(2015, 1, 1).addDays(i * 7)});
        for (int i = 0; i < ClubSwimmers; ++i) {
            const qint32 family = RosterTables::addFamily(db, benchLastName(i), benchFirstName(i));
            db.execute("INSERT INTO Kids (ParentKey, Frname, Lname, Birthday, Sex) VALUES (?, ?, ?, ?, 'F')",
                       {family, benchFirstName(i), benchLastName(i), benchBirthday(i)});
            if (i < MatchingSwimmers)
                m_keys[benchLastName(i) + QStringLiteral(", ") + benchFirstName(i)] =
                    db.scalar("SELECT max(KidKey) FROM Kids").toInt();
        }
        for (int i = 0; i < ClubSwims; ++i)
            db.execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey, SplitEventKey) "
                       "VALUES (?, ?, ?, 100, ?, 1, 0)",
                       {1 + i % ClubSwimmers, 1 + i % 400, 1 + i % 5, 60.0 + (i % 500) / 10.0});
        db.commitTrans();
        db.close();
    }

    void makeFile()
    {
        QByteArray bytes;
        const auto add = [&bytes](const SdifRecord &r) { bytes += r.text().toLatin1() + "\r\n"; };
        SdifRecord a0 = benchRecord("A0");
        a0.setText(106, 113, QStringLiteral("03152024"));
        add(a0);
        SdifRecord b1 = benchRecord("B1");
        b1.setText(12, 41, QStringLiteral("Bench Invitational"));
        b1.setText(122, 129, QStringLiteral("03162024"));
        add(b1);
        SdifRecord c1 = benchRecord("C1");
        c1.setText(14, 17, QStringLiteral("ABC"));
        add(c1);
        for (int s = 0; s < FileSwimmers; ++s) {
            // The first 300 are club swimmers; the others match nobody.
            const int who = s < MatchingSwimmers ? s : 100000 + s;
            for (int e = 0; e < SwimsEach; ++e) {
                SdifRecord d0 = benchRecord("D0");
                d0.setText(12, 39, benchLastName(who) + QStringLiteral(", ") + benchFirstName(who));
                d0.setText(46, 51, benchBirthday(who).toString(QStringLiteral("MMddyy")));
                d0.setText(52, 52, QStringLiteral("A"));
                d0.setText(66, 66, QStringLiteral("F"));
                d0.setNumber(68, 71, 50 * (1 + e % 4));
                d0.setNumber(72, 72, 1 + e % 5);
                d0.setText(98, 105, QStringLiteral("1:%1.00").arg(10 + e, 2, 10, QChar(u'0')));
                d0.setText(106, 106, QStringLiteral("Y"));
                d0.setText(116, 123, QStringLiteral("1:%1.50").arg(10 + e, 2, 10, QChar(u'0')));
                d0.setText(124, 124, QStringLiteral("Y"));
                d0.setNumber(136, 138, 1 + e);
                add(d0);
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

void Import(benchmark::State &state)
{
    ResultsBench &bench = ResultsBench::instance();
    UnattendedHost host;
    for (auto _ : state) {
        state.PauseTiming();
        bench.freshCopy();
        Database db;
        db.open(bench.workFile());
        state.ResumeTiming();
        SDIFile importer;
        importer.setDB(db);
        const ImportReport report = importer.import(bench.resultsFile(), QStringLiteral("Bench Invitational"), QString(),
                                                    QDate(2024, 3, 16), QStringLiteral("YDS"), false, false, host);
        state.PauseTiming();
        if (!report.stored || report.swims != MatchingSwimmers * SwimsEach)
            state.SkipWithError("the import did not store the swims");
        db.close();
        state.ResumeTiming();
    }
}

// Reading the same records and inserting the same rows: one prepared
// statement, one transaction, the swimmers' keys known beforehand.
void Floor(benchmark::State &state)
{
    ResultsBench &bench = ResultsBench::instance();
    for (auto _ : state) {
        state.PauseTiming();
        bench.freshCopy();
        sqlite3 *db = nullptr;
        sqlite3_open(bench.workFile().toUtf8().constData(), &db);
        state.ResumeTiming();
        const SdifFileContents contents = SdifReader::read(bench.resultsFile());
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "INSERT INTO Meets (MeetName, MeetDate) VALUES ('Bench Invitational', '2024-03-16')", nullptr,
                     nullptr, nullptr);
        const sqlite3_int64 meet = sqlite3_last_insert_rowid(db);
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey, attached, "
                           "Place, Points, SplitEventKey) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                           -1, &insert, nullptr);
        int rows = 0;
        for (const SdifRecord &r : contents.records) {
            if (r.code() != u"D0")
                continue;
            const auto kid = bench.keys().find(r.trimmed(12, 39));
            if (kid == bench.keys().end())
                continue;
            const float prelim = r.time(98, 105);
            const float finals = r.time(116, 123);
            sqlite3_bind_int(insert, 1, kid->second);
            sqlite3_bind_int64(insert, 2, meet);
            sqlite3_bind_int(insert, 3, int(r.number(72, 72)));
            sqlite3_bind_int(insert, 4, int(r.number(68, 71)));
            sqlite3_bind_double(insert, 5, double(prelim < finals ? prelim : finals));
            sqlite3_bind_int(insert, 6, r.courseCode(124));
            sqlite3_bind_int(insert, 7, r.column(52) == u'A' ? -1 : 0);
            sqlite3_bind_int(insert, 8, int(r.number(136, 138)));
            sqlite3_bind_double(insert, 9, r.number(139, 142));
            sqlite3_step(insert);
            sqlite3_reset(insert);
            ++rows;
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        if (rows != MatchingSwimmers * SwimsEach)
            state.SkipWithError("the floor did not insert the swims");
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

BENCHMARK(Import)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Floor)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, [](const BenchSeconds &seconds) {
        if (printAgainstFloor(seconds, "Import", "Floor", "goal: a ratio of at most 3") > Limit)
            std::printf("over the goal\n");
        return 0;
    });
}
