/*
 * Tests the family editor, opened the two ways the main window opens it: on a new record after
 * addNew, or on a stored family found by key. Both openings give it the same database, family,
 * squad, category and settings objects. The tests check the defaults and stored values it shows,
 * what OK stores, the questions asked before typing is dropped, and the swimmer editor it opens as
 * a modal window. They also check its refusals: pasted control characters, text too long for its
 * column, a family deleted by another program. Names are trimmed, and only changed fields are
 * written.
 */
#include "RosterWindowFixture.h"

#include "foundation/Categories.h"
#include "foundation/Setupdata.h"
#include "roster/Parents.h"
#include "roster/kids.h"
#include "roster/windows/pDetails.h"

#include <QCheckBox>

namespace {

class pDetailsTest : public RosterWindowFixture
{
protected:
    // Every table object gets the database before any editor is made.
    void SetUp() override
    {
        makeSquads({"Gold", "Silver"});
        families.setDB(db);
        squads.setDB(db);
        categories.setDB(db);
    }

    // "Add family" as the main window runs it.
    std::unique_ptr<pDetails> addFamily()
    {
        // The family table is put on a new record before the editor exists; setAdd puts the editor
        // in add mode.
        families.openTable();
        families.addNew();
        auto editor = std::make_unique<pDetails>();
        editor->setAdd();
        editor->setKids(swimmers);
        hand(*editor);
        editor->show();
        return editor;
    }

    // "Parent detail" on a stored family.
    std::unique_ptr<pDetails> editFamily(qint32 key)
    {
        families.openTable();
        // Without setAdd, the editor works on the record that find leaves current.
        families.find(key);
        auto editor = std::make_unique<pDetails>();
        hand(*editor);
        swimmers.setDB(db);
        editor->show();
        return editor;
    }

    // The database and table objects that both openings hand over.
    void hand(pDetails &editor)
    {
        editor.setDB(db);
        editor.setParents(families);
        editor.setSquads(squads);
        editor.setCategories(categories);
        editor.setSetupdata(setup);
    }

    // Fills the swimmer editor with a swimmer that passes its checks.
    static void addSwimmer(QWidget &editor, const QString &firstName)
    {
        type(editor, "frname", firstName);
        type(editor, "Initial", "Q");
        type(editor, "bday", "05-06-2012");
        click(editor, "OK");
    }

    QVariant family(const char *column, qint32 key)
    {
        // The column name is formatted into the query text; the key is bound.
        return value(QStringLiteral("SELECT %1 FROM Parents WHERE Parentkey = ?").arg(QLatin1String(column)), {key});
    }
    // The highest Parentkey, taken as the family stored last.
    qint32 lastFamily() { return value("SELECT max(Parentkey) FROM Parents").toInt(); }
    int count(const char *table) { return value(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)).toInt(); }

    Parents families;
    Squads squads;
    Categories categories;
    Setupdata setup;
    kids swimmers;
};

} // namespace

TEST_F(pDetailsTest, NewFamilyStartsFromTheDefaultsAndIsStoredOnOk)
{
    // The Defaults section fills a new family's phone with the area code, and fills its town,
    // state and zip.
    settings("[Defaults]\r\nAreaCode=555\r\nCity=Springfield\r\nState=IL\r\nZip=62701\r\n");
    auto editor = addFamily();
    EXPECT_EQ(editor->windowTitle(), "Parent details");
    EXPECT_EQ(boxText(*editor, "Phone"), "(555) ");
    EXPECT_EQ(boxText(*editor, "Town"), "Springfield");
    EXPECT_EQ(boxText(*editor, "State"), "IL");
    EXPECT_EQ(boxText(*editor, "Zip"), "62701");
    // Categories are listed in key order, General first and preselected; Board is second, so it is
    // stored as Memberkey 2.
    EXPECT_EQ(entries(*editor, "Category"), (QStringList{"General", "Board", "Emeritus"}));
    EXPECT_EQ(child<QComboBox>(*editor, "Category")->currentText(), "General");
    EXPECT_TRUE(child<QCheckBox>(*editor, "Active")->isChecked());
    // A family with no swimmers has no swimmer details to open.
    EXPECT_FALSE(enabled(*editor, "kid_details"));
    // Until the billing windows are there.
    EXPECT_FALSE(enabled(*editor, "Printstatement"));
    EXPECT_FALSE(enabled(*editor, "showBilling"));

    type(*editor, "frname1", "John Q.");
    type(*editor, "lname1", "O'Brien");
    type(*editor, "frname2", "Mary");
    // The state typed in lower case is stored in upper case.
    type(*editor, "State", "oh");
    type(*editor, "Email", "jq@example.org");
    choose(*editor, "Category", "Board");
    click(*editor, "OK");

    EXPECT_FALSE(editor->isVisible());
    const qint32 key = lastFamily();
    // "John Q." is stored as "John": the " Q." is not kept in Frname1.
    EXPECT_EQ(family("Frname1", key), "John");
    EXPECT_EQ(family("Lname1", key), "O'Brien");
    EXPECT_EQ(family("Frname2", key), "Mary");
    EXPECT_EQ(family("State", key), "OH");
    EXPECT_EQ(family("Town", key), "Springfield");
    // The phone left at its area-code start text is stored as shown, unlike the bare "() " left in
    // the Add kid test, which stores empty.
    EXPECT_EQ(family("Phone", key), "(555) ");
    EXPECT_EQ(family("Email", key), "jq@example.org");
    EXPECT_EQ(family("Memberkey", key).toInt(), 2);
    EXPECT_TRUE(family("Active", key).toBool());
}

