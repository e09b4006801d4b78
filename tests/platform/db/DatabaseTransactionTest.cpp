#include "DbFixture.h"
#include "support/EngineProbe.h"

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
