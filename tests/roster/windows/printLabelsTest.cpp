/*
 * Exercises the address-label dialog against a small club that the fixture builds: four families
 * with swimmers across three squads, one family without swimmers, two Board families, and ledger
 * postings. Each test opens fresh dialogs wired to the fixture's database, balances and squads. It
 * drives them by clicking named controls and reads back the texts and positions that the shared
 * print recorder captured. The recorder keeps everything printed within one test, so later checks
 * slice off earlier output. The static helpers nameLine and balanceText are checked directly,
 * without a dialog.
 */
#include "roster/PrintoutFixture.h"
#include "support/ScriptedUi.h"
#include "support/windows/Controls.h"

#include "roster/Squads.h"
#include "roster/windows/printLabels.h"
#include "support/CurrencyTestAccess.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QTest>

namespace {

class printLabelsTest : public PrintoutFixture
{
protected:
    printLabelsTest()
    {
        // Squads are loaded before any family exists; the dialogs are given these squads, so the
        // squad list shows three of them.
        squads.buildTable(db);
        // The Smiths owe 40 (charges are negative) and have two swimmers in Gold.
        const qint32 smith = addFamily({.lname1 = "Smith", .frname1 = "Ann", .frname2 = "Bob", .lname2 = "Jones",
                                        .address = "12 Pool Rd", .town = "Springfield", .state = "CT", .zip = "06001"});
        const qint32 anna = addSwimmer(smith, {.nickname = "Anna", .lname = "Smith"});
        addSwimmer(smith, {.nickname = "Ben", .lname = "Smith", .squad = 2});
        addSwimmer(smith, {.nickname = "Cy", .lname = "Smith"});
        // The two postings of the default fee type sum to -50 + 10 = -40, printed as ($40.00); the
        // -99 under fee type 2 is left out of the balance.
        post(anna, "-50");
        post(anna, "10");
        post(anna, "-99", 2); // another fee type is not the balance
        // The Browns' only Gold swimmer is inactive; they are Board members.
        // They gave no town: their place line has no lone comma.
        addSwimmer(addFamily({.lname1 = "Brown", .frname1 = "Dee", .memberKey = 2, .address = "3 Lane", .state = "NY"}),
                   {.nickname = "Dan", .lname = "Brown", .active = false});
        addSwimmer(addFamily({.lname1 = "Green", .frname1 = "Al", .active = false}), {.nickname = "Eve", .lname = "Green"});
        addSwimmer(addFamily({.lname1 = "White", .frname1 = "Flo"}), {.nickname = "Gus", .lname = "White", .squad = 3});
        // A Board family without swimmers.
        addFamily({.lname1 = "Young", .frname1 = "Hal", .memberKey = 2});
    }

    // Each call makes a new dialog with nothing carried over, so a second opening starts its
    // labels again at the first position.
    std::unique_ptr<printLabels> open()
    {
        auto dialog = std::make_unique<printLabels>();
        dialog->setDB(db);
        dialog->setBalances(balances);
        dialog->setSquads(squads);
        return dialog;
    }
    static void click(printLabels &dialog, const char *name) { control<QAbstractButton>(dialog, name)->click(); }
    static QListWidget *list(printLabels &dialog, const char *name) { return control<QListWidget>(dialog, name); }
    static void select(printLabels &dialog, const char *name, std::initializer_list<int> rows)
    {
        for (int row : rows)
            list(dialog, name)->item(row)->setSelected(true);
    }

    Squads squads;
};

TEST_F(printLabelsTest, NameLineAndBalanceForms)
{
    EXPECT_EQ(printLabels::nameLine("Ann", "Smith", "Bob", "Jones"), "Ann Smith & Bob Jones");
    EXPECT_EQ(printLabels::nameLine("Ann", "Smith", "Bob", ""), "Ann & Bob Smith");
    // A second surname of only blanks counts as absent. A blank second first name (the next case)
    // is kept as it is, which gives the doubled spacing.
    EXPECT_EQ(printLabels::nameLine("Ann", "Smith", "Bob", "  "), "Ann & Bob Smith");
    EXPECT_EQ(printLabels::nameLine("Ann", "Smith", "", ""), "Ann Smith");
    EXPECT_EQ(printLabels::nameLine("Ann", "Smith", " ", ""), "Ann &   Smith");
    struct Case { const char *amount; const char *text; };
    // Zero prints without a leading digit ($.00), negatives go in parentheses, and 1234.567 rounds
    // to two places as $1234.57.
    for (const Case c : {Case{"0", "$.00"}, Case{"12.5", "$12.50"}, Case{"-12.5", "($12.50)"}, Case{"1234.567", "$1234.57"},
                         Case{"-40", "($40.00)"}, Case{"-0.25", "($.25)"}}) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(printLabels::balanceText(*CurrencyTestAccess::fromString(c.amount)), c.text);
    }
}

