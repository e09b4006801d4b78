#include "roster/PrintoutFixture.h"
#include "support/windows/AccessKeyCheck.h"
#include "support/windows/Controls.h"
#include "support/windows/GrowthCheck.h"

#include "platform/db/TableDef.h"
#include "registration/windows/UssRegister.h"
#include "support/windows/ListClicks.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

class UssRegisterTest : public PrintoutFixture
{
protected:
    UssRegisterTest()
    {
        family = addFamily({.lname1 = "Lopez", .frname1 = "Maria", .address = "5 Elm St", .town = "Avon"});
        ana = addSwimmer(family, {.nickname = "Ana", .lname = "Lopez", .birthday = QDate(2012, 3, 7)});
        ben = addSwimmer(family, {.nickname = "Ben", .lname = "Lopez", .sex = "M"});
        addSwimmer(addFamily({.lname1 = "Kim", .frname1 = "Jo"}), {.nickname = "Kai", .lname = "Kim", .squad = 2});
        window.setDB(db);
        window.show();
    }

    template <typename Control>
    Control *find(const char *name) { return control<Control>(window, name); }
    QLineEdit *box(const char *name) { return find<QLineEdit>(name); }
    QListWidget *list(const char *name) { return find<QListWidget>(name); }

    void chooseSquad(int row)
    {
        clickLine(list("Squads"), row);
    }
    void chooseSwimmer(int row)
    {
        clickLine(list("lsKids"), row);
    }
    void menu(const char *name)
    {
        for (QAction *action : window.findChildren<QAction *>())
            if (action->objectName() == QLatin1String(name))
                return action->trigger();
        ADD_FAILURE() << "no menu item " << name;
    }
    QVariant column(const char *sql, qint32 key) { return db.scalar(QString::fromLatin1(sql), {key}); }

    UssRegister window;
    qint32 family = 0, ana = 0, ben = 0;
};

TEST_F(UssRegisterTest, ListsBySquadAndSexAndSavesWhenLeavingTheSwimmer)
{
    ASSERT_EQ(list("Squads")->count(), 3);
    chooseSquad(0);
    ASSERT_EQ(list("lsKids")->count(), 1);
    EXPECT_EQ(list("lsKids")->item(0)->text(), "       Lopez, Ana");
    chooseSwimmer(0);
    EXPECT_EQ(box("address")->text(), "5 Elm St");
    EXPECT_EQ(find<QPushButton>("Sex")->text(), "F");

    typeInto(*box("address"), "9 Oak Ave, O'Brien House");
    typeInto(*box("IDNum"), "030712ANAMLO");
    find<QRadioButton>("MSex")->click();
    settle();
    EXPECT_EQ(list("lsKids")->count(), 1);
    EXPECT_EQ(list("lsKids")->item(0)->text(), "       Lopez, Ben");
    EXPECT_EQ(column("SELECT IDNumber FROM Kids WHERE KidKey = ?", ana), "030712ANAMLO");
    // No swimmer is chosen now: Ana's data has left the boxes.
    for (const char *name : {"lname", "Nick", "IDNum", "address", "bday"})
        EXPECT_EQ(box(name)->text(), "") << name;
    EXPECT_TRUE(list("Ethnicity")->selectedItems().isEmpty());
    // The address is the family's: Ben has it too, and saving Ben keeps it.
    chooseSwimmer(0);
    EXPECT_EQ(box("address")->text(), "9 Oak Ave, O'Brien House");
    find<QRadioButton>("Fsex")->click();
    settle();
    EXPECT_EQ(column("SELECT Address FROM Parents WHERE Parentkey = ?", family), "9 Oak Ave, O'Brien House");

    // Another squad stores what was typed, as another swimmer or sex does.
    chooseSwimmer(0);
    QTest::keyClicks(box("IDNum"), "X");
    chooseSquad(1);
    EXPECT_EQ(column("SELECT IDNumber FROM Kids WHERE KidKey = ?", ana), "030712ANAMLOX");
    EXPECT_EQ(window.unsavedWork(), "");
}

