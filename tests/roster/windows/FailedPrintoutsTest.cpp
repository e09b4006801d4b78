/*
 * Checks what each print button does when the Kids and Bills tables vanish after its dialog has
 * already listed the squads. The fixture adds one family with one swimmer, opens families and
 * builds the squads. The test wires the roster, squad-list and labels dialogs and picks the first
 * squad in each. It drops both tables, then clicks each print button in turn. Each click must give
 * exactly one message, starting with that printout's own words and naming Kids, and the dialog
 * must not be accepted.
 */
#include "roster/PrintoutFixture.h"
#include "support/windows/Controls.h"

#include "roster/Parents.h"
#include "roster/Squads.h"
#include "roster/windows/prRoster.h"
#include "roster/windows/printLabels.h"
#include "roster/windows/teamlistDialog.h"

#include <QAbstractButton>
#include <QListWidget>

namespace {

class FailedPrintoutsTest : public PrintoutFixture
{
protected:
    FailedPrintoutsTest()
    {
        addSwimmer(addFamily({.lname1 = "Smith", .frname1 = "John"}), {.nickname = "Anna", .lname = "Smith"});
        families.setDB(db);
        families.openTable();
        squads.buildTable(db);
    }

    // Both helpers find the named control with control<>. chooseFirst selects item 0 of the named
    // list, so the list must already be filled.
    static void click(QDialog &dialog, const char *name) { control<QAbstractButton>(dialog, name)->click(); }
    static void chooseFirst(QDialog &dialog, const char *list) { control<QListWidget>(dialog, list)->item(0)->setSelected(true); }

    Parents families;
    Squads squads;
};

// The swimmers' table gone after the dialogs listed the squads (another
// program's doing): each printout says what failed and why, and its dialog
// stays for another choice.
TEST_F(FailedPrintoutsTest, AFailureIsToldAndTheDialogStays)
{
    prRoster roster;
    roster.setprinters(*pages);
    roster.setParents(families);
    roster.setDB(db);
    // The squads are chosen while the tables still exist, so each dialog holds a selection when
    // its button is clicked later.
    chooseFirst(roster, "lsSquads");
    teamlist squadLists;
    squadLists.setDB(db);
    squadLists.setBalances(balances);
    squadLists.setprinters(*pages);
    chooseFirst(squadLists, "tlist");
    printLabels labels;
    labels.setDB(db);
    labels.setBalances(balances);
    labels.setSquads(squads);
    // The labels dialog needs its bySquad option on before its squad list gives a usable choice.
    click(labels, "bySquad");
    chooseFirst(labels, "squadlist");
    // Bills goes as well as Kids, yet each message is expected to name Kids.
    db.execute("DROP TABLE Bills");
    db.execute("DROP TABLE Kids");

    struct Case
    {
        QDialog *dialog;
        const char *button;
        QString told;
    };
    for (const Case &c : {Case{&roster, "PrintEntire", "Could not print the roster: "},
                          Case{&roster, "PrintSel", "Could not print the chosen squads: "},
                          Case{&squadLists, "Printit", "Could not print the squad lists: "},
                          Case{&labels, "Printit", "Could not print the labels: "}}) {
        SCOPED_TRACE(c.told.toStdString());
        // Cleared for each case so that the message count only covers this one click.
        ui.clear();
        click(*c.dialog, c.button);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().first().startsWith(c.told)) << ui.messages().first().toStdString();
        EXPECT_TRUE(ui.messages().first().contains("Kids")) << ui.messages().first().toStdString();
        // A failed printout leaves its dialog un-accepted, so the user can choose again.
        EXPECT_NE(c.dialog->result(), QDialog::Accepted);
    }
}

} // namespace
