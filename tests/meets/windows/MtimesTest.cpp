#include "MeetWindowFixture.h"

#include "foundation/AgeRangeText.h"
#include "foundation/stroke.h"
#include "meets/Meet.h"
#include "meets/windows/Mtimes.h"
#include "foundation/MeetType.h"
#include "platform/db/Database.h"
#include <QTemporaryDir>
#include "meets/windows/MeetCommands.h"
#include "support/windows/NextModal.h"
#include "foundation/windows/TabColumns.h"

#include "support/windows/CaptionCheck.h"
#include "support/windows/Settle.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Typing.h"
#include "support/CurrencyTestAccess.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <string>

namespace {

class MtimesTest : public MeetWindowFixture
{
protected:
    // The editor on a meet, shown (which loads it) but not modal.
    void open(Meet &meet)
    {
        editor = std::make_unique<Mtimes>();
        editor->setMeet(meet);
        editor->show();
    }
    void addEvent(int age, int distance, const char *strokeOption)
    {
        control<QComboBox>(*editor, "Agebox")->setCurrentIndex(age);
        control<QComboBox>(*editor, "Distances")->setCurrentIndex(distance);
        click(*editor, strokeOption);
        click(*editor, "ADDEV");
    }
    // Meets are saved in the meets folder of the settings.
    static QString meetFile(const QString &root) { return Meet::meetsFolder() + "/" + root + "/" + root + ".vs6"; }
    // The meet "Winter" of three events saved and read back from its file.
    static void saveWinter(Meet &meet)
    {
        for (qint16 distance : {50, 100, 200})
            meet.Addevent("F", 0, 10, distance, 1, 0, 0, false);
        meet.resetFilename("Winter");
        EXPECT_TRUE(meet.saveMeet());
        EXPECT_TRUE(meet.readMeet(meetFile("Winter")));
    }

    std::unique_ptr<Mtimes> editor;
};

} // namespace

TEST_F(MtimesTest, AMeetBuiltInTheEditorIsSavedAndReadsBackEqual)
{
    Meet meet;
    open(meet);
    trigger(*editor, "mnuNew");
    EXPECT_FALSE(control<QLineEdit>(*editor, "mFileName")->isReadOnly());
    type(*editor, "mFileName", "Spring");
    type(*editor, "mtName", "Spring \"Splash\" O'Neil");
    type(*editor, "mtDate", "03-15-2025");
    type(*editor, "mtLocation", "Y Pool");
    click(*editor, "seedCourse1");
    addEvent(0, 1, "Strokes0"); // 10&U 50 free, girls then boys
    addEvent(1, 2, "Strokes1"); // 11-12 100 back
    EXPECT_EQ(lines(*editor, "eventlst"),
              QStringList({" 1 F  10&U\t 50 Free", " 2 M  10&U\t 50 Free", " 3 F  11- 12\t 100 Back",
                           " 4 M  11- 12\t 100 Back"}));
    EXPECT_EQ(control<QListWidget>(*editor, "eventlst")->currentRow(), 2); // the girls' event
    click(*editor, "Save");
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(meet.eventCount(), 0); // the caller's meet is not the new one
    const QString saved = meetFile("Spring");
    EXPECT_EQ(editor->lastMeetFile(), saved);
    EXPECT_FALSE(saved.contains("//")) << saved.toStdString();
    ASSERT_TRUE(QFileInfo::exists(saved));

    // Opened again: the sessions tab lists the events; two sessions.
    Meet again;
    open(again);
    ui.answerWith(saved);
    trigger(*editor, "mnuOpen");
    EXPECT_EQ(lines(*editor, "evlist").size(), 4);
    // The file holds the one session a meet without sessions is written with.
    EXPECT_EQ(lines(*editor, "sesnames").size(), 1);
    click(*editor, "Command1");
    choose(*editor, "evlist", 1);
    click(*editor, "Sexes1");
    click(*editor, "moveit");
    choose(*editor, "evlist", 3);
    click(*editor, "Sexes0");
    click(*editor, "moveit");
    EXPECT_EQ(lines(*editor, "sessends"), QStringList({" 2 F  2 M  10&U\t 50 Free", " 4 N  4 M  11- 12\t 100 Back"}));
    choose(*editor, "sesnames", 1);
    type(*editor, "sestext", "Evening");
    emit control<QLineEdit>(*editor, "sestext")->editingFinished();
    EXPECT_EQ(lines(*editor, "sesnames"), QStringList({"Session 1", "Evening"}));
    click(*editor, "Save");

    Meet read;
    ASSERT_TRUE(read.readMeet(saved));
    EXPECT_EQ(read.Meetname(), "Spring \"Splash\" O'Neil");
    EXPECT_EQ(read.MeetDate(), QDate(2025, 3, 15));
    EXPECT_EQ(read.location(), "Y Pool");
    EXPECT_EQ(read.courseKey(), 2);
    ASSERT_EQ(read.eventCount(), 4);
    EXPECT_EQ(read.eventName(4), "M  11- 12  100 Back");
    EXPECT_FALSE(read.getEvent(1)->final());
    ASSERT_EQ(read.numsessions(), 2);
    EXPECT_EQ(read.sessionNames(2), "Evening");
    EXPECT_EQ(read.lastEvent(1), 2);
    EXPECT_EQ(read.getSession(1)->Sex(), "F");
    EXPECT_EQ(read.getSession(2)->Sex(), "N");
}