TEST_F(UssRegisterTest, EthnicityCitizenshipAndBirthdayRules)
{
    chooseSquad(0);
    chooseSwimmer(0);
    QListWidget *ethnicity = list("Ethnicity");
    // Nothing stored shows nothing chosen.
    EXPECT_TRUE(ethnicity->selectedItems().isEmpty());
    ethnicity->item(2)->setSelected(true);
    ethnicity->item(0)->setSelected(true);
    ethnicity->item(3)->setSelected(true);
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(find<QLabel>("Status")->text(), "Can only select 2 ethnic groups");
    EXPECT_EQ(ethnicity->selectedItems().size(), 3);
    ethnicity->item(6)->setSelected(true);
    EXPECT_EQ(ethnicity->selectedItems().size(), 1);

    QCheckBox *dual = find<QCheckBox>("DualCitizen");
    QCheckBox *fina = find<QCheckBox>("anotherFINA");
    EXPECT_FALSE(fina->isEnabled());
    dual->setChecked(true);
    fina->setChecked(true);
    dual->setChecked(false);
    EXPECT_FALSE(fina->isEnabled());
    typeInto(*box("bday"), "not a date");
    find<QPushButton>("Sex")->click();
    find<QRadioButton>("MSex")->click();
    settle();

    EXPECT_EQ(column("SELECT Decline FROM Kids WHERE KidKey = ?", ana).toBool(), true);
    EXPECT_EQ(column("SELECT African FROM Kids WHERE KidKey = ?", ana).toBool(), false);
    EXPECT_EQ(column("SELECT OtherFINA FROM Kids WHERE KidKey = ?", ana).toBool(), true);
    EXPECT_EQ(column("SELECT Birthday FROM Kids WHERE KidKey = ?", ana).toDate(), QDate(2012, 3, 7));
    EXPECT_EQ(column("SELECT Sex FROM Kids WHERE KidKey = ?", ana), "M");
}

// A birthday typed that is no date, or no day a swimmer is born on, keeps
// the stored one, and the user is told so when moving on, instead of the
// text being dropped without a word.
TEST_F(UssRegisterTest, ABirthdayThatIsNoDateIsNamedWhenMovingOn)
{
    chooseSquad(0);
    struct Case { QString typed; bool named; QDate stored; };
    const QString tomorrow = QDate::currentDate().addDays(1).toString("M/d/yyyy");
    const Case cases[] = {
        {"13/45/2010", true, QDate(2012, 3, 7)}, {"not a date", true, QDate(2012, 3, 7)}, {"", true, QDate(2012, 3, 7)},
        {"2/30/2008", true, QDate(2012, 3, 7)},  {"1/1/0001", true, QDate(2012, 3, 7)},   {"1/1/1899", true, QDate(2012, 3, 7)},
        {"12/31/9999", true, QDate(2012, 3, 7)}, {tomorrow, true, QDate(2012, 3, 7)},
        {"3/7/2012", false, QDate(2012, 3, 7)},  {"7/4/2011", false, QDate(2011, 7, 4)},
    };
    for (const Case &c : cases) {
        chooseSwimmer(0);
        ui.clear();
        typeInto(*box("bday"), c.typed);
        find<QRadioButton>("MSex")->click();
        find<QRadioButton>("Fsex")->click();
        settle();
        EXPECT_EQ(column("SELECT Birthday FROM Kids WHERE KidKey = ?", ana).toDate(), c.stored) << c.typed.toStdString();
        ASSERT_EQ(ui.messages().size(), c.named ? 1 : 0) << c.typed.toStdString();
        if (c.named) {
            const QString message = ui.messages().first();
            EXPECT_TRUE(message.startsWith(QString("\"%1\" is not a ").arg(c.typed))) << message.toStdString();
            EXPECT_TRUE(message.endsWith(" was not changed (it stays 3/7/2012). Type a birthday as 7/4/2005."))
                << message.toStdString();
        }
    }
}

// The 1-1-1900 an import stores is no birthday: the box shows none, and
// moving on keeps what is stored without a word.
TEST_F(UssRegisterTest, AStoredPlaceholderBirthdayIsShownAsNone)
{
    db.execute("UPDATE Kids SET Birthday = ? WHERE KidKey = ?", {QDate(1900, 1, 1), ana});
    chooseSquad(0);
    chooseSwimmer(0);
    EXPECT_EQ(box("lname")->text(), "Lopez");
    EXPECT_EQ(box("bday")->text(), "");
    find<QRadioButton>("MSex")->click();
    settle();
    EXPECT_EQ(ui.messages(), QStringList());
    EXPECT_EQ(column("SELECT Birthday FROM Kids WHERE KidKey = ?", ana).toDate(), QDate(1900, 1, 1));
}

