#include "MtimesFixture.h"

namespace {

class MtimesReplacingTest : public MtimesFixture
{
};

} // namespace

// Another meet's file is replaced only when the user says so, by Save As and
// by Save with that meet's name typed.
TEST_F(MtimesReplacingTest, AnotherMeetIsReplacedOnlyAfterAQuestion)
{
    Meet two;
    two.setMeetname("Meet two");
    two.resetFilename("MeetTwo");
    ASSERT_TRUE(two.saveMeet());
    const QByteArray twoBytes = readFile(meetFile("MeetTwo"));
    Meet meet;
    meet.setMeetname("Meet one");
    meet.Addevent("F", 0, 10, 50, 1, 0, 0, false);
    meet.resetFilename("MeetOne");
    open(meet);
    const QString question = "MeetTwo.vs6 already exists.\nDo you want to replace it?";

    ui.answerWith(meetFile("MeetTwo"));
    ui.answerNo();
    trigger(*editor, "mnuSaveAS");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(readFile(meetFile("MeetTwo")), twoBytes);

    control<QLineEdit>(*editor, "mFileName")->setReadOnly(false);
    type(*editor, "mFileName", "MeetTwo");
    ui.answerNo();
    click(*editor, "Save");
    EXPECT_NE(editor->result(), QDialog::Accepted);
    EXPECT_EQ(readFile(meetFile("MeetTwo")), twoBytes);
    EXPECT_EQ(meet.getFile().rootName(), "MeetOne");
    EXPECT_EQ(ui.questions(), QStringList(2, question));

    ui.answerYes();
    click(*editor, "Save");
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    Meet read;
    ASSERT_TRUE(read.readMeet(meetFile("MeetTwo")));
    EXPECT_EQ(read.Meetname(), "Meet one");
    EXPECT_EQ(ui.questions(), QStringList(3, question));
}

// A meet file's name is one name whatever its letter case: "winter" saved
// into the folder of Winter.vs6, by Save As or by a name typed, asks as for
// Winter.vs6 itself and replaces it, its entries set aside; no winter.vs6 is
// made beside it.
TEST_F(MtimesReplacingTest, AMeetFileNamedInOtherLetterCaseIsThatMeetsFile)
{
    const auto named = [](Meet &meet, const QString &name, qint16 distance) {
        meet.setMeetname(name);
        meet.Addevent("F", 0, 10, distance, 1, 0, 0, false);
        meet.resetFilename(name);
    };
    Meet winter;
    named(winter, "Winter", 50);
    ASSERT_TRUE(winter.saveMeet());
    const QString folder = Meet::meetsFolder() + "/Winter/";
    writeFile(folder + "Gold.ini", "[Meet]\r\nEntryCount= 1\r\n");
    const QByteArray winterBytes = readFile(meetFile("Winter"));
    const QString question = "Winter.vs6 already exists.\nDo you want to replace it?\nIts entries go with it: the squad "
                             "entry files, relays.ini and the files finalized for meet software in " + QDir::toNativeSeparators(Meet::meetsFolder() + "/Winter")
                             + " are set aside (renamed \"<name>.replaced\").";
    Meet fall;
    named(fall, "Fall", 100);
    open(fall);
    ui.answerWith(folder + "winter.vs6");
    ui.answerNo();
    trigger(*editor, "mnuSaveAS");
    EXPECT_EQ(ui.questions(), QStringList{question});
    EXPECT_EQ(readFile(meetFile("Winter")), winterBytes);

    control<QLineEdit>(*editor, "mFileName")->setReadOnly(false);
    type(*editor, "mFileName", "WINTER");
    ui.answerNo();
    click(*editor, "Save");
    EXPECT_EQ(ui.questions(), QStringList(2, question));
    EXPECT_EQ(readFile(meetFile("Winter")), winterBytes);
    EXPECT_EQ(fall.getFile().rootName(), "Fall");

    ui.answerWith(folder + "winter.vs6");
    ui.answerYes();
    trigger(*editor, "mnuSaveAS");
    EXPECT_EQ(ui.questions(), QStringList(3, question));
    EXPECT_EQ(QDir(folder).entryList({"*.vs6"}, QDir::Files), QStringList({"Winter.vs6"}));
    Meet read;
    ASSERT_TRUE(read.readMeet(meetFile("Winter")));
    EXPECT_EQ(read.Meetname(), "Fall");
    EXPECT_EQ(QDir(folder).entryList({"*.ini"}, QDir::Files), QStringList());
    EXPECT_TRUE(QFile::exists(folder + "Gold.ini.replaced"));
}

