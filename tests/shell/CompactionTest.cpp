#include "MaintenanceFixture.h"

namespace {

class CompactionTest : public MaintenanceFixture
{
};

} // namespace

// The program goes on with the compacted database, and says so.
TEST_F(CompactionTest, CompactionKeepsTheOldFileAsMdoAndOpensTheCompactedDatabaseAgain)
{
    addSwimmer(smith, "Ann", "Smith");
    writeFile(dataFolder() + "/Corvalin.mdo", "an older copy");
    Ledra6 &w = startClub();
    w.show();
    w.menus().action(Ledra6Menus::Command::CompactDatabase)->trigger();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ui.messages(), QStringList({"The database was compacted and is open again:\r" + dbPath() + "\rThe file as it "
                                          "was before is kept as:\r" + dataFolder() + "/Corvalin.mdo"}));
    ASSERT_TRUE(w.dbOpen());
    EXPECT_EQ(QFileInfo(w.database()->path()), QFileInfo(dbPath()));
    EXPECT_EQ(w.database()->scalar("SELECT COUNT(*) FROM Kids").toInt(), 1);
    EXPECT_EQ(w.familiesTab().parentList()->count(), 2);
    EXPECT_EQ(w.panelText(4), dbPath());
    w.database()->execute("INSERT INTO Parents (Lname1, Frname1, Active, MemberKey) "
                          "SELECT 'Brown', 'Tom', Active, MemberKey FROM Parents WHERE Lname1 = 'Smith'");
    window.reset();
    for (const QString &path : {dbPath(), dataFolder() + "/Corvalin.mdo"}) {
        Database reopened;
        reopened.open(path);
        EXPECT_EQ(reopened.scalar("SELECT COUNT(*) FROM Kids").toInt(), 1) << path.toStdString();
        EXPECT_EQ(reopened.scalar("SELECT COUNT(*) FROM Parents").toInt(), path == dbPath() ? 3 : 2) << path.toStdString();
    }
}

TEST_F(CompactionTest, AFailedCompactionLeavesTheDatabaseOpenAtItsPath)
{
    // A folder where the old copy must go: it cannot be replaced, so the step fails.
    const QString blocked = dataFolder() + "/Corvalin.mdo";
    QDir().mkpath(blocked + "/inside");
    db.reset();
    Ledra6 &w = start();
    w.show();
    w.menus().action(Ledra6Menus::Command::CompactDatabase)->trigger();
    settle();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().front().startsWith("Could not compact the database: ")) << ui.messages().front().toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.dbOpen());
    EXPECT_EQ(w.database()->scalar("SELECT COUNT(*) FROM Parents").toInt(), 2);
    EXPECT_EQ(w.familiesTab().parentList()->count(), 2);
    EXPECT_EQ(QDir(dataFolder()).entryList({"Corvalin.mdo.*"}, QDir::Files | QDir::Hidden), QStringList()) << "no half copy left";
}

