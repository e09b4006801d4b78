#include "DbFixture.h"

#include "platform/db/Currency.h"
#include "platform/db/DbError.h"
#include "support/CurrencyTestAccess.h"

#include <ostream>

void PrintTo(const Currency &c, std::ostream *os)
{
    *os << c.toString(4).toStdString();
}

TEST(Currency, ParsesAndWritesExactDecimals)
{
    struct Case { const char *text; std::optional<qint64> scaled; const char *shown; };
    const Case cases[] = {
        {"12", 120000, "12"},
        {" -0.10 ", -1000, "-0.1"},
        {"1234.5678", 12345678, "1234.5678"},
        {"0.00005", 0, "0"},        // a half to the even neighbour
        {"0.00015", 2, "0.0002"},
        {"+3.", 30000, "3"},
        {".5", 5000, "0.5"},
        {"922337203685477.5807", std::numeric_limits<qint64>::max(), "922337203685477.5807"},
        {"922337203685477.5808", std::nullopt, nullptr},
        {"", std::nullopt, nullptr},
        {"1.2.3", std::nullopt, nullptr},
        {"12abc", std::nullopt, nullptr},
        {"$5", std::nullopt, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = CurrencyTestAccess::fromString(c.text);
        ASSERT_EQ(parsed.has_value(), c.scaled.has_value());
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->scaled(), *c.scaled);
        EXPECT_EQ(parsed->toString(), QString(c.shown));
    }
    EXPECT_EQ(Currency::fromUnits(100).toString(2), QString("100.00"));
    EXPECT_EQ(CurrencyTestAccess::fromString("-2.125")->rounded(2), CurrencyTestAccess::fromString("-2.12"));
    EXPECT_EQ(CurrencyTestAccess::fromString("2.135")->rounded(2), CurrencyTestAccess::fromString("2.14"));
}

TEST(Currency, ArithmeticIsExactAndRefusesOverflow)
{
    Currency total;
    for (int i = 0; i < 1000; ++i)
        total += Currency::fromDouble(0.10);
    EXPECT_EQ(total, Currency::fromUnits(100));
    EXPECT_EQ(total.toString(2), QString("100.00"));
    EXPECT_LT(CurrencyTestAccess::fromString("-0.01"), Currency());
    EXPECT_EQ(CurrencyTestAccess::fromString("2.50").value() * 3 - Currency::fromUnits(7), CurrencyTestAccess::fromString("0.5"));
    EXPECT_EQ(-CurrencyTestAccess::fromString("1.5").value(), CurrencyTestAccess::fromString("-1.5"));
    EXPECT_EQ(Currency::fromDouble(2.675), CurrencyTestAccess::fromString("2.675")); // as written, not as the double holds it
    EXPECT_THROW(Currency::fromScaled(std::numeric_limits<qint64>::max()) + Currency::fromScaled(1), DbError);
    EXPECT_THROW(Currency::fromUnits(std::numeric_limits<qint64>::max() / 1000), DbError);
    EXPECT_THROW(Currency::fromDouble(1e300), DbError);
    EXPECT_EQ(QVariant::fromValue(CurrencyTestAccess::fromString("3.25").value()).toDouble(), 3.25);
}

using CurrencyColumn = DbFixture;

TEST_F(CurrencyColumn, SumsInSqlAreExactToo)
{
    db.createTable({.name = "Bills", .fields = {FieldDef::autoIncrementKey("BillKey"), {.name = "BillAmt", .type = FieldType::Currency}}});
    {
        auto rs = db.openRecordset("Bills", RecordsetType::Table);
        db.beginTrans();
        for (int i = 0; i < 1000; ++i) {
            rs->addNew();
            rs->setValue("BillAmt", 0.10);
            rs->update();
        }
        db.commitTrans();
    }
    auto sum = db.openRecordset("SELECT SUM(BillAmt) AS Total FROM Bills", RecordsetType::Snapshot);
    EXPECT_EQ(sum->currency("Total"), Currency::fromUnits(100));
    EXPECT_EQ(Currency::fromStored(db.scalar("SELECT SUM(BillAmt) FROM Bills")), Currency::fromUnits(100));
    EXPECT_EQ(db.scalar("SELECT BillAmt FROM Bills LIMIT 1").value<Currency>(), CurrencyTestAccess::fromString("0.1"));
    // A condition with a bound amount meets the stored form.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Bills WHERE BillAmt = ?", {QVariant::fromValue(CurrencyTestAccess::fromString("0.10").value())}).toInt(), 1000);
}