// A meet saved over another meet replaces it whole: the question says its
// entries go too, and its squad entry files and relays.ini are set aside
// with the save, so the new meet starts empty with its own prices.
TEST_F(MtimesReplacingTest, AReplacedMeetTakesItsEntriesAndPricesWithIt)
{
    Meet old;
    old.setMeetname("Summer");
    for (qint16 distance : {50, 100, 200, 400, 800, 1500})
        old.Addevent("F", 0, 10, distance, 1, 0, 0, false);
    old.resetFilename("Summer");
    old.setPerSwimmerPrice(Currency::fromUnits(5));
    ASSERT_TRUE(old.saveMeet());
    const QString folder = Meet::meetsFolder() + "/Summer/";
    writeFile(folder + "Gold.ini", "[Meet]\r\nEntryCount= 1\r\n");
    writeFile(folder + "relays.ini", "[Meet]\r\nRelays= 1\r\n[Relay 1]\r\nEvent= 6\r\n");
    const QByteArray oldMeet = readFile(meetFile("Summer"));
    const QString question = "Summer.vs6 already exists.\nDo you want to replace it?\nIts entries go with it: the squad "
                             "entry files, relays.ini and the files finalized for meet software in " + QDir::toNativeSeparators(Meet::meetsFolder() + "/Summer")
                             + " are set aside (renamed \"<name>.replaced\").";
    const auto saveNew = [this](bool yes) {
        Meet none;
        open(none);
        trigger(*editor, "mnuNew");
        type(*editor, "mFileName", "Summer");
        type(*editor, "mtName", "New summer");
        addEvent(0, 1, "Strokes0");
        yes ? ui.answerYes() : ui.answerNo();
        click(*editor, "Save");
    };
    saveNew(false);
    EXPECT_EQ(ui.questions(), QStringList{question});
    EXPECT_EQ(readFile(meetFile("Summer")), oldMeet);
    EXPECT_TRUE(QFile::exists(folder + "Gold.ini"));

    ui.clear();
    saveNew(true);
    EXPECT_EQ(ui.questions(), QStringList{question});
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    Meet read;
    ASSERT_TRUE(read.readMeet(meetFile("Summer")));
    EXPECT_EQ(read.Meetname(), "New summer");
    EXPECT_EQ(read.eventCount(), 2);
    EXPECT_EQ(read.perSwimmerPrice().toString(2), "1.00");
    EXPECT_EQ(QDir(folder).entryList({"*.ini"}, QDir::Files), QStringList());
    EXPECT_EQ(readFile(folder + "Gold.ini.replaced"), "[Meet]\r\nEntryCount= 1\r\n");
    EXPECT_TRUE(QFile::exists(folder + "relays.ini.replaced"));

    // A meet without entries is replaced with the plain question; a name set
    // aside before is not written over.
    writeFile(folder + "Gold.ini", "[Meet]\r\nEntryCount= 2\r\n");
    ui.clear();
    saveNew(true);
    EXPECT_EQ(readFile(folder + "Gold.ini.replaced2"), "[Meet]\r\nEntryCount= 2\r\n");
    EXPECT_EQ(readFile(folder + "Gold.ini.replaced"), "[Meet]\r\nEntryCount= 1\r\n");
    ui.clear();
    saveNew(true);
    EXPECT_EQ(ui.questions(), QStringList{"Summer.vs6 already exists.\nDo you want to replace it?"});
}

