#include "PrintoutFixture.h"
#include "support/ScriptedUi.h"

#include "foundation/DateText.h"
#include "platform/printer/Printer.h"
#include "roster/Parents.h"

namespace {

class FamilyListsTest : public PrintoutFixture
{
protected:
    FamilyListsTest()
    {
        // Charges of 25.50 and a payment of 10 on the family account; a bill
        // of another type does not count.
        const qint32 smith = addFamily({.lname1 = "Smith", .frname1 = "John", .frname2 = "Mary"});
        const qint32 kid = addSwimmer(smith, {.nickname = "Anna", .lname = "Smith"});
        post(kid, "-20");
        post(kid, "-5.5");
        post(kid, "10");
        post(kid, "-70", 3);
        addFamily({.lname1 = "Jones", .frname1 = "Ann", .frname2 = "Bob", .lname2 = "Jones"});
        addFamily({.lname1 = "Brown", .frname1 = "Tom", .frname2 = "Sue", .lname2 = "Green", .active = false});
        addFamily({.lname1 = "Lost", .frname1 = "Type", .memberKey = 9});
        families.setDB(db);
        families.openTable();
    }

    Parents families;
};

TEST_F(FamilyListsTest, ActiveFamiliesWithTheirAccountBalance)
{
    families.printFamilies(true, *pages, balances);
    EXPECT_EQ(lines(), QStringList({"List of active families", DateText::format(QDate::currentDate(), "mm-dd-yyyy"), "",
                                    "Jones, Ann & Bob Jones|$.00", "Smith, John & Mary |-$15.50"}));
    EXPECT_EQ(printed("-$15.50").from.x(), column(40));
    EXPECT_EQ(printed("List of active families").font, pages->HeaderFont());
    EXPECT_TRUE(families.eof());
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 1);
}

TEST_F(FamilyListsTest, InactiveFamilies)
{
    families.printFamilies(false, *pages, balances);
    EXPECT_EQ(lines().mid(2), QStringList({"", "Brown, Tom & Sue Green|$.00"}));
}

TEST_F(FamilyListsTest, NoFamilyToListIsSaidAndNothingPrinted)
{
    ScriptedUi &ui = ScriptedUi::install();
    db.execute("UPDATE Parents SET Active = 0");
    families.openTable();
    families.printFamilies(true, *pages, balances);
    db.execute("UPDATE Parents SET Active = -1");
    families.openTable();
    families.printFamilies(false, *pages, balances);
    EXPECT_EQ(ui.messages(), QStringList({"There are no active families to print.",
                                          "There are no inactive families to print."}));
    EXPECT_TRUE(rec->pages().isEmpty());
}

TEST_F(FamilyListsTest, ALongListGoesOnWithPageNumberAndTitle)
{
    for (int f = 0; f < 70; ++f)
        addFamily({.lname1 = QString("Z%1").arg(f, 2, 10, QChar('0')), .frname1 = "Pat"});
    families.openTable();
    families.printFamilies(true, *pages, balances);
    const QStringList printedLines = lines();
    const int second = printedLines.indexOf("Page 2");
    ASSERT_GT(second, 0);
    EXPECT_EQ(printedLines[second + 1], "List of active families");
    EXPECT_EQ(printed("Page 2").page, 2);
    EXPECT_EQ(printedLines.filter("Z").size(), 70);
}

} // namespace
