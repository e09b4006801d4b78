/*
 * Checks the two swimmer-moving dialogs. MoveSwim moves one swimmer to another family and MoveSqds
 * moves one swimmer to another squad. Both are checked by reading their lists back and querying
 * the Kids table. MoveSwimTest adds the Smith and Jones families, gives Jones a second first name
 * and opens families. Each dialog is then opened with setParentkey on a source family.
 * MoveSqdsTest adds squads Gold and Silver and one family. It inserts swimmers with chosen keys
 * and hands the dialog the database before it is shown.
 */
#include "RosterWindowFixture.h"

#include "roster/windows/MoveSqds.h"
#include "roster/windows/MoveSwim.h"
#include "roster/Parents.h"
#include "support/CurrencyTestAccess.h"

namespace {

class MoveSwimTest : public RosterWindowFixture
{
protected:
    void SetUp() override
    {
        smith = RosterTables::addFamily(db, "Smith", "John");
        jones = RosterTables::addFamily(db, "Jones", "Ann");
        db.execute("UPDATE Parents SET Frname2 = 'Bill' WHERE Parentkey = ?", {jones});
        families.setDB(db);
        families.openTable();
    }

    // Returns the dialog already shown, with the Smith or Jones key as the family the swimmers
    // move from.
    std::unique_ptr<MoveSwim> open(qint32 source)
    {
        auto dialog = std::make_unique<MoveSwim>();
        dialog->setParentkey(families, source);
        dialog->show();
        return dialog;
    }

    // Nickname is set to Frname, so the kidnames list shows the name that was passed in.
    qint32 kidNamed(qint32 family, const QString &nickname)
    {
        const qint32 key = RosterTables::addKid(db, family, nickname);
        db.execute("UPDATE Kids SET Nickname = Frname WHERE KidKey = ?", {key});
        return key;
    }
    qint32 familyOf(qint32 kid) { return value("SELECT ParentKey FROM Kids WHERE KidKey = ?", {kid}).toInt(); }

    Parents families;
    qint32 smith = 0;
    qint32 jones = 0;
};

class MoveSqdsTest : public RosterWindowFixture
{
protected:
    void SetUp() override
    {
        makeSquads({"Gold", "Silver"});
        family = RosterTables::addFamily(db, "Smith", "John");
        dialog.setDB(db);
    }

    // Key parity sets Active: keys 40000 and 6 are active, 3 and 5 are not. The swimmer lists
    // below still show the inactive ones.
    void addSwimmer(qint32 key, const QVariant &lname, const QVariant &frname, qint32 squad)
    {
        db.execute("INSERT INTO Kids (KidKey, ParentKey, Lname, Frname, SquadKey, Active) VALUES (?, ?, ?, ?, ?, ?)",
                   {key, family, lname, frname, squad, key % 2 == 0});
    }
    qint32 squadOf(qint32 kid) { return value("SELECT SquadKey FROM Kids WHERE KidKey = ?", {kid}).toInt(); }

    qint32 family = 0;
    MoveSqds dialog;
};

} // namespace

TEST_F(MoveSwimTest, MovesTheChosenSwimmerOnly)
{
    const qint32 a = kidNamed(smith, "Amy");
    const qint32 b = kidNamed(smith, "Ben");
    const qint32 c = kidNamed(smith, "Cal");
    auto dialog = open(smith);
    EXPECT_EQ(dialog->windowTitle(), "Move Swimmers");
    EXPECT_EQ(entries(*dialog, "kidnames"), (QStringList{"Amy", "Ben", "Cal"}));
    // Each family appears as "last first & second". The source family is marked "* " and
    // preselected, and Smith has no second name, so its entry ends in "& ".
    EXPECT_EQ(entries(*dialog, "families"), (QStringList{"Jones Ann & Bill", "* Smith John & "}));
    EXPECT_EQ(child<QListWidget>(*dialog, "families")->currentRow(), 1);
    EXPECT_FALSE(enabled(*dialog, "moveit"));

    pick(*dialog, "kidnames", 1);
    EXPECT_TRUE(enabled(*dialog, "moveit"));
    pick(*dialog, "families", 0);
    click(*dialog, "moveit");
    // A move that goes through closes the dialog. Only Ben, the chosen swimmer, changes family.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(familyOf(a), smith);
    EXPECT_EQ(familyOf(b), jones);
    EXPECT_EQ(familyOf(c), smith);
}