// A meet date that is no date is refused at Save and Save As, before
// anything is taken: nothing saved, the editor open with the text typed.
TEST_F(MtimesTest, AMeetDateThatIsNoDateIsRefusedAndNothingSaved)
{
    Meet meet;
    saveWinter(meet);
    meet.setMeetDate({2001, 1, 5});
    ASSERT_TRUE(meet.saveMeet());
    open(meet);
    const QByteArray written = readFile(meetFile("Winter"));
    for (const char *typed : {"02-30-2008", "12abc", ""}) {
        for (const char *save : {"Save", "mnuSaveAS"}) {
            SCOPED_TRACE(std::string(typed) + " " + save);
            ui.clear();
            type(*editor, "mtName", "Fall meet");
            type(*editor, "mtLocation", "Lake");
            type(*editor, "mtDate", typed);
            if (std::string(save) == "Save")
                click(*editor, save);
            else
                trigger(*editor, save);
            settle();
            EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("\"%1\" is not a date. Type the meet's date as mm-dd-yyyy. "
                                                                "Nothing was saved.").arg(typed)});
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(control<QLineEdit>(*editor, "mtDate")->text(), typed);
            EXPECT_EQ(meet.MeetDate(), QDate(2001, 1, 5));
            EXPECT_NE(meet.location(), "Lake");
            EXPECT_EQ(readFile(meetFile("Winter")), written);
        }
    }
    ui.clear();
    type(*editor, "mtDate", "02-28-2008");
    click(*editor, "Save");
    settle();
    EXPECT_EQ(ui.messages(), QStringList());
    Meet read;
    read.readMeet(meetFile("Winter"));
    EXPECT_EQ(read.MeetDate(), QDate(2008, 2, 28));
    EXPECT_EQ(read.location(), "Lake");
}

// The meet file is Windows-1252: a name, location or session name with a
// letter it lacks is refused at Save, naming the letters, and nothing written.
TEST_F(MtimesTest, LettersTheMeetFileCannotHoldAreRefusedAndNamed)
{
    const QString polish = QString::fromUtf8("\u0141\u00f3d\u017a \U0001F600");
    const QString named = QString::fromUtf8("\"\u0141\u00f3d\u017a \U0001F600\" has letters that the meet file cannot "
                                            "hold: \u0141 \u017a \U0001F600. Type it without them.");
    Meet meet;
    saveWinter(meet);
    open(meet);
    const QByteArray written = readFile(meetFile("Winter"));
    for (const char *box : {"mtName", "mtLocation"}) {
        SCOPED_TRACE(box);
        ui.clear();
        type(*editor, "mtName", "Fall meet");
        type(*editor, box, polish);
        click(*editor, "Save");
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().front().endsWith(named)) << ui.messages().front().toStdString();
        EXPECT_EQ(readFile(meetFile("Winter")), written);
        type(*editor, box, "Y Pool");
    }
    ui.clear();
    choose(*editor, "sesnames", 0);
    type(*editor, "sestext", polish);
    emit control<QLineEdit>(*editor, "sestext")->editingFinished();
    click(*editor, "Save");
    EXPECT_EQ(ui.messages(), QStringList({"The session name " + named}));
    EXPECT_EQ(readFile(meetFile("Winter")), written);
}

