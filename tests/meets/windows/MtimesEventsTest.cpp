#include "MtimesFixture.h"

namespace {

class MtimesEventsTest : public MtimesFixture
{
};

} // namespace

TEST_F(MtimesEventsTest, TypedAges)
{
    struct Case { const char *text; int minage; int maxage; };
    for (const Case &c : {Case{"9-10", 9, 10}, Case{"10&U", 0, 10}, Case{"13/O", 13, 99}, Case{"Senior", 0, 99},
                          Case{"JV", 0, 110}, Case{"13 & Over", 13, 99}, Case{"8 yr old", 8, 8}, Case{" open ", 0, 120},
                          Case{"12 & under", 0, 12}, Case{" Junior Varsity", 0, 110},
                          // no age group: both 0
                          Case{"abc", 0, 0}, Case{"70000&U", 0, 0}, Case{"-5-300", 0, 0}, Case{"12abc-14x", 0, 0},
                          Case{"14-12", 0, 0}, Case{"0&U", 0, 0}}) {
        qint16 minage = -1;
        qint16 maxage = -1;
        EXPECT_EQ(Mtimes::parseAge(c.text, minage, maxage), c.maxage != 0) << c.text;
        EXPECT_EQ(minage, c.minage) << c.text;
        EXPECT_EQ(maxage, c.maxage) << c.text;
    }
}

// A distance or age typed is read by its kind's reader: what it refuses is
// named and adds, inserts or changes nothing, so the meet file never holds a
// value the program refuses when it reads the file again.
TEST_F(MtimesEventsTest, TypedDistancesAndAgesThatAreNoneAreRefused)
{
    Meet meet;
    open(meet);
    auto *ages = control<QComboBox>(*editor, "Agebox");
    auto *distances = control<QComboBox>(*editor, "Distances");
    for (const char *typed : {"-5", "70000", "12abc", "abc", " 35.555 ", "1e3", "0", ""}) {
        ages->setCurrentIndex(0);
        distances->setEditText(typed);
        click(*editor, "ADDEV");
        EXPECT_EQ(meet.eventCount(), 0) << typed;
        EXPECT_EQ(ui.messages().last(), stroke::distanceRefusal(typed) + " The event was not added.") << typed;
    }
    for (const char *typed : {"70000&U", "-5-300", "12abc-14x", "abc", "9-10x"}) {
        ages->setEditText(typed);
        distances->setCurrentIndex(1);
        click(*editor, "ADDEV");
        EXPECT_EQ(meet.eventCount(), 0) << typed;
        EXPECT_EQ(ui.messages().last(), AgeRangeText::refusal(typed) + " The event was not added.") << typed;
    }
    // A distance no swim or relay of the stroke is.
    struct Unswimmable { const char *stroke; const char *distance; };
    for (const auto &[strokeOption, typed] : {Unswimmable{"Strokes0", "75"}, Unswimmable{"Strokes1", "400"},
                                              Unswimmable{"Strokes4", "50"}, Unswimmable{"Strokes5", "150"}}) {
        ages->setCurrentIndex(0);
        distances->setEditText(typed);
        click(*editor, strokeOption);
        click(*editor, "ADDEV");
        EXPECT_EQ(meet.eventCount(), 0) << typed;
        EXPECT_TRUE(ui.messages().last().startsWith("No ")) << ui.messages().last().toStdString();
        EXPECT_TRUE(ui.messages().last().contains(QString(" is %1 long").arg(typed))) << typed;
    }
    EXPECT_EQ(ui.messages().last(), "No Free Relay is 150 long: it is 100, 200, 400 or 800. The event was not added.");
    // What the readers take is added; Change and Insert refuse as Add does.
    click(*editor, "Strokes0");
    ages->setEditText(" 9 - 10 ");
    distances->setEditText(" 1650 ");
    click(*editor, "ADDEV");
    ASSERT_EQ(meet.eventCount(), 2);
    EXPECT_EQ(meet.getEvent(1)->minage(), 9);
    EXPECT_EQ(meet.getEvent(1)->maxage(), 10);
    EXPECT_EQ(meet.getEvent(1)->Distance(), 1650);
    control<QListWidget>(*editor, "eventlst")->setCurrentRow(0);
    distances->setEditText("1e3");
    click(*editor, "Edit");
    EXPECT_EQ(ui.messages().last(), stroke::distanceRefusal("1e3") + " The event was not changed.");
    click(*editor, "Insert");
    EXPECT_EQ(ui.messages().last(), stroke::distanceRefusal("1e3") + " No event was inserted.");
    EXPECT_EQ(meet.eventCount(), 2);
    EXPECT_EQ(meet.getEvent(1)->Distance(), 1650);
}

