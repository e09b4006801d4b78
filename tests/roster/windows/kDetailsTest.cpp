/*
 * Drives the swimmer editor through the fixture's add and edit openings and checks the Kids rows
 * that OK stores. The tests cover the starting form, the values that are derived (nickname, ID
 * number, citizen code, start date), refusals that gather every fault into one message, the copy
 * flag, a club without squads and a family without swimmers.
 */
#include "kDetailsFixture.h"

namespace {

// Worked out once, in the month-day-year form the join date box shows.
const QString Today = QDate::currentDate().toString("MM-dd-yyyy");

class kDetailsTest : public kDetailsFixture
{
};

} // namespace

TEST_F(kDetailsTest, AddsTheSwimmerToTheFamily)
{
    // With this ID method and LSC, the ID number expected below is the one made from the typed
    // name, initial and birthday.
    settings("[Team]\r\nCountry=USA\r\nLSC=ne\r\n[ID Numbers]\r\nMethod=USS 1997\r\n");
    auto editor = adding();
    EXPECT_EQ(editor->windowTitle(), "Kid Details");
    EXPECT_EQ(entries(*editor, "squad"), (QStringList{"Gold", "Silver"}));
    EXPECT_EQ(boxText(*editor, "lname"), "Smith");
    EXPECT_EQ(boxText(*editor, "frname"), "");
    // 1-1-1900 is the start text that stands for no birthday.
    EXPECT_EQ(boxText(*editor, "bday"), "1-1-1900");
    // Not registered until a registration file is written.
    EXPECT_EQ(boxText(*editor, "Regdate"), "");
    EXPECT_EQ(boxText(*editor, "Joindate"), Today);
    EXPECT_EQ(boxText(*editor, "Citizen"), "USA");
    // A swimmer that is not yet stored cannot be deleted.
    EXPECT_FALSE(enabled(*editor, "deleteKid"));
    type(*editor, "frname", "Anna");
    type(*editor, "Initial", "M");
    type(*editor, "bday", "03-14-2005");
    choose(*editor, "squad", "Silver");
    // Clicking Sex checks it, which is stored as "M"; Billstat is stored as true.
    click(*editor, "Sex");
    click(*editor, "Billstat");
    click(*editor, "OK");

    // On failure, the messages shown are joined into the output.
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("|").toStdString();
    EXPECT_FALSE(editor->isVisible());
    const qint32 key = lastKid();
    EXPECT_EQ(kid("ParentKey", key).toInt(), family);
    EXPECT_EQ(kid("Frname", key), "Anna");
    // The nickname, left empty, is stored as the first name.
    EXPECT_EQ(kid("Nickname", key), "Anna");
    EXPECT_EQ(kid("Lname", key), "Smith");
    EXPECT_EQ(kid("Initial", key), "M");
    EXPECT_EQ(kid("Birthday", key).toDate(), QDate(2005, 3, 14));
    EXPECT_EQ(kid("IDNumber", key), "NE8SAM031405");
    // Silver is the second squad made, so its key is 2.
    EXPECT_EQ(kid("SquadKey", key).toInt(), 2);
    EXPECT_EQ(kid("Sex", key), "M");
    // The box shows the setting's "USA", but the column gets the code "US".
    EXPECT_EQ(kid("Citizen", key), "US");
    EXPECT_TRUE(kid("Regdate", key).isNull());
    EXPECT_EQ(kid("Startdate", key).toDate(), QDate::currentDate());
    EXPECT_TRUE(kid("Active", key).toBool());
    // Active and Attached are stored on although neither was clicked.
    EXPECT_TRUE(kid("Attached", key).toBool());
    EXPECT_TRUE(kid("Billstat", key).toBool());
    EXPECT_FALSE(kid("MedicalRel", key).toBool());
}

TEST_F(kDetailsTest, AddedSwimmerKeepsTheRegistrationDateTyped)
{
    // A swimmer registered elsewhere.
    auto editor = adding();
    type(*editor, "frname", "Anna");
    type(*editor, "Initial", "M");
    type(*editor, "Regdate", "09-01-2024");
    click(*editor, "OK");
    EXPECT_EQ(kid("Regdate", lastKid()).toDate(), QDate(2024, 9, 1));
}

