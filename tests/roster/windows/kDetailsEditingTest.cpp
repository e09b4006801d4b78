#include "kDetailsFixture.h"

namespace {

class kDetailsEditingTest : public kDetailsFixture
{
};

} // namespace

TEST_F(kDetailsEditingTest, EditingShowsEachSwimmerAndStoresIntoTheOneShown)
{
    const qint32 first = addKid("Robert", "Bob", {"IDNumber", "ID-1", "Birthday", QDate(2010, 7, 4), "SquadKey", 2});
    // Same nickname; no squad of its own; no dates.
    const qint32 second = addKid("Roberta", "Bob", {"SquadKey", 0, "Citizen", "CA"});
    auto editor = editing();
    EXPECT_EQ(entries(*editor, "KidList"), (QStringList{"Bob", "Bob"}));
    EXPECT_EQ(boxText(*editor, "frname"), "Robert");
    EXPECT_EQ(boxText(*editor, "bday"), "07-04-2010");
    EXPECT_EQ(child<QComboBox>(*editor, "squad")->currentText(), "Silver");

    pick(*editor, "KidList", 1);
    EXPECT_EQ(boxText(*editor, "frname"), "Roberta");
    EXPECT_EQ(boxText(*editor, "bday"), "");
    EXPECT_EQ(boxText(*editor, "Regdate"), "");
    EXPECT_EQ(boxText(*editor, "Joindate"), "01-01-1980");
    // A swimmer without a squad is shown with the squad selected before.
    EXPECT_EQ(child<QComboBox>(*editor, "squad")->currentText(), "Silver");
    type(*editor, "Nick", "Bobbie");
    type(*editor, "Citizen", "Uni");
    click(*editor, "OK");

    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(kid("Nickname", second), "Bobbie");
    EXPECT_EQ(kid("Citizen", second), "Un");
    EXPECT_EQ(kid("SquadKey", second).toInt(), 2);
    EXPECT_EQ(kid("Startdate", second).toDate(), QDate(1980, 1, 1));
    EXPECT_TRUE(kid("Birthday", second).isNull());
    EXPECT_EQ(kid("Nickname", first), "Bob");
    EXPECT_EQ(kid("IDNumber", first), "ID-1");
}

// Esc and the close box ask before what was typed for the swimmer shown is
// dropped, default No; Cancel drops it as asked.
TEST_F(kDetailsEditingTest, EscAndTheCloseBoxAskBeforeDroppingWhatWasTyped)
{
    const qint32 bob = addKid("Robert", "Bob");
    auto editor = editing();
    editor->close();
    EXPECT_TRUE(ui.questions().isEmpty()) << "nothing typed, nothing asked";
    editor = editing();
    type(*editor, "Nick", "Bobbie");
    expectEscAndCloseBoxAskThenCancelDrops(*editor, "Nick",
                                           "The swimmer data typed has not been saved.\rClose the window and drop it?");
    EXPECT_EQ(kid("Nickname", bob), "Bob");
}

// Turning to another swimmer with changes typed for the one shown asks
// first, default No: No turns the list back and keeps the typing, Yes shows
// the other swimmer. Nothing typed, nothing asked.
TEST_F(kDetailsEditingTest, TurningToAnotherSwimmerAsksAboutWhatWasTypedForTheOneShown)
{
    addKid("Robert", "Bob");
    addKid("Carl", "Cal");
    auto editor = editing();
    pick(*editor, "KidList", 1);
    EXPECT_EQ(boxText(*editor, "frname"), "Carl");
    pick(*editor, "KidList", 0);
    EXPECT_TRUE(ui.questions().isEmpty());

    type(*editor, "Nick", "Bobbie");
    ui.answerNo();
    pick(*editor, "KidList", 1);
    EXPECT_EQ(ui.questions(), QStringList{"The swimmer data typed for Bob has not been saved.\rTurn to Cal and drop it?"});
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    // The list is put back once the press that chose Cal is done: the
    // highlight too stays on the swimmer the boxes show.
    QCoreApplication::processEvents();
    EXPECT_EQ(child<QListWidget>(*editor, "KidList")->currentRow(), 0);
    const QList<QListWidgetItem *> highlighted = child<QListWidget>(*editor, "KidList")->selectedItems();
    ASSERT_EQ(highlighted.size(), 1);
    EXPECT_EQ(highlighted.first()->text(), "Bob");
    EXPECT_EQ(boxText(*editor, "Nick"), "Bobbie");

    ui.answerYes();
    pick(*editor, "KidList", 1);
    EXPECT_EQ(boxText(*editor, "frname"), "Carl");
    EXPECT_EQ(child<QListWidget>(*editor, "KidList")->currentRow(), 1);
}

TEST_F(kDetailsEditingTest, EditingValidatesNothing)
{
    const qint32 key = addKid("Robert", "Bob");
    auto editor = editing();
    type(*editor, "frname", "");
    click(*editor, "OK");
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(kid("Frname", key).isNull());
}

TEST_F(kDetailsEditingTest, DeleteKidAsksFirst)
{
    addKid("Robert", "Bob");
    const qint32 key = addKid("Jane", "O'Hara");
    RosterTables::addSwim(db, key);
    auto editor = editing();
    pick(*editor, "KidList", 1);
    ui.answerNo();
    click(*editor, "deleteKid");
    EXPECT_EQ(ui.questions(), QStringList{"Are you sure you want to delete: O'Hara"});
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    EXPECT_TRUE(editor->isVisible());
    ui.answerYes();
    click(*editor, "deleteKid");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(value("SELECT count(*) FROM Kids WHERE KidKey = ?", {key}).toInt(), 0);
    EXPECT_EQ(value("SELECT count(*) FROM SwimEvents").toInt(), 0);
    EXPECT_EQ(value("SELECT count(*) FROM Kids").toInt(), 1);
}

TEST_F(kDetailsEditingTest, EditingWithoutSquadsKeepsTheSwimmersSquad)
{
    const qint32 key = addKid("Robert", "Bob", {"SquadKey", 2});
    db.execute("DELETE FROM Squads");
    auto editor = editing();
    EXPECT_EQ(ui.messages(), QStringList{NoSquadsMessage});
    pick(*editor, "KidList", 0);
    type(*editor, "Nick", "Bobby");
    click(*editor, "OK");
    EXPECT_EQ(kid("Nickname", key), "Bobby");
    EXPECT_EQ(kid("SquadKey", key).toInt(), 2);
}

// OK writes only what was typed: the citizenship and ID number another
// program stored while the form stood open stay (Citizen was blanked and an
// ID built over the stored one).
TEST_F(kDetailsEditingTest, OkWritesOnlyWhatWasChanged)
{
    const qint32 bob = addKid("Robert", "Bob", {"Birthday", QDate(2010, 7, 4)});
    auto editor = editing();
    db.execute("UPDATE Kids SET Citizen = 'CA', IDNumber = 'OTHER-1' WHERE KidKey = ?", {bob});
    type(*editor, "Nick", "Bobby");
    click(*editor, "OK");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(kid("Nickname", bob), "Bobby");
    EXPECT_EQ(kid("Citizen", bob), "CA");
    EXPECT_EQ(kid("IDNumber", bob), "OTHER-1");
    EXPECT_EQ(kid("Frname", bob), "Robert");
}