// Another program holding the database, or a file step of the kept copy that
// fails (a disk error at the sync or the rename): the window goes on with the
// original.
TEST_F(CompactionTest, ACompactionThatCannotFinishLeavesTheDatabaseOpen)
{
    db.reset();
    using Step = ReplacingFile::Step;
    struct Case
    {
        const char *what;
        std::optional<Step> step; // none: another program holds a write transaction
        const char *file;         // the file whose step fails
        const char *says;
    };
    const Case cases[] = {
        {"another program writing", std::nullopt, "", "another program has the database open"},
        {"sync fails", Step::Sync, "/Corvalin.mdo.corvalin-save-", "Input/output error"},
        {"rename fails", Step::Rename, "/Corvalin.mdo", "Input/output error"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui.clear();
        Ledra6 &w = start();
        sqlite3 *other = nullptr;
        if (!c.step) {
            ASSERT_EQ(sqlite3_open(QFile::encodeName(dbPath()).constData(), &other), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE Parents SET Frname1 = Frname1", nullptr, nullptr, nullptr), SQLITE_OK);
        } else {
            const QString failing = QFileInfo(dataFolder() + c.file).absoluteFilePath();
            ReplacingFile::setStepHook([&c, failing](Step step, const QString &target) {
                return step == *c.step && QFileInfo(target).absoluteFilePath().startsWith(failing) ? EIO : 0;
            });
        }
        w.menus().action(Ledra6Menus::Command::CompactDatabase)->trigger();
        ReplacingFile::setStepHook({});
        if (other) {
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().front().startsWith("Could not compact the database: ")) << ui.messages().front().toStdString();
        EXPECT_TRUE(ui.messages().front().contains(c.says)) << ui.messages().front().toStdString();
        ASSERT_TRUE(w.dbOpen());
        EXPECT_EQ(w.familiesTab().parentList()->count(), 2);
        EXPECT_EQ(w.panelText(4), dbPath());
        w.database()->execute("DELETE FROM Parents WHERE Lname1 = 'Jones'");
        // Other programs get in again.
        ASSERT_EQ(sqlite3_open(QFile::encodeName(dbPath()).constData(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, "UPDATE Parents SET Frname1 = Frname1", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        window.reset();
        EXPECT_EQ(QDir(dataFolder()).entryList({"Corvalin.mdo*"}, QDir::Files | QDir::Hidden), QStringList()) << "no copy left";
        makeClub({{"Smith", "John", "Mary", true}, {"Jones", "Ann", "", true}});
    }
}

// Another program's commit just before the compaction is in the compacted
// file: right before it (the program has not looked since), and after a
// refusal, once that program's open transaction committed.
TEST_F(CompactionTest, TheCompactedFileHoldsWhatAnotherProgramCommittedJustBefore)
{
    db.reset();
    for (const bool refusedFirst : {false, true}) {
        SCOPED_TRACE(refusedFirst ? "after a refusal" : "just before");
        ui.clear();
        Ledra6 &w = start();
        ASSERT_EQ(w.familiesTab().parentList()->count(), 2);
        sqlite3 *other = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(dbPath()).constData(), &other), SQLITE_OK);
        const char *brown = "INSERT INTO Parents (Lname1, Frname1, Active, MemberKey) "
                            "SELECT 'Brown', 'Tom', Active, MemberKey FROM Parents WHERE Lname1 = 'Smith'";
        if (refusedFirst) {
            ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(other, brown, nullptr, nullptr, nullptr), SQLITE_OK);
            w.menus().action(Ledra6Menus::Command::CompactDatabase)->trigger();
            settle();
            ASSERT_EQ(ui.messages().size(), 1);
            EXPECT_TRUE(ui.messages().front().contains("another program has the database open")) << ui.messages().front().toStdString();
            ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
            ui.clear();
        } else {
            ASSERT_EQ(sqlite3_exec(other, brown, nullptr, nullptr, nullptr), SQLITE_OK);
        }
        sqlite3_close(other);
        w.menus().action(Ledra6Menus::Command::CompactDatabase)->trigger();
        settle();
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().front().contains("was compacted")) << ui.messages().front().toStdString();
        EXPECT_EQ(w.database()->scalar("SELECT COUNT(*) FROM Parents").toInt(), 3);
        window.reset();
        Database compacted;
        compacted.open(dbPath());
        EXPECT_EQ(compacted.scalar("SELECT COUNT(*) FROM Parents WHERE Lname1 = 'Brown'").toInt(), 1);
        compacted.close();
        QFile::remove(dataFolder() + "/Corvalin.mdo");
        makeClub({{"Smith", "John", "Mary", true}, {"Jones", "Ann", "", true}});
    }
}

// Another program that starts writing the moment the compaction lets go of the
// file: the compacted database opens once that write is done, and a write
// held past the busy timeout leaves no database open but says what became of
// the compaction and its .mdo.
TEST_F(CompactionTest, TheReopenAfterACompactionWaitsForAnotherProgramsWriteAndSaysWhatBecameOfIt)
{
    db.reset();
    struct Case
    {
        const char *what;
        int holdMs; // how long the other program holds its write
        bool opens;
    };
    for (const Case &c : {Case{"a short write", 1000, true}, Case{"a write held past the busy timeout", 6500, false}}) {
        SCOPED_TRACE(c.what);
        ui.clear();
        // The windows close just before the program lets go of the file: the
        // other program begins its write then.
        struct WriterAtClose : OpenWindows
        {
            QString path;
            int holdMs = 0;
            std::thread writer;
            bool began = false;
            // The write ends when its time is up or the compaction has
            // returned, whichever comes first: a write held past the busy
            // timeout need not be waited out once the program gave up on it.
            std::mutex mutex;
            std::condition_variable returned;
            bool compactionReturned = false;
            void compactionDone()
            {
                {
                    const std::lock_guard<std::mutex> lock(mutex);
                    compactionReturned = true;
                }
                returned.notify_all();
            }
            bool mayLetGo() override { return true; }
            bool mayDropWork() override { return true; }
            void closeHolders() override
            {
                // Only the compaction's close: not the test's own at the end.
                if (began)
                    return;
                sqlite3 *other = nullptr;
                sqlite3_open(QFile::encodeName(path).constData(), &other);
                began = sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE Parents SET Frname1 = Frname1", nullptr, nullptr,
                                     nullptr) == SQLITE_OK;
                EXPECT_TRUE(began) << sqlite3_errmsg(other);
                writer = std::thread([this, other, hold = holdMs] {
                    {
                        std::unique_lock<std::mutex> lock(mutex);
                        returned.wait_for(lock, std::chrono::milliseconds(hold), [this] { return compactionReturned; });
                    }
                    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
                    sqlite3_close(other);
                });
            }
        } windows;
        windows.path = dbPath();
        windows.holdMs = c.holdMs;
        DatabaseLife life(clubTableUpgrades());
        life.setWindows(windows);
        ASSERT_TRUE(life.open(dbPath()));
        EXPECT_TRUE(life.compact());
        windows.compactionDone();
        ASSERT_TRUE(windows.writer.joinable());
        windows.writer.join();
        EXPECT_EQ(life.isOpen(), c.opens);
        EXPECT_TRUE(QFileInfo(dataFolder() + "/Corvalin.mdo").isFile());
        if (c.opens) {
            EXPECT_EQ(ui.messages(), QStringList());
        } else {
            ASSERT_EQ(ui.messages().size(), 1);
            EXPECT_TRUE(ui.messages().front().contains("is locked by another program")) << ui.messages().front().toStdString();
            EXPECT_TRUE(ui.messages().front().endsWith("The database was compacted; the file as it was before is kept as " +
                                                       dataFolder() + "/Corvalin.mdo."))
                << ui.messages().front().toStdString();
        }
        life.close();
        QFile::remove(dataFolder() + "/Corvalin.mdo");
    }
}