// The birthday left at its start text is stored as none, and said: the
// swimmer has no age and no ID until one is typed. A stored swimmer without
// a birthday shows an empty box, which OK leaves as it was.
TEST_F(kDetailsTest, ASwimmerWithoutABirthdayIsToldOnAddAndShownWithoutADate)
{
    // With an ID method set, the empty ID number below comes only from the missing birthday.
    settings("[ID Numbers]\r\nMethod=USS 1997\r\n");
    {
        auto editor = adding();
        type(*editor, "frname", "Anna");
        type(*editor, "Initial", "M");
        click(*editor, "OK");
        EXPECT_FALSE(editor->isVisible());
    }
    const qint32 anna = lastKid();
    // No birthday is stored as 1900-01-01 and leaves the ID number empty.
    EXPECT_EQ(kid("Birthday", anna).toDate(), QDate(1900, 1, 1));
    EXPECT_EQ(kid("IDNumber", anna).toString(), "");
    EXPECT_EQ(ui.messages(), QStringList({"Anna Smith was added with no birthday yet (1-1-1900 stands for none): no age "
                                          "and no ID number until the birthday is typed in Kid details."}));
    // Cleared so the check after editing sees only what editing says.
    ui.clear();
    auto editor = editing();
    EXPECT_EQ(boxText(*editor, "bday"), "");
    EXPECT_EQ(child<QLineEdit>(*editor, "bday")->placeholderText(), "no birthday");
    type(*editor, "Nick", "Annie");
    click(*editor, "OK");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("|").toStdString();
    EXPECT_EQ(kid("Nickname", anna), "Annie");
    // OK on the empty box keeps the stored birthday; it does not count as a change.
    EXPECT_EQ(kid("Birthday", anna).toDate(), QDate(1900, 1, 1));
}

// A missing initial names the box to fill and the setting that asks for it.
const QString NoInitial = "No initial: type the swimmer's middle initial in the box \"Initial\", or turn off \"Require "
                          "kid middle initial\" (requireMidInitial) under Setup > Program parameters, on the tab "
                          "\"Defaults\".";

