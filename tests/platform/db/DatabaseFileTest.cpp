#include "DbFixture.h"
#include "support/EngineProbe.h"

#include "platform/db/DatabaseChanges.h"
#include "platform/db/DatabaseFile.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "support/PermissionsBindRoot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QtEndian>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

#include <functional>

#include <link.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

int openError(Database &db, const QString &path, Database::OpenMode mode = Database::OpenMode::ReadWrite)
{
    try {
        db.open(path, mode);
    } catch (const DbError &e) {
        EXPECT_FALSE(e.message().isEmpty());
        return e.number();
    }
    return 0;
}

QString pragma(Database &db, const char *name)
{
    return db.scalar(QString("PRAGMA %1").arg(name)).toString();
}

// The shared objects loaded in this process whose names hold one of the words.
QStringList loadedObjects(const QStringList &words)
{
    struct Search
    {
        const QStringList &words;
        QStringList found;
    } search{words, {}};
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto *s = static_cast<Search *>(data);
            const QString name = QString::fromLocal8Bit(info->dlpi_name);
            for (const QString &word : s->words) {
                if (name.contains(word, Qt::CaseInsensitive))
                    s->found << name;
            }
            return 0;
        },
        &search);
    return search.found;
}

} // namespace

class DatabaseFiles : public DbFixture
{
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        makeKids();
        addKid("Ann", "Lee");
        db.close();
    }
};

TEST_F(DatabaseFiles, EveryConnectionHasForeignKeysWalAndNormalSync)
{
    Database other;
    other.open(dbPath());
    EXPECT_TRUE(other.isOpen());
    EXPECT_EQ(other.path(), QFileInfo(dbPath()).absoluteFilePath());
    EXPECT_EQ(pragma(other, "foreign_keys"), QString("1"));
    EXPECT_EQ(pragma(other, "journal_mode"), QString("wal"));
    EXPECT_EQ(pragma(other, "synchronous"), QString("1"));
    EXPECT_EQ(other.tableNames(), QStringList{"Kids"});
}

// The connection is opened by the layer on the program's own SQLite, not
// borrowed from Qt's SQL driver: no Qt SQL library or driver is loaded, and
// the engine's handle names the file as given, whatever its characters.
TEST_F(DatabaseFiles, TheConnectionIsTheLayersOwn)
{
    const QString odd = folders.path("club #1 ?%20 \u00e9t\u00e9.mdb");
    ASSERT_TRUE(QFile::copy(dbPath(), odd));
    for (const Database::OpenMode mode : {Database::OpenMode::ReadWrite, Database::OpenMode::ReadOnly}) {
        const bool readOnly = mode == Database::OpenMode::ReadOnly;
        SCOPED_TRACE(readOnly);
        Database other;
        other.open(odd, mode);
        EXPECT_EQ(QString::fromUtf8(sqlite3_db_filename(EngineProbe::handle(other), "main")), QFileInfo(odd).canonicalFilePath());
        EXPECT_EQ(sqlite3_db_readonly(EngineProbe::handle(other), "main"), readOnly ? 1 : 0);
        EXPECT_EQ(pragma(other, "busy_timeout"), "5000");
        EXPECT_EQ(other.scalar("SELECT Frname FROM Kids"), QVariant("Ann"));
    }
    EXPECT_EQ(loadedObjects({"Qt6Sql", "sqldrivers", "qsqlite"}), QStringList());
}

TEST_F(DatabaseFiles, FilesThatAreNotDatabasesFailAndStayUntouched)
{
    const QByteArray whole = readFile(dbPath());
    struct Case { const char *what; QByteArray content; int error; };
    const Case cases[] = {
        {"empty", "", DbError::UnrecognizedFormat},
        {"garbage", QByteArray(8192, 'x'), DbError::UnrecognizedFormat},
        {"text", "Jones,Ann,F,12\r\n", DbError::UnrecognizedFormat},
        {"header only", whole.left(100), DbError::UnrecognizedFormat},
        {"cut inside a page", whole.left(whole.size() - 100), DbError::UnrecognizedFormat},
        {"cut at a page", whole.left(4096), DbError::UnrecognizedFormat},
        {"scrambled after the header", whole.left(100) + QByteArray(whole.size() - 100, '\x5a'), DbError::UnrecognizedFormat},
    };
    Database other;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folders.path(QString("bad-%1.mdb").arg(c.what));
        writeFile(path, c.content);
        EXPECT_EQ(openError(other, path), c.error);
        EXPECT_FALSE(other.isOpen());
        EXPECT_EQ(readFile(path), c.content);
        EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
    }
}

