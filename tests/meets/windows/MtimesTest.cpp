#include "MtimesFixture.h"

namespace {

class MtimesTest : public MtimesFixture
{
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
