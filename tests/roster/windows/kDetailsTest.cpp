#include "RosterWindowFixture.h"

#include "roster/Parents.h"
#include "roster/SwimmerIdNumber.h"
#include "roster/windows/kDetails.h"
#include "roster/kids.h"

#include <QCoreApplication>
#include <QDate>

namespace {

const QString Today = QDate::currentDate().toString("MM-dd-yyyy");

class kDetailsTest : public RosterWindowFixture
{
protected:
    kDetailsTest()
    {
        makeSquads({"Gold", "Silver"});
        family = RosterTables::addFamily(db, "Smith", "John");
        families.setDB(db);
        families.openTable();
        families.find(family);
    }

    // The editor in add mode, opened as the family editor opens it.
    std::unique_ptr<kDetails> adding(bool copy = false)
    {
        auto editor = std::make_unique<kDetails>();
        editor->setSquads(squads);
        editor->setAdding(true);
        editor->setCopy(copy ? 1 : 0);
        editor->setFamilyNames("John", "Smith");
        swimmers = families.kiddies();
        editor->setKids(*swimmers);
        editor->setParents(families);
        editor->show();
        return editor;
    }

    std::unique_ptr<kDetails> editing(bool copy = false)
    {
        swimmers = families.kiddies();
        auto editor = std::make_unique<kDetails>();
        editor->setKids(*swimmers);
        editor->setSquads(squads);
        editor->setParents(families);
        editor->setAdding(false);
        editor->setCopy(copy ? 1 : 0);
        editor->setFamilyNames("John", "Smith");
        editor->show();
        return editor;
    }

    qint32 addKid(const QString &frname, const QString &nickname, const QVariantList &more = {})
    {
        const qint32 key = RosterTables::addKid(db, family, frname, 1);
        db.execute("UPDATE Kids SET Nickname = ?, Lname = 'Smith' WHERE KidKey = ?", {nickname, key});
        for (qsizetype i = 0; i + 1 < more.size(); i += 2)
            db.execute("UPDATE Kids SET " + more[i].toString() + " = ? WHERE KidKey = ?", {more[i + 1], key});
        return key;
    }

    QVariant kid(const char *column, qint32 key)
    {
        return value(QStringLiteral("SELECT %1 FROM Kids WHERE KidKey = ?").arg(QLatin1String(column)), {key});
    }
    qint32 lastKid() { return value("SELECT max(KidKey) FROM Kids").toInt(); }

    Squads squads;
    Parents families;
    std::unique_ptr<kids> swimmers;
    qint32 family = 0;

    void SetUp() override { squads.setDB(db); }
};

} // namespace