// The boxes keep every key as typed (they once dropped keys, so "12abc" was
// added as a 12): Add event refuses the text in words naming it and adds
// nothing.
TEST_F(MtimesEventsTest, TheAgeAndDistanceBoxesKeepEveryKeyAndAddRefusesWhatWasTyped)
{
    Meet meet;
    open(meet);
    auto *ages = control<QComboBox>(*editor, "Agebox");
    auto *distances = control<QComboBox>(*editor, "Distances");
    struct Case { QComboBox *box; const char *typed; QString refusal; };
    for (const Case &c : {Case{distances, "12abc", stroke::distanceRefusal("12abc")},
                          Case{distances, "100 m", stroke::distanceRefusal("100 m")},
                          Case{distances, "1e3", stroke::distanceRefusal("1e3")},
                          Case{distances, "70000", stroke::distanceRefusal("70000")},
                          Case{ages, "12abc-14x", AgeRangeText::refusal("12abc-14x")},
                          Case{ages, "70000&U", AgeRangeText::refusal("70000&U")}}) {
        ages->setCurrentIndex(0);
        distances->setCurrentIndex(1);
        c.box->lineEdit()->clear();
        QTest::keyClicks(c.box->lineEdit(), c.typed);
        settle();
        EXPECT_EQ(c.box->lineEdit()->text(), c.typed);
        click(*editor, "ADDEV");
        EXPECT_EQ(meet.eventCount(), 0) << c.typed;
        EXPECT_EQ(ui.messages().last(), c.refusal + " The event was not added.") << c.typed;
    }
}

TEST_F(MtimesEventsTest, AlternateSexesCycleAndTimedFinalsExceptions)
{
    Meet meet;
    open(meet);
    click(*editor, "opPrelimFinals");
    click(*editor, "ck10U");
    click(*editor, "Finls");
    // A cycle of 13-14 and 11-12.
    choose(*editor, "cycsrc", 2);
    click(*editor, "addcyc");
    choose(*editor, "cycsrc", 1);
    click(*editor, "addcyc");
    auto *ages = control<QComboBox>(*editor, "Agebox");
    ages->setCurrentIndex(0);
    click(*editor, "ADDEV"); // 10&U: timed finals by the exception
    EXPECT_EQ(ages->currentIndex(), 1);
    EXPECT_TRUE(control<QRadioButton>(*editor, "Timed")->isChecked());
    click(*editor, "Finls");
    click(*editor, "ADDEV");
    EXPECT_EQ(ages->currentIndex(), 2);
    click(*editor, "ADDEV");
    EXPECT_EQ(ages->currentIndex(), 1);
    ASSERT_EQ(meet.eventCount(), 6);
    EXPECT_FALSE(meet.getEvent(1)->final());
    EXPECT_TRUE(meet.getEvent(3)->final());
    EXPECT_EQ(meet.getEvent(4)->Sex(), "M");
    EXPECT_EQ(meet.getEvent(5)->maxage(), 14);
    // None with alternate sexes: one event; the line before it is chosen.
    click(*editor, "sex2");
    click(*editor, "ADDEV");
    EXPECT_EQ(meet.eventCount(), 7);
    EXPECT_EQ(control<QListWidget>(*editor, "eventlst")->currentRow(), 5);
    // Typed ages and distance; then Change, Insert and Delete.
    ages->setEditText("15-18");
    control<QComboBox>(*editor, "Distances")->setEditText("400");
    click(*editor, "ckDistTF");
    click(*editor, "Finls");
    click(*editor, "sex0");
    click(*editor, "ADDEV");
    EXPECT_EQ(meet.getEvent(8)->maxage(), 18);
    EXPECT_EQ(meet.getEvent(8)->Distance(), 400);
    EXPECT_TRUE(meet.getEvent(8)->final()); // 400 is no distance event
    control<QListWidget>(*editor, "eventlst")->setCurrentRow(0);
    click(*editor, "Strokes2");
    click(*editor, "Edit");
    EXPECT_EQ(meet.getEvent(1)->stroke(), "Breast");
    click(*editor, "Insert");
    EXPECT_EQ(meet.eventCount(), 10);
    EXPECT_EQ(meet.getEvent(2)->stroke(), "Breast");
    control<QListWidget>(*editor, "eventlst")->setCurrentRow(0);
    click(*editor, "Delet");
    EXPECT_EQ(meet.eventCount(), 9);
    click(*editor, "Edit"); // nothing chosen: nothing changes
    click(*editor, "Insert");
    EXPECT_EQ(meet.eventCount(), 9);
}

