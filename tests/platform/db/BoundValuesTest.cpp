#include "DbFixture.h"

#include "platform/db/BoundValues.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

// Values bound as they stand are stored as the same values bound through a
// list of variants, and a statement is refused when its values do not
// match its parameters, before anything is stored.
class BoundValuesTest : public DbFixture
{
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        db.execute("CREATE TABLE t (n INTEGER, r REAL, f INTEGER, x INTEGER)");
    }

    // Each stored value with its storage class, row by row.
    QStringList stored()
    {
        QStringList rows;
        db.readRows("SELECT quote(n), quote(r), quote(f), quote(x) FROM t ORDER BY rowid", {}, [&rows](const Statement &row) {
            QStringList values;
            for (int i = 0; i < 4; ++i)
                values << row.column(i).toString();
            rows << values.join(u' ');
        });
        return rows;
    }
};

TEST_F(BoundValuesTest, StoresWhatAListOfVariantsStores)
{
    const QString insert = QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?)");
    db.execute(insert, {qlonglong(1) << 40, 105.32, true, QVariant()});
    db.execute(insert, {-3, 0.5, false, 7});
    db.executeBound(insert, [](BoundValues &values) {
        values.whole(qlonglong(1) << 40);
        values.real(105.32);
        values.truth(true);
        values.none();
    });
    db.executeBound(insert, [](BoundValues &values) {
        values.wholeOrNone(std::optional<qint16>(-3));
        values.realOrNone(0.5);
        values.truthOrNone(false);
        values.wholeOrNone(std::optional<qint32>(7));
    });
    db.executeBound(insert, [](BoundValues &values) {
        values.wholeOrNone(std::optional<qint16>());
        values.realOrNone(std::nullopt);
        values.truthOrNone(std::nullopt);
        values.none();
    });
    const QStringList rows = stored();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[2], rows[0]);
    EXPECT_EQ(rows[3], rows[1]);
    EXPECT_EQ(rows[0], "1099511627776 105.32 -1 NULL");
    EXPECT_EQ(rows[4], "NULL NULL NULL NULL");
}

TEST_F(BoundValuesTest, TooFewOrTooManyValuesAreRefusedAndNothingIsStored)
{
    const QString insert = QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?)");
    try {
        db.executeBound(insert, [](BoundValues &values) { values.whole(1); });
        FAIL() << "three values short were taken";
    } catch (const DbError &error) {
        EXPECT_EQ(error.number(), DbError::TooFewParameters);
        EXPECT_EQ(error.message(), "Wrong number of parameters: 1 given, 4 expected.");
    }
    EXPECT_THROW(db.executeBound(insert, [](BoundValues &values) {
        for (int i = 0; i < 5; ++i)
            values.whole(i);
    }),
                 DbError);
    EXPECT_TRUE(stored().isEmpty());
    // The statement kept for the text takes its next values whole.
    db.executeBound(insert, [](BoundValues &values) {
        for (int i = 0; i < 4; ++i)
            values.whole(i);
    });
    EXPECT_EQ(stored(), QStringList{"0 1.0 2 3"});
}