// A line break pasted into the meet's description or location would be a
// blank in the file, unsaid: refused in words, the file as it was.
TEST_F(MtimesTest, ALineBreakPastedIntoTheMeetNameIsRefusedInWords)
{
    Meet meet;
    saveWinter(meet);
    open(meet);
    const QByteArray written = readFile(meetFile("Winter"));
    const struct { const char *box, *what; } boxes[] = {{"mtName", "The meet name"}, {"mtLocation", "The location"}};
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.box);
        ui.clear();
        type(*editor, "mtName", "Fall meet");
        pasteInto(*control<QLineEdit>(*editor, b.box), "Fall\r\nmeet");
        click(*editor, "Save");
        EXPECT_EQ(ui.messages(), QStringList({QString(b.what) + " \"Fall[line break][line break]meet\" holds a line "
                                              "break: it is written on one line of the club's files. Remove them and "
                                              "save again."}));
        EXPECT_EQ(readFile(meetFile("Winter")), written);
        type(*editor, b.box, "Y Pool");
    }
}

TEST_F(MtimesTest, SaveAsWritesTheMeetAsTheFormShowsItUnderTheChosenName)
{
    Meet meet;
    meet.setMeetname("Old name");
    meet.Addevent("F", 0, 10, 50, 1, 0, 0, false);
    meet.resetFilename("Winter");
    open(meet);
    type(*editor, "mtName", "New name");
    ui.answerWith("");
    trigger(*editor, "mnuSaveAS");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(ui.shown().back().request.proposedName, "Winter.vs6");
    // A name typed without its extension, in a folder whose path holds a dot.
    const QString folder = folders.path(".local/share");
    QDir().mkpath(folder);
    ui.answerWith(folder + "/Fall");
    trigger(*editor, "mnuSaveAS");
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(editor->lastMeetFile(), folder + "/Fall.vs6");
    Meet read;
    ASSERT_TRUE(read.readMeet(folder + "/Fall.vs6"));
    EXPECT_EQ(read.Meetname(), "New name");
    EXPECT_EQ(read.eventCount(), 1);
}

// A copy keeps everything the meet holds, its prices too, and what the form
// shows: by Save As, by Save with a new file name, and for a meet made in a
// new editor.
TEST_F(MtimesTest, ACopyKeepsTheWholeMeetAndTheFormAsShown)
{
    Meet meet;
    meet.setMeetname("Summer");
    meet.Addevent("F", 0, 10, 50, 1, 0, 0, false);
    meet.resetFilename("Summer");
    meet.setPerSwimmerPrice(Currency::fromUnits(5));
    meet.setRelayprice(*CurrencyTestAccess::fromString("7.25"));
    ASSERT_TRUE(meet.saveMeet());
    const auto expectCopy = [](const QString &path, const QString &name) {
        Meet read;
        ASSERT_TRUE(read.readMeet(path));
        EXPECT_EQ(read.Meetname(), name);
        EXPECT_EQ(read.MeetDate(), QDate(2026, 7, 4));
        EXPECT_EQ(read.location(), "Lake pool");
        EXPECT_EQ(read.course(), "LCM");
        EXPECT_EQ(read.eventCount(), 1);
        EXPECT_EQ(read.perSwimmerPrice().toString(2), "5.00");
        EXPECT_EQ(read.relayprice().toString(2), "7.25");
    };
    const auto typeHeader = [this](const QString &name) {
        type(*editor, "mtName", name);
        type(*editor, "mtDate", "07-04-2026");
        type(*editor, "mtLocation", "Lake pool");
        click(*editor, "seedCourse1");
    };
    open(meet);
    typeHeader("Summer copy");
    ui.answerWith(folders.path("Copy"));
    trigger(*editor, "mnuSaveAS");
    expectCopy(folders.path("Copy.vs6"), "Summer copy");

    Meet again;
    ASSERT_TRUE(again.readMeet(meetFile("Summer")));
    open(again);
    typeHeader("Summer two");
    control<QLineEdit>(*editor, "mFileName")->setReadOnly(false);
    type(*editor, "mFileName", "SummerTwo");
    click(*editor, "Save");
    expectCopy(meetFile("SummerTwo"), "Summer two");

    // Made in a new editor and saved with Save As: not undated, not nameless.
    Meet none;
    open(none);
    trigger(*editor, "mnuNew");
    typeHeader("Fresh");
    ui.answerWith(folders.path("fresh/Fresh"));
    QDir().mkpath(folders.path("fresh"));
    trigger(*editor, "mnuSaveAS");
    Meet fresh;
    ASSERT_TRUE(fresh.readMeet(folders.path("fresh/Fresh.vs6")));
    EXPECT_EQ(fresh.Meetname(), "Fresh");
    EXPECT_EQ(fresh.MeetDate(), QDate(2026, 7, 4));
    EXPECT_EQ(fresh.course(), "LCM");
    EXPECT_EQ(fresh.perSwimmerPrice().toString(2), "1.00");
}