TEST_F(UssRegisterTest, ShowingSwimmersWritesNothing)
{
    // A row as imports leave it: unset columns, no ethnicity.
    db.execute("UPDATE Kids SET Caucasian = NULL, Decline = NULL, Nickname = NULL, Middle = NULL, UsCitizen = NULL "
               "WHERE KidKey = ?",
               {ana});
    const auto rowText = [this] {
        return db.scalar("SELECT quote(Lname) || quote(Nickname) || quote(Middle) || quote(Birthday) || "
                         "quote(Caucasian) || quote(Decline) || quote(UsCitizen) || quote(Active) FROM Kids "
                         "WHERE KidKey = ?",
                         {ana})
            .toString();
    };
    const QString before = rowText();
    chooseSquad(0);
    chooseSwimmer(0);
    find<QRadioButton>("MSex")->click();
    find<QRadioButton>("Fsex")->click();
    chooseSwimmer(0);
    menu("mnuregthis");
    EXPECT_EQ(rowText(), before);

    // A choice the user makes is stored.
    list("Ethnicity")->item(3)->setSelected(true);
    find<QRadioButton>("MSex")->click();
    settle();
    EXPECT_TRUE(column("SELECT Hispanic FROM Kids WHERE KidKey = ?", ana).toBool());
    EXPECT_FALSE(column("SELECT Caucasian FROM Kids WHERE KidKey = ?", ana).toBool());
}

// A choice made for the swimmer shown is written on moving to another
// swimmer; closing the window first asks, default No, and No keeps it.
TEST_F(UssRegisterTest, ClosingAsksAboutAChoiceMadeForTheSwimmerShown)
{
    chooseSquad(0);
    chooseSwimmer(0);
    find<QCheckBox>("UScitizen")->click();
    const bool chosen = find<QCheckBox>("UScitizen")->isChecked();
    const QString question = "The registration data changed for Ana Lopez has not been saved.\rClose the window and drop it?";
    struct Way { const char *what; std::function<void()> close; };
    const Way ways[] = {
        {"Close", [&] { find<QPushButton>("OK")->click(); }},
        {"title bar", [&] { window.close(); }},
        {"Esc", [&] { window.reject(); }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.what);
        ui.clear();
        ui.answerNo();
        way.close();
        EXPECT_EQ(ui.questions(), QStringList{question});
        ASSERT_FALSE(ui.shown().empty());
        EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(find<QCheckBox>("UScitizen")->isChecked(), chosen);
    }
    ui.clear();
    ui.answerYes();
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_NE(column("SELECT UsCitizen FROM Kids WHERE KidKey = ?", ana).toBool(), chosen);
}

TEST_F(UssRegisterTest, SavesTheSquadsRegistrationFileAndHides)
{
    chooseSquad(0);
    ui.answerWith("");
    menu("mnuSaveReg");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(ui.shown().back().request.proposedName, "Gold.sd3");

    // The swimmer shown goes into the file as the boxes show him.
    chooseSwimmer(0);
    box("address")->selectAll();
    QTest::keyClicks(box("address"), "12 Birch Rd");
    const QString path = folders.path("Gold.sd3");
    ui.answerWith(path);
    menu("mnuSaveReg");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(column("SELECT Address FROM Parents WHERE Parentkey = ?", family), "12 Birch Rd");
    EXPECT_TRUE(readFile(path).contains("12 Birch Rd"));
    // Both sexes are written: A0, C1, three records each, Z0.
    EXPECT_EQ(readFile(path).size(), 9 * 162);
    EXPECT_TRUE(column("SELECT Regdate FROM Kids WHERE KidKey = ?", ben).toDate().isValid());
    // The swimmer shown is registered today: opened again, the box says so.
    window.show();
    EXPECT_EQ(box("dateLastReg")->text(), QDate::currentDate().toString("MM-dd-yyyy"));
    // Ben has no birthday: his D1 holds no date, and he is named.
    EXPECT_EQ(ui.messages(), QStringList({"The registration file " + path + " is written, but no birthday is stored for "
                                          "Lopez, Ben: their records hold no birth date, which USA Swimming needs. "
                                          "Enter the birthdays and write the file again."}));
}

// A name of no plain letters is no name in the file: the window says so.
TEST_F(UssRegisterTest, NamesTheSwimmerWhoseNameTheFileCannotHold)
{
    db.execute("UPDATE Kids SET Frname = ?, Lname = ?, Nickname = ? WHERE KidKey = ?",
               {QString::fromUtf8("\u5c71\u7530"), QString::fromUtf8("\u5c71\u7530"), QString::fromUtf8("\u5c71"), ana});
    chooseSquad(0);
    const QString path = folders.path("Gold.sd3");
    ui.answerWith(path);
    menu("mnuSaveReg");
    ASSERT_FALSE(ui.messages().isEmpty());
    EXPECT_EQ(ui.messages().back(),
              "The registration file " + path + " is written, but not every name in it is whole:\n" +
                  QString::fromUtf8("\u5c71\u7530, \u5c71\u7530: no plain-letter form for \u5c71 \u7530, so the "
                                    "registration file holds no name."));
}

