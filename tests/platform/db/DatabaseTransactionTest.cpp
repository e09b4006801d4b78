#include "DbFixture.h"
#include "support/EngineProbe.h"
#include "support/DatabaseTestAccess.h"

#include <QDate>

#include <sqlite3.h>

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

class Transactions : public DbFixture
{
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        makeKids();
    }
    int kids() { return db.scalar("SELECT count(*) FROM Kids").toInt(); }
};

TEST_F(Transactions, CommitKeepsAndRollbackDrops)
{
    db.beginTrans();
    addKid("Ann", "Lee");
    db.commitTrans();
    db.beginTrans();
    addKid("Bo", "Lee");
    EXPECT_EQ(kids(), 2);
    db.rollback();
    EXPECT_EQ(kids(), 1);
    EXPECT_EQ(db.transactionLevel(), 0);
    try {
        db.commitTrans();
        FAIL() << "no transaction was begun";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), DbError::TransactionNotStarted);
    }
}

TEST_F(Transactions, NestedTransactionsAreSavepointsInsideTheOuterOne)
{
    db.beginTrans();
    addKid("Ann", "Lee");
    db.beginTrans();
    addKid("Bo", "Lee");
    db.rollback(); // only the inner work goes
    db.beginTrans();
    addKid("Cy", "Lee");
    db.commitTrans();
    EXPECT_EQ(db.transactionLevel(), 1);
    db.commitTrans();
    auto rs = db.openRecordset("SELECT Frname FROM Kids ORDER BY KidKey", RecordsetType::Snapshot);
    EXPECT_EQ(texts(walk(*rs, "Frname")), (QStringList{"Ann", "Cy"}));

    db.beginTrans();
    db.beginTrans();
    addKid("Di", "Lee");
    db.commitTrans();
    db.rollback(); // the outer rollback takes the committed inner work with it
    EXPECT_EQ(kids(), 2);
}

TEST_F(Transactions, TheGuardRollsBackUnlessCommitted)
{
    {
        Transaction t(db);
        addKid("Ann", "Lee");
        t.commit();
        EXPECT_FALSE(t.isActive());
    }
    try {
        Transaction t(db);
        addKid("Bo", "Lee");
        db.execute("INSERT INTO Kids (Billnum) VALUES (99999)"); // refused: the guard undoes Bo
        t.commit();
    } catch (const DbError &) {
    }
    {
        Transaction outer(db);
        {
            Transaction inner(db);
            addKid("Cy", "Lee");
        }
        addKid("Di", "Lee");
        outer.commit();
    }
    auto rs = db.openRecordset("SELECT Frname FROM Kids ORDER BY KidKey", RecordsetType::Snapshot);
    EXPECT_EQ(texts(walk(*rs, "Frname")), (QStringList{"Ann", "Di"}));
    EXPECT_EQ(db.transactionLevel(), 0);
}

TEST_F(Transactions, RecordsetWorkInsideATransactionRollsBack)
{
    auto rs = db.openRecordset("Kids", RecordsetType::Table);
    db.beginTrans();
    rs->addNew();
    rs->setValue("Frname", "Ann");
    rs->update();
    db.rollback();
    EXPECT_EQ(rs->recordCount(), 0);
    EXPECT_EQ(kids(), 0);
}

// However the SQL spells them and whoever hands it to the engine (the layer's
// statements, the engine's own exec), only Transaction and Savepoint begin,
// end or mark a transaction: any other statement of the kind is refused by
// the connection before it runs, and nothing of the text around it runs
// after it.
TEST_F(Transactions, TransactionStatementsAreRefusedToEveryoneElse)
{
    const QStringList spellings{"begin", "COMMIT;", "Begin Transaction", "  /* why */ -- note\n end",
                                "rollback", "SAVEPOINT s", "release s", "BEGIN IMMEDIATE"};
    for (const QString &sql : spellings) {
        SCOPED_TRACE(sql.toStdString());
        try {
            db.execute(sql);
            FAIL() << "ran";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), DbError::InvalidOperation);
        }
        EXPECT_THROW(Statement::exec(EngineProbe::handle(db), sql), DbError);
        EXPECT_EQ(sqlite3_exec(EngineProbe::handle(db), sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_AUTH);
        EXPECT_EQ(db.transactionLevel(), 0);
    }
    EXPECT_THROW(Statement::exec(EngineProbe::handle(db), "CREATE TABLE Later (a INTEGER); BEGIN; DROP TABLE Kids"), DbError);
    EXPECT_TRUE(db.hasTable("Kids"));

    // The engine's own state agrees: no transaction was left open.
    addKid("Ann", "Lee");
    db.beginTrans();
    addKid("Bo", "Lee");
    db.rollback();
    EXPECT_EQ(kids(), 1);
}

// The file's checks stay on for every statement of the connection, however
// the pragma that would turn them off is spelled.
TEST_F(Transactions, NoStatementTurnsTheFilesChecksOff)
{
    for (const QString sql : {"PRAGMA ignore_check_constraints = ON", "pragma IGNORE_CHECK_CONSTRAINTS=1",
                               "PRAGMA main.ignore_check_constraints = true", "PRAGMA ignore_check_constraints"}) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_THROW(db.execute(sql), DbError);
        EXPECT_EQ(sqlite3_exec(EngineProbe::handle(db), sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_AUTH);
    }
}

// Plain SQL through the connection is held to the kinds the file declares
// now: a kind given holds from then on, one taken back by a rollback no
// longer does, and a table dropped and made again is held by its new fields.
TEST_F(Transactions, PlainWritesFollowTheKindsAsTransactionsGiveAndTakeThem)
{
    const qint64 kid = addKid("Ann", "Lee");
    // The refusal's words; empty when stored.
    const auto setBirthday = [&](const QString &day) {
        try {
            db.execute("UPDATE Kids SET Birthday = ? WHERE KidKey = ?", {day, kid});
        } catch (const DbError &e) {
            return e.message();
        }
        return QString();
    };
    const QString refused = "Kids: the birthday cannot be 01-01-2099; it takes a date from 01-01-1900 to today, or none.";
    EXPECT_EQ(setBirthday("2099-01-01"), "");

    db.beginTrans();
    DatabaseTestAccess::setKind(db, "Kids", "Birthday", FieldKind::PastDate, std::nullopt);
    EXPECT_EQ(setBirthday("2099-01-01"), refused);
    db.rollback();
    EXPECT_EQ(setBirthday("2098-01-01"), "");

    {
        Transaction given(db);
        DatabaseTestAccess::setKind(db, "Kids", "Birthday", FieldKind::PastDate, std::nullopt);
        given.commit();
    }
    EXPECT_EQ(setBirthday("2099-01-01"), refused);
    EXPECT_EQ(db.scalar("SELECT Birthday FROM Kids WHERE KidKey = ?", {kid}).toDate(), QDate(2098, 1, 1));
    try {
        db.execute("INSERT INTO Kids (Frname, Birthday) VALUES ('Bob', ?)", {QDate::currentDate().addDays(1)});
        ADD_FAILURE() << "a birthday after today was stored";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), DbError::ValidationRule);
    }
    EXPECT_EQ(db.execute("UPDATE Kids SET Frname = 'Anne' WHERE KidKey = ?", {kid}), 1);

    db.dropTable("Kids");
    makeKids();
    db.execute("INSERT INTO Kids (Frname, Birthday) VALUES ('Cy', '2099-01-01')");
    EXPECT_EQ(db.scalarWhole("SELECT count(*) FROM Kids"), 1);
}
