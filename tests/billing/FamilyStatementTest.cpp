#include "StatementFixture.h"

#include "billing/FamilyStatement.h"
#include "platform/printer/Printer.h"
#include "support/PrintedLayout.h"
#include "support/CurrencyTestAccess.h"

namespace {

class FamilyStatementTest : public StatementFixture
{
protected:
    bool print(qint32 key, const char *minimum = "10000", bool byDate = true)
    {
        FamilyStatement statement(db, *pages);
        const bool printed = statement.printSummaryStatement(family(key), *CurrencyTestAccess::fromString(minimum), byDate);
        statement.endPrint();
        return printed;
    }
    // The lines of the last statement from its column heads on.
    QStringList body() const
    {
        const QStringList all = lines();
        return all.mid(all.lastIndexOf(QRegularExpression("Bill date.*")));
    }
};

TEST_F(FamilyStatementTest, HeadingAddressRowsRunningTotalAndArrears)
{
    EXPECT_TRUE(print(smith));
    const QStringList all = lines();
    EXPECT_EQ(all.mid(0, 7), QStringList({"Dolphins", "1 Pool Lane", "Springfield, IL 62701", today(), "", "John & Mary Smith",
                                          "5 Elm St"}));
    EXPECT_EQ(body(), QStringList({"Bill date|Meet|USS Fees|Running tot|Team Reg",
                                   shortDate(1, 5) + "|Anna| |-$40.00",
                                   shortDate(1, 10) + "|Bob|Winter Invitationa|-$12.50|-$12.50",
                                   shortDate(1, 12) + "|Anna|Winter Invitationa|-$33.00|-$45.50",
                                   shortDate(1, 20) + "|deposit|Check 101 |$20.00|-$25.50", "",
                                   ":***** Your account is in arrears by ***** :|-$25.50|-$40.00"}));
    EXPECT_EQ(printed("Dover, DE 19901").from.x(), column(15));
    EXPECT_TRUE(printed(":***** Your account is in arrears by ***** :").font.bold);
    EXPECT_EQ(crowded(), QStringList());
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 1);
}

// Fee type 5 ran off the page, 6 and 7 were missing, and "Running tot"
// touched the head of fee type 2.
TEST_F(FamilyStatementTest, EveryFeeTypeHasAColumnWithinThePage)
{
    billSevenFeeTypes();
    EXPECT_TRUE(print(smith));
    EXPECT_EQ(crowded(), QStringList());
    const QStringList t = texts();
    for (const char *head : {"Team Reg", "Team Pro", "Y Member", "Camp", "Meet Fee", "Swim Sui"})
        EXPECT_TRUE(t.contains(head)) << head;
    EXPECT_EQ(t.count("-$1234.56"), 10); // a row and a closing sum of each type from 3 to 7
    EXPECT_TRUE(t.contains("-$40.00"));
    // Each type's rows stand under its head.
    for (const auto &[head, row] : {std::pair{"Team Reg", "-$40.00"}, std::pair{"Camp", "-$1234.56"}})
        EXPECT_EQ(printed(head).from.x(), printed(row).from.x()) << head;
}

TEST_F(FamilyStatementTest, ByFirstNameThenDate)
{
    print(smith, "10000", false);
    const QStringList rows = body().mid(1, 4);
    EXPECT_TRUE(rows[0].startsWith(shortDate(1, 5) + "|Anna"));
    EXPECT_TRUE(rows[2].startsWith(shortDate(1, 20) + "|deposit"));
    EXPECT_TRUE(rows[3].startsWith(shortDate(1, 10) + "|Bob"));
}

TEST_F(FamilyStatementTest, NoStatementAtOrAboveTheMinimum)
{
    EXPECT_FALSE(print(smith, "-25.50"));
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_TRUE(print(smith, "-25.49"));
}

TEST_F(FamilyStatementTest, ClosingLineAndTypeColumnsBySetting)
{
    struct Case
    {
        const char *settings;
        QString closing;
        bool typeAmounts;
    };
    const QList<Case> cases = {
        {"", ":***** Your account is in arrears by ***** :|-$25.50|-$40.00", true},
        {"omitArrears=Yes\r\n", "Meet entry funds on deposit:|-$25.50|-$40.00", true},
        // Only the family account: the team fee's head stays, its amounts go.
        {"BillUSSOnly=True\r\n", ":***** Your account is in arrears by ***** :|-$25.50", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.settings);
        settings(QByteArray("[Team]\r\nTeamName=Dolphins\r\n") + c.settings);
        print(smith);
        const QStringList b = body();
        EXPECT_EQ(b.last(), c.closing);
        EXPECT_TRUE(b.first().endsWith("|Team Reg"));
        EXPECT_EQ(b[1].endsWith("-$40.00"), c.typeAmounts);
    }
}