TEST_F(printLabelsTest, OpensWithTheListsDisabledAndTheBalanceIncluded)
{
    const auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), "Print labels");
    EXPECT_EQ(list(*dialog, "squadlist")->count(), 3);
    EXPECT_EQ(list(*dialog, "squadlist")->item(1)->text(), "Silver");
    EXPECT_EQ(list(*dialog, "catlist")->item(1)->text(), "Board");
    EXPECT_FALSE(list(*dialog, "squadlist")->isEnabled());
    EXPECT_FALSE(list(*dialog, "catlist")->isEnabled());
    EXPECT_TRUE(control<QAbstractButton>(*dialog, "includeBalance")->isChecked());
    EXPECT_FALSE(control<QAbstractButton>(*dialog, "bySquad")->isChecked());
    EXPECT_EQ(control<QAbstractButton>(*dialog, "byCateory")->text(), "by Category");

    // Choosing by squad enables only the squad list; the category row selected next is not touched
    // by select-all.
    click(*dialog, "bySquad");
    EXPECT_TRUE(list(*dialog, "squadlist")->isEnabled());
    select(*dialog, "catlist", {0});
    // Select-all works on the list of the chosen mode: the first click selects all three squads
    // and the second clears them, while the one category row stays selected.
    click(*dialog, "selectAll");
    EXPECT_EQ(list(*dialog, "squadlist")->selectedItems().size(), 3);
    EXPECT_EQ(list(*dialog, "catlist")->selectedItems().size(), 1);
    click(*dialog, "selectAll");
    EXPECT_TRUE(list(*dialog, "squadlist")->selectedItems().isEmpty());
    click(*dialog, "byCateory");
    EXPECT_FALSE(list(*dialog, "squadlist")->isEnabled());
    EXPECT_TRUE(list(*dialog, "catlist")->isEnabled());
}

TEST_F(printLabelsTest, BySquadLabelsEachActiveFamilyOnceWithItsBalance)
{
    const auto dialog = open();
    click(*dialog, "bySquad");
    // Row 0 is Gold. The Smiths get one label although Anna and Cy are both there. The Browns get
    // one although Dan is inactive, because their family is active. The inactive Greens are left
    // out.
    select(*dialog, "squadlist", {0});
    click(*dialog, "Printit");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Each label is three lines: the name with the balance after three spaces, the street, and the
    // place. With no town, the Browns' place line is the state alone.
    EXPECT_EQ(texts(), QStringList({"Dee Brown   $.00", "3 Lane", "NY",
                                    "Ann Smith & Bob Jones   ($40.00)", "12 Pool Rd", "Springfield, CT 06001"}));
    EXPECT_EQ(printed("Dee Brown   $.00").from, QPointF(360, 792));
    EXPECT_EQ(printed("Ann Smith & Bob Jones   ($40.00)").from, QPointF(6120, 792));
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 1);

    // A new opening starts again at the first label, here without balances.
    const auto again = open();
    click(*again, "bySquad");
    click(*again, "includeBalance");
    select(*again, "squadlist", {1});
    click(*again, "Printit");
    // mid(6) drops the six lines of the first printing. With the balance box unchecked the name
    // line carries no amount, and the label is back at the first position.
    EXPECT_EQ(texts().mid(6), QStringList({"Ann Smith & Bob Jones", "12 Pool Rd", "Springfield, CT 06001"}));
    EXPECT_EQ(printed("Ann Smith & Bob Jones").from, QPointF(360, 792));
}

TEST_F(printLabelsTest, ByCategoryLabelsTheActiveFamiliesOfTheChosenCategories)
{
    const auto dialog = open();
    click(*dialog, "byCateory");
    select(*dialog, "catlist", {1});
    click(*dialog, "Printit");
    // Category row 1 is Board, which holds the Browns and the Youngs; the Youngs are labelled
    // although they have no swimmers.
    EXPECT_EQ(texts().filter("$"), QStringList({"Dee Brown   $.00", "Hal Young   $.00"}));
}