TEST_F(DatabaseFiles, AMissingFileFailsAndNothingIsCreated)
{
    Database other;
    const QString path = folders.path("nowhere/Corvalin.mdb");
    EXPECT_EQ(openError(other, path), DbError::FileNotFound);
    EXPECT_EQ(openError(other, folders.path("missing.mdb")), DbError::FileNotFound);
    EXPECT_EQ(openError(other, folders.scratch()), DbError::FileNotFound);
    EXPECT_FALSE(QFileInfo::exists(folders.path("missing.mdb")));
    EXPECT_FALSE(QDir(folders.path("nowhere")).exists());
}

TEST_F(DatabaseFiles, AFileTheUserMayNotWriteOpensOnlyWhenReadOnlyIsAsked)
{
    QFile::setPermissions(dbPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    Database other;
    if (access(dbPath().toLocal8Bit().constData(), W_OK) != 0) { // root may write anything
        EXPECT_EQ(openError(other, dbPath()), DbError::CannotOpen);
    }
    EXPECT_EQ(openError(other, dbPath(), Database::OpenMode::ReadOnly), 0);
    EXPECT_TRUE(other.isReadOnly());
    EXPECT_EQ(other.scalar("SELECT Frname FROM Kids"), QVariant("Ann"));
    EXPECT_THROW(other.execute("DELETE FROM Kids"), DbError);
    auto rs = other.openRecordset("Kids", RecordsetType::Dynaset);
    EXPECT_FALSE(rs->updatable());
    EXPECT_THROW(rs->edit(), DbError);
    QFile::setPermissions(dbPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A sound database in a folder the user may not write, left in WAL mode: the
// engine cannot make its journal files there. The refusal keeps that kind and
// never calls the file one of an unrecognized format.
TEST_F(DatabaseFiles, ADatabaseInAReadOnlyFolderIsRefusedAsNotOpenableNotAsForeign)
{
    const QString folder = folders.path("read-only");
    const QString path = folder + "/Corvalin.mdb";
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(dbPath(), path));
    const QByteArray before = readFile(path);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto restore = qScopeGuard([&] { QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); });
    const PermissionsBindRoot asUser;
    Database other;
    for (const Database::OpenMode mode : {Database::OpenMode::ReadWrite, Database::OpenMode::ReadOnly}) {
        SCOPED_TRACE(mode == Database::OpenMode::ReadOnly);
        try {
            other.open(path, mode);
            ADD_FAILURE() << "opened without its journal";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), DbError::CannotOpen);
            EXPECT_TRUE(e.message().startsWith("Could not open '" + QDir::toNativeSeparators(path) + "': ")) << e.message().toStdString();
            if (mode == Database::OpenMode::ReadOnly) {
                EXPECT_EQ(e.kind(), DbError::Kind::ReadOnly);
            }
        }
        EXPECT_FALSE(other.isOpen());
    }
    EXPECT_EQ(readFile(path), before);
}

// Journals beside the file that the user may not write (another user's
// program made them) are refused at open in words naming the journal, as a
// file the user may not change is, never left to fail the first edit.
TEST_F(DatabaseFiles, AJournalTheUserMayNotWriteIsRefusedAtOpen)
{
    for (const char *ending : {"-wal", "-shm"}) {
        SCOPED_TRACE(ending);
        const QString folder = folders.path(QString("held") + ending);
        const QString path = folder + "/Corvalin.mdb";
        QDir().mkpath(folder);
        ASSERT_TRUE(QFile::copy(dbPath(), path));
        const QString journal = path + ending;
        writeFile(journal, "");
        QFile::setPermissions(journal, QFileDevice::ReadOwner | QFileDevice::ReadOther);
        const QByteArray before = readFile(path);
        const PermissionsBindRoot asUser;
        Database other;
        try {
            other.open(path);
            ADD_FAILURE() << "opened beside a journal it may not write";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), DbError::CannotOpen);
            EXPECT_TRUE(e.message().startsWith("Could not open '" + QDir::toNativeSeparators(path) + "': you may not change "
                                               + QDir::toNativeSeparators(journal)))
                << e.message().toStdString();
        }
        EXPECT_FALSE(other.isOpen());
        EXPECT_EQ(readFile(path), before);
    }
}