TEST_F(FamilyStatementTest, AFamilyWithoutRowsAndAnExactlySettledOne)
{
    print(jones);
    EXPECT_EQ(body(), QStringList({"Bill date|Meet|USS Fees|Running tot", "", "Meet entry funds on deposit:|$.00"}));

    // A hundred payments of 0.10 settle a charge of 10 exactly; a fee type
    // whose rows cancel gets no sum, but its rows keep their amounts under
    // its head.
    const qint32 kid = addSwimmer(jones, {.nickname = "Dee"});
    bill(kid, 1, "-10", QDate(2026, 2, 1), "Dues");
    for (int i = 0; i < 100; ++i)
        bill(kid, 1, "0.10", QDate(2026, 2, 2), "Pay");
    bill(kid, 3, "-5", QDate(2026, 2, 3), "Prog");
    bill(kid, 3, "5", QDate(2026, 2, 4), "Prog back");
    print(jones);
    const QStringList b = body();
    EXPECT_EQ(b.first(), "Bill date|Meet|USS Fees|Running tot|Team Pro");
    EXPECT_EQ(b.last(), "Meet entry funds on deposit:|$.00");
    EXPECT_TRUE(b[b.size() - 4].endsWith("|Prog |-$5.00"));
    EXPECT_EQ(printed("Team Pro").from.x(), printed("$5.00").from.x()); // the refund of the fee
}

// A first name of 15 letters ran into the Meet column and pushed the rest of
// its row onto a line of its own.
TEST_F(FamilyStatementTest, AFirstNameIsCutToItsColumn)
{
    const QString name = "Maximilianneway";
    bill(addSwimmer(jones, {.nickname = name, .lname = "Jones"}), 1, "-7", QDate(2026, 2, 1), "City Open");
    print(jones);
    const QStringList b = body();
    ASSERT_EQ(b.size(), 4);
    const QStringList row = b[1].split(u'|');
    ASSERT_EQ(row.size(), 5) << b[1].toStdString();
    EXPECT_TRUE(name.startsWith(row[1]) && row[1].size() >= 6 && row[1].size() < name.size()) << row[1].toStdString();
    EXPECT_EQ(row.mid(2), QStringList({"City Open ", "-$7.00", "-$7.00"}));
    EXPECT_EQ(crowded(), QStringList());
}

TEST_F(FamilyStatementTest, StatementsOnPagesOfTheirOwnWithAMessage)
{
    FamilyStatement statement(db, *pages);
    EXPECT_TRUE(statement.printSummaryStatement(family(smith), Currency::fromUnits(10000), false));
    statement.printMessage("Dues are due");
    statement.newPage();
    EXPECT_TRUE(statement.printSummaryStatement(family(jones), Currency::fromUnits(10000), false));
    statement.endPrint();
    EXPECT_EQ(printed("Dues are due").font, pages->subHeadFont());
    QList<int> pagesOfHeading;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text)) {
        if (p.text == "Dolphins")
            pagesOfHeading.append(p.page);
    }
    ASSERT_EQ(pagesOfHeading.size(), 2);
    EXPECT_EQ(printed("Dues are due").page, pagesOfHeading[0]);
    EXPECT_EQ(pagesOfHeading[1], pagesOfHeading[0] + 1);
}

// The message is typed in a box of several lines: each prints on its own
// lines, broken at blanks within the page, never run past its edge.
TEST_F(FamilyStatementTest, ALongMessageIsBrokenIntoLinesWithinThePage)
{
    const QString longLine = QString("Thank you for swimming with the Dolphins this season; ").repeated(4).trimmed();
    FamilyStatement statement(db, *pages);
    EXPECT_TRUE(statement.printSummaryStatement(family(smith), Currency::fromUnits(10000), false));
    statement.printMessage(longLine + "\nPay by the 1st\n" + QString(300, u'w'));
    statement.endPrint();
    EXPECT_EQ(PrintedLayout().faults(rec.record()), QStringList());
    const QStringList all = lines();
    const qsizetype first = all.indexOf(QRegularExpression("Thank you.*"));
    ASSERT_GE(first, 0) << all.join('\n').toStdString();
    QStringList words;
    qsizetype at = first;
    for (; at < all.size() && !all[at].startsWith("Pay by"); ++at)
        words << all[at].split(u' ');
    EXPECT_EQ(words.join(u' '), longLine);
    EXPECT_GT(at - first, 1);
    ASSERT_LT(at + 1, all.size());
    EXPECT_EQ(all[at], "Pay by the 1st");
    EXPECT_TRUE(all[at + 1].startsWith("www"));
}

} // namespace