// A program that opened the file before the compaction and waits on it: from
// the copy until the compaction is done it neither reads nor commits (a
// commit then would be missing from the copy), and the file it then writes
// is the compacted database at its path, whole, never the kept copy.
TEST_F(CompactionTest, AProgramWaitingOnTheFileWritesTheCompactedDatabaseAndTheCopyStaysWhole)
{
    using Step = DatabaseCompaction::Step;
    const QString copy = dataFolder() + "/Corvalin.mdo";
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dbPath()).constData(), &other), SQLITE_OK);
    const auto add = [other](Step step) {
        const QByteArray sql = "INSERT INTO Parents (Lname1, Frname1, Active, MemberKey) SELECT 'Step" + QByteArray::number(int(step)) +
                               "', 'Tom', Active, MemberKey FROM Parents WHERE Lname1 = 'Smith'";
        return sqlite3_exec(other, sql.constData(), nullptr, nullptr, nullptr);
    };
    QStringList refused;
    {
        DatabaseCompaction compaction = DatabaseCompactionTestAccess::of(*db);
        compaction.setStepHook([&](Step step) {
            const int read = sqlite3_exec(other, "SELECT COUNT(*) FROM Parents", nullptr, nullptr, nullptr);
            const int write = add(step);
            if (read == SQLITE_BUSY && write == SQLITE_BUSY)
                refused << QString::number(int(step));
            else
                EXPECT_EQ(write, SQLITE_OK) << sqlite3_errmsg(other);
        });
        compaction.run();
    }
    EXPECT_EQ(refused, QStringList({QString::number(int(Step::CopyKept)), QString::number(int(Step::Compacted))}));
    // Once the program has opened the compacted file again, the waiting
    // program goes on writing it.
    db->open(dbPath());
    EXPECT_EQ(add(Step::DatabaseClosed), SQLITE_OK) << sqlite3_errmsg(other);
    sqlite3_close(other);
    const auto lastNames = [](Database &file) {
        QStringList names;
        const std::unique_ptr<Recordset> rs = file.openRecordset("SELECT Lname1 FROM Parents ORDER BY Lname1", RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            names << rs->value(0).toString();
        return names;
    };
    const QString after = "Step" + QString::number(int(Step::DatabaseClosed));
    EXPECT_EQ(db->scalar("PRAGMA quick_check").toString(), "ok");
    EXPECT_EQ(lastNames(*db), QStringList({"Jones", "Smith", after, after}));
    db->close();
    Database kept;
    kept.open(copy);
    EXPECT_EQ(kept.scalar("PRAGMA quick_check").toString(), "ok");
    EXPECT_EQ(lastNames(kept), QStringList({"Jones", "Smith"}));
}