// Another meet's file is replaced only when the user says so, by Save As and
// by Save with that meet's name typed.
TEST_F(MtimesTest, AnotherMeetIsReplacedOnlyAfterAQuestion)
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
TEST_F(MtimesTest, AMeetFileNamedInOtherLetterCaseIsThatMeetsFile)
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
TEST_F(MtimesTest, AReplacedMeetTakesItsEntriesAndPricesWithIt)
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

TEST_F(MtimesTest, FileNamesThatLeaveTheMeetsFolderAreRefused)
{
    Meet meet;
    open(meet);
    trigger(*editor, "mnuNew");
    for (const char *name : {"../Up", "a/b", "a\\b"}) {
        ui.clear();
        type(*editor, "mFileName", name);
        click(*editor, "Save");
        EXPECT_EQ(ui.messages().size(), 1) << name;
        EXPECT_NE(editor->result(), QDialog::Accepted);
    }
    EXPECT_FALSE(QFileInfo::exists(Meet::meetsFolder() + "/../Up"));
}

TEST_F(MtimesTest, TypedAges)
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
TEST_F(MtimesTest, TypedDistancesAndAgesThatAreNoneAreRefused)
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
TEST_F(MtimesTest, TheAgeAndDistanceBoxesKeepEveryKeyAndAddRefusesWhatWasTyped)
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

TEST_F(MtimesTest, AlternateSexesCycleAndTimedFinalsExceptions)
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

// Each kind of change is unsaved work until Save, asked about by every way
// the editor closes (default No: the editor and the change stay); an editor
// with nothing changed closes without a word.
TEST_F(MtimesTest, ChangesNotSavedAreAskedAboutByEveryWayTheEditorCloses)
{
    const QString question = "The changes made in the meet editor have not been saved.\rClose the window and drop them?";
    const struct { const char *what; std::function<void()> change; } changes[] = {
        {"nothing", [] {}},
        {"name typed", [this] { QTest::keyClicks(control<QLineEdit>(*editor, "mtName"), "x"); }},
        {"seed course", [this] { click(*editor, "seedCourse2"); }},
        {"event added", [this] { addEvent(0, 1, "Strokes0"); }},
        {"event deleted", [this] { choose(*editor, "eventlst", 0); click(*editor, "Delet"); }},
        {"session ended", [this] { choose(*editor, "evlist", 0); click(*editor, "moveit"); }},
        {"cut typed", [this] { typeIntoCell(*control<QTableWidget>(*editor, "cutGrid"), 0, 4, "35.5"); }},
        {"session name typed without Return",
         [this] {
             control<QTabWidget>(*editor, "SSTab1")->setCurrentIndex(2);
             QTest::keyClicks(control<QLineEdit>(*editor, "sestext"), "Evening");
         }},
    };
    const struct { const char *what; std::function<void()> go; } ways[] = {
        {"Cancel", [this] { click(*editor, "Quit"); }},
        {"Esc", [this] { QTest::keyClick(editor.get(), Qt::Key_Escape); }},
        {"File > Exit", [this] { trigger(*editor, "mnuExit"); }},
        {"close box", [this] { editor->close(); }},
    };
    for (const auto &change : changes) {
        for (const auto &way : ways) {
            SCOPED_TRACE(std::string(change.what) + " / " + way.what);
            Meet meet;
            saveWinter(meet);
            open(meet);
            change.change();
            const int events = meet.eventCount();
            ui.clear();
            ui.answerNo();
            way.go();
            if (QString(change.what) == "nothing") {
                EXPECT_TRUE(ui.questions().isEmpty());
                EXPECT_FALSE(editor->isVisible());
                continue;
            }
            EXPECT_EQ(ui.questions(), QStringList{question});
            ASSERT_FALSE(ui.shown().empty());
            EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(meet.eventCount(), events);
            ui.answerYes();
            way.go();
            EXPECT_FALSE(editor->isVisible());
            EXPECT_EQ(editor->lastMeetFile(), "");
        }
    }
}