namespace {

// "All families" printed no statement for a family 10,000 or more in credit,
// "in arrears by at least 25.50" none for a family exactly 25.50 in arrears,
// and neither said which families it left out.
TEST_F(FamilyStatementTest, ARunPrintsEveryFamilyItCountsAndCountsThoseLeftOut)
{
    bill(addSwimmer(jones, {.nickname = "Ann"}), 1, "10000", QDate(2026, 1, 4), "Deposit");
    struct Case
    {
        Currency minimum;
        bool inactive;
        int printed, leftInactive, notBelow;
    };
    const Case cases[] = {
        {FamilyStatement::everyBalance(), false, 2, 1, 0},
        {FamilyStatement::everyBalance(), true, 3, 0, 0},
        {FamilyStatement::inArrearsBy(*CurrencyTestAccess::fromString("25.50")), false, 1, 1, 1},
        {FamilyStatement::inArrearsBy(*CurrencyTestAccess::fromString("25.51")), true, 0, 0, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.minimum.toString().toStdString());
        FamilyStatement statement(db, *pages);
        const FamilyStatement::Run run = statement.printRun(families, c.minimum, c.inactive);
        EXPECT_EQ(run.printed, c.printed);
        EXPECT_EQ(run.inactive, c.leftInactive);
        EXPECT_EQ(run.notBelow, c.notBelow);
    }
}

// Page 2 of a long statement had neither the family nor the column heads, a
// running total of eight digits ran into the fee type columns, and a club
// without a town printed a lone ",".
TEST_F(FamilyStatementTest, ALongStatementCarriesItsHeadsAndLargeSumsStayInTheirColumns)
{
    settings("[Team]\r\nTeamName=Dolphins\r\nContactAdd1=1 Pool Lane\r\n[Billto]\r\nState=IL\r\nZip=62701\r\n");
    // Names of the most letters each part holds.
    const qint32 big = addFamily({.lname1 = "Worthington-Fairweat", .frname1 = "Alexandra-Josephine", .frname2 = "Bartholomew-Fitzroy",
                                  .lname2 = "Montgomery-Smythe-Jo", .address = "12345 Long Meadow Road, Apt 12", .town = "",
                                  .state = "CT", .zip = "06001"});
    const qint32 kid = addSwimmer(big, {.nickname = "Maximilianneway"});
    for (int i = 0; i < 70; ++i)
        bill(kid, 1 + i % 2, "-999999.99", QDate(2026, 1, 1).addDays(i), "Long Course Championship Meet");
    families.openTable();
    print(big);
    EXPECT_EQ(crowded(), QStringList());
    const QStringList all = lines();
    EXPECT_TRUE(all.contains("IL 62701")) << all.join('\n').toStdString();
    EXPECT_TRUE(all.contains("CT 06001"));
    EXPECT_TRUE(texts().contains("-$34999999.65"));
    QList<int> headPages;
    QList<int> familyPages;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text)) {
        EXPECT_FALSE(p.text.trimmed().startsWith(u',')) << p.text.toStdString();
        if (p.text == "Running tot")
            headPages << p.page;
        if (p.text.startsWith("Alexandra-Josephine Worthington-Fairweat &"))
            familyPages << p.page;
    }
    ASSERT_GE(headPages.size(), 2);
    EXPECT_EQ(headPages, familyPages);
    EXPECT_NE(headPages[0], headPages[1]);
}

// The fee types keep their own places (type 2 at 4.75 inches, type 3 at 5.5)
// while their texts fit there; seven-digit sums move the columns right, with
// heads and sums still on the line of the rest.
TEST_F(FamilyStatementTest, FeeTypesKeepTheirPlacesWhereTheirTextsFit)
{
    const auto inches = [this](float at) {
        pages->setXinch(at);
        return double(pages->X());
    };
    const qint32 lee = addFamily({.lname1 = "Lee", .frname1 = "Ann"});
    const qint32 kid = addSwimmer(lee, {.nickname = "Amy"});
    bill(kid, 1, "-10", QDate(2026, 1, 2), "Fall Open");
    bill(kid, 3, "-75", QDate(2026, 1, 3), "Program");
    families.openTable();
    print(lee);
    EXPECT_EQ(printed("Team Pro").from.x(), inches(5.5F)) << "type 3 at its own place with no type 2";
    EXPECT_EQ(printed("-$75.00").from.x(), inches(5.5F));
    EXPECT_EQ(printed("Running tot").from.x(), inches(4.0F));
}

TEST_F(FamilyStatementTest, SevenDigitFeeSumsMoveTheirColumnsAndStayOnTheirLines)
{
    const qint32 kim = addFamily({.lname1 = "Kim", .frname1 = "Bo"});
    const qint32 bo = addSwimmer(kim, {.nickname = "Bo"});
    bill(bo, 1, "-10", QDate(2026, 1, 2), "Fall Open");
    bill(bo, 2, "-1234567.89", QDate(2026, 1, 4), "Registration");
    bill(bo, 3, "-2234567.89", QDate(2026, 1, 5), "Program");
    families.openTable();
    print(kim);
    EXPECT_EQ(crowded(), QStringList());
    EXPECT_EQ(PrintedLayout().faults(rec.record()), QStringList());
    const QStringList b = body();
    EXPECT_EQ(b.first(), "Bill date|Meet|USS Fees|Running tot|Team Reg|Team Pro");
    EXPECT_EQ(b.last(), ":***** Your account is in arrears by ***** :|-$10.00|-$1234567.89|-$2234567.89");
}

} // namespace