TEST_F(pDetailsTest, WithoutAnAreaCodeThePhoneStartsWithEmptyParentheses)
{
    auto editor = addFamily();
    // With no area code, the phone starts as empty parentheses and a blank.
    EXPECT_EQ(boxText(*editor, "Phone"), "() ");
    click(*editor, "Cancel");
    // Cancel on a new family stores no row, even though addNew was called.
    EXPECT_EQ(count("Parents"), 0);
}

// Esc and the close box ask before what was typed is dropped, default No;
// Cancel drops it as asked.
TEST_F(pDetailsTest, EscAndTheCloseBoxAskBeforeDroppingWhatWasTyped)
{
    // Category 3 is Emeritus.
    const qint32 key = RosterTables::addFamily(db, "Jones", "Ann", 3);
    auto editor = editFamily(key);
    // Closing with nothing typed asks nothing.
    editor->close();
    EXPECT_TRUE(ui.questions().isEmpty()) << "nothing typed, nothing asked";
    editor = editFamily(key);
    type(*editor, "address", "9 Oak Ave");
    const QString question = "The family data typed has not been saved.\rClose the window and drop it?";
    // The helper is given the box that was typed into and the exact question expected.
    expectEscAndCloseBoxAskThenCancelDrops(*editor, "address", question);
    // After Cancel the typed address is not in the row.
    EXPECT_NE(family("Address", key), "9 Oak Ave");
}

TEST_F(pDetailsTest, EditingShowsTheStoredFamilyAndItsSwimmers)
{
    settings("[Defaults]\r\nAreaCode=555\r\nCity=Springfield\r\n");
    const qint32 key = RosterTables::addFamily(db, "Jones", "Ann", 3);
    // Stored values differ from the Defaults section, so the editor must show the stored town,
    // phone and inactive state.
    db.execute("UPDATE Parents SET Town = 'Shelby', Phone = '(612) 555-0101', Active = 0 WHERE Parentkey = ?", {key});
    const qint32 kid = RosterTables::addKid(db, key, "Robert", 1);
    // The swimmer list shows nicknames.
    db.execute("UPDATE Kids SET Nickname = 'Bob' WHERE KidKey = ?", {kid});
    auto editor = editFamily(key);
    EXPECT_EQ(boxText(*editor, "lname1"), "Jones");
    EXPECT_EQ(boxText(*editor, "Town"), "Shelby");
    EXPECT_EQ(boxText(*editor, "Phone"), "(612) 555-0101");
    EXPECT_EQ(child<QComboBox>(*editor, "Category")->currentText(), "Emeritus");
    EXPECT_FALSE(child<QCheckBox>(*editor, "Active")->isChecked());
    EXPECT_EQ(entries(*editor, "kidlist"), QStringList{"Bob"});
    EXPECT_TRUE(enabled(*editor, "kid_details"));

    type(*editor, "Altphone", "555-0199");
    // Clicking Active turns the inactive family on; General is category key 1.
    click(*editor, "Active");
    choose(*editor, "Category", "General");
    click(*editor, "OK");
    EXPECT_EQ(family("AltPhone", key), "555-0199");
    EXPECT_TRUE(family("Active", key).toBool());
    EXPECT_EQ(family("Memberkey", key).toInt(), 1);
    // The untouched town keeps its stored value, and the count shows OK updated the row instead of
    // adding one.
    EXPECT_EQ(family("Town", key), "Shelby");
    EXPECT_EQ(count("Parents"), 1);
}

