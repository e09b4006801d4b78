/*
 * Drives the swimmer editor's boxes to check what OK refuses and what it stores. It covers texts
 * longer than their column, a citizenship over its two kept characters, pasted tabs and line
 * breaks, dates that are no date or fall outside their kind's range, blanks around names, and
 * class years kept as birthdays. A refused OK leaves the editor open with the typing and the row
 * unchanged. In the date tests each case closes the editor with a Yes answer before the next case
 * opens it again.
 */
#include "kDetailsFixture.h"

namespace {

class kDetailsBoxesTest : public kDetailsFixture
{
};

} // namespace

TEST_F(kDetailsBoxesTest, ATextLongerThanItsColumnIsRefusedInWordsAndTheBoxKeepsIt)
{
    const qint32 bob = addKid("Robert", "Bob", {"Birthday", QDate(2010, 7, 4)});
    // Sizes are the column widths: 15 for first name and nickname, 16 for last name and ID number,
    // so each box gets 16 or 17 W's that are refused, then 15 or 16 that are stored whole.
    const BoxOfColumn boxes[] = {{"frname", "Frname", 15, "first name"}, {"Nick", "Nickname", 15, "nickname"},
                                 {"lname", "Lname", 16, "last name"},    {"IDNum", "IDNumber", 16, "ID number"}};
    for (const BoxOfColumn &c : boxes) {
        auto editor = editing();
        // The lambda reads Bob's column afresh, so the refusal is checked against the stored row
        // rather than against the box.
        expectOneCharacterPastTheColumnRefused(*editor, c, [&] { return kid(c.column, bob); });
    }
}

// The citizenship column holds 3 characters and a swimmer keeps 2: the
// refusal names the 2 kept.
TEST_F(kDetailsBoxesTest, ACitizenshipTooLongIsRefusedNamingTheCharactersKept)
{
    const qint32 bob = addKid("Robert", "Bob", {"Birthday", QDate(2010, 7, 4), "Citizen", "CA"});
    auto editor = editing();
    // Unit is four characters, past the two kept, and the stored CA must survive the refusal.
    type(*editor, "Citizen", "Unit");
    click(*editor, "OK");
    EXPECT_EQ(ui.messages(), QStringList({"\"Unit\" is too long. The citizenship keeps 2 characters, a country code such as "
                                          "US or CA (USA is kept as US)."}));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(boxText(*editor, "Citizen"), "Unit");
    EXPECT_EQ(kid("Citizen", bob), "CA");
}

TEST_F(kDetailsBoxesTest, ALineBreakOrTabPastedIntoANameIsRefusedInWords)
{
    const qint32 bob = addKid("Robert", "Bob", {"Birthday", QDate(2010, 7, 4)});
    // Initial holds one character, yet the four pasted characters must draw the tab and line break
    // refusal alone, not a length one.
    const BoxOfColumn boxes[] = {{"frname", "Frname", 15, "first name"}, {"Nick", "Nickname", 15, "nickname"},
                                 {"lname", "Lname", 16, "last name"}, {"Initial", "Initial", 1, "middle initial"}};
    for (const BoxOfColumn &c : boxes) {
        auto editor = editing();
        expectPastedControlsRefused(*editor, c, [&] { return kid(c.column, bob); });
    }
}

