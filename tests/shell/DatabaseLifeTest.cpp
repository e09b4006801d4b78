/*
 * Drives the main window through the Ledra6Test fixture to check how Exit, closing, compaction,
 * zip backup, opening and creating a database treat a bill typed but not posted. It also checks
 * how files held by another program, missing files or other SQLite files are refused. The
 * fixture's ui object gives scripted answers to questions and file dialogs (answerYes, answerNo,
 * answerWith) and records questions, messages and what was shown, and settle is called after menu
 * actions before checking. OutsideWriter holds a real exclusive SQLite transaction on a file, and
 * raw sqlite3 calls change or inspect files outside the program. A plain test at the end checks
 * the refusal texts built from dbUpdate::refusalOf and DatabaseRefusal::text.
 */
#include "Ledra6Fixture.h"
#include "support/EngineProbe.h"
#include "support/windows/Controls.h"
#include "support/windows/ListClicks.h"

#include "foundation/Setupdata.h"
#include "foundation/dbUpdate.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "shell/DatabaseCreator.h"
#include "shell/DatabaseRefusal.h"
#include "shell/windows/FamiliesTab.h"
#include "shell/windows/Ledra6Menus.h"
#include "support/windows/Settle.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

namespace {

// The exact question expected; tests compare ui.questions() with a list holding only this, so a
// second question or a changed wording fails them.
const QString DropBillQuestion = "The bill typed for the family Smith, John has not been posted.\rClose the window and drop it?";

// Receive funds open on the Smith family with a bill typed but not posted.
QWidget *typeBill(Ledra6 &w)
{
    // Selecting the first family line makes Receive funds open on Smith; the function returns
    // nullptr when no "Paybills" window appears, and each caller asserts against that.
    clickLine(w.familiesTab().parentList(), 0);
    w.menus().action(Ledra6Menus::Command::ReceiveFunds)->trigger();
    auto *bills = w.findChild<QWidget *>("Paybills");
    if (!bills)
        return nullptr;
    // The amount "20" is read back trimmed in later checks to prove the typed bill survived.
    QTest::keyClicks(control<QLineEdit>(*bills, "Amt"), "20");
    QTest::keyClicks(control<QPlainTextEdit>(*bills, "txMessage"), "Dues by March");
    return bills;
}

// Another program inside a write transaction on the file, as an outside
// sqlite3 inside BEGIN EXCLUSIVE is: it may still be read.
class OutsideWriter
{
public:
    // Opens the file and at once begins an exclusive transaction; m_held records only whether
    // BEGIN EXCLUSIVE succeeded, and each test asserts held() before relying on the lock.
    explicit OutsideWriter(const QString &path)
    {
        sqlite3_open(path.toUtf8().constData(), &m_db);
        m_held = sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Closing the connection with the transaction still open rolls it back, so the lock lasts
    // exactly as long as the object.
    ~OutsideWriter() { sqlite3_close(m_db); }
    // Not copyable, since a copy would close the same connection a second time.
    OutsideWriter(const OutsideWriter &) = delete;
    OutsideWriter &operator=(const OutsideWriter &) = delete;
    bool held() const { return m_held; }

private:
    sqlite3 *m_db = nullptr;
    bool m_held = false;
};

} // namespace

TEST_F(Ledra6Test, ExitAndTheCloseButtonAskBeforeDroppingABillTypedAndNoKeepsTheProgramRunning)
{
    makeClub({{"Smith", "John", "", true}});
    Ledra6 &w = start();
    w.show();
    QWidget *bills = typeBill(w);
    ASSERT_NE(bills, nullptr);

    // Each way of leaving is answered No and must ask exactly once, leaving the window, the bill
    // and the database as they were.
    for (const char *way : {"Exit", "close button"}) {
        SCOPED_TRACE(way);
        // Clears what was recorded, so each pass checks only its own question.
        ui.clear();
        ui.answerNo();
        if (QString(way) == "Exit")
            w.menus().action(Ledra6Menus::Command::Exit)->trigger();
        else
            w.close();
        EXPECT_EQ(ui.questions(), QStringList{DropBillQuestion});
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(bills->isVisible());
        EXPECT_EQ(control<QLineEdit>(*bills, "Amt")->text().trimmed(), "20");
        EXPECT_TRUE(w.dbOpen());
    }

    ui.clear();
    ui.answerYes();
    // With Yes, close succeeds after the same single question and the window is hidden.
    EXPECT_TRUE(w.close());
    EXPECT_EQ(ui.questions(), QStringList{DropBillQuestion});
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Ledra6Test, CompactionAsksBeforeDroppingABillTypedAndNoCompactsNothing)
{
    makeClub({{"Smith", "John", "", true}});
    Ledra6 &w = start();
    w.show();
    QWidget *bills = typeBill(w);
    ASSERT_NE(bills, nullptr);
    ui.answerNo();
    w.menus().action(Ledra6Menus::Command::CompactDatabase)->trigger();
    settle();
    EXPECT_EQ(ui.questions(), QStringList{DropBillQuestion});
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.dbOpen());
    EXPECT_EQ(control<QLineEdit>(*bills, "Amt")->text().trimmed(), "20");
    // No "Corvalin.mdo" file appears, so compaction did not begin after the No.
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + "/Corvalin.mdo"));
}