// A meet never dated shows today, not day 0 of the old calendar; an event
// deleted leaves nothing that names it.
TEST_F(MtimesEventsTest, ANewMeetShowsTodayAndADeletedEventIsNotShown)
{
    Meet meet;
    meet.Addevent("F", 0, 10, 50, 1, 0, 0, false);
    meet.Addevent("M", 0, 10, 50, 1, 0, 0, false);
    open(meet);
    EXPECT_EQ(control<QLineEdit>(*editor, "mtDate")->text(), QDate::currentDate().toString("MM-dd-yyyy"));
    choose(*editor, "eventlst", 1);
    EXPECT_EQ(control<QLineEdit>(*editor, "eventext")->text(), " 2");
    click(*editor, "Delet");
    EXPECT_EQ(control<QLineEdit>(*editor, "eventext")->text(), "");
    EXPECT_EQ(control<QListWidget>(*editor, "eventlst")->currentRow(), -1);
}

TEST_F(MtimesEventsTest, TheEventListKeepsDistanceAndStrokeInOneColumn)
{
    Meet meet;
    meet.Addevent("F", 0, 99, 100, 1, 0, 0, false);  // Senior
    meet.Addevent("M", 15, 99, 200, 2, 0, 0, false); // 15/O
    open(meet);
    control<QComboBox>(*editor, "Agebox")->setCurrentIndex(0);
    control<QComboBox>(*editor, "Distances")->setCurrentIndex(1);
    click(*editor, "Strokes3");
    click(*editor, "ADDEV"); // 10&U, added in the editor
    for (const char *name : {"eventlst", "evlist"}) {
        auto *list = control<QListWidget>(*editor, name);
        auto *columns = dynamic_cast<TabColumns *>(list->itemDelegate());
        ASSERT_NE(columns, nullptr) << name;
        const QFontMetrics metrics(list->font());
        for (int row = 0; row < list->count(); ++row) {
            const QStringList parts = list->item(row)->text().split('\t');
            ASSERT_EQ(parts.size(), 2) << name << " " << list->item(row)->text().toStdString();
            EXPECT_GT(columns->partStart(1), metrics.horizontalAdvance(parts[0])) << parts[0].toStdString();
        }
    }
    EXPECT_EQ(lines(*editor, "eventlst").mid(0, 3),
              QStringList({" 1 F  Senior \t 100 Free", " 2 M  15/O\t 200 Back", " 3 F  10&U\t 50 Fly"}));
}

// The editor opens with the keyboard in "Meet filename" when it takes a
// name, else in the description: the first keys typed are never lost.
TEST_F(MtimesEventsTest, TheFirstKeysTypedGoIntoTheMeetFilenameOrTheDescription)
{
    Meet first;
    open(first);
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), "Spring");
    EXPECT_EQ(control<QLineEdit>(*editor, "mFileName")->text(), "Spring");

    Meet named;
    named.Addevent("F", 0, 10, 50, 1, 0, 0, false);
    named.resetFilename("Named");
    ASSERT_TRUE(named.saveMeet());
    ASSERT_TRUE(named.readMeet(meetFile("Named")));
    open(named);
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), "X");
    EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>(*editor, "mtName"));
    EXPECT_TRUE(control<QLineEdit>(*editor, "mtName")->text().endsWith("X"));
}