// A date typed that is no date is refused by OK in words naming it, and
// nothing of the form is stored (the other changes were stored and the date
// dropped unsaid); the form stays open with the typing.
TEST_F(kDetailsBoxesTest, ADateThatIsNoDateIsRefusedAndNothingIsStored)
{
    const qint32 bob = addKid("Robert", "Bob", {"Birthday", QDate(2010, 7, 4), "Regdate", QDate(2023, 9, 1)});
    struct Case { const char *box; const char *typed; const char *refusal; };
    // Each text fails as a date in its own way: February 30 and September 31 do not exist, 13 is
    // no month, and an emptied birthday box has no text to quote, so its refusal starts at Type.
    const Case cases[] = {
        {"bday", "02-30-2008", "\"02-30-2008\" is not a date. Type the birthday as mm-dd-yyyy. Nothing was stored."},
        {"Regdate", "9/31/2023", "\"9/31/2023\" is not a date. Type the registration date as mm-dd-yyyy. Nothing was stored."},
        {"Joindate", "13-01-2020", "\"13-01-2020\" is not a date. Type the date joined team as mm-dd-yyyy. Nothing was stored."},
        {"bday", "", "Type the birthday as mm-dd-yyyy. Nothing was stored."},
    };
    for (const Case &c : cases) {
        ui.clear();
        auto editor = editing();
        // Typing a good nickname first shows that the whole form is held back, not only the bad
        // date.
        type(*editor, "Nick", "Bobby");
        type(*editor, c.box, c.typed);
        click(*editor, "OK");
        EXPECT_EQ(ui.messages(), QStringList{c.refusal}) << c.box;
        EXPECT_TRUE(editor->isVisible()) << c.box;
        EXPECT_EQ(boxText(*editor, c.box), c.typed);
        EXPECT_EQ(kid("Nickname", bob), "Bob") << c.box;
        EXPECT_EQ(kid("Birthday", bob).toDate(), QDate(2010, 7, 4));
        EXPECT_EQ(kid("Regdate", bob).toDate(), QDate(2023, 9, 1));
        // Close asks whether to drop the typing; Yes lets the editor close so the next case opens
        // it fresh.
        ui.answerYes();
        editor->close();
    }
}

// Each date box holds its kind's range: a day no swimmer is born,
// registered or joined on (before 1900, after today, the years 0001 and
// 9999) is refused by OK in words naming the text typed, nothing is stored,
// and no ID number is built from a refused birthday.
TEST_F(kDetailsBoxesTest, ADayOutsideItsDateKindIsRefusedAndNoIdIsBuiltFromIt)
{
    settings("[Team]\r\nLSC=ne\r\n");
    // Tomorrow is computed at run time, so the bound under test is just past today.
    const QString tomorrow = QDate::currentDate().addDays(1).toString("MM-dd-yyyy");
    struct Case { const char *box; QString typed; QString refusal; };
    // A birthday starts at 01-02-1900, a day later than the other two kinds; 01-01-1900 is the
    // date an import stores for no birthday.
    const Case cases[] = {
        {"bday", "1-1-2099", "\"1-1-2099\" is not a birthday: a birthday is a day from 01-02-1900 to today. "
                             "Type the birthday as mm-dd-yyyy. Nothing was stored."},
        {"bday", "12-31-9999", "\"12-31-9999\" is not a birthday: a birthday is a day from 01-02-1900 to today. "
                               "Type the birthday as mm-dd-yyyy. Nothing was stored."},
        {"bday", "1-1-0001", "\"1-1-0001\" is not a birthday: a birthday is a day from 01-02-1900 to today. "
                             "Type the birthday as mm-dd-yyyy. Nothing was stored."},
        {"Regdate", "1-1-1899", "\"1-1-1899\" is not a registration date: a registration date is a day from "
                                "01-01-1900 to today. Type the registration date as mm-dd-yyyy. Nothing was stored."},
        {"Regdate", "12-31-9999", "\"12-31-9999\" is not a registration date: a registration date is a day from "
                                  "01-01-1900 to today. Type the registration date as mm-dd-yyyy. Nothing was stored."},
        {"Joindate", tomorrow, "\"" + tomorrow + "\" is not a date joined: a date joined is a day from 01-01-1900 to "
                               "today. Type the date joined team as mm-dd-yyyy. Nothing was stored."},
        {"Joindate", "1-1-0001", "\"1-1-0001\" is not a date joined: a date joined is a day from 01-01-1900 to "
                                 "today. Type the date joined team as mm-dd-yyyy. Nothing was stored."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed.toStdString());
        db.execute("DELETE FROM Kids");
        // The swimmer has an initial but no birthday, so only a refused birthday could make an ID
        // here.
        const qint32 anna = addKid("Anna", "Ann", {"Initial", "M"});
        ui.clear();
        auto editor = editing();
        type(*editor, c.box, c.typed);
        click(*editor, "OK");
        EXPECT_EQ(ui.messages(), QStringList{c.refusal});
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(boxText(*editor, c.box), c.typed);
        // Birthday stays null for every box and the ID number stays empty, since nothing of the
        // form is stored.
        EXPECT_EQ(kid("Birthday", anna), QVariant());
        EXPECT_EQ(kid("IDNumber", anna).toString(), "");
        ui.answerYes();
        editor->close();
    }
    // Adding: the refusal stands first, with no blank line before it.
    ui.clear();
    // When adding, the message is only the range sentence, without the part about typing again,
    // and no row for Al is made.
    auto editor = adding();
    type(*editor, "frname", "Al");
    type(*editor, "Initial", "M");
    type(*editor, "bday", "1-1-2099");
    click(*editor, "OK");
    EXPECT_EQ(ui.messages(), QStringList{"\"1-1-2099\" is not a birthday: a birthday is a day from 01-02-1900 to today."});
    EXPECT_EQ(value("SELECT count(*) FROM Kids WHERE Frname = 'Al'").toInt(), 0);
}