// A family of two surnames too long for its label gives up its first names
// before a surname: the initials and both surnames print, smaller if need be,
// and a surname is dropped only when even both alone are too wide.
TEST_F(printLabelsTest, ATwoSurnameFamilyTooLongForItsLabelKeepsTheInitialsAndBothSurnames)
{
    db.execute("UPDATE Parents SET Active = 0 WHERE Lname1 <> 'Smith'");
    // The charge goes to the lowest-keyed Smith swimmer, so the family balance becomes -40 -
    // 123456 = -123496.
    post(db.scalar("SELECT min(KidKey) FROM Kids WHERE Lname = 'Smith'").toInt(), "-123456");
    db.execute("UPDATE Parents SET Frname1 = 'Maximiliana Josefina', Lname1 = 'Abercrombie-Fitzroy', "
               "Frname2 = 'Bartholomew Augustus', Lname2 = 'Wolstenholme-Whitby' WHERE Lname1 = 'Smith'");
    const auto print = [this] {
        const auto dialog = open();
        click(*dialog, "bySquad");
        select(*dialog, "squadlist", {0});
        click(*dialog, "Printit");
        // Only the renamed family is active, so one label prints; its name line is third from the
        // end of all recorded texts.
        return texts().value(texts().size() - 3);
    };
    EXPECT_EQ(print(), "M. Abercrombie-Fitzroy & B. Wolstenholme-Whitby   ($123496.00)");
    // Both surnames too wide at any size on the narrower stock: the family
    // name alone, whole.
    settings("[Team]\r\nTeamName=Dolphins\r\n[Labels]\r\nType=5160\r\n");
    db.execute("UPDATE Parents SET Lname2 = ? WHERE Lname1 = 'Abercrombie-Fitzroy'", {QString(20, 'W')});
    EXPECT_EQ(print(), "Abercrombie-Fitzroy   ($123496.00)");
}

// Nothing chosen prints nothing, says what to choose and keeps the dialog
// open for the choice.
TEST_F(printLabelsTest, NothingChosenPrintsNothingAndSaysWhatToChoose)
{
    ScriptedUi &ui = ScriptedUi::install();
    const auto dialog = open();
    // Squads are selected but no mode is chosen, so the first message asks for a mode. After that,
    // each mode with nothing selected gets its own message.
    select(*dialog, "squadlist", {0, 1, 2});
    click(*dialog, "Printit");
    EXPECT_EQ(ui.messages(), QStringList({"Choose by Squad or by Category, then the squads or categories to label."}));
    click(*dialog, "byCateory");
    click(*dialog, "Printit");
    click(*dialog, "bySquad");
    click(*dialog, "selectAll");
    click(*dialog, "selectAll"); // and none again
    click(*dialog, "Printit");
    EXPECT_EQ(ui.messages().mid(1), QStringList({"Choose the categories to label.", "Choose the squads to label."}));
    // The dialog was never accepted and nothing reached the recorder, so the same dialog can still
    // print in the last step.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_TRUE(rec->pages().isEmpty());
    // Then chosen, it prints.
    select(*dialog, "squadlist", {0});
    click(*dialog, "Printit");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(texts().isEmpty());
}

// Squads or categories without an active family: said, nothing printed,
// the dialog stays for another choice.
TEST_F(printLabelsTest, NoActiveFamilyToLabelIsSaid)
{
    ScriptedUi &ui = ScriptedUi::install();
    // Gus, the only swimmer of the third squad, now belongs to an inactive family, so that squad
    // yields no label; the third category likewise holds no active family.
    db.execute("UPDATE Parents SET Active = 0 WHERE Lname1 = 'White'");
    const auto dialog = open();
    click(*dialog, "bySquad");
    select(*dialog, "squadlist", {2});
    click(*dialog, "Printit");
    click(*dialog, "byCateory");
    select(*dialog, "catlist", {2});
    click(*dialog, "Printit");
    EXPECT_EQ(ui.messages(),
              QStringList({"No active family has a swimmer in the chosen squads: there are no labels to print.",
                           "No active family is in the chosen categories: there are no labels to print."}));
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(rec->pages().isEmpty());
}

} // namespace

// Every caption of the form shows whole in the form's own font, clear of the
// dialog's edge.
TEST_F(printLabelsTest, CaptionsKeepTheFormsFontAndStayClearOfTheEdge)
{
    auto dialog = open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // Each caption's natural width, measured from the control's left edge, must end at least 4
    // pixels inside the dialog, and its font size must match the dialog's.
    for (const char *name : {"bySquad", "byCateory", "selectAll", "includeBalance"}) {
        auto *box = control<QAbstractButton>(*dialog, name);
        EXPECT_EQ(box->font().pointSizeF(), dialog->font().pointSizeF()) << name;
        EXPECT_LE(box->geometry().left() + box->sizeHint().width(), dialog->width() - 4) << name;
    }
}