// Saved, the changes are no longer unsaved work.
TEST_F(MtimesTest, NothingIsAskedAfterASave)
{
    Meet meet;
    saveWinter(meet);
    open(meet);
    addEvent(0, 1, "Strokes0");
    click(*editor, "Save");
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(editor->unsavedWork().isEmpty());
}

TEST_F(MtimesTest, MoreThanTwentySessionsAreRefused)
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

TEST_F(MtimesTest, TheSessionsPageListsTheEventsAsTheyStandNow)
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

TEST_F(MtimesTest, GridsAndListsGrowWithTheWindow)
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

// Saved over the file it was read from, the editor gives how the events were
// renumbered, for the meet's entry files to follow; saved under another
// name, the old files keep their meet.
TEST_F(MtimesTest, SavingOverTheMeetFileGivesHowItsEventsWereRenumbered)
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
TEST_F(MtimesTest, ChangingAnEventWithEntriesAsksWhetherTheyStay)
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
TEST_F(MtimesTest, AnEntryFileThatCannotFollowStopsTheWholeSave)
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

// A meet never dated shows today, not day 0 of the old calendar; an event
// deleted leaves nothing that names it.
TEST_F(MtimesTest, ANewMeetShowsTodayAndADeletedEventIsNotShown)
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

// The editor opens with the keyboard in "Meet filename" when it takes a
// name, else in the description: the first keys typed are never lost.
TEST_F(MtimesTest, TheFirstKeysTypedGoIntoTheMeetFilenameOrTheDescription)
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

// A new club's first meet: the file name box of a meet without a file takes
// the name typed, and Save puts the meet in a folder of its own under the
// meets folder; with no name typed, Save asks it, proposing the description.
// The box of a meet that has a file takes no key and does not look editable.
TEST_F(MtimesTest, ANewClubsFirstMeetIsSavedInAFolderOfItsOwn)
{
    const auto keys = [this](const char *box, const QString &text) {
        control<QLineEdit>(*editor, box)->clear();
        QTest::keyClicks(control<QLineEdit>(*editor, box), text);
    };
    Meet first;
    open(first);
    auto *name = control<QLineEdit>(*editor, "mFileName");
    EXPECT_FALSE(name->isReadOnly());
    EXPECT_TRUE(name->hasFrame());
    keys("mFileName", "Spring");
    keys("mtName", "Spring Open");
    addEvent(0, 1, "Strokes0");
    click(*editor, "Save");
    EXPECT_EQ(ui.messages(), QStringList());
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(editor->lastMeetFile(), meetFile("Spring"));
    Meet read;
    ASSERT_TRUE(read.readMeet(meetFile("Spring")));
    EXPECT_EQ(read.Meetname(), "Spring Open");
    EXPECT_EQ(read.eventCount(), 2); // and the other sex's

    // No name typed: the save dialog asks it; a cancel saves nothing.
    Meet second;
    open(second);
    keys("mtName", "Summer: Splash/2026");
    addEvent(0, 1, "Strokes0");
    ui.answerWith("");
    click(*editor, "Save");
    EXPECT_TRUE(editor->isVisible());
    ASSERT_EQ(ui.shown().back().kind, "saveFile");
    EXPECT_EQ(ui.shown().back().request.initialFolder, Meet::meetsFolder());
    EXPECT_EQ(ui.shown().back().request.proposedName, "Summer Splash2026.vs6");
    ui.answerWith(Meet::meetsFolder() + "/.vs6");
    click(*editor, "Save");
    EXPECT_EQ(ui.messages(), QStringList({"Enter a meet filename first. The name is empty."}));
    EXPECT_EQ(QDir(Meet::meetsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"Spring"}));
    ui.answerWith(Meet::meetsFolder() + "/Summer Splash2026.vs6");
    click(*editor, "Save");
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    ASSERT_TRUE(read.readMeet(meetFile("Summer Splash2026")));
    EXPECT_EQ(read.Meetname(), "Summer: Splash/2026");
    EXPECT_EQ(second.getFile().rootName(), "Summer Splash2026");

    Meet saved;
    ASSERT_TRUE(saved.readMeet(meetFile("Spring")));
    open(saved);
    name = control<QLineEdit>(*editor, "mFileName");
    QTest::keyClicks(name, "X");
    EXPECT_EQ(name->text(), "Spring");
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_FALSE(name->hasFrame());
    EXPECT_EQ(name->palette().color(QPalette::Base), name->palette().color(QPalette::Window));
    trigger(*editor, "mnuNew");
    EXPECT_TRUE(name->hasFrame());
    EXPECT_NE(name->palette().color(QPalette::Base), name->palette().color(QPalette::Window));
}