// The names typed are stored as read, without the blanks around them.
TEST_F(kDetailsBoxesTest, NamesAreStoredWithoutTheBlanksTypedAroundThem)
{
    // Blanks lead and trail in each box; nothing must be refused, and only the inner text is
    // stored.
    const qint32 anna = addKid("Anna", "Ann", {"Birthday", QDate(2010, 7, 4)});
    auto editor = editing();
    type(*editor, "frname", " Annie ");
    type(*editor, "Nick", "  Nan ");
    type(*editor, "lname", " Smith-Jones ");
    click(*editor, "OK");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    EXPECT_EQ(kid("Frname", anna), "Annie");
    EXPECT_EQ(kid("Nickname", anna), "Nan");
    EXPECT_EQ(kid("Lname", anna), "Smith-Jones");
}

TEST_F(kDetailsBoxesTest, ClassYearsAreStoredAsCodeDates)
{
    // Class years replace the birthday box and are stored as birthdays in the first days of 1900.
    settings("[Team]\r\nuseClassYear=Yes\r\n[ID Numbers]\r\nMethod=USS 1998\r\n");
    // Here January 4 shows as Senior and January 3 as Junior.
    const qint32 senior = addKid("Sam", "Sam", {"Birthday", QDate(1900, 1, 4)});
    const qint32 junior = addKid("Jo", "Jo", {"Birthday", QDate(1900, 1, 3)});
    {
        auto editor = editing();
        EXPECT_FALSE(child<QWidget>(*editor, "bday")->isVisibleTo(editor.get()));
        EXPECT_TRUE(child<QWidget>(*editor, "classYear")->isVisibleTo(editor.get()));
        EXPECT_EQ(entries(*editor, "classYear"), (QStringList{"Freshman", "Sophomore", "Junior", "Senior"}));
        EXPECT_EQ(child<QComboBox>(*editor, "classYear")->currentText(), "Senior");
        // Turning to Jo switches the combo, and OK stores both birthdays back unchanged.
        pick(*editor, "KidList", 1);
        EXPECT_EQ(child<QComboBox>(*editor, "classYear")->currentText(), "Junior");
        click(*editor, "OK");
    }
    EXPECT_EQ(kid("Birthday", senior).toDate(), QDate(1900, 1, 4));
    EXPECT_EQ(kid("Birthday", junior).toDate(), QDate(1900, 1, 3));

    auto editor = adding();
    // A new swimmer starts with no class chosen, so OK stores no birthday.
    EXPECT_EQ(child<QComboBox>(*editor, "classYear")->currentIndex(), -1);
    type(*editor, "frname", "Al");
    type(*editor, "Initial", "m");
    type(*editor, "lname", "Li");
    click(*editor, "OK");
    EXPECT_TRUE(kid("Birthday", lastKid()).isNull());
    // 1-1-1900 in the hidden box is no birthday to build an ID from.
    EXPECT_EQ(kid("IDNumber", lastKid()).toString(), "");
}
