#include "StatementFixture.h"
#include "support/PrintedLayout.h"

#include "billing/BalanceReport.h"
#include "platform/printer/Printer.h"
#include "support/CurrencyTestAccess.h"

#include <algorithm>

namespace {

class BalanceReportTest : public StatementFixture
{
protected:
    QStringList report(Currency minimum, bool includeInactive = false)
    {
        BalanceReport(db, *pages).printDelinquents(families, minimum, includeInactive);
        return lines();
    }
    QStringList report(const char *minimum, bool includeInactive = false)
    {
        return report(*CurrencyTestAccess::fromString(minimum), includeInactive);
    }
};

TEST_F(BalanceReportTest, AllFamiliesWithTypeColumnsAndTotals)
{
    const QStringList all = report(BalanceReport::allFamilies());
    EXPECT_EQ(all, QStringList({"Family balances", today(), "", "", "Ann &  Jones|$.00", "John & Mary Smith|-$25.50|-$40.00",
                                "Total deposits|$.00", "Total arrears|-$25.50"}));
    EXPECT_EQ(printed("-$25.50").from.x(), column(50));
    EXPECT_EQ(printed("-$40.00").from.x(), column(60));
    EXPECT_TRUE(printed("Total arrears").font.bold);
    EXPECT_TRUE(families.eof());
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 1);
}

TEST_F(BalanceReportTest, FeeTypesAddedLaterHaveColumnsOfTheirOwn)
{
    bill(anna, 5, "-12", QDate(2026, 1, 6), "Added later");
    bill(anna, 6, "-3", QDate(2026, 1, 6), "Cancelled");
    bill(anna, 6, "3", QDate(2026, 1, 7), "Cancelled");
    const QStringList all = report(BalanceReport::allFamilies());
    EXPECT_TRUE(all.contains("John & Mary Smith|-$25.50|-$40.00|-$12.00")) << all.join('\n').toStdString();
    EXPECT_EQ(crowded(), QStringList());
    EXPECT_EQ(all.last(), "Total arrears|-$25.50"); // the balance is the family account's alone
}

// Fee type 5 ran off the page, 6 and 7 were missing.
TEST_F(BalanceReportTest, EveryFeeTypeHasAColumnWithinThePage)
{
    billSevenFeeTypes();
    const QStringList all = report(BalanceReport::allFamilies());
    EXPECT_TRUE(all.contains("John & Mary Smith|-$25.50|-$40.00|-$1234.56|-$1234.56|-$1234.56|-$1234.56|-$1234.56"))
        << all.join('\n').toStdString();
    EXPECT_EQ(crowded(), QStringList());
}

TEST_F(BalanceReportTest, MinimumAndInactiveFamilies)
{
    struct Case
    {
        const char *minimum;
        bool inactive;
        QStringList listed;
        QString arrears;
    };
    const QList<Case> cases = {
        {"-5", false, {"John & Mary Smith|-$25.50|-$40.00"}, "-$25.50"},
        {"-25.50", false, {}, "-$25.50"}, // a balance equal to the minimum is not listed
        {"0", false, {"John & Mary Smith|-$25.50|-$40.00"}, "-$25.50"},
        {"-30", true, {"Tom &  Brown|-$8.00"}, "-$33.50"}, // an inactive family owing money, whatever the minimum
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.minimum);
        families.openTable();
        const qsizetype before = lines().size();
        const QStringList all = report(c.minimum, c.inactive).mid(before);
        EXPECT_EQ(all.first(), QString(c.minimum[0] == '-' ? "Accounts in arrears" : "Family balances"));
        EXPECT_EQ(all.mid(4, all.size() - 6), c.listed);
        EXPECT_EQ(all.last(), "Total arrears|" + c.arrears);
    }
}

