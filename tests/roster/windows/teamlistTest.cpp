#include "roster/PrintoutFixture.h"
#include "support/ScriptedUi.h"
#include "support/windows/Controls.h"

#include "foundation/DateText.h"
#include "platform/printer/PrintFonts.h"
#include "roster/windows/teamlistDialog.h"
#include "support/windows/Settle.h"

#include <QAbstractButton>
#include <QListWidget>

namespace {

class teamlistTest : public PrintoutFixture
{
protected:
    teamlistTest()
    {
        // Gold: three active swimmers and an inactive one; the Smiths owe 45.50.
        const qint32 smith = addFamily({.lname1 = "Smith", .frname1 = "John"});
        const qint32 anna = addSwimmer(smith, {.nickname = "Anna", .lname = "Smith", .birthday = {2015, 3, 4}});
        addSwimmer(smith, {.nickname = "Ben", .lname = "Smith", .birthday = {1900, 1, 2}});
        addSwimmer(smith, {.nickname = "Old", .lname = "Smith", .active = false});
        post(anna, "-45.5");
        const qint32 jones = addFamily({.lname1 = "Jones", .frname1 = "Ann"});
        addSwimmer(jones, {.nickname = "Cy", .lname = "Jones", .birthday = {2014, 11, 30}});
        post(anna + 3, "-12", 2); // only other fee types: no balance
        // Silver: one swimmer without a last name or birth date; the Rich
        // family has 120 to its credit.
        const qint32 rich = addFamily({.lname1 = "Rich", .frname1 = "Ray"});
        post(addSwimmer(rich, {.nickname = "Di", .squad = 2}), "120");
        dialog.setDB(db);
        dialog.setBalances(balances);
        dialog.setprinters(*pages);
    }

    void click(const char *name) { control<QAbstractButton>(dialog, name)->click(); }
    QListWidget *list() { return control<QListWidget>(dialog, "tlist"); }
    void select(std::initializer_list<int> rows)
    {
        for (int row : rows)
            list()->item(row)->setSelected(true);
    }
    static QString today() { return DateText::format(QDate::currentDate(), "mm-dd-yyyy"); }

    teamlist dialog;
};

TEST_F(teamlistTest, TwoSwimmersALineWithTheirFamilyBalances)
{
    EXPECT_EQ(dialog.windowTitle(), "Print squad members");
    click("showBalance");
    select({1, 0}); // printed in list order all the same
    click("Printit");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(lines(), QStringList({"Gold", today(), "including Familiy's total balance", "",
                                    "Anna Smith   03-04-2015|-$45.50|Ben Smith   01-02-1900|-$45.50",
                                    "Cy Jones   11-30-2014|$.00",
                                    "Silver", today(), "including Familiy's total balance", "",
                                    "Di|$120.00"}));
    EXPECT_EQ(printed("Ben Smith   01-02-1900").from.x(), column(40));
    EXPECT_EQ(printed("$.00").from.x(), column(30));
    EXPECT_EQ(printed("-$45.50").from.x(), column(30));
    QList<double> balances;
    for (const PrintPrimitive &t : rec->primitives(PrintPrimitive::Text))
        if (t.text == "-$45.50")
            balances << t.from.x();
    EXPECT_EQ(balances, QList<double>({column(30), column(70)}));
    EXPECT_TRUE(rec->primitives(PrintPrimitive::NewPage).isEmpty());
}

// Names too long for their room are cut where a birth date would start,
// whether the swimmer has one or not (none, or the 1-1-1900 placeholder,
// which is never printed as a date).
TEST_F(teamlistTest, ALongNameKeepsOutOfTheBirthDatesRoomAlsoWithoutADate)
{
    const qint32 family = addFamily({.lname1 = "Long", .frname1 = "Lee"});
    const QString first = "Bartholomew Max";
    const QString last = "Cholmondeley-Fox";
    addSwimmer(family, {.nickname = first, .lname = last, .squad = 3, .birthday = {2015, 3, 4}});
    addSwimmer(family, {.nickname = first, .lname = last, .squad = 3});
    addSwimmer(family, {.nickname = first, .lname = last, .squad = 3, .birthday = {1900, 1, 1}});
    click("showBalance");
    select({2});
    click("Printit");
    // Left and right entries have the same room before their balances.
    QList<double> nameWidths;
    QStringList entries;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text)) {
        if (!p.text.startsWith("Bartholomew"))
            continue;
        entries << p.text;
        nameWidths << PrintFonts::textWidth(p.font, p.text.section("   ", 0, 0));
    }
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[0].endsWith("   03-04-2015")) << entries[0].toStdString();
    EXPECT_FALSE(entries[1].contains("   ")) << entries[1].toStdString();
    EXPECT_FALSE(entries[2].contains("   ")) << entries[2].toStdString();
    EXPECT_LE(nameWidths[1], nameWidths[0] + 1);
    EXPECT_LE(nameWidths[2], nameWidths[0] + 1);
}

TEST_F(teamlistTest, OneSquadPerPageLeavesNoBreakWaiting)
{
    click("oneperpage");
    select({0, 1, 2});
    click("Printit");
    EXPECT_EQ(printed("Silver").page, 2);
    EXPECT_EQ(printed("Bronze").page, 3);
    EXPECT_EQ(texts().filter("Page"), QStringList({"Page 2", "Page 3"}));
    EXPECT_EQ(lines().mid(4, 2), QStringList({"Cy Jones   11-30-2014", "Page 2"}));
    // The next report on this page printer starts on its first page.
    pages->lPrint("next report");
    EXPECT_EQ(texts().filter("Page").size(), 2);
}

TEST_F(teamlistTest, AllSquadsSelectsAndClearsEveryEntry)
{
    select({1});
    click("Allsquads");
    EXPECT_EQ(list()->selectedItems().size(), 3);
    click("Allsquads");
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    // None chosen: said, and the dialog stays for the choice.
    ScriptedUi &ui = ScriptedUi::install();
    click("Printit");
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(ui.messages(), QStringList({"Choose the squads to print."}));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(teamlistTest, WithoutAPagePrinterTheDialogMakesItsOwn)
{
    teamlist own;
    own.setDB(db);
    control<QListWidget>(own, "tlist")->item(1)->setSelected(true);
    control<QAbstractButton>(own, "Printit")->click();
    settle();
    EXPECT_EQ(lines(), QStringList({"Silver", today(), "", "Di"}));
}

} // namespace