// Save As proposes a folder of the meet's own under the meets folder: a name
// chosen there goes into a folder named after it. A save into a folder that
// holds another meet asks first, default No, by Save As and by Save.
TEST_F(MtimesTest, SaveAsPutsTheMeetInAFolderOfItsOwnAndAsksBeforeSharingOne)
{
    Meet fall;
    fall.setMeetname("Fall");
    fall.Addevent("F", 0, 10, 50, 1, 0, 0, false);
    fall.resetFilename("Fall");
    ASSERT_TRUE(fall.saveMeet());
    open(fall);
    type(*editor, "mtName", "Winter");
    ui.answerWith(Meet::meetsFolder() + "/Winter.vs6");
    trigger(*editor, "mnuSaveAS");
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown()[0].request.initialFolder, Meet::meetsFolder());
    EXPECT_EQ(ui.shown()[0].request.proposedName, "Fall.vs6");
    EXPECT_EQ(ui.questions(), QStringList());
    EXPECT_EQ(editor->lastMeetFile(), meetFile("Winter"));
    EXPECT_EQ(QDir(Meet::meetsFolder() + "/Fall").entryList(QDir::Files), QStringList({"Fall.vs6"}));
    EXPECT_FALSE(QFile::exists(Meet::meetsFolder() + "/Winter.vs6"));

    const QString fallFolder = Meet::meetsFolder() + "/Fall";
    const QString shared = "The folder " + QDir::toNativeSeparators(fallFolder)
                           + " already holds the meet Fall.vs6. Each meet belongs in a folder of its own, where its "
                             "entry files are kept.\nSave Spring.vs6 in that folder all the same?";
    Meet again;
    ASSERT_TRUE(again.readMeet(meetFile("Fall")));
    open(again);
    ui.answerWith(fallFolder + "/Spring.vs6");
    ui.answerNo();
    trigger(*editor, "mnuSaveAS");
    EXPECT_EQ(ui.questions(), QStringList({shared}));
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(QFile::exists(fallFolder + "/Spring.vs6"));
    EXPECT_EQ(again.getFile().rootName(), "Fall");

    // Save with a name typed whose folder holds another meet.
    writeFile(Meet::meetsFolder() + "/Spring/Fall.vs6", "[Meet]\r\n");
    ui.clear();
    ui.answerWith(meetFile("Fall"));
    trigger(*editor, "mnuOpen");
    control<QLineEdit>(*editor, "mFileName")->clear();
    QTest::keyClicks(control<QLineEdit>(*editor, "mFileName"), "Spring");
    ui.answerNo();
    click(*editor, "Save");
    EXPECT_EQ(ui.questions(), QStringList({QString(shared).replace(fallFolder, Meet::meetsFolder() + "/Spring")}));
    EXPECT_NE(editor->result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(meetFile("Spring")));
    ui.answerYes();
    click(*editor, "Save");
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(meetFile("Spring")));
}

TEST_F(MtimesTest, TheEventListKeepsDistanceAndStrokeInOneColumn)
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