TEST_F(DatabaseFiles, CreateRefusesAnExistingFileAndMakesAnOpenableOne)
{
    Database other;
    EXPECT_THROW(other.create(dbPath()), DbError);
    EXPECT_THROW(other.create(folders.path("no/folder/new.mdb")), DbError);
    other.create(folders.path("new.mdb"));
    other.close();
    EXPECT_FALSE(other.isOpen());
    EXPECT_EQ(openError(other, folders.path("new.mdb")), 0);
    EXPECT_TRUE(other.tableNames().isEmpty());
}

TEST_F(DatabaseFiles, EngineErrorsCarryTheEnginesMessage)
{
    db.open(dbPath());
    try {
        db.execute("SELEC * FROM Kids");
        FAIL();
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains("syntax error")) << e.what();
        EXPECT_EQ(e.sqliteCode(), 1);
        EXPECT_EQ(e.number(), 0);
    }
    try {
        db.execute("INSERT INTO Kids (KidKey) VALUES (1)");
        FAIL();
    } catch (const DbError &e) {
        // A key taken is said in the user's words; the engine's code stays.
        EXPECT_EQ(e.message(), "There is already one with this kid key: each must be different.");
        EXPECT_EQ(e.sqliteCode(), SQLITE_CONSTRAINT_PRIMARYKEY);
    }
    EXPECT_THROW(db.execute("SELECT ?", {}), DbError);
    EXPECT_THROW(db.execute("DELETE FROM Kids; DELETE FROM Kids"), DbError);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Kids").toInt(), 1);
    db.close();
    EXPECT_THROW(db.execute("DELETE FROM Kids"), DbError);
}

TEST_F(DatabaseFiles, ExecuteBindsValuesAndCountsRows)
{
    db.open(dbPath());
    for (const char *name : {"Bo", "O'Brien", "\"Nick\" \"fish\""})
        addKid(name, "Lee", 7);
    EXPECT_EQ(db.execute("UPDATE Kids SET Billnum = ? WHERE Billnum = ?", {8, 7}), 3);
    EXPECT_EQ(db.execute("DELETE FROM Kids WHERE Frname = ?", {"o'brien"}), 1);
    EXPECT_EQ(db.scalar("SELECT Frname FROM Kids WHERE Frname LIKE ?", {"\"Nick%"}), QVariant("\"Nick\" \"fish\""));
    EXPECT_EQ(db.execute("CREATE TABLE Scratch (x)"), 0);
}

TEST_F(DatabaseFiles, TheChangeStampMovesWithEveryWriteCommitAndFile)
{
    db.open(dbPath());
    Database::ChangeStamp before = db.changeStamp();
    db.scalar("SELECT count(*) FROM Kids");
    EXPECT_EQ(db.changeStamp(), before) << "a read changes nothing";

    db.beginTrans();
    addKid("Bo", "Lee");
    db.rollback();
    EXPECT_NE(db.changeStamp(), before) << "a write rolled back";

    before = db.changeStamp();
    Database other;
    other.open(dbPath());
    other.execute("UPDATE Kids SET Frname = ?", {"Al"});
    EXPECT_NE(db.changeStamp(), before) << "a commit by another connection";

    before = db.changeStamp();
    db.close();
    db.open(dbPath());
    EXPECT_NE(db.changeStamp(), before) << "the file opened again";
}