// A kill between any two steps of the compaction (no destructor runs, no
// file is tidied) leaves the database whole at its path: the next start
// opens it, removes the work file, and keeps the old copy once it was made.
TEST_F(CompactionTest, ACompactionKilledBetweenAnyTwoStepsLeavesTheDatabaseWholeAtItsPath)
{
    addSwimmer(smith, "Ann", "Smith");
    // No connection crosses into the process that is killed: it opens its own.
    db.reset();
    for (DatabaseCompaction::Step step : {DatabaseCompaction::Step::CopyKept, DatabaseCompaction::Step::Compacted,
                                          DatabaseCompaction::Step::DatabaseClosed}) {
        SCOPED_TRACE(int(step));
        const auto killed = [this, step] {
            Database open;
            open.open(dbPath());
            DatabaseCompaction compaction = DatabaseCompactionTestAccess::of(open);
            compaction.setStepHook([step](DatabaseCompaction::Step reached) {
                if (reached == step)
                    ::_exit(KilledAtStep);
            });
            compaction.run();
            ::_exit(0);
        };
        EXPECT_EXIT(killed(), testing::ExitedWithCode(KilledAtStep), "");

        ui.clear();
        Ledra6 &w = start();
        EXPECT_TRUE(ui.shown().empty()) << ui.messages().join("|").toStdString();
        ASSERT_TRUE(w.dbOpen());
        EXPECT_EQ(w.familiesTab().parentList()->count(), 2);
        EXPECT_EQ(w.database()->scalar("SELECT COUNT(*) FROM Kids").toInt(), 1);
        EXPECT_EQ(w.database()->scalar("PRAGMA journal_mode").toString(), "wal");
        window.reset();
        const QString old = dataFolder() + "/Corvalin.mdo";
        ASSERT_TRUE(QFile::exists(old));
        EXPECT_TRUE(filesApart(old, dbPath()));
        Database copy;
        copy.open(old);
        EXPECT_EQ(copy.scalar("PRAGMA quick_check").toString(), "ok");
        EXPECT_EQ(copy.scalar("SELECT COUNT(*) FROM Kids").toInt(), 1);
        copy.close();
        QFile::remove(old);
    }
}