// A swimmer's bills go along to the other family's balance: the user is
// told first, and No moves nothing.
TEST_F(MoveSwimTest, MovingASwimmerWithBillsSaysTheyGoAlong)
{
    const qint32 amy = kidNamed(smith, "Amy");
    const qint32 ben = kidNamed(smith, "Ben");
    for (const char *amount : {"-20.00", "5.50"})
        db.execute("INSERT INTO Bills (KidKey, BillType, Desc, BillAmt) VALUES (?, 1, 'Fee', ?)",
                   {amy, QVariant::fromValue(*CurrencyTestAccess::fromString(amount))});
    const QString asked = "The bills go along with the swimmer to the family Jones Ann & Bill and count in its balance from now on:\r"
                          "Amy: 2 bills, together -14.50\rMove the swimmer with the bills?";
    // No comes first, so the dialog stays open and Amy stays with Smith. Yes then closes the
    // dialog and moves her, and each run asks exactly once.
    for (const bool yes : {false, true}) {
        ui.clear();
        yes ? ui.answerYes() : ui.answerNo();
        auto dialog = open(smith);
        pick(*dialog, "kidnames", 0);
        pick(*dialog, "families", 0);
        click(*dialog, "moveit");
        EXPECT_EQ(ui.questions(), QStringList({asked}));
        EXPECT_EQ(dialog->isVisible(), !yes);
        EXPECT_EQ(familyOf(amy), yes ? jones : smith);
    }
    // Without bills nothing is asked.
    ui.clear();
    auto dialog = open(smith);
    pick(*dialog, "kidnames", 0);
    pick(*dialog, "families", 0);
    click(*dialog, "moveit");
    EXPECT_EQ(ui.questions(), QStringList());
    EXPECT_EQ(familyOf(ben), jones);
}

TEST_F(MoveSwimTest, MovingToTheSameFamilyDoesNothing)
{
    // Smith first in the list this time.
    db.execute("UPDATE Parents SET Lname1 = 'Young' WHERE Parentkey = ?", {jones});
    // openTable reloads after the rename, so Young sorts after Smith and the source family is row
    // 0.
    families.openTable();
    const qint32 a = kidNamed(smith, "Amy");
    auto dialog = open(smith);
    EXPECT_EQ(child<QListWidget>(*dialog, "families")->currentRow(), 0);
    pick(*dialog, "kidnames", 0);
    // No target is picked, so the target is the preselected source itself. Nothing moves and the
    // dialog stays open.
    click(*dialog, "moveit");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(familyOf(a), smith);
}

TEST_F(MoveSwimTest, AFamilyWithoutSwimmersHasNothingToMove)
{
    auto dialog = open(jones);
    EXPECT_TRUE(entries(*dialog, "kidnames").isEmpty());
    EXPECT_FALSE(enabled(*dialog, "moveit"));
}