TEST_F(Ledra6Test, TheZipBackupClosesNoWindowAndLeavesNothingBesideTheArchive)
{
    makeClub({{"Smith", "John", "", true}});
    Ledra6 &w = start();
    QWidget *bills = typeBill(w);
    ASSERT_NE(bills, nullptr);
    // Kept to show afterwards that the backup did not replace or reopen the Database.
    Database *held = w.database();
    // What a killed backup left.
    const QString archive = folders.path("backups/Corvalin.zip");
    QDir().mkpath(folders.path("backups"));
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    // A leftover named like the archive with a save suffix, made to look as a killed backup left
    // it; the final listing shows it gone while ".notes1" stays.
    const QStringList left = {archive + ".corvalin-save-a1B2c3"};
    for (const QString &path : left) {
        writeFile(path, QByteArray("PK\x03\x04 part of an archive", 23));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Dated an hour back, so the leftover is older than this backup run.
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // A file of the user's that only looks like one.
    writeFile(archive + ".notes1", "the club's own notes");

    ui.answerWith(archive);
    w.menus().action(Ledra6Menus::Command::MakeZipBackup)->trigger();
    settle();
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_EQ(ui.messages(), QStringList{"The zip backup was written to " + archive});
    EXPECT_EQ(w.database(), held);
    EXPECT_TRUE(w.dbOpen());
    ASSERT_EQ(w.findChild<QWidget *>("Paybills"), bills);
    EXPECT_TRUE(bills->isVisible());
    EXPECT_EQ(control<QLineEdit>(*bills, "Amt")->text().trimmed(), "20");
    // Hidden files are listed too, so no leftover can escape the check; only the archive and the
    // user's own file may remain.
    EXPECT_EQ(QDir(folders.path("backups")).entryList(QDir::Files | QDir::Hidden), QStringList({"Corvalin.zip", "Corvalin.zip.notes1"}));
}

TEST_F(Ledra6Test, ADatabaseAnotherProgramHoldsLockedForWritingIsRefusedAtStartUpAndOpen)
{
    makeClub({{"Smith", "John", "", true}});
    const QString other = folders.path("other/Corvalin.mdb");
    makeClubAt(other, {{"Baker", "Di", "", true}});
    // Appended to a path, this gives the full refusal; the Open case adds "\r" and the "stays
    // open" line after it.
    const QString says = " is locked by another program.\rClose the program that holds it, then open it again with "
                         "File > Database... > Open database.";
    {
        // Scoped to this block, so the lock ends before the second start.
        OutsideWriter writer(dbPath());
        ASSERT_TRUE(writer.held());
        Ledra6 &w = start();
        EXPECT_FALSE(w.dbOpen());
        EXPECT_EQ(ui.messages(), QStringList{dbPath() + says});
        // The hint a missing file gets, with the reason.
        EXPECT_EQ(w.panelText(4), "No database: create or open one with File > Database... (" + dbPath() +
                                      " is locked by another program)");
    }
    // Destroys the first window so start() builds a fresh one, and drops the recorded messages.
    window.reset();
    ui.clear();
    Ledra6 &w = start();
    ASSERT_TRUE(w.dbOpen());
    // Now the other file is locked: opening it must fail, while the first database stays both open
    // and saved as the one in use in Setupdata.
    OutsideWriter writer(other);
    ASSERT_TRUE(writer.held());
    ui.answerWith(other);
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    EXPECT_EQ(ui.messages(), QStringList{other + says + "\r" + dbPath() + " stays open."});
    EXPECT_EQ(QFileInfo(w.database()->path()), QFileInfo(dbPath()));
    EXPECT_EQ(QFileInfo(Setupdata().getDatabase()), QFileInfo(dbPath()));
}

// Open database asks the windows before its file dialog shows: a No
// chooses no file and keeps the bill typed. A file that does not open is
// then refused, and the database held stays open with the windows that hold
// nothing typed.
TEST_F(Ledra6Test, OpenAsksBeforeItsFileDialogAndRefusesAFileThatDoesNotOpen)
{
    makeClub({{"Smith", "John", "", true}});
    const QString locked = folders.path("locked/Corvalin.mdb");
    makeClubAt(locked, {});
    const QString foreign = folders.path("foreign/Corvalin.mdb");
    QDir().mkpath(folders.path("foreign"));
    {
        // Another program's SQLite database.
        sqlite3 *other = nullptr;
        sqlite3_open(foreign.toUtf8().constData(), &other);
        sqlite3_exec(other, "CREATE TABLE Recipes (Name TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    Ledra6 &w = start();
    w.show();
    // A QPointer turns null once the window is deleted, which the loop below uses to tell whether
    // the bill was already let go.
    const QPointer<QWidget> bills = typeBill(w);
    ASSERT_NE(bills, nullptr);
    ui.answerNo();
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    EXPECT_EQ(ui.questions(), QStringList{DropBillQuestion});
    // Only the question was shown, so no file dialog followed the No.
    EXPECT_EQ(ui.shown().size(), 1u) << "a file dialog shown after the No";
    ASSERT_TRUE(bills && bills->isVisible());
    EXPECT_EQ(control<QLineEdit>(*bills, "Amt")->text().trimmed(), "20");

    OutsideWriter writer(locked);
    ASSERT_TRUE(writer.held());
    struct Case { const char *what; QString path; QString says; };
    // Each failure must begin with the path and its reason and end by naming the database that
    // stays open.
    const Case cases[] = {
        {"missing", folders.path("missing/Corvalin.mdb"), " was not found."},
        {"locked", locked, " is locked by another program."},
        {"foreign", foreign, " is not a Corvalin Pro database."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui.clear();
        // The bill is let go at the first; then no window holds work.
        if (bills)
            ui.answerYes();
        ui.answerWith(c.path);
        w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
        settle();
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages()[0].startsWith(c.path + c.says)) << ui.messages()[0].toStdString();
        EXPECT_TRUE(ui.messages()[0].endsWith(dbPath() + " stays open.")) << ui.messages()[0].toStdString();
        EXPECT_EQ(QFileInfo(w.database()->path()), QFileInfo(dbPath()));
        EXPECT_TRUE(w.dbOpen());
        // No scripted answer is left over: the Yes is used on the first pass only, and the path on
        // every pass.
        EXPECT_EQ(ui.pendingAnswers(), 0);
    }
    // A window holding nothing typed stays open past a dialog cancelled and
    // a file that does not open: only a file taken lets it go.
    w.menus().action(Ledra6Menus::Command::ReceiveFunds)->trigger();
    const QPointer<QWidget> untyped = w.findChild<QWidget *>("Paybills");
    ASSERT_TRUE(untyped && untyped->isVisible());
    // An empty answer as the cancelled dialog, then a path that does not open; neither may ask a
    // question or close the untyped window.
    for (const QString &chosen : {QString(), folders.path("missing/Corvalin.mdb")}) {
        ui.clear();
        ui.answerWith(chosen);
        w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
        settle();
        EXPECT_TRUE(ui.questions().isEmpty());
        EXPECT_TRUE(untyped && untyped->isVisible()) << chosen.toStdString();
    }
}

namespace {

// Whether the swims of the database file have a Points field, asked outside the program.
bool swimsHavePoints(const QString &path)
{
    sqlite3 *raw = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &raw);
    sqlite3_stmt *query = nullptr;
    sqlite3_prepare_v2(raw, "SELECT count(*) FROM pragma_table_info('SwimEvents') WHERE name = 'Points'", -1, &query, nullptr);
    // True only when exactly one column of SwimEvents is named Points.
    const bool has = sqlite3_step(query) == SQLITE_ROW && sqlite3_column_int(query, 0) == 1;
    sqlite3_finalize(query);
    sqlite3_close(raw);
    return has;
}

} // namespace

// The windows are asked before a file is chosen, so before it is brought up
// to date: a No writes nothing into it.
TEST_F(Ledra6Test, OpenAsksTheWindowsBeforeBringingTheChosenFileUpToDate)
{
    makeClub({{"Smith", "John", "", true}});
    const QString older = folders.path("older/Corvalin.mdb");
    makeClubAt(older, {});
    {
        sqlite3 *raw = nullptr;
        sqlite3_open(QFile::encodeName(older).constData(), &raw);
        // Dropping Points and Place makes the file look older; opening it with a Yes must add
        // Points back, which swimsHavePoints shows.
        ASSERT_EQ(sqlite3_exec(raw, "ALTER TABLE SwimEvents DROP COLUMN Points; ALTER TABLE SwimEvents DROP COLUMN Place", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(raw);
        sqlite3_close(raw);
    }
    Ledra6 &w = start();
    w.show();
    ASSERT_NE(typeBill(w), nullptr);
    ui.answerNo();
    ui.answerWith(older);
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    EXPECT_EQ(ui.questions(), QStringList{DropBillQuestion});
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("|").toStdString();
    EXPECT_EQ(QFileInfo(w.database()->path()), QFileInfo(dbPath()));
    // After the No the older file still lacks Points, so nothing was written into it.
    EXPECT_FALSE(swimsHavePoints(older));

    ui.clear();
    ui.answerYes();
    ui.answerWith(older);
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    EXPECT_EQ(ui.questions(), QStringList{DropBillQuestion});
    EXPECT_EQ(w.database()->path(), older) << ui.messages().join("|").toStdString();
    EXPECT_TRUE(swimsHavePoints(older));
}

TEST_F(Ledra6Test, ABillThatMeetsAnotherProgramsLockNamesTheDatabaseAndStaysTyped)
{
    makeClub({{"Smith", "John", "", true}});
    Ledra6 &w = start();
    // Adds a swimmer, Ann, for each family, so the bill window's kid list has a row to select.
    w.database()->execute("INSERT INTO Kids (ParentKey, Frname, Nickname, Lname) SELECT ParentKey, 'Ann', 'Ann', 'Smith' FROM Parents");
    QWidget *bills = typeBill(w);
    ASSERT_NE(bills, nullptr);
    control<QListWidget>(*bills, "kidlist")->setCurrentRow(0);
    // Not the engine's usual wait: the test need not sit through it.
    sqlite3_busy_timeout(EngineProbe::handle(*w.database()), 50);
    OutsideWriter writer(dbPath());
    ASSERT_TRUE(writer.held());
    // Posting must write while the outside transaction holds the file; the message names the
    // database and the bill stays typed.
    control<QPushButton>(*bills, "Postbill")->click();
    settle();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0], "Could not post the bill: " + dbPath() +
                                    " is locked by another program. Close the program that holds it, then try again");
    EXPECT_EQ(control<QLineEdit>(*bills, "Amt")->text().trimmed(), "20");
}

TEST(DatabaseRefusalText, OnlyTheEnginesFindingOfDamageAdvisesABackup)
{
    // 2^30 bytes, so a disk with plenty of room; the 4096 in the write case stands for a nearly
    // full one, which turns a write error into DiskFull, while a read error with room gives
    // Unreadable.
    const qint64 roomy = qint64(1) << 30;
    struct Case { const char *what; int code; qint64 room; dbUpdate::Refusal::Reason reason; const char *says; };
    const Case cases[] = {
        {"no room for the journal", SQLITE_FULL, roomy, dbUpdate::Refusal::DiskFull, "/c/Corvalin.mdb cannot be opened: the disk is full (why)."},
        {"a write refused on a full disk", SQLITE_IOERR_WRITE, 4096, dbUpdate::Refusal::DiskFull, "/c/Corvalin.mdb cannot be opened: the disk is full (why)."},
        {"a read refused with room", SQLITE_IOERR_READ, roomy, dbUpdate::Refusal::Unreadable, "/c/Corvalin.mdb could not be read: why."},
        {"damage", SQLITE_CORRUPT, 0, dbUpdate::Refusal::Damaged, "/c/Corvalin.mdb is damaged: why."},
        // A journal another user's program left beside the file, which this user may only read.
        {"a journal not to be changed", SQLITE_READONLY_CANTINIT, roomy, dbUpdate::Refusal::NotWritable,
         "/c/Corvalin.mdb cannot be opened: you may not change it or its journal files beside it (ending -wal and -shm)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The engine's own reason, "why.", is carried into the text after the colon, as each
        // expected text shows.
        const dbUpdate::Refusal refusal = dbUpdate::refusalOf(DbError(DbError::CannotOpen, "Could not open '/c/Corvalin.mdb': why.", c.code), true, c.room);
        EXPECT_EQ(refusal.reason, c.reason);
        const QString text = DatabaseRefusal::text("/c/Corvalin.mdb", refusal);
        EXPECT_TRUE(text.startsWith(QString(c.says) + "\r")) << text.toStdString();
        // Only Damaged advises the zip backup.
        EXPECT_EQ(text.contains("zip backup"), c.reason == dbUpdate::Refusal::Damaged) << text.toStdString();
    }
}

TEST_F(Ledra6Test, AfterOpenAndCreateTheMeetPanelsShowTheMeetOfTheSettingsNowInUse)
{
    makeClub({});
    // The meet holds 3 events, shown as " 3 events" in panel 3.
    const QString meetFile = recordMeet(3, "Spring Meet");
    const QString other = folders.path("other/Corvalin.mdb");
    makeClubAt(other, {});
    Ledra6 &w = start();
    // Start-up shows the meet as Select meet does.
    EXPECT_EQ(w.panelText(1), "Spring Meet");
    EXPECT_EQ(w.panelToolTip(1), "Spring Meet");
    EXPECT_EQ(w.panelText(2), "04-09-2005");
    EXPECT_EQ(w.panelText(3), " 3 events");
    ui.answerWith(meetFile);
    w.menus().action(Ledra6Menus::Command::SelectMeet)->trigger();
    settle();
    ASSERT_EQ(w.panelText(1), "Spring Meet");

    // The other club's settings name no meet.
    ui.answerWith(other);
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    ASSERT_EQ(QFileInfo(w.database()->path()), QFileInfo(other));
    // Panels 1 to 3 are all empty, text and tool tip, because the other club's settings name no
    // meet.
    for (int panel = 1; panel <= 3; ++panel) {
        EXPECT_EQ(w.panelText(panel), "") << panel;
        EXPECT_EQ(w.panelToolTip(panel), "") << panel;
    }
    EXPECT_EQ(w.currentMeet().eventCount(), 0);

    // Back to the first club: its meet, as start-up shows it.
    ui.answerWith(dbPath());
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    EXPECT_EQ(w.panelText(1), "Spring Meet");
    EXPECT_EQ(w.panelText(2), "04-09-2005");
    EXPECT_EQ(w.panelText(3), " 3 events");

    QDir().mkpath(folders.path("new"));
    ui.answerWith(folders.path("new/Corvalin.mdb"));
    // A new database names no meet either, so the name and date panels are empty.
    w.menus().action(Ledra6Menus::Command::CreateDatabase)->trigger();
    settle();
    EXPECT_EQ(w.panelText(1), "");
    EXPECT_EQ(w.panelText(2), "");
}