TEST_F(kDetailsTest, RefusesAnIncompleteSwimmerInOneMessage)
{
    // Each case gives the typed first name, initial and birthday, and the one message expected,
    // whose faults are joined with \r in the order first name, initial, birthday.
    struct Case { const char *first, *initial, *bday; QString message; };
    // Blanks count as none, both for the first name "  " and for the initial " ". The start text
    // 1-1-1900 is let through, an empty birthday box is "No birthday", and 31-31-2005 is not a
    // date.
    const Case cases[] = {
        {"", "", "1-1-1900", "No first name\r" + NoInitial},
        {"  ", "m", "1-1-1900", "No first name"},
        {"Al", "", "1-1-1900", NoInitial},
        {"Al", "m", "31-31-2005", "\"31-31-2005\" is not a date."},
        {"", " ", "", "No first name\r" + NoInitial + "\rNo birthday"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Each case clears the messages and opens a fresh editor, so nothing carries over from the
        // case before.
        ui.clear();
        auto editor = adding();
        type(*editor, "frname", c.first);
        type(*editor, "Initial", c.initial);
        type(*editor, "bday", c.bday);
        click(*editor, "OK");
        EXPECT_EQ(ui.messages(), QStringList{c.message});
        // A refused swimmer leaves the editor open for correction.
        EXPECT_TRUE(editor->isVisible());
        // The empty nickname takes the first name even when refused.
        EXPECT_EQ(boxText(*editor, "Nick"), c.first);
    }
    // No refused case stored a row.
    EXPECT_EQ(value("SELECT count(*) FROM Kids").toInt(), 0);
}

TEST_F(kDetailsTest, TheInitialIsOptionalWhenTheTeamSaysSo)
{
    // The initial is not required here, and the ID method is USS 1998; adding(true) sets the copy
    // flag.
    settings("[Team]\r\nrequireMidInitial=No\r\n[ID Numbers]\r\nMethod=USS 1998\r\n");
    auto editor = adding(true);
    // With the copy flag, the first name box starts with the family's first name.
    EXPECT_EQ(boxText(*editor, "frname"), "John");
    type(*editor, "frname", "Al");
    type(*editor, "lname", "Li");
    // A short date with a two-digit year is read as 2005-03-14.
    type(*editor, "bday", "3/14/05");
    click(*editor, "OK");
    EXPECT_TRUE(ui.messages().isEmpty());
    // The ID number this method makes from the name and birthday, with no initial typed.
    EXPECT_EQ(kid("IDNumber", lastKid()), "031405AL*LI**");
}

TEST_F(kDetailsTest, WithoutSquadsNothingCanBeAdded)
{
    db.execute("DELETE FROM Squads");
    // Built by hand and never shown: going into add mode with no squads reports the error at once.
    kDetails editor;
    editor.setSquads(squads);
    editor.setAdding(true);
    EXPECT_TRUE(editor.getSquadErr());
    EXPECT_EQ(ui.messages(), QStringList{NoSquadsMessage});

    // Squads added meanwhile (Setup > Program parameters) are seen at once.
    ui.clear();
    // adding() builds a new editor on the same Squads object, which now lists only Bronze.
    db.execute("INSERT INTO Squads (SquadName) VALUES ('Bronze')");
    auto again = adding();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("|").toStdString();
    EXPECT_EQ(entries(*again, "squad"), QStringList{"Bronze"});
}

TEST_F(kDetailsTest, CopyFlagGivesTheFirstSwimmerTheFamilysFirstName)
{
    const qint32 first = addKid("Robert", "Bob");
    addKid("Jane", "Janie");
    // With the copy flag in edit mode, the first swimmer shows the family's first name; picking
    // the second swimmer shows her own.
    auto editor = editing(true);
    EXPECT_EQ(boxText(*editor, "frname"), "John");
    pick(*editor, "KidList", 1);
    EXPECT_EQ(boxText(*editor, "frname"), "Jane");
    // After moving away and back, OK leaves Robert stored: the copied name no longer applies.
    pick(*editor, "KidList", 0);
    click(*editor, "OK");
    EXPECT_EQ(kid("Frname", first), "Robert");

    // A fresh copy-flag editor with OK at once stores the family's first name over Robert.
    auto again = editing(true);
    click(*again, "OK");
    EXPECT_EQ(kid("Frname", first), "John");
}

// "Kid details" on a family with no swimmers shows an empty form: a swimmer
// typed there is added as Add kid adds one, or refused in words (OK only
// closed, storing nothing and saying nothing). Nothing typed, nothing stored.
TEST_F(kDetailsTest, ASwimmerTypedForAFamilyWithoutSwimmersIsAddedOrRefused)
{
    auto editor = editing();
    // The empty form still takes the family's last name.
    EXPECT_EQ(boxText(*editor, "lname"), "Smith");
    // OK with nothing typed closes the editor and stores no swimmer.
    click(*editor, "OK");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(value("SELECT count(*) FROM Kids").toInt(), 0);

    // Assigning the new editor destroys the closed one.
    editor = editing();
    type(*editor, "frname", "Anna");
    // February has no 30th, so this is refused together with the missing initial.
    type(*editor, "bday", "02-30-2008");
    click(*editor, "OK");
    EXPECT_EQ(ui.messages(), QStringList{NoInitial + "\r\"02-30-2008\" is not a date."});
    EXPECT_TRUE(editor->isVisible());
    type(*editor, "Initial", "M");
    type(*editor, "bday", "03-14-2008");
    click(*editor, "OK");
    EXPECT_FALSE(editor->isVisible());
    const qint32 anna = lastKid();
    EXPECT_EQ(kid("Frname", anna), "Anna");
    EXPECT_EQ(kid("Lname", anna), "Smith");
    EXPECT_EQ(kid("Birthday", anna).toDate(), QDate(2008, 3, 14));
    // The new swimmer is tied to the family being shown.
    EXPECT_EQ(kid("ParentKey", anna).toInt(), family);
}