// File > New with changes not saved asks what it does: the editor stays and
// starts a new meet; No keeps the form as it was.
TEST_F(MtimesTest, FileNewAsksToStartANewMeetNotToClose)
{
    Meet meet;
    saveWinter(meet);
    open(meet);
    QTest::keyClicks(control<QLineEdit>(*editor, "mtName"), "x");
    ui.clear();
    ui.answerNo();
    trigger(*editor, "mnuNew");
    EXPECT_EQ(ui.questions(), QStringList{"The changes made in the meet editor have not been saved.\r"
                                          "Start a new meet and drop them?"});
    EXPECT_TRUE(control<QLineEdit>(*editor, "mtName")->text().endsWith("x"));
    ui.answerYes();
    trigger(*editor, "mnuNew");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(control<QLineEdit>(*editor, "mtName")->text(), "");
    // Typing goes into the file name box unlocked for the new meet.
    EXPECT_EQ(editor->focusWidget(), control<QLineEdit>(*editor, "mFileName"));
}

// A cut of ten minutes and more shows whole in the Cutoff times grid.
TEST_F(MtimesTest, CutsOfTenMinutesAndMoreShowWhole)
{
    Meet meet;
    meet.Addevent("F", 0, 10, 1650, 1, 0, 0, false);
    meet.getEvent(1)->setSlowCut(1, 1200.0f);
    meet.getEvent(1)->setSlowCut(2, 1234.56f);
    meet.resetFilename("Long");
    ASSERT_TRUE(meet.saveMeet());
    ASSERT_TRUE(meet.readMeet(meetFile("Long")));
    open(meet);
    auto *grid = control<QTableWidget>(*editor, "cutGrid");
    // In a screen font wider than the form was drawn in, too.
    QFont wide = grid->font();
    wide.setPixelSize(16);
    grid->setFont(wide);
    control<QTabWidget>(*editor, "SSTab1")->setCurrentIndex(4);
    QCoreApplication::processEvents();
    ASSERT_GE(grid->rowCount(), 1);
    for (int column : {4, 5}) {
        const QString cut = grid->item(0, column)->text();
        EXPECT_TRUE(cut.startsWith("12:") || cut.startsWith("20:")) << cut.toStdString();
        // As wide as the cell's own text and margins ask, so nothing is elided.
        EXPECT_GE(grid->columnWidth(column), static_cast<QAbstractItemView *>(grid)->sizeHintForColumn(column)) << cut.toStdString();
    }
}


// File > Save chosen from the menu with a cut still being typed saves the
// cut as typed, as the Save button does: the menu takes no focus, so the
// cell is taken by the window's base before the item runs.
TEST_F(MtimesTest, FileSaveFromTheMenuTakesTheCutStillBeingTyped)
{
    Meet meet;
    saveWinter(meet);
    open(meet);
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    control<QTabWidget>(*editor, "SSTab1")->setCurrentIndex(4);
    auto *grid = control<QTableWidget>(*editor, "cutGrid");
    const QModelIndex cell = grid->model()->index(0, 4);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    QLineEdit *box = openCellBox(*grid);
    ASSERT_NE(box, nullptr);
    typeInto(*box, "35.5");
    auto *bar = control<QMenuBar>(*editor, "menuBar");
    auto *file = control<QMenu>(*editor, "mnuFile");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }));
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(control<QAction>(*editor, "mnuSave")).center());
    settle();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();

    Meet saved;
    ASSERT_TRUE(saved.readMeet(meetFile("Winter")));
    open(saved);
    EXPECT_EQ(control<QTableWidget>(*editor, "cutGrid")->item(0, 4)->text(), "35.50");
}

// The heads of the row chosen in the cuts grid are drawn in bold: every head
// still shows whole then, also in a screen font wider than the form was
// drawn in (a desktop's font for grid heads).
TEST_F(MtimesTest, TheCutGridsHeadsShowWholeInBoldWhenARowIsChosen)
{
    Meet meet;
    saveWinter(meet);
    open(meet);
    auto *grid = control<QTableWidget>(*editor, "cutGrid");
    QHeaderView *heads = grid->horizontalHeader();
    QFont wide = heads->font();
    wide.setPixelSize(16);
    heads->setFont(wide);
    control<QTabWidget>(*editor, "SSTab1")->setCurrentIndex(4);
    settle();
    ASSERT_GE(grid->rowCount(), 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 4)).center());
    settle();
    QFont bold = heads->font();
    bold.setBold(true);
    const int margins = 2 * heads->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, heads);
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QString head = grid->horizontalHeaderItem(column)->text();
        EXPECT_GE(heads->sectionSize(column), QFontMetrics(bold).horizontalAdvance(head) + margins) << head.toStdString();
    }
}