// Saved over the file it was read from, the editor gives how the events were
// renumbered, for the meet's entry files to follow; saved under another
// name, the old files keep their meet.
TEST_F(MtimesReplacingTest, SavingOverTheMeetFileGivesHowItsEventsWereRenumbered)
{
    const auto saved = [this](const char *button) {
        Meet meet;
        saveWinter(meet);
        open(meet);
        choose(*editor, "eventlst", button == QStringLiteral("Delet") ? 1 : 0);
        click(*editor, button);
        click(*editor, "Save");
    };
    saved("Delet");
    ASSERT_TRUE(editor->renumbering());
    EXPECT_EQ(editor->renumbering()->folder(), Meet::meetsFolder() + "/Winter/");
    EXPECT_EQ(editor->renumbering()->newNumber(1), 1);
    EXPECT_EQ(editor->renumbering()->newNumber(2), 0);
    EXPECT_EQ(editor->renumbering()->newNumber(3), 2);
    saved("Insert");
    ASSERT_TRUE(editor->renumbering());
    EXPECT_EQ(editor->renumbering()->newNumber(1), 2);
    EXPECT_EQ(editor->renumbering()->newNumber(3), 4);

    // Under a new name the old folder keeps its meet file and its entries.
    Meet meet;
    meet.Addevent("F", 0, 10, 50, 1, 0, 0, false);
    meet.Addevent("F", 0, 10, 100, 1, 0, 0, false);
    meet.resetFilename("Autumn");
    EXPECT_TRUE(meet.saveMeet());
    open(meet);
    choose(*editor, "eventlst", 0);
    click(*editor, "Delet");
    editor->findChild<QLineEdit *>("mFileName")->setText("Autumn2");
    click(*editor, "Save");
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_FALSE(editor->renumbering());
}

// An event changed into another (100 made 400) names the entries its files
// hold before anything is saved: kept, they stay on it; dropped, the save
// drops them as it does a deleted event's. A change that swims the same
// event asks nothing.
TEST_F(MtimesReplacingTest, ChangingAnEventWithEntriesAsksWhetherTheyStay)
{
    const struct
    {
        const char *answer;
        bool dropped;
    } cases[] = {{"Yes", false}, {"No", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        Meet meet;
        saveWinter(meet);
        open(meet);
        QList<qint16> asked;
        editor->setDroppedEntries([&](const EventRenumbering &renumbering) {
            for (qint16 old = 1; old <= 3; ++old)
                if (renumbering.newNumber(old) == 0)
                    asked << old;
            return asked.last() == 2 ? QStringList({"Ann Lee in event 2", "Cal Roe in event 2"}) : QStringList();
        });
        ui.clear();
        choose(*editor, "eventlst", 1);
        QLineEdit *distance = control<QComboBox>(*editor, "Distances")->lineEdit();
        distance->selectAll();
        QTest::keyClicks(distance, "400");
        ui.answerWith(c.answer);
        click(*editor, "Edit");
        EXPECT_EQ(asked, QList<qint16>({2}));
        ASSERT_EQ(ui.questions().size(), 1);
        EXPECT_TRUE(ui.questions()[0].startsWith("Event 2 (F 10&U 100 Free) has entries in the meet's entry files:\r"
                                                 "Ann Lee in event 2\rCal Roe in event 2\r"))
            << ui.questions()[0].toStdString();
        EXPECT_EQ(meet.getEvent(2)->Distance(), 400);
        // Finals only: the same event is swum, nothing to ask.
        click(*editor, "Finls");
        click(*editor, "Edit");
        EXPECT_EQ(ui.questions().size(), 1);
        click(*editor, "Save");
        EXPECT_EQ(editor->result(), QDialog::Accepted);
        EXPECT_EQ(bool(editor->renumbering()), c.dropped);
        if (c.dropped) {
            EXPECT_EQ(editor->renumbering()->newNumber(2), 0);
            EXPECT_EQ(editor->renumbering()->newNumber(3), 3);
        }
    }
}

// The entry files are written with the meet file: when one cannot follow
// the new numbers, nothing is saved and the editor stays open.
TEST_F(MtimesReplacingTest, AnEntryFileThatCannotFollowStopsTheWholeSave)
{
    Meet meet;
    saveWinter(meet);
    const QByteArray before = readFile(meetFile("Winter"));
    open(meet);
    int asked = 0;
    editor->setFollowEntries([&](const EventRenumbering &renumbering, ReplacingFileSet &, QString &said) {
        ++asked;
        EXPECT_EQ(renumbering.newNumber(2), 0);
        said = "Could not write Gold.ini: disk full";
        return false;
    });
    choose(*editor, "eventlst", 1);
    click(*editor, "Delet");
    click(*editor, "Save");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ui.messages(), QStringList({"Could not save the meet file " + meetFile("Winter")
                                          + ": nothing was saved.\rCould not write Gold.ini: disk full"}));
    EXPECT_EQ(readFile(meetFile("Winter")), before);
    EXPECT_NE(editor->result(), QDialog::Accepted);
    EXPECT_FALSE(editor->renumbering());
}