// Windows that show stored rows read them again on this signal.
TEST_F(DatabaseFiles, CommitsAreToldOnceBackInTheEventLoop)
{
    db.open(dbPath());
    int told = 0;
    QObject::connect(&db.changes(), &DatabaseChanges::committed, [&told] { ++told; });
    const auto settle = [&told] {
        told = 0;
        QCoreApplication::processEvents();
        return told;
    };
    addKid("Bo", "Lee");
    db.execute("UPDATE Kids SET Frname = ?", {"Al"});
    EXPECT_EQ(told, 0) << "not while the command runs";
    EXPECT_EQ(settle(), 1) << "two commits, one notice";
    EXPECT_EQ(settle(), 0);

    db.beginTrans();
    addKid("Cy", "Lee");
    db.rollback();
    db.scalar("SELECT count(*) FROM Kids");
    EXPECT_EQ(settle(), 0) << "a rollback and a read change nothing";

    db.beginTrans();
    addKid("Di", "Lee");
    db.commitTrans();
    db.close();
    EXPECT_EQ(settle(), 0) << "a closed database has nothing to read again";
}

TEST_F(DatabaseFiles, CompactShrinksTheFile)
{
    db.open(dbPath());
    db.beginTrans();
    for (int i = 0; i < 2000; ++i)
        addKid(QString("Kid%1").arg(i), "Lee");
    db.commitTrans();
    db.execute("DELETE FROM Kids");
    db.checkpoint();
    const qint64 before = QFileInfo(dbPath()).size();
    db.compact();
    db.checkpoint();
    EXPECT_LT(QFileInfo(dbPath()).size(), before);
    EXPECT_EQ(addKid("Ann", "Lee"), 2002); // keys still not reused
}