// A family owing 100,000 or more was left out while its amount counted in the
// total; seven-digit balances ran into each other and long names into them.
TEST_F(BalanceReportTest, AllFamiliesListsEveryFamilyCountedWholeAndApart)
{
    const qint32 rich = addFamily({.lname1 = "Worthington-Fairweat", .frname1 = "Alexandra", .frname2 = "Bartholomew"});
    const qint32 kid = addSwimmer(rich, {.nickname = "Max"});
    for (int billType = 1; billType <= 4; ++billType)
        for (int i = 0; i < 5; ++i)
            bill(kid, billType, billType == 1 ? "999999.99" : "-999999.99", QDate(2026, 1, 6), "Fee");
    bill(addSwimmer(brown, {.nickname = "Di"}), 1, "50", QDate(2026, 1, 6), "Deposit"); // the Browns in credit
    families.openTable();
    const QStringList all = report(BalanceReport::allFamilies(), true);
    EXPECT_EQ(all.mid(4, 4), QStringList({"Tom &  Brown|$42.00", "Ann &  Jones|$.00", "John & Mary Smith|-$25.50|-$40.00",
                                          "Alexandra & Bartholomew Worthington-Fairweat|$4999999.95|-$4999999.95|"
                                          "-$4999999.95|-$4999999.95"}));
    EXPECT_EQ(all.mid(8), QStringList({"Total deposits|$5000041.95", "Total arrears|-$25.50"}));
    EXPECT_EQ(crowded(), QStringList());
}

// A name longer than its column is cut there, and the columns keep apart.
TEST_F(BalanceReportTest, ALongNameIsCutAtItsColumn)
{
    const qint32 rich = addFamily({.lname1 = "Rich", .frname1 = "Al"});
    const qint32 kid = addSwimmer(rich, {.nickname = "Max"});
    for (int billType = 1; billType <= 4; ++billType)
        for (int i = 0; i < 5; ++i)
            bill(kid, billType, billType == 1 ? "999999.99" : "-999999.99", QDate(2026, 1, 6), "Fee");
    db.execute("UPDATE Parents SET Frname1 = ?, Lname1 = ?, Frname2 = ?, Lname2 = ? WHERE ParentKey = ?",
               {QString(20, u'W'), QString(20, u'M'), QString(20, u'W'), QString(20, u'N'), rich});
    families.openTable();
    const QStringList cut = report(BalanceReport::allFamilies());
    const QString name = QString(20, u'W') + ' ' + QString(20, u'M') + " & " + QString(20, u'W') + ' ' + QString(20, u'N');
    const auto line = std::find_if(cut.begin(), cut.end(), [](const QString &l) { return l.startsWith("WWWW"); });
    ASSERT_NE(line, cut.end());
    EXPECT_TRUE(name.startsWith(line->section(u'|', 0, 0)));
    EXPECT_TRUE(line->endsWith("|$4999999.95|-$4999999.95|-$4999999.95|-$4999999.95"));
    EXPECT_EQ(crowded(), QStringList());
}

TEST_F(BalanceReportTest, LaterPagesCarryTheHeaderAndUssOnlyDropsTypesThreeAndFour)
{
    settings("[Team]\r\nBillUSSOnly=True\r\n");
    bill(anna, 3, "-7", QDate(2026, 1, 6), "Prog");
    bill(anna, 5, "-3", QDate(2026, 1, 6), "Added later");
    for (int f = 0; f < 70; ++f)
        bill(addSwimmer(addFamily({.lname1 = QString("Z%1").arg(f, 2, 10, QChar('0')), .frname1 = "Pat"}), {}), 1, "-1",
             QDate(2026, 1, 7), "Dues");
    families.openTable();
    const QStringList all = report("-0.50");
    EXPECT_TRUE(all.contains("John & Mary Smith|-$25.50|-$40.00"));
    // One head on every page, where the first page has it.
    EXPECT_GE(printedSheets(rec.record()), 2);
    EXPECT_EQ(pagesWithout(rec.record(), today()), QList<int>());
    QList<double> headX;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
        if (p.text.contains("Accounts in arrears"))
            headX << p.from.x();
    EXPECT_EQ(headX.size(), printedSheets(rec.record()));
    EXPECT_EQ(headX.count(headX.first()), headX.size());
    EXPECT_EQ(all.last(), "Total arrears|-$95.50");
}

} // namespace