// A value its column cuts (a phone with a digit too many) is named to the
// user with the swimmer whose records hold it.
TEST_F(UssRegisterTest, NamesAValueItsColumnCuts)
{
    db.execute("UPDATE Parents SET Phone = ? WHERE Parentkey = ?", {"(860) 555-12345", family});
    chooseSquad(0);
    const QString path = folders.path("Gold.sd3");
    ui.answerWith(path);
    menu("mnuSaveReg");
    ASSERT_FALSE(ui.messages().isEmpty());
    const QString said = ui.messages().back();
    EXPECT_TRUE(said.startsWith("The registration file " + path + " is written, but not every value in it is whole:\n"))
        << said.toStdString();
    EXPECT_TRUE(said.contains("Lopez, Ana: \"860 555-12345\" goes to columns 125-136 of the D1 record as \"860 555-1234\": "
                              "cut to 12 characters"))
        << said.toStdString();
}

TEST_F(UssRegisterTest, CopiesChosenFilesToAChosenFolder)
{
    writeFile(folders.path("Gold.sd3"), "gold");
    QDir().mkpath(folders.path("stick"));
    ui.answerWith(folders.path("Gold.sd3"));
    ui.answerWith(folders.path("stick"));
    menu("mnuCopyFiles");
    EXPECT_EQ(readFile(folders.path("stick/Gold.sd3")), "gold");
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(UssRegisterTest, PrintsTheSquadsSheetsGirlsThenBoys)
{
    chooseSquad(0);
    menu("mnu_currentSquad");
    const QStringList printed = texts();
    ASSERT_GE(printed.indexOf("Ana"), 0);
    EXPECT_LT(printed.indexOf("Ana"), printed.indexOf("Ben"));
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 1);
    EXPECT_EQ(printed.count("UNITED STATES SWIMMING"), 2);

    // A squad without boys prints its girls only.
    chooseSquad(1);
    menu("mnu_currentSquad");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
    EXPECT_TRUE(texts().contains("Kai"));
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 2);
}

TEST_F(UssRegisterTest, StepsThroughTheListAndPrintsTheSwimmerOnScreenAfterSavingIt)
{
    chooseSquad(0);
    find<QPushButton>("Next")->click();
    settle();
    EXPECT_EQ(box("Nick")->text(), "Ana");
    find<QPushButton>("Next")->click(); // no line below: stays
    EXPECT_EQ(box("Nick")->text(), "Ana");
    typeInto(*box("Nick"), "Annie");
    menu("mnuregthis");
    EXPECT_EQ(column("SELECT Nickname FROM Kids WHERE KidKey = ?", ana), "Annie");
    EXPECT_TRUE(texts().contains("Annie"));
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 1);
}

TEST_F(UssRegisterTest, TheSquadAndSwimmerListsGrowWithTheWindow)
{
    EXPECT_EQ(growthFaults(window, {"Squads", "lsKids"}), QStringList());
}

TEST_F(UssRegisterTest, EveryButtonHasItsOwnAccessKey)
{
    EXPECT_EQ(accessKeyFaults(window), QStringList());
}

// Each box took more than its column (Last 20 against 16, Address 39 against
// 30): turning to the next swimmer failed on the column, and the list moved
// on while the boxes held the first swimmer's data. A text past its column
// is refused in words naming it, kept in its box, and nothing is stored.
TEST_F(UssRegisterTest, ATextPastItsColumnAndAFailedSaveKeepTheSwimmerShown)
{
    addSwimmer(family, {.nickname = "Cleo", .lname = "Lopez"});
    chooseSquad(0);
    ASSERT_EQ(list("lsKids")->count(), 2);
    chooseSwimmer(0);
    const QString shown = box("Nick")->text();
    const QString lastName = box("lname")->text();
    const QString past(17, u'W');
    typeInto(*box("lname"), past);
    chooseSwimmer(1);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains("\"" + past + "\" is too long. The box \"Last\" takes at most 16 characters."))
        << ui.messages()[0].toStdString();
    EXPECT_EQ(list("lsKids")->currentRow(), 0);
    EXPECT_EQ(box("lname")->text(), past);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Kids WHERE Lname LIKE 'WWW%'").toInt(), 0);
    typeInto(*box("lname"), lastName);
    ui.clear();
    const QString first = box("frname")->text();
    typeInto(*box("frname"), past);
    chooseSwimmer(1);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains("\"" + past + "\" is too long. The box \"Legal first name\" takes at most 15 "
                                          "characters."))
        << ui.messages()[0].toStdString();
    typeInto(*box("frname"), first);
    ui.clear();

    typeInto(*box("IDNum"), "NEWID");
    db.execute("CREATE TRIGGER refuse BEFORE UPDATE ON Kids BEGIN SELECT RAISE(ABORT, 'refused'); END");
    chooseSwimmer(1);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains("The swimmer stays shown")) << ui.messages()[0].toStdString();
    EXPECT_EQ(list("lsKids")->currentRow(), 0);
    EXPECT_EQ(box("Nick")->text(), shown);
    EXPECT_EQ(box("IDNum")->text(), "NEWID");
    find<QRadioButton>("MSex")->click();
    settle();
    EXPECT_TRUE(find<QRadioButton>("Fsex")->isChecked());
    EXPECT_EQ(list("lsKids")->count(), 2);
    chooseSquad(1);
    EXPECT_EQ(list("Squads")->currentRow(), 0);
    EXPECT_EQ(list("lsKids")->count(), 2);
    EXPECT_EQ(box("IDNum")->text(), "NEWID");

    db.execute("DROP TRIGGER refuse");
    chooseSwimmer(1);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Kids WHERE IDNumber = 'NEWID'").toInt(), 1);
}