TEST_F(pDetailsTest, AddKidStoresTheNewFamilyAtOnce)
{
    auto editor = addFamily();
    type(*editor, "frname1", "Pat");
    type(*editor, "lname1", "Lee");
    // With Kidparent checked, the swimmer editor starts with the parent's first name, as checked
    // below.
    child<QCheckBox>(*editor, "Kidparent")->setChecked(true);
    QString firstNameOffered;
    // The swimmer editor opens as a modal window, so what to do in it is set up before the click.
    whenModalOpens([&firstNameOffered](QWidget &kid) {
        firstNameOffered = boxText(kid, "frname");
        EXPECT_EQ(boxText(kid, "lname"), "Lee");
        addSwimmer(kid, "Sam");
    });
    click(*editor, "Addkid");
    // modalTitles records each modal window that opened.
    EXPECT_EQ(modalTitles, QStringList{"Kid Details"});
    EXPECT_EQ(firstNameOffered, "Pat");

    // Add kid stored the new family before the swimmer, and the swimmer is tied to its key.
    const qint32 key = lastFamily();
    EXPECT_EQ(count("Parents"), 1);
    EXPECT_EQ(family("Lname1", key), "Lee");
    EXPECT_EQ(value("SELECT ParentKey FROM Kids WHERE Frname = 'Sam'").toInt(), key);
    EXPECT_EQ(entries(*editor, "kidlist"), QStringList{"Sam"});
    // Swimmer details stays off in this add-mode form, even with a swimmer listed.
    EXPECT_FALSE(enabled(*editor, "kid_details"));

    // A second swimmer joins the same family.
    whenModalOpens([](QWidget &kid) { addSwimmer(kid, "Kim"); });
    // The family already stored is reused, not stored a second time.
    click(*editor, "Addkid");
    EXPECT_EQ(count("Parents"), 1);
    EXPECT_EQ(value("SELECT ParentKey FROM Kids WHERE Frname = 'Kim'").toInt(), key);
    EXPECT_EQ(entries(*editor, "kidlist"), (QStringList{"Sam", "Kim"}));

    // What is typed after "Add kid" stored the family is not stored again.
    type(*editor, "Phone", "(555) 123-4567");
    click(*editor, "OK");
    // The untouched empty parentheses stored no phone number.
    EXPECT_EQ(family("Phone", key), "");
    // OK after Add kid did not add a second family.
    EXPECT_EQ(count("Parents"), 1);
}

TEST_F(pDetailsTest, AddKidWithoutSquadsStoresNothing)
{
    // Without squads the swimmer editor cannot add anyone.
    db.execute("DELETE FROM Squads");
    auto editor = addFamily();
    type(*editor, "lname1", "Lee");
    click(*editor, "Addkid");
    EXPECT_EQ(ui.messages(), QStringList{NoSquadsMessage});
    EXPECT_TRUE(editor->isVisible());
    // The refusal came before the family was stored.
    EXPECT_EQ(count("Parents"), 0);
    EXPECT_TRUE(entries(*editor, "kidlist").isEmpty());
    click(*editor, "Cancel");
    // Cancel afterwards stores nothing either.
    EXPECT_EQ(count("Parents"), 0);
}

TEST_F(pDetailsTest, KidDetailsEditsTheFamilysSwimmers)
{
    const qint32 key = RosterTables::addFamily(db, "Jones", "Ann");
    const qint32 first = RosterTables::addKid(db, key, "Robert", 1);
    RosterTables::addKid(db, key, "Jane", 2);
    // Each swimmer's nickname is set to its first name.
    db.execute("UPDATE Kids SET Nickname = Frname");
    auto editor = editFamily(key);
    whenModalOpens([](QWidget &kid) {
        // The swimmer editor opens on the family's first swimmer.
        EXPECT_EQ(boxText(kid, "frname"), "Robert");
        type(kid, "Nick", "Bobby");
        click(kid, "OK");
    });
    click(*editor, "kid_details");
    EXPECT_EQ(modalTitles, QStringList{"Kid Details"});
    EXPECT_EQ(value("SELECT Nickname FROM Kids WHERE KidKey = ?", {first}), "Bobby");
    // Once the swimmer editor closes, the list shows the changed nickname, in stored order.
    EXPECT_EQ(entries(*editor, "kidlist"), (QStringList{"Bobby", "Jane"}));
}

TEST_F(pDetailsTest, ALineBreakOrTabPastedIntoANameOrAddressIsRefusedInWords)
{
    const qint32 jones = RosterTables::addFamily(db, "Jones", "Mary");
    // Each entry gives the box, the column it fills, the column's length and the caption words the
    // refusal quotes.
    const BoxOfColumn boxes[] = {{"lname1", "Lname1", 20, "box \"Last name\""}, {"address", "Address", 30, "box \"Address\""}};
    for (const BoxOfColumn &c : boxes) {
        // Each box gets a fresh editor; the lambda reads the stored column, so the helper can
        // check that it did not change.
        auto editor = editFamily(jones);
        expectPastedControlsRefused(*editor, c, [&] { return family(c.column, jones); });
    }
}