TEST(SwimmerIdNumberTest, BuildsByTheMethod)
{
    const QDate born(2005, 3, 14);
    struct Case { const char *method, *lsc, *first, *initial, *last, *id; };
    const Case cases[] = {
        {"USS 1998", "NE", "Al", "m", "Li", "031405AL*MLI**"},
        {"USS 1998", "NE", "Al", "", "Li", "031405AL*LI**"},
        {"USS 1998", "NE", "Annabel", "M", "Smithers", "031405ANNMSMIT"},
        {"USS 1997", "NE", "Anna", "M", "Smith", "NE8SAM031405"},
        // Other meet programs read the ID: capitals A-Z, digits and "*" only.
        {"USS 1997", "CT", "anna", "", "smith", "CT8SA031405"},
        {"USS 1997", "PC", "bo", "Q", "mills", "PC8MBQ031405"},
        {"USS 1997", "PC", "\u00e9va", "", "o'hara", "PC8OE031405"},
        {"USS 1997", "CT", "Zo\u00eb", "\"", "\u0141\u00f3d\u017a", "CT8LZ031405"},
        {"USS 1998", "CT", "\u00c9va", "*", "O'Neil", "031405EVA*ONEI"},
        {"USS 1998", "CT", "\u5c71\u7530", "", "D\u00fcrr \U0001F600", "031405***DURR"},
        {"Manual ID", "NE", "Anna", "M", "Smith", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(SwimmerIdNumber::build(c.method, c.lsc, born, QString::fromUtf8(c.first), QString::fromUtf8(c.initial),
                                         QString::fromUtf8(c.last)),
                  c.id);
    }
    // The date an import stores for no birthday makes no ID; nor does none.
    for (const QDate &none : {QDate(1900, 1, 1), QDate()})
        EXPECT_EQ(SwimmerIdNumber::build("USS 1997", "CT", none, "Anna", "M", "Smith"), "");
}

TEST_F(kDetailsTest, AddsTheSwimmerToTheFamily)
{
    settings("[Team]\r\nCountry=USA\r\nLSC=ne\r\n[ID Numbers]\r\nMethod=USS 1997\r\n");
    auto editor = adding();
    EXPECT_EQ(editor->windowTitle(), "Kid Details");
    EXPECT_EQ(entries(*editor, "squad"), (QStringList{"Gold", "Silver"}));
    EXPECT_EQ(boxText(*editor, "lname"), "Smith");
    EXPECT_EQ(boxText(*editor, "frname"), "");
    EXPECT_EQ(boxText(*editor, "bday"), "1-1-1900");
    // Not registered until a registration file is written.
    EXPECT_EQ(boxText(*editor, "Regdate"), "");
    EXPECT_EQ(boxText(*editor, "Joindate"), Today);
    EXPECT_EQ(boxText(*editor, "Citizen"), "USA");
    EXPECT_FALSE(enabled(*editor, "deleteKid"));
    type(*editor, "frname", "Anna");
    type(*editor, "Initial", "M");
    type(*editor, "bday", "03-14-2005");
    choose(*editor, "squad", "Silver");
    click(*editor, "Sex");
    click(*editor, "Billstat");
    click(*editor, "OK");

    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("|").toStdString();
    EXPECT_FALSE(editor->isVisible());
    const qint32 key = lastKid();
    EXPECT_EQ(kid("ParentKey", key).toInt(), family);
    EXPECT_EQ(kid("Frname", key), "Anna");
    EXPECT_EQ(kid("Nickname", key), "Anna");
    EXPECT_EQ(kid("Lname", key), "Smith");
    EXPECT_EQ(kid("Initial", key), "M");
    EXPECT_EQ(kid("Birthday", key).toDate(), QDate(2005, 3, 14));
    EXPECT_EQ(kid("IDNumber", key), "NE8SAM031405");
    EXPECT_EQ(kid("SquadKey", key).toInt(), 2);
    EXPECT_EQ(kid("Sex", key), "M");
    EXPECT_EQ(kid("Citizen", key), "US");
    EXPECT_TRUE(kid("Regdate", key).isNull());
    EXPECT_EQ(kid("Startdate", key).toDate(), QDate::currentDate());
    EXPECT_TRUE(kid("Active", key).toBool());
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
    settings("[ID Numbers]\r\nMethod=USS 1997\r\n");
    {
        auto editor = adding();
        type(*editor, "frname", "Anna");
        type(*editor, "Initial", "M");
        click(*editor, "OK");
        EXPECT_FALSE(editor->isVisible());
    }
    const qint32 anna = lastKid();
    EXPECT_EQ(kid("Birthday", anna).toDate(), QDate(1900, 1, 1));
    EXPECT_EQ(kid("IDNumber", anna).toString(), "");
    EXPECT_EQ(ui.messages(), QStringList({"Anna Smith was added with no birthday yet (1-1-1900 stands for none): no age "
                                          "and no ID number until the birthday is typed in Kid details."}));
    ui.clear();
    auto editor = editing();
    EXPECT_EQ(boxText(*editor, "bday"), "");
    EXPECT_EQ(child<QLineEdit>(*editor, "bday")->placeholderText(), "no birthday");
    type(*editor, "Nick", "Annie");
    click(*editor, "OK");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("|").toStdString();
    EXPECT_EQ(kid("Nickname", anna), "Annie");
    EXPECT_EQ(kid("Birthday", anna).toDate(), QDate(1900, 1, 1));
}

// A missing initial names the box to fill and the setting that asks for it.
const QString NoInitial = "No initial: type the swimmer's middle initial in the box \"Initial\", or turn off \"Require "
                          "kid middle initial\" (requireMidInitial) under Setup > Program parameters, on the tab "
                          "\"Defaults\".";

TEST_F(kDetailsTest, RefusesAnIncompleteSwimmerInOneMessage)
{
    struct Case { const char *first, *initial, *bday; QString message; };
    const Case cases[] = {
        {"", "", "1-1-1900", "No first name\r" + NoInitial},
        {"  ", "m", "1-1-1900", "No first name"},
        {"Al", "", "1-1-1900", NoInitial},
        {"Al", "m", "31-31-2005", "\"31-31-2005\" is not a date."},
        {"", " ", "", "No first name\r" + NoInitial + "\rNo birthday"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.clear();
        auto editor = adding();
        type(*editor, "frname", c.first);
        type(*editor, "Initial", c.initial);
        type(*editor, "bday", c.bday);
        click(*editor, "OK");
        EXPECT_EQ(ui.messages(), QStringList{c.message});
        EXPECT_TRUE(editor->isVisible());
        // The empty nickname takes the first name even when refused.
        EXPECT_EQ(boxText(*editor, "Nick"), c.first);
    }
    EXPECT_EQ(value("SELECT count(*) FROM Kids").toInt(), 0);
}

TEST_F(kDetailsTest, TheInitialIsOptionalWhenTheTeamSaysSo)
{
    settings("[Team]\r\nrequireMidInitial=No\r\n[ID Numbers]\r\nMethod=USS 1998\r\n");
    auto editor = adding(true);
    EXPECT_EQ(boxText(*editor, "frname"), "John");
    type(*editor, "frname", "Al");
    type(*editor, "lname", "Li");
    type(*editor, "bday", "3/14/05");
    click(*editor, "OK");
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(kid("IDNumber", lastKid()), "031405AL*LI**");
}

TEST_F(kDetailsTest, WithoutSquadsNothingCanBeAdded)
{
    db.execute("DELETE FROM Squads");
    kDetails editor;
    editor.setSquads(squads);
    editor.setAdding(true);
    EXPECT_TRUE(editor.getSquadErr());
    EXPECT_EQ(ui.messages(), QStringList{NoSquadsMessage});

    // Squads added meanwhile (Setup > Program parameters) are seen at once.
    ui.clear();
    db.execute("INSERT INTO Squads (SquadName) VALUES ('Bronze')");
    auto again = adding();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("|").toStdString();
    EXPECT_EQ(entries(*again, "squad"), QStringList{"Bronze"});
}

TEST_F(kDetailsTest, EditingShowsEachSwimmerAndStoresIntoTheOneShown)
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
TEST_F(kDetailsTest, EscAndTheCloseBoxAskBeforeDroppingWhatWasTyped)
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
TEST_F(kDetailsTest, TurningToAnotherSwimmerAsksAboutWhatWasTypedForTheOneShown)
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

TEST_F(kDetailsTest, EditingValidatesNothing)
{
    const qint32 key = addKid("Robert", "Bob");
    auto editor = editing();
    type(*editor, "frname", "");
    click(*editor, "OK");
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(kid("Frname", key).isNull());
}

TEST_F(kDetailsTest, AnIdNumberIsBuiltOnlyForAnUntouchedEmptyBox)
{
    settings("[Team]\r\nLSC=ne\r\n");
    const QVariantList born = {"Birthday", QDate(2005, 3, 14), "Initial", "M"};
    struct Case { const char *name; const char *storedId; const char *typed; const char *expected; };
    const Case cases[] = {
        {"empty, built", nullptr, nullptr, "NE8SAM031405"},
        {"stored, kept", "S-1", nullptr, "S-1"},
        {"typed, kept", nullptr, "T-1", "T-1"},
        {"cleared, not rebuilt", "S-1", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db.execute("DELETE FROM Kids");
        QVariantList columns = born;
        if (c.storedId)
            columns << "IDNumber" << c.storedId;
        const qint32 key = addKid("Anna", "Ann", columns);
        auto editor = editing();
        if (c.typed)
            type(*editor, "IDNum", c.typed);
        click(*editor, "OK");
        EXPECT_EQ(kid("IDNumber", key).toString(), c.expected);
    }
}

TEST_F(kDetailsTest, CopyFlagGivesTheFirstSwimmerTheFamilysFirstName)
{
    const qint32 first = addKid("Robert", "Bob");
    addKid("Jane", "Janie");
    auto editor = editing(true);
    EXPECT_EQ(boxText(*editor, "frname"), "John");
    pick(*editor, "KidList", 1);
    EXPECT_EQ(boxText(*editor, "frname"), "Jane");
    pick(*editor, "KidList", 0);
    click(*editor, "OK");
    EXPECT_EQ(kid("Frname", first), "Robert");

    auto again = editing(true);
    click(*again, "OK");
    EXPECT_EQ(kid("Frname", first), "John");
}

TEST_F(kDetailsTest, ClassYearsAreStoredAsCodeDates)
{
    settings("[Team]\r\nuseClassYear=Yes\r\n[ID Numbers]\r\nMethod=USS 1998\r\n");
    const qint32 senior = addKid("Sam", "Sam", {"Birthday", QDate(1900, 1, 4)});
    const qint32 junior = addKid("Jo", "Jo", {"Birthday", QDate(1900, 1, 3)});
    {
        auto editor = editing();
        EXPECT_FALSE(child<QWidget>(*editor, "bday")->isVisibleTo(editor.get()));
        EXPECT_TRUE(child<QWidget>(*editor, "classYear")->isVisibleTo(editor.get()));
        EXPECT_EQ(entries(*editor, "classYear"), (QStringList{"Freshman", "Sophomore", "Junior", "Senior"}));
        EXPECT_EQ(child<QComboBox>(*editor, "classYear")->currentText(), "Senior");
        pick(*editor, "KidList", 1);
        EXPECT_EQ(child<QComboBox>(*editor, "classYear")->currentText(), "Junior");
        click(*editor, "OK");
    }
    EXPECT_EQ(kid("Birthday", senior).toDate(), QDate(1900, 1, 4));
    EXPECT_EQ(kid("Birthday", junior).toDate(), QDate(1900, 1, 3));

    auto editor = adding();
    EXPECT_EQ(child<QComboBox>(*editor, "classYear")->currentIndex(), -1);
    type(*editor, "frname", "Al");
    type(*editor, "Initial", "m");
    type(*editor, "lname", "Li");
    click(*editor, "OK");
    EXPECT_TRUE(kid("Birthday", lastKid()).isNull());
    // 1-1-1900 in the hidden box is no birthday to build an ID from.
    EXPECT_EQ(kid("IDNumber", lastKid()).toString(), "");
}

TEST_F(kDetailsTest, DeleteKidAsksFirst)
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

TEST_F(kDetailsTest, AnIdNumberIsBuiltFromTheSwimmerAsStored)
{
    settings("[Team]\r\nLSC=ne\r\n");
    auto editor = adding();
    type(*editor, "Initial", "M");
    type(*editor, "bday", "03-14-2005");
    click(*editor, "OK"); // no first name: refused
    EXPECT_EQ(ui.messages(), QStringList{"No first name"});
    EXPECT_EQ(boxText(*editor, "IDNum"), "");
    type(*editor, "frname", "Anna");
    click(*editor, "OK");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(kid("IDNumber", lastKid()).toString(), "NE8SAM031405");
}

TEST_F(kDetailsTest, EditingWithoutSquadsKeepsTheSwimmersSquad)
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

TEST_F(kDetailsTest, ATextLongerThanItsColumnIsRefusedInWordsAndTheBoxKeepsIt)
{
    const qint32 bob = addKid("Robert", "Bob", {"Birthday", QDate(2010, 7, 4)});
    const BoxOfColumn boxes[] = {{"frname", "Frname", 15, "first name"}, {"Nick", "Nickname", 15, "nickname"},
                                 {"lname", "Lname", 16, "last name"},    {"IDNum", "IDNumber", 16, "ID number"}};
    for (const BoxOfColumn &c : boxes) {
        auto editor = editing();
        expectOneCharacterPastTheColumnRefused(*editor, c, [&] { return kid(c.column, bob); });
    }
}

// The citizenship column holds 3 characters and a swimmer keeps 2: the
// refusal names the 2 kept.
TEST_F(kDetailsTest, ACitizenshipTooLongIsRefusedNamingTheCharactersKept)
{
    const qint32 bob = addKid("Robert", "Bob", {"Birthday", QDate(2010, 7, 4), "Citizen", "CA"});
    auto editor = editing();
    type(*editor, "Citizen", "Unit");
    click(*editor, "OK");
    EXPECT_EQ(ui.messages(), QStringList({"\"Unit\" is too long. The citizenship keeps 2 characters, a country code such as "
                                          "US or CA (USA is kept as US)."}));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(boxText(*editor, "Citizen"), "Unit");
    EXPECT_EQ(kid("Citizen", bob), "CA");
}

TEST_F(kDetailsTest, ALineBreakOrTabPastedIntoANameIsRefusedInWords)
{
    const qint32 bob = addKid("Robert", "Bob", {"Birthday", QDate(2010, 7, 4)});
    const BoxOfColumn boxes[] = {{"frname", "Frname", 15, "first name"}, {"Nick", "Nickname", 15, "nickname"},
                                 {"lname", "Lname", 16, "last name"}, {"Initial", "Initial", 1, "middle initial"}};
    for (const BoxOfColumn &c : boxes) {
        auto editor = editing();
        expectPastedControlsRefused(*editor, c, [&] { return kid(c.column, bob); });
    }
}

// OK writes only what was typed: the citizenship and ID number another
// program stored while the form stood open stay (Citizen was blanked and an
// ID built over the stored one).
TEST_F(kDetailsTest, OkWritesOnlyWhatWasChanged)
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

// A date typed that is no date is refused by OK in words naming it, and
// nothing of the form is stored (the other changes were stored and the date
// dropped unsaid); the form stays open with the typing.
TEST_F(kDetailsTest, ADateThatIsNoDateIsRefusedAndNothingIsStored)
{
    const qint32 bob = addKid("Robert", "Bob", {"Birthday", QDate(2010, 7, 4), "Regdate", QDate(2023, 9, 1)});
    struct Case { const char *box; const char *typed; const char *refusal; };
    const Case cases[] = {
        {"bday", "02-30-2008", "\"02-30-2008\" is not a date. Type the birthday as mm-dd-yyyy. Nothing was stored."},
        {"Regdate", "9/31/2023", "\"9/31/2023\" is not a date. Type the registration date as mm-dd-yyyy. Nothing was stored."},
        {"Joindate", "13-01-2020", "\"13-01-2020\" is not a date. Type the date joined team as mm-dd-yyyy. Nothing was stored."},
        {"bday", "", "Type the birthday as mm-dd-yyyy. Nothing was stored."},
    };
    for (const Case &c : cases) {
        ui.clear();
        auto editor = editing();
        type(*editor, "Nick", "Bobby");
        type(*editor, c.box, c.typed);
        click(*editor, "OK");
        EXPECT_EQ(ui.messages(), QStringList{c.refusal}) << c.box;
        EXPECT_TRUE(editor->isVisible()) << c.box;
        EXPECT_EQ(boxText(*editor, c.box), c.typed);
        EXPECT_EQ(kid("Nickname", bob), "Bob") << c.box;
        EXPECT_EQ(kid("Birthday", bob).toDate(), QDate(2010, 7, 4));
        EXPECT_EQ(kid("Regdate", bob).toDate(), QDate(2023, 9, 1));
        ui.answerYes();
        editor->close();
    }
}

// Each date box holds its kind's range: a day no swimmer is born,
// registered or joined on (before 1900, after today, the years 0001 and
// 9999) is refused by OK in words naming the text typed, nothing is stored,
// and no ID number is built from a refused birthday.
TEST_F(kDetailsTest, ADayOutsideItsDateKindIsRefusedAndNoIdIsBuiltFromIt)
{
    settings("[Team]\r\nLSC=ne\r\n");
    const QString tomorrow = QDate::currentDate().addDays(1).toString("MM-dd-yyyy");
    struct Case { const char *box; QString typed; QString refusal; };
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
        const qint32 anna = addKid("Anna", "Ann", {"Initial", "M"});
        ui.clear();
        auto editor = editing();
        type(*editor, c.box, c.typed);
        click(*editor, "OK");
        EXPECT_EQ(ui.messages(), QStringList{c.refusal});
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(boxText(*editor, c.box), c.typed);
        EXPECT_EQ(kid("Birthday", anna), QVariant());
        EXPECT_EQ(kid("IDNumber", anna).toString(), "");
        ui.answerYes();
        editor->close();
    }
    // Adding: the refusal stands first, with no blank line before it.
    ui.clear();
    auto editor = adding();
    type(*editor, "frname", "Al");
    type(*editor, "Initial", "M");
    type(*editor, "bday", "1-1-2099");
    click(*editor, "OK");
    EXPECT_EQ(ui.messages(), QStringList{"\"1-1-2099\" is not a birthday: a birthday is a day from 01-02-1900 to today."});
    EXPECT_EQ(value("SELECT count(*) FROM Kids WHERE Frname = 'Al'").toInt(), 0);
}

// The names typed are stored as read, without the blanks around them.
TEST_F(kDetailsTest, NamesAreStoredWithoutTheBlanksTypedAroundThem)
{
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

// "Kid details" on a family with no swimmers shows an empty form: a swimmer
// typed there is added as Add kid adds one, or refused in words (OK only
// closed, storing nothing and saying nothing). Nothing typed, nothing stored.
TEST_F(kDetailsTest, ASwimmerTypedForAFamilyWithoutSwimmersIsAddedOrRefused)
{
    auto editor = editing();
    EXPECT_EQ(boxText(*editor, "lname"), "Smith");
    click(*editor, "OK");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(value("SELECT count(*) FROM Kids").toInt(), 0);

    editor = editing();
    type(*editor, "frname", "Anna");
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
    EXPECT_EQ(kid("ParentKey", anna).toInt(), family);
}