namespace {

// Runs the sqlite3 program on a database, as another program on the machine would.
QString otherProgram(const QString &path, const QString &sql)
{
    QProcess sqlite;
    sqlite.start("sqlite3", {path, sql});
    EXPECT_TRUE(sqlite.waitForFinished(30000));
    EXPECT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

// The file as another program copies it, journal left behind.
void copyFileAlone(const QString &from, const QString &to)
{
    EXPECT_EQ(QProcess::execute("cp", {from, to}), 0);
}

} // namespace

TEST_F(DatabaseFiles, AnotherProgramReadingAndWritingLosesNoRowCommittedHere)
{
    db.open(dbPath());
    Database second; // a second connection of this program to the same file
    second.open(dbPath());
    EXPECT_EQ(second.scalar("SELECT count(*) FROM Kids").toInt(), 1);
    addKid("Bo", "Lee");
    EXPECT_EQ(otherProgram(dbPath(), "SELECT count(*) FROM Kids; INSERT INTO Kids (Frname, Lname) VALUES ('Cy', 'Lee');"), "2");
    addKid("Di", "Lee");
    second.execute("INSERT INTO Kids (Frname, Lname) VALUES (?, ?)", {"Ed", "Lee"});
    // The program dies: its connections end without moving the journal into the file.
    for (Database *connection : {&db, &second})
        ASSERT_EQ(sqlite3_db_config(EngineProbe::handle(*connection), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
    second.close();
    db.close();
    Database after;
    after.open(dbPath());
    EXPECT_EQ(texts(walk(*after.openRecordset("SELECT Frname FROM Kids ORDER BY KidKey"), "Frname")),
              QStringList({"Ann", "Bo", "Cy", "Di", "Ed"}));
}

TEST_F(DatabaseFiles, CommittedRowsAreInTheFileAloneOnceTheProgramIsIdle)
{
    db.open(dbPath());
    const std::unique_ptr<Recordset> kids = db.openRecordset("Kids", RecordsetType::Table);
    kids->moveFirst(); // a read left standing on its row
    addKid("Bo", "Lee");
    db.beginTrans();
    addKid("Cy", "Lee");
    db.commitTrans();
    kids->moveLast();
    EXPECT_EQ(busyStatements(EngineProbe::handle(db)), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(busyStatements(EngineProbe::handle(db)), 0) << "no read outlives the command";
    EXPECT_EQ(kids->value("Frname"), QVariant("Cy"));

    const QString copy = folders.path("copy.mdb");
    copyFileAlone(dbPath(), copy);
    Database other;
    other.open(copy);
    EXPECT_EQ(other.scalar("SELECT count(*) FROM Kids").toInt(), 3);
}

namespace {

// What a crash during a checkpoint that grows the file leaves: the journal
// holds every page, the main file has page 1 written from it (with the new
// page count in its header) and none of the pages after its old end.
void crashDuringGrowingCheckpoint(const QString &path)
{
    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; PRAGMA wal_checkpoint(TRUNCATE);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                           "INSERT INTO Kids (Frname, Lname) SELECT 'Kid' || i, printf('%.15d', i) FROM n;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_close(raw), SQLITE_OK);

    QFile journal(path + "-wal");
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const QByteArray frames = journal.readAll();
    const int pageSize = qFromBigEndian<quint32>(frames.constData() + 8);
    QByteArray firstPage;
    for (qsizetype at = 32; at + 24 + pageSize <= frames.size(); at += 24 + pageSize) {
        if (qFromBigEndian<quint32>(frames.constData() + at) == 1)
            firstPage = frames.mid(at + 24, pageSize);
    }
    ASSERT_EQ(firstPage.size(), pageSize);
    QFile main(path);
    ASSERT_TRUE(main.open(QIODevice::ReadWrite));
    ASSERT_LT(main.size(), qint64(qFromBigEndian<quint32>(firstPage.constData() + 28)) * pageSize);
    main.write(firstPage);
}

} // namespace

TEST_F(DatabaseFiles, AFileCutShortByACrashedCheckpointOpensWholeFromItsJournal)
{
    crashDuringGrowingCheckpoint(dbPath());
    const QString withoutJournal = folders.path("alone.mdb");
    ASSERT_TRUE(QFile::copy(dbPath(), withoutJournal));

    db.open(dbPath());
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Kids").toInt(), 401);
    EXPECT_EQ(db.scalar("PRAGMA integrity_check").toString(), "ok");

    // Without the journal the same file is damaged, and said to be.
    Database other;
    try {
        other.open(withoutJournal);
        ADD_FAILURE() << "opened";
    } catch (const DbError &e) {
        EXPECT_EQ(e.sqliteCode(), SQLITE_CORRUPT) << e.what();
    }
    EXPECT_FALSE(other.isOpen());
}

TEST_F(DatabaseFiles, RowsAnotherProgramCommitsReachTheFileWhileTheProgramIsIdle)
{
    db.open(dbPath());
    otherProgram(dbPath(), "INSERT INTO Kids (Frname, Lname) VALUES ('Cy', 'Lee');");
    const QString copy = folders.path("copy.mdb");
    int rows = 0;
    QElapsedTimer waited;
    waited.start();
    while (rows != 2 && waited.elapsed() < 15000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
        QThread::msleep(200);
        QFile::remove(copy);
        copyFileAlone(dbPath(), copy);
        Database other;
        other.open(copy);
        rows = other.scalar("SELECT count(*) FROM Kids").toInt();
    }
    EXPECT_EQ(rows, 2);
}

TEST_F(DatabaseFiles, TheWriteLockProbeFindsAnotherWriterAndLeavesNoTransaction)
{
    db.open(dbPath());
    Database other;
    other.open(dbPath());
    other.beginTrans();
    other.execute("INSERT INTO Kids (Frname, Lname) VALUES (?, ?)", {"Bo", "Lee"});
    EXPECT_EQ(db.tryWriteLock(10) & 0xff, SQLITE_BUSY);
    other.commitTrans();
    EXPECT_EQ(db.tryWriteLock(10), SQLITE_OK);
    EXPECT_EQ(db.transactionLevel(), 0);
    EXPECT_TRUE(sqlite3_get_autocommit(EngineProbe::handle(db)));
    // The connection's own wait for locks is as it was.
    EXPECT_EQ(pragma(db, "busy_timeout"), pragma(other, "busy_timeout"));
}

TEST(DatabaseFile, TheFilesBesideADatabaseAreNamedOnce)
{
    EXPECT_EQ(DatabaseFile::compactionCopy("/club/Corvalin.mdb"), "/club/Corvalin.mdo");
    // Files that differ after the first dot keep copies of their own.
    EXPECT_EQ(DatabaseFile::compactionCopy("/club/club.v1.mdb"), "/club/club.v1.mdo");
    EXPECT_EQ(DatabaseFile::compactionCopy("/club/club.v2.mdb"), "/club/club.v2.mdo");
    EXPECT_EQ(DatabaseFile::compactionCopy("/club/Corvalin"), "/club/Corvalin.mdo");
    EXPECT_EQ(DatabaseFile::journals("/club/Corvalin.mdb"),
              QStringList({"/club/Corvalin.mdb-wal", "/club/Corvalin.mdb-shm", "/club/Corvalin.mdb-journal"}));

    TestFolders folders;
    const QString path = folders.path("Times.mdb");
    for (const QString &file : QStringList{path, path + "-wal", path + "-journal", path + ".keep"}) {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(DatabaseFile::removeWithJournals(path));
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files), QStringList({"Times.mdb.keep"}));
}

// A file this program holds is never replaced under its connection: its
// journal, with commits not yet in the file, stays beside it.
TEST_F(DatabaseFiles, ABuildIsNotPutOverAFileThisProgramHolds)
{
    db.open(dbPath());
    db.execute("CREATE TABLE Kept (Name TEXT)");
    db.execute("INSERT INTO Kept VALUES ('held')");
    ASSERT_GT(QFileInfo(DatabaseFile::wal(db.path())).size(), 0);
    const QString built = db.path() + ".new";
    QString said;
    try {
        DatabaseFile::buildBeside(built, db.path(), [&] {
            Database other;
            other.create(built);
            other.close();
        });
    } catch (const DbError &error) {
        said = error.message();
    }
    EXPECT_TRUE(said.contains("is open in this program")) << said.toStdString();
    EXPECT_FALSE(QFile::exists(built));
    EXPECT_GT(QFileInfo(DatabaseFile::wal(db.path())).size(), 0);
    EXPECT_EQ(db.scalar("SELECT Name FROM Kept").toString(), "held");
}

// Each engine error says its kind, read once from the engine's code; a build
// beside a file raises its error with the same kind, naming the file.
TEST_F(DatabaseFiles, EngineErrorsSayTheirKind)
{
    db.open(dbPath());
    db.execute("CREATE TABLE Names (Name TEXT UNIQUE)");
    db.execute("INSERT INTO Names VALUES ('Ann')");
    const auto kindOf = [](const std::function<void()> &work) {
        try {
            work();
        } catch (const DbError &error) {
            return error.kind();
        }
        return DbError::Kind::Other;
    };
    using Kind = DbError::Kind;
    EXPECT_EQ(kindOf([&] { db.execute("INSERT INTO Names VALUES ('Ann')"); }), Kind::Constraint);
    EXPECT_EQ(kindOf([&] { db.execute("SELEC 1"); }), Kind::Other);
    {
        sqlite3 *other = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(dbPath()).constData(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        db.scalar("PRAGMA busy_timeout = 0");
        EXPECT_EQ(kindOf([&] { db.execute("INSERT INTO Names VALUES ('Bo')"); }), Kind::Busy);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    // A file that may hold no more pages stands for a full disk.
    db.scalar("PRAGMA max_page_count = " + db.scalar("PRAGMA page_count").toString());
    EXPECT_EQ(kindOf([&] { db.execute("INSERT INTO Names SELECT hex(randomblob(20000))"); }), Kind::Full);
    db.close();
    db.open(dbPath(), Database::OpenMode::ReadOnly);
    EXPECT_EQ(kindOf([&] { db.execute("INSERT INTO Names VALUES ('Cy')"); }), Kind::ReadOnly);
    db.close();

    const QString path = folders.path("Built.mdb");
    const QString built = path + ".new";
    try {
        DatabaseFile::buildBeside(built, path, [&] {
            Database made;
            made.create(built);
            made.scalar("PRAGMA max_page_count = " + made.scalar("PRAGMA page_count").toString());
            made.execute("CREATE TABLE Big (Text TEXT)");
            made.execute("INSERT INTO Big SELECT hex(randomblob(20000))");
        });
        FAIL() << "built";
    } catch (const DbError &error) {
        EXPECT_EQ(error.kind(), Kind::Full);
        EXPECT_FALSE(error.message().contains(built)) << error.what();
    }
    EXPECT_FALSE(QFile::exists(built));
    EXPECT_FALSE(QFile::exists(path));
}