TEST_F(MoveSqdsTest, MovesOneSwimmerAtATimeAndRefillsBothLists)
{
    // Key 40000 checks that large keys work. Adams with a null first name shows as "Adams, ", and
    // the list is sorted by last name.
    addSwimmer(3, "Zed", "Amy", 1);
    addSwimmer(40000, "Baker", "Bo", 1);
    addSwimmer(5, "Adams", QVariant(), 1);
    addSwimmer(6, "Cole", "Cy", 2);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Move swimmers between squads");
    EXPECT_EQ(entries(dialog, "lsFrom"), (QStringList{"Gold", "Silver"}));
    EXPECT_EQ(entries(dialog, "lsTo"), (QStringList{"Gold", "Silver"}));
    EXPECT_FALSE(enabled(dialog, "MoveTo"));

    pick(dialog, "lsFrom", 0);
    EXPECT_EQ(entries(dialog, "lsSwimmers"), (QStringList{"Adams, ", "Baker, Bo", "Zed, Amy"}));
    EXPECT_FALSE(enabled(dialog, "MoveTo"));
    pick(dialog, "lsSwimmers", 1);
    EXPECT_TRUE(enabled(dialog, "MoveTo"));
    pick(dialog, "lsTo", 1);
    EXPECT_EQ(entries(dialog, "toSwimmers"), QStringList{"Cole, Cy"});
    click(dialog, "MoveTo");

    // Only the chosen swimmer, Baker, changes squad. Both lists are refilled in sorted order, and
    // with no swimmer chosen MoveTo is off again.
    EXPECT_EQ(squadOf(40000), 2);
    EXPECT_EQ(squadOf(3), 1);
    EXPECT_EQ(entries(dialog, "lsSwimmers"), (QStringList{"Adams, ", "Zed, Amy"}));
    EXPECT_EQ(entries(dialog, "toSwimmers"), (QStringList{"Baker, Bo", "Cole, Cy"}));
    EXPECT_FALSE(enabled(dialog, "MoveTo"));

    // Another one before closing.
    pick(dialog, "lsSwimmers", 1);
    click(dialog, "MoveTo");
    EXPECT_EQ(squadOf(3), 2);
}

TEST_F(MoveSqdsTest, MovesNothingWithoutATargetOrToTheSameSquad)
{
    addSwimmer(3, "Zed", "Amy", 1);
    dialog.show();
    pick(dialog, "lsFrom", 0);
    pick(dialog, "lsSwimmers", 0);
    // No target squad is chosen, so the click moves nothing, keeps the list as it was and clears
    // the choice, which turns MoveTo off.
    click(dialog, "MoveTo");
    EXPECT_EQ(squadOf(3), 1);
    EXPECT_EQ(entries(dialog, "lsSwimmers"), QStringList{"Zed, Amy"});
    EXPECT_FALSE(enabled(dialog, "MoveTo"));

    pick(dialog, "lsSwimmers", 0);
    // The target is the source squad itself, so nothing moves and both lists show the same
    // swimmer.
    pick(dialog, "lsTo", 0);
    click(dialog, "MoveTo");
    EXPECT_EQ(squadOf(3), 1);
    EXPECT_EQ(entries(dialog, "lsSwimmers"), QStringList{"Zed, Amy"});
    EXPECT_EQ(entries(dialog, "toSwimmers"), QStringList{"Zed, Amy"});
}

TEST_F(MoveSwimTest, MoveWaitsForAChosenSwimmer)
{
    kidNamed(smith, "Zoe");
    auto dialog = open(smith);
    // Giving the list focus without choosing a row must not enable moveit.
    takeFocus(*dialog, "kidnames");
    EXPECT_FALSE(enabled(*dialog, "moveit"));
    pick(*dialog, "kidnames", 0);
    EXPECT_TRUE(enabled(*dialog, "moveit"));
}

TEST_F(MoveSqdsTest, ListsWaitForAChosenSquadAndSwimmer)
{
    addSwimmer(7, "Ames", "Al", 1);
    dialog.show();
    // Focusing the squad lists without a choice fills neither swimmer list.
    takeFocus(dialog, "lsFrom");
    takeFocus(dialog, "lsTo");
    EXPECT_TRUE(entries(dialog, "lsSwimmers").isEmpty());
    EXPECT_TRUE(entries(dialog, "toSwimmers").isEmpty());
    pick(dialog, "lsFrom", 0);
    EXPECT_EQ(entries(dialog, "lsSwimmers"), QStringList{"Ames, Al"});
    takeFocus(dialog, "lsSwimmers");
    EXPECT_FALSE(enabled(dialog, "MoveTo"));
    pick(dialog, "lsSwimmers", 0);
    EXPECT_TRUE(enabled(dialog, "MoveTo"));
}