// With no swimmer shown (none chosen yet, another squad or sex chosen, the
// window opened again) the swimmer's boxes, checks and lists take nothing:
// typing there could reach no row. A swimmer chosen opens them.
TEST_F(UssRegisterTest, TheSwimmersBoxesTakeNothingWhileNoSwimmerIsShown)
{
    const auto typable = [&] {
        QStringList open;
        for (const char *name : {"lname", "frname", "Middle", "bday", "Nick", "IDNum", "address", "Phone", "city", "State", "Zip",
                                 "Sex", "Active", "UScitizen", "DualCitizen", "anotherFINA", "Disability", "Ethnicity"})
            if (find<QWidget>(name)->isEnabled())
                open << name;
        return open;
    };
    const QStringList none;
    EXPECT_EQ(typable(), none) << "before a squad is chosen";
    chooseSquad(0);
    EXPECT_EQ(typable(), none) << "a squad listed, no swimmer chosen";
    QTest::keyClicks(box("lname"), "Typed");
    settle();
    EXPECT_EQ(box("lname")->text(), "");
    EXPECT_EQ(window.unsavedWork(), "");

    chooseSwimmer(0);
    EXPECT_EQ(typable().size(), 17) << "all but anotherFINA, which follows Dual citizen";
    QTest::keyClicks(box("Nick"), "y");
    settle();
    EXPECT_EQ(box("Nick")->text(), "Anay");
    find<QRadioButton>("MSex")->click(); // saves Ana, lists the boys, none chosen
    EXPECT_EQ(column("SELECT Nickname FROM Kids WHERE KidKey = ?", ana).toString(), "Anay");
    EXPECT_EQ(typable(), none) << "the other sex listed";
    EXPECT_EQ(box("Nick")->text(), "");

    chooseSwimmer(0);
    find<QCheckBox>("DualCitizen")->click();
    settle();
    EXPECT_TRUE(find<QCheckBox>("anotherFINA")->isEnabled());
    chooseSquad(1);
    EXPECT_EQ(typable(), none) << "another squad chosen";

    chooseSquad(0);
    chooseSwimmer(0);
    find<QPushButton>("OK")->click();
    window.show();
    EXPECT_EQ(typable(), none) << "opened again";
    EXPECT_EQ(box("lname")->text(), "");
    EXPECT_EQ(box("bday")->text(), "1-1-1900");
}

// Opened without a database there is no swimmer: no birthday shows, greyed
// or not.
TEST_F(UssRegisterTest, WithoutADatabaseNoBirthdayShows)
{
    UssRegister alone;
    alone.show();
    settle();
    QLineEdit *bday = alone.findChild<QLineEdit *>("bday");
    ASSERT_NE(bday, nullptr);
    EXPECT_EQ(bday->text(), "");
}

// At its smallest (a small screen squeezes it there) the window still shows
// every line of its Disabilities and Ethnicity lists whole.
TEST_F(UssRegisterTest, AtItsSmallestTheListsShowTheirLinesWhole)
{
    window.resize(1, 1);
    QCoreApplication::processEvents();
    for (const char *name : {"Disability", "Ethnicity"}) {
        auto *list = window.findChild<QListWidget *>(name);
        ASSERT_NE(list, nullptr) << name;
        EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << name << " is " << list->width() << " wide";
    }
}