TEST_F(CompactionTest, ACompactionTheDiskOrFolderRefusesSaysWhyAndLeavesNothingBehind)
{
    addSwimmer(smith, "Ann", "Smith");
    db.reset();
    struct Case
    {
        const char *what;
        std::function<void()> refuse;
        std::function<void()> allow;
        const char *says;
    };
    const QByteArray folder = QFile::encodeName(dataFolder());
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const Case cases[] = {
        // The file-size limit of the process stands for a full disk: every
        // write past it fails, as on a disk with no room left.
        {"disk full",
         [&] {
             signal(SIGXFSZ, SIG_IGN);
             rlimit small = unlimited;
             small.rlim_cur = 8192;
             setrlimit(RLIMIT_FSIZE, &small);
         },
         [&] { setrlimit(RLIMIT_FSIZE, &unlimited); }, "a copy of the database could not be written in "},
        {"read-only folder", [&] { chmod(folder.constData(), 0555); }, [&] { chmod(folder.constData(), 0755); },
         "you may not write in the folder "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.what == std::string("read-only folder") && geteuid() == 0)
            continue; // root writes in any folder
        QString said;
        {
            Database open;
            open.open(dbPath());
            open.checkpoint();
            DatabaseCompaction compaction = DatabaseCompactionTestAccess::of(open);
            c.refuse();
            try {
                compaction.run();
            } catch (const std::exception &e) {
                said = QString::fromUtf8(e.what());
            }
            c.allow();
        }
        EXPECT_TRUE(said.startsWith(c.says)) << said.toStdString();
        EXPECT_FALSE(said.contains("unable to open")) << said.toStdString();
        EXPECT_EQ(QDir(dataFolder()).entryList({"Corvalin.mdo*"}, QDir::Files | QDir::Hidden), QStringList());
        Database reopened;
        reopened.open(dbPath());
        EXPECT_EQ(reopened.scalar("SELECT COUNT(*) FROM Kids").toInt(), 1);
    }

    // The disk fills once the copy is kept, while the file is compacted: the
    // copy, as large as the database, goes with the failure, which says so.
    {
        QString said;
        {
            Database open;
            open.open(dbPath());
            open.checkpoint();
            DatabaseCompaction compaction = DatabaseCompactionTestAccess::of(open);
            compaction.setStepHook([&](DatabaseCompaction::Step step) {
                if (step == DatabaseCompaction::Step::CopyKept)
                    cases[0].refuse();
            });
            try {
                compaction.run();
            } catch (const std::exception &e) {
                said = QString::fromUtf8(e.what());
            }
            cases[0].allow();
        }
        EXPECT_TRUE(said.startsWith("the compacted database could not be written in ")) << said.toStdString();
        EXPECT_TRUE(said.endsWith("the database stands as it was, and the copy made of it before was removed")) << said.toStdString();
        EXPECT_EQ(QDir(dataFolder()).entryList({"Corvalin.mdo*"}, QDir::Files | QDir::Hidden), QStringList());
        Database reopened;
        reopened.open(dbPath());
        EXPECT_EQ(reopened.scalar("SELECT COUNT(*) FROM Kids").toInt(), 1);
    }

    // What a kill during a compaction leaves goes at the next start-up: a
    // copy cut short with its journal, or a journal alone; nothing else.
    const QString copyCutShort = "/Corvalin.mdo" + ReplacingFile::temporaryMarker() + "AbC123";
    const QString journalAlone = "/Corvalin.mdo" + ReplacingFile::temporaryMarker() + "XyZ789-wal";
    const QString notACopy = "/Corvalin.mdo" + ReplacingFile::temporaryMarker() + "AbC1234";
    for (const QString &left : {copyCutShort, copyCutShort + "-journal", journalAlone, notACopy})
        writeFile(dataFolder() + left, "left by a kill");
    DatabaseCompaction::removeLeftovers(dbPath());
    for (const QString &left : {copyCutShort, copyCutShort + "-journal", journalAlone})
        EXPECT_FALSE(QFile::exists(dataFolder() + left)) << left.toStdString();
    EXPECT_TRUE(QFile::exists(dataFolder() + notACopy));
}