// The names are stored as read, without the blanks typed around them; a name
// of blanks only is none.
TEST_F(pDetailsTest, NamesAreStoredWithoutTheBlanksTypedAroundThem)
{
    auto editor = addFamily();
    type(*editor, "frname1", "  John ");
    type(*editor, "lname1", " Blue Team ");
    type(*editor, "frname2", " Mary");
    type(*editor, "lname2", "   ");
    click(*editor, "OK");
    const qint32 key = lastFamily();
    EXPECT_EQ(family("Frname1", key), "John");
    EXPECT_EQ(family("Lname1", key), "Blue Team");
    EXPECT_EQ(family("Frname2", key), "Mary");
    // A blanks-only name is stored as none; toString makes a null and an empty text compare alike.
    EXPECT_EQ(family("Lname2", key).toString(), "");
}

TEST_F(pDetailsTest, ATextLongerThanItsColumnIsRefusedInWordsAndTheBoxKeepsIt)
{
    const qint32 jones = RosterTables::addFamily(db, "Jones", "Mary");
    // Named by the captions beside the boxes, not the columns' "first name 1".
    const BoxOfColumn boxes[] = {{"frname1", "Frname1", 20, "box \"First name\""}, {"lname1", "Lname1", 20, "box \"Last name\""},
                                 {"address", "Address", 30, "box \"Address\""},    {"State", "State", 2, "box \"State/Prov\""},
                                 {"Email", "Email", 35, "box \"Email\""}};
    for (const BoxOfColumn &c : boxes) {
        auto editor = editFamily(jones);
        // A fresh editor per box, and the stored value is read back through the lambda.
        expectOneCharacterPastTheColumnRefused(*editor, c, [&] { return family(c.column, jones); });
    }
}

// The blanks typed around a name are no part of it: a name as long as its
// column fits with them, and is stored without them; one character more is
// refused, quoted as it would be stored.
TEST_F(pDetailsTest, ANameIsMeasuredAndStoredWithoutTheBlanksAroundIt)
{
    const qint32 jones = RosterTables::addFamily(db, "Jones", "Mary");
    const std::pair<const char *, const char *> names[] = {
        {"frname1", "Frname1"}, {"lname1", "Lname1"}, {"frname2", "Frname2"}, {"lname2", "Lname2"}};
    for (const auto &[box, column] : names) {
        SCOPED_TRACE(box);
        // 20 characters, the column length of each of the four name columns.
        const QString whole(20, u'W');
        auto editor = editFamily(jones);
        ui.clear();
        // Two blanks, 21 letters, one blank: after trimming it is one letter too long, and the
        // refusal quotes it without the blanks.
        typeInto(*child<QLineEdit>(*editor, box), "  " + whole + "W ");
        click(*editor, "OK");
        // Lets pending events run before the messages are read.
        settle();
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages()[0].startsWith("\"" + whole + "W\" is too long.")) << ui.messages()[0].toStdString();
        // Exactly 20 letters between the blanks: it fits once trimmed.
        typeInto(*child<QLineEdit>(*editor, box), "  " + whole + " ");
        click(*editor, "OK");
        settle();
        // Messages are not cleared in between, so a count of one means the second OK said nothing
        // new.
        EXPECT_EQ(ui.messages().size(), 1) << ui.messages().join("|").toStdString();
        EXPECT_EQ(family(column, jones), whole);
    }
}

// OK writes only what was typed: the address and town another program set
// while the form stood open stay (they were written back blank). A family
// another program deleted meanwhile is said to be gone, in the words the
// swimmer editor uses, and nothing is stored.
TEST_F(pDetailsTest, OkWritesOnlyWhatWasChangedAndNothingOnceTheFamilyIsDeleted)
{
    const qint32 jones = RosterTables::addFamily(db, "Jones", "Mary");
    auto editor = editFamily(jones);
    // Another program changes the row after the form has read it.
    db.execute("UPDATE Parents SET Address = '12 Elm St', Town = 'Ledra' WHERE Parentkey = ?", {jones});
    type(*editor, "Phone", "555-0101");
    click(*editor, "OK");
    EXPECT_EQ(family("Phone", jones), "555-0101");
    // OK wrote only the phone, so the address and town set meanwhile are kept.
    EXPECT_EQ(family("Address", jones), "12 Elm St");
    EXPECT_EQ(family("Town", jones), "Ledra");
    // The untouched last name keeps its stored value.
    EXPECT_EQ(family("Lname1", jones), "Jones");

    auto again = editFamily(jones);
    // The row is deleted while this form stands open.
    db.execute("DELETE FROM Parents WHERE Parentkey = ?", {jones});
    type(*again, "Phone", "555-0102");
    click(*again, "OK");
    EXPECT_EQ(ui.messages(), QStringList({"The family shown is no longer stored: another program deleted it. "
                                          "Nothing was stored."}));
    // The refused form stays open with what was typed.
    EXPECT_TRUE(again->isVisible());
    // No row was inserted in place of the deleted one.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Parents").toInt(), 0);
}