TEST_F(MtimesEventsTest, GridsAndListsGrowWithTheWindow)
{
    Meet meet;
    open(meet);
    const QSize designed = editor->size();
    EXPECT_EQ(editor->minimumSize(), designed);
    const auto geometryOf = [this](const char *name) { return control<QWidget>(*editor, name)->geometry(); };
    const QRect grid = geometryOf("cutGrid");
    const QRect events = geometryOf("eventlst");
    const QRect save = geometryOf("Save");
    const QRect showAll = geometryOf("Showall");
    editor->resize(designed + QSize(300, 200));
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->size() == designed + QSize(300, 200); }, 5000));
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(editor->size(), designed + QSize(300, 200));
    EXPECT_EQ(geometryOf("cutGrid").size(), grid.size() + QSize(300, 200));
    EXPECT_EQ(geometryOf("Showall").topLeft(), showAll.topLeft() + QPoint(300, 0));
    EXPECT_EQ(geometryOf("eventlst").size(), events.size() + QSize(150, 200));
    EXPECT_EQ(geometryOf("Save").topLeft(), save.topLeft() + QPoint(300, 200));
    control<QTabWidget>(*editor, "SSTab1")->setCurrentIndex(4);
    keepScreenshot(*editor);
}

TEST_F(MtimesEventsTest, MoreThanTwentySessionsAreRefused)
{
    Meet meet;
    for (int i = 0; i < 3; ++i)
        meet.Addevent("F", 0, 10, 50, 1, 0, 0, false);
    meet.resetFilename("Many");
    ASSERT_TRUE(meet.saveMeet());
    ASSERT_TRUE(meet.readMeet(meetFile("Many")));
    open(meet);
    click(*editor, "Command1");
    choose(*editor, "evlist", 0);
    for (int i = 0; i < 21; ++i)
        click(*editor, "moveit");
    EXPECT_EQ(lines(*editor, "sesnames").size(), 20);
    EXPECT_EQ(ui.messages(), QStringList({"A meet has at most 20 sessions."}));
}

TEST_F(MtimesEventsTest, TheSessionsPageListsTheEventsAsTheyStandNow)
{
    Meet meet;
    open(meet);
    trigger(*editor, "mnuNew");
    auto *tabs = control<QTabWidget>(*editor, "SSTab1");
    addEvent(0, 1, "Strokes0");
    tabs->setCurrentIndex(2);
    EXPECT_EQ(lines(*editor, "evlist"), QStringList({" 1 F  10&U\t 50 Free", " 2 M  10&U\t 50 Free"}));
    choose(*editor, "evlist", 1);
    click(*editor, "moveit");
    tabs->setCurrentIndex(1);
    addEvent(1, 2, "Strokes1");
    tabs->setCurrentIndex(2);
    EXPECT_EQ(lines(*editor, "evlist").size(), 4);
    EXPECT_FALSE(control<QPushButton>(*editor, "moveit")->isEnabled()); // no event chosen in the new list
    choose(*editor, "evlist", 3);
    click(*editor, "moveit");
    EXPECT_EQ(lines(*editor, "sessends"), QStringList({" 2 N  2 M  10&U\t 50 Free", " 4 N  4 M  11- 12\t 100 Back"}));
    editor->setObjectName("Mtimes_sessions");
    keepScreenshot(*editor);
    tabs->setCurrentIndex(4);
    editor->setObjectName("Mtimes_cuts");
    keepScreenshot(*editor);
    type(*editor, "mFileName", "Autumn");
    click(*editor, "Save");
    Meet read;
    ASSERT_TRUE(read.readMeet(meetFile("Autumn")));
    ASSERT_EQ(read.numsessions(), 2);
    EXPECT_EQ(read.lastEvent(2), 4);
}
