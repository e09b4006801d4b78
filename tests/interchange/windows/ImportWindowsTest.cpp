#include "../ResultsFixture.h"

#include "interchange/windows/ImportMeet.h"
#include "interchange/windows/UnmatchedSwmrs.h"

#include "foundation/Setupdata.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"
#include "support/DatabaseFileOpens.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/FolderRead.h"
#include "support/windows/ListClicks.h"
#include "support/windows/NextModal.h"
#include "support/windows/OwnWaysOut.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QTest>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Runs the steps on the unmatched-swimmers dialog once it is open. The
// import lets pending events run while it reads, so a single-shot timer
// would fire before the dialog opens: this one looks until it is there.
void whenUnmatchedOpens(const std::function<void(QWidget &)> &steps)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, steps] {
        auto *dialog = qobject_cast<UnmatchedSwmrs *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        steps(*dialog);
    });
    timer->start(5);
}

} // namespace

class ImportWindows : public ResultsFixture
{
protected:
    void SetUp() override
    {
        ResultsFixture::SetUp();
        meets = folders.path("meets");
        QDir().mkpath(meets);
        dialog.setDB(db);
        dialog.setStatusSink([this](const QString &text) { statuses << text; });
    }

    template<typename Widget = QWidget>
    static Widget *control(QWidget &form, const char *name)
    {
        Widget *w = form.findChild<Widget *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit *text(const char *name) { return control<QLineEdit>(dialog, name); }
    void click(const char *name) { control<QPushButton>(dialog, name)->click(); }

    QString writeSdif(const QString &name)
    {
        return writeLines("meets/" + name,
                          {a0(), b1("Fall Classic", "Avon", "CT", "10052024"), c1("ABC"),
                           d0({.name = "Lee, Anna M", .initials = "LAM", .birth = "050412", .finals = "1:01.00",
                               .finalsCourse = "L"}),
                           d0({.name = "O'Neil, Kate", .initials = "OK", .birth = "090911", .finals = "59.00",
                               .finalsCourse = "L"}),
                           d0({.name = "Smith, John Q", .initials = "SJQ", .birth = "010110", .sex = "M",
                               .finals = "1:10.00", .finalsCourse = "L"})});
    }

    ScriptedUi &ui = ScriptedUi::install();
    QString meets;
    ImportMeet dialog;
    QStringList statuses;
};

// Listing the data folder in the tree must not open the database's files.
TEST_F(ImportWindows, TheFolderTreeListsTheDataFolderWithoutOpeningTheDatabaseFiles)
{
    DatabaseFileOpens data;
    dialog.show();
    dialog.showFolder(data.folder());
    auto *tree = control<QTreeView>(dialog, "Dir1");
    ASSERT_NE(tree, nullptr);
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    ASSERT_NE(model, nullptr);
    data.opened();
    tree->expand(model->index(data.folder()));
    ASSERT_TRUE(waitForFolderRead(*model, data.folder()));
    // The model may have rebuilt its nodes while the events ran: take the
    // folder's index again rather than one from before the wait.
    const QPersistentModelIndex folder = model->index(data.folder());
    for (int row = 0; row < model->rowCount(folder); ++row)
        model->data(model->index(row, 0, folder), Qt::DecorationRole);
    ASSERT_TRUE(waitForFolderRead(*model, data.folder()));
    EXPECT_EQ(data.opened(), QStringList());
}

TEST_F(ImportWindows, PickingAFileShowsItsMeetAndImportChecksInitialsAndDate)
{
    Setupdata().setTeamInitials("");
    click("Import");
    EXPECT_EQ(ui.messages(), QStringList({"Please enter your team initials in Setup before running Import"}));
    Setupdata().setTeamInitials("ABC");
    ui.clear();
    click("Import");
    EXPECT_EQ(ui.messages(), QStringList({"Choose the results file to import from the list of files."}));

    writeSdif("fall.CL2");
    writeFile(meets + "/old.vs4", "Corv 4.0\r\nWinter Meet\r\nHere\r\n240105\r\n");
    writeFile(meets + "/notes.txt", "");
    dialog.showFolder(meets);
    const QListWidget *files = control<QListWidget>(dialog, "File1");
    ASSERT_EQ(files->count(), 2) << "only results files are listed";

    dialog.pickFile("fall.CL2");
    EXPECT_EQ(text("txMeetname")->text(), "Fall Classic");
    EXPECT_EQ(text("txLocation")->text(), "Avon, CT");
    EXPECT_EQ(text("txDate")->text(), "10-05-2024");
    EXPECT_TRUE(control<QRadioButton>(dialog, "opCourse1")->isChecked());

    ui.clear();
    dialog.pickFile("old.vs4");
    EXPECT_EQ(ui.messages(), QStringList({"Incomplete data file"}));
    EXPECT_EQ(text("txMeetname")->text(), "Winter Meet");
    EXPECT_EQ(text("txDate")->text(), "01-05-2024");

    ui.clear();
    typeInto(*text("txDate"), "tomorrow");
    click("Import");
    EXPECT_EQ(ui.messages(), QStringList({"\"tomorrow\" is not a date. Type the meet's date as mm-dd-yyyy."}));

    // An .sdi file is shown, not imported: said.
    writeSdif("regs.sdi");
    dialog.showFolder(meets);
    dialog.pickFile("regs.sdi");
    ui.clear();
    click("Import");
    EXPECT_EQ(ui.messages(), QStringList({"Only .vs4, .vs6, .cl2 and .sd3 files are imported; regs.sdi is shown but not imported."}));
    EXPECT_EQ(count("Meets"), 0);
}

// A meet file that gives no date shows none, neither today's nor the date
// of the file picked before: the date is typed, never taken unasked.
TEST_F(ImportWindows, AMeetFileWithoutADateShowsNone)
{
    writeFile(meets + "/dated.vs4", "Corv 4.0\r\nWinter Meet\r\nHere\r\n240105\r\nYDS\r\n");
    writeFile(meets + "/undated.vs4", "Corv 4.0\r\nSpring Meet\r\nHere\r\n");
    writeFile(meets + "/undated.vs6", "[Meet]\r\nName=Summer Open\r\nLocation=Town Pool\r\nSeedCourse=LCM\r\nEventCount= 0\r\n");
    dialog.showFolder(meets);
    for (const char *undated : {"undated.vs6", "undated.vs4"}) {
        SCOPED_TRACE(undated);
        dialog.pickFile("dated.vs4");
        ASSERT_EQ(text("txDate")->text(), "01-05-2024");
        dialog.pickFile(undated);
        EXPECT_EQ(text("txDate")->text(), "");
    }
    EXPECT_EQ(text("txMeetname")->text(), "Spring Meet");
    dialog.pickFile("undated.vs6");
    EXPECT_EQ(text("txMeetname")->text(), "Summer Open");
    // A day no meet is held on is none either: the reader names it.
    writeFile(meets + "/far.vs6", "[Meet]\r\nName=Far Open\r\nDate=01-01-2150\r\nEventCount= 0\r\n");
    dialog.showFolder(meets);
    dialog.pickFile("dated.vs4");
    dialog.pickFile("far.vs6");
    EXPECT_EQ(text("txDate")->text(), "");
}

// No meet is stored without a name, nor with a line break in it: Import
// refuses the box in words, as Add new meet does, and stores nothing.
TEST_F(ImportWindows, ImportRefusesAMeetNameThatIsNone)
{
    writeSdif("fall.sd3");
    dialog.showFolder(meets);
    dialog.pickFile("fall.sd3");
    const struct
    {
        const char *what;
        std::function<void()> type;
        QString said;
    } cases[] = {
        {"an empty name", [this] { typeInto(*text("txMeetname"), ""); }, "Type the meet's name."},
        {"blanks", [this] { typeInto(*text("txMeetname"), "   "); }, "Type the meet's name."},
        {"a pasted line break", [this] { pasteInto(*text("txMeetname"), "Fall\nClassic"); },
         "The meet name \"Fall[line break]Classic\" holds a line break: it is written on one line of the club's files. "
         "Remove it and save again."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.type();
        ui.clear();
        click("Import");
        EXPECT_EQ(ui.messages(), QStringList({c.said}));
        EXPECT_EQ(count("Meets"), 0);
    }
}

// A file that is no SDIF file shows no meet date (not the zero date), and a
// file too large to read says so in whole words.
TEST_F(ImportWindows, AFileThatIsNoResultsFileShowsNoDateAndSaysWhy)
{
    writeFile(meets + "/letter.sd3", "Dear club,\r\nsee you at the pool.\r\n");
    QFile huge(meets + "/huge.sd3");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(33 * 1024 * 1024));
    huge.close();
    dialog.showFolder(meets);
    dialog.pickFile("letter.sd3");
    EXPECT_EQ(text("txDate")->text(), "");
    ASSERT_EQ(ui.messages().size(), 1);
    ui.clear();
    dialog.pickFile("huge.sd3");
    EXPECT_EQ(text("txDate")->text(), "");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].count('('), ui.messages()[0].count(')')) << ui.messages()[0].toStdString();
    EXPECT_TRUE(ui.messages()[0].contains("larger than 32 MB")) << ui.messages()[0].toStdString();
}

// The swims of an SDIF file keep the file's course: a course chosen unlike it
// is said before anything is stored; No stores nothing, Yes stores the meet
// with the course of its swims.
TEST_F(ImportWindows, ACourseChosenUnlikeTheFilesIsSaidBeforeAnythingIsStored)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    writeSdif("fall.sd3");
    dialog.showFolder(meets);
    dialog.pickFile("fall.sd3");
    ASSERT_TRUE(control<QRadioButton>(dialog, "opCourse1")->isChecked());
    control<QRadioButton>(dialog, "opCourse2")->click();
    const QString asked = "The swims of this file are swum in lcm, not in scm as chosen: they and the meet are stored as "
                          "lcm.\rImport them as lcm?";
    ui.answerNo();
    click("Import");
    EXPECT_EQ(ui.questions(), QStringList{asked});
    EXPECT_EQ(count("Meets"), 0);
    EXPECT_EQ(count("SwimEvents"), 0);

    ui.clear();
    ui.answerYes();
    ui.answerYes(); // skip the unmatched swimmers
    whenUnmatchedOpens([](QWidget &unmatched) { unmatched.close(); });
    click("Import");
    ASSERT_FALSE(ui.questions().isEmpty());
    EXPECT_EQ(ui.questions().front(), asked);
    EXPECT_EQ(rows("SELECT courseKey FROM SwimEvents"), QStringList({"2"}));
    EXPECT_EQ(rows("SELECT SeedCourse, ResultCourse FROM Meets"), QStringList({"2|2"}));
}

TEST_F(ImportWindows, ImportingAFileTwiceWithTheUnmatchedSwimmersAssigned)
{
    const qint32 anna = addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    const qint32 kate = addSwimmer("O'Neil", "Katherine", "", QDate(2001, 1, 1));
    writeSdif("fall.sd3");
    dialog.showFolder(meets);
    dialog.pickFile("fall.sd3");

    // Kate is assigned by hand; John is left, and the close box skips him.
    whenUnmatchedOpens([&](QWidget &unmatched) {
        auto *entries = control<QListWidget>(unmatched, "unmatchedlist");
        ASSERT_EQ(entries->count(), 2);
        EXPECT_EQ(entries->item(0)->text(), "O'Neil, Kate - ABC");
        clickLine(entries, 0);
        auto *found = control<QListWidget>(unmatched, "swmrlist");
        ASSERT_EQ(found->count(), 1);
        EXPECT_EQ(found->item(0)->text(), "Katherine O'Neil");
        found->setCurrentRow(0);
        ui.answerYes();
        control<QPushButton>(unmatched, "Assign")->click();
        settle();
        EXPECT_EQ(entries->count(), 1);
        ui.answerYes();
        unmatched.close();
    });
    click("Import");
    EXPECT_EQ(ui.questions(), QStringList({"Store events for O'Neil, Kate - ABC\ras Katherine O'Neil",
                                           "Some swimmers are still unmatched.\rDo you want to skip them for now?"}));
    // The import ends with what it stored.
    EXPECT_EQ(ui.messages(),
              QStringList({"Fall Classic (10-05-2024) imported: 2 swims, 0 splits and 0 relays stored, 0 swimmers added."}));
    EXPECT_EQ(rows("SELECT kidKey, swimtime, courseKey FROM SwimEvents ORDER BY eventKey"),
              QStringList({QString::number(anna) + "|101|2", QString::number(kate) + "|59|2"}));
    EXPECT_EQ(rows("SELECT Nickname FROM Kids WHERE KidKey = " + QString::number(kate)), QStringList({"KATE"}));
    EXPECT_EQ(statuses.last(), "Stored 2 swims, 0 splits, 0 relays");

    // The second import asks about the duplicate meet; No stores nothing.
    ui.clear();
    ui.answerNo();
    click("Import");
    EXPECT_EQ(ui.questions(), QStringList({"A meet with this name and date has already been imported.\r"
                                           "Do you want to continue anyway?"}));
    // Return answers No: the meet is not imported twice by a slip.
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    EXPECT_EQ(count("SwimEvents"), 2);
    EXPECT_EQ(count("Meets"), 1);
}

TEST_F(ImportWindows, UnmatchedSwimmersDialogDeletesAndAsksBeforeSkipping)
{
    addSwimmer("Moe", "Tia", "", QDate(2001, 1, 1), {}, "F", "Tee");
    UnmatchedSwmrs unmatched;
    unmatched.setDB(db);
    unmatched.setCollection({"Moe, Tia - ABC", "Zed, Olga - ABC"});
    // "Partial last name match" showed cut on both sides.
    unmatched.show();
    keepScreenshot(unmatched);
    auto *part = control<QPushButton>(unmatched, "part");
    EXPECT_GE(part->width(), part->sizeHint().width());
    EXPECT_LE(part->geometry().right(), unmatched.width());
    EXPECT_LT(control<QLineEdit>(unmatched, "fuzzName")->geometry().right(), part->x());
    auto *entries = control<QListWidget>(unmatched, "unmatchedlist");
    auto *remove = control<QPushButton>(unmatched, "delete");
    EXPECT_FALSE(remove->isEnabled());
    clickLine(entries, 1);
    EXPECT_EQ(control<QListWidget>(unmatched, "swmrlist")->count(), 0);
    remove->click();
    settle();
    EXPECT_EQ(entries->count(), 1);
    EXPECT_FALSE(remove->isEnabled());

    // A partial last name lists the swimmers it begins; No to the question
    // stores nothing and leaves Assign off.
    typeInto(*control<QLineEdit>(unmatched, "fuzzName"), "mo");
    control<QPushButton>(unmatched, "part")->click();
    auto *found = control<QListWidget>(unmatched, "swmrlist");
    ASSERT_EQ(found->count(), 1);
    entries->setCurrentRow(0);
    found->setCurrentRow(0);
    ui.answerNo();
    control<QPushButton>(unmatched, "Assign")->click();
    settle();
    EXPECT_FALSE(control<QPushButton>(unmatched, "Assign")->isEnabled());
    EXPECT_EQ(entries->count(), 1);
    EXPECT_EQ(rows("SELECT Nickname FROM Kids"), QStringList({"Tee"}));

    // Escape with an entry left asks, with the warning icon and No on
    // Return, since Yes drops that swimmer's swims; No keeps the dialog.
    ui.answerNo();
    QTest::keyClick(&unmatched, Qt::Key_Escape);
    settle();
    EXPECT_EQ(entries->count(), 1);
    EXPECT_TRUE(unmatched.isVisible());
    ASSERT_EQ(ui.questions().size(), 2);
    EXPECT_EQ(ui.shown().back().title, "Unmatched Swimmers");
    EXPECT_TRUE(ui.shown().back().warning);
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    // So do Close and the close box.
    EXPECT_EQ(ownWayOutFaults(unmatched, ui, "Some swimmers are still unmatched.\rDo you want to skip them for now?", {"Closit"}),
              QStringList());
}

TEST_F(ImportWindows, TeamResultsOpenWithSeedTimesAndNewSwimmersTicked)
{
    db.execute("CREATE TABLE Squads (SquadKey INTEGER PRIMARY KEY, SquadName TEXT)");
    db.execute("INSERT INTO Squads (SquadName) VALUES ('Gold')");
    QStringList ticked;
    whenModalOpens([&](QWidget &import) {
        for (const char *box : {"use_seed", "ckAddUnmatched", "includeSplits"})
            ticked << QString::fromLatin1(box) + "=" + (control<QCheckBox>(import, box)->isChecked() ? "1" : "0");
        EXPECT_TRUE(control<QRadioButton>(import, "Better")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(import, "opCourse0")->isChecked());
    });
    EXPECT_TRUE(ImportMeet::showForTeamResults(nullptr, db, {}));
    EXPECT_EQ(ticked, QStringList({"use_seed=1", "ckAddUnmatched=1", "includeSplits=0"}));
}

TEST_F(ImportWindows, TheSummaryNamesTheSquadOfTheSwimmersAdded)
{
    addSquads({{4, "Gold"}});
    writeSdif("fall.sd3");
    dialog.showFolder(meets);
    dialog.pickFile("fall.sd3");
    control<QCheckBox>(dialog, "ckAddUnmatched")->setChecked(true);
    // Everyone is added: no empty unmatched-swimmers window is shown.
    click("Import");
    EXPECT_EQ(ui.messages(), QStringList({"Fall Classic (10-05-2024) imported: 3 swims, 0 splits and 0 relays stored, "
                                          "3 swimmers added to squad Gold."}));
    EXPECT_EQ(rows("SELECT DISTINCT SquadKey FROM Kids"), QStringList({"4"}));
}

TEST_F(ImportWindows, SeedTimesStoredAsResultsAreSaidToBeEntryTimes)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    writeLines("meets/entry.sd3", {a0(), b1("Fall Classic", "Avon", "CT", "10052024"), c1("ABC"),
                                   d0({.name = "Lee, Anna M", .initials = "LAM", .birth = "050412", .seed = "1:01.00",
                                       .seedCourse = "L"})});
    dialog.showFolder(meets);
    dialog.pickFile("entry.sd3");
    control<QCheckBox>(dialog, "use_seed")->setChecked(true);
    click("Import");
    EXPECT_EQ(ui.messages(), QStringList({"Fall Classic (10-05-2024) imported: 1 swim, 0 splits and 0 relays stored, "
                                          "0 swimmers added. The swims stored hold the file's entry (seed) times, not "
                                          "results: \"Use seed times as results\" was ticked."}));
    EXPECT_EQ(count("SwimEvents"), 1);
}

TEST_F(ImportWindows, ImportTakesTheFilePickedWhateverFolderIsShownAfterwards)
{
    const qint32 anna = addSwimmer("Lee", "Anna", "", QDate(2012, 5, 4));
    const QString spring = meets + "/spring";
    const QString fall = meets + "/fall";
    QDir().mkpath(spring);
    QDir().mkpath(fall);
    const auto results = [&](const QString &folder, const QString &meet, const QString &time) {
        writeLines("meets/" + folder + "/results.sd3", {a0(), b1(meet, "Avon", "CT", "04052024"), c1("ABC"),
                                                        d0({.name = "Lee, Anna", .finals = time, .finalsCourse = "Y"})});
    };
    results("spring", "Spring Meet", "58.00");
    results("fall", "Fall Meet", "59.00");
    dialog.showFolder(spring);
    dialog.pickFile("results.sd3");
    EXPECT_EQ(text("txMeetname")->text(), "Spring Meet");

    // A click in the folder tree shows the fall folder's files.
    auto *tree = control<QTreeView>(dialog, "Dir1");
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    ASSERT_NE(model, nullptr);
    clickLine(tree, model->index(fall));
    ASSERT_EQ(control<QListWidget>(dialog, "File1")->count(), 1);
    EXPECT_EQ(dialog.pickedPath(), spring + "/results.sd3");

    click("Import");
    EXPECT_EQ(ui.messages(),
              QStringList({"Spring Meet (04-05-2024) imported: 1 swim, 0 splits and 0 relays stored, 0 swimmers added."}));
    EXPECT_EQ(rows("SELECT m.MeetName, s.kidKey, s.swimtime FROM SwimEvents s JOIN Meets m ON m.Meetkey = s.meetKey"),
              QStringList({"Spring Meet|" + QString::number(anna) + "|58"}));
}

TEST_F(ImportWindows, TheFolderTreeOpensAtTheFolderLastUsedWideEnoughAndStaysWhereClicked)
{
    const QString deep = meets + "/Documents/Swim results 2024";
    QDir().mkpath(deep);
    writeSdif("Documents/Swim results 2024/fall.sd3");
    dialog.showFolder(deep);
    dialog.pickFile("fall.sd3");

    ImportMeet next;
    next.show();
    auto *tree = control<QTreeView>(next, "Dir1");
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->filePath(tree->currentIndex()), deep) << "opens at the folder last used";
    ASSERT_EQ(control<QListWidget>(next, "File1")->count(), 1);
    EXPECT_GE(tree->width(), 270) << "wide enough for folder names";
    // The folder shown is scrolled into view once the tree has read it.
    for (int i = 0; i < 50 && !tree->visualRect(tree->currentIndex()).isValid(); ++i)
        QApplication::processEvents();
    EXPECT_TRUE(tree->viewport()->rect().intersects(tree->visualRect(tree->currentIndex())));
    keepScreenshot(next);

    // A click lists the folder and leaves the tree where it stands.
    const int scrolled = tree->verticalScrollBar()->value();
    clickLine(tree, model->index(meets));
    EXPECT_EQ(tree->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(control<QListWidget>(next, "File1")->count(), 0);

    // A long name beside it widens the tree's column: the tree still stands
    // at its left edge while the folder's name fits, not scrolled sideways.
    {
        QDir().mkpath(meets + "/Documents/" + QString(120, u'x'));
        ImportMeet wide;
        wide.show();
        auto *wideTree = control<QTreeView>(wide, "Dir1");
        for (int i = 0; i < 50; ++i)
            QApplication::processEvents();
        const QRect name = wideTree->visualRect(wideTree->currentIndex());
        ASSERT_TRUE(name.isValid());
        EXPECT_EQ(wideTree->horizontalScrollBar()->value(), 0);
        EXPECT_GE(name.left(), 0);
    }
}

TEST_F(ImportWindows, TheFolderShownStaysInViewWhileTheTreeReadsAndSortsAndAfterTab)
{
    // Sixty folders sort before the one last used: the tree reads and sorts
    // them after it has first scrolled to that folder.
    for (int i = 0; i < 60; ++i)
        QDir().mkpath(meets + QStringLiteral("/a%1").arg(i, 2, 10, QChar(u'0')));
    const QString used = meets + "/zz results";
    QDir().mkpath(used);
    writeSdif("zz results/fall.sd3");
    dialog.showFolder(used);
    dialog.pickFile("fall.sd3");

    for (const char *opening : {"first opening", "reopening"}) {
        SCOPED_TRACE(opening);
        ImportMeet next;
        next.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
        auto *tree = control<QTreeView>(next, "Dir1");
        auto *model = qobject_cast<QFileSystemModel *>(tree->model());
        ASSERT_NE(model, nullptr);
        const auto inView = [tree] {
            return tree->viewport()->rect().intersects(tree->visualRect(tree->currentIndex()));
        };
        // The model reads the sixty folders, then sorts them a moment later:
        // the folder used is then the last of the 61.
        const auto readAndSorted = [&] {
            return model->rowCount(model->index(meets)) == 61 && model->index(used).row() == 60 &&
                   model->filePath(tree->currentIndex()) == used && inView();
        };
        EXPECT_TRUE(QTest::qWaitFor(readAndSorted, 10000))
            << "current " << model->filePath(tree->currentIndex()).toStdString() << ", in view " << inView();
        tree->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tree, Qt::Key_Tab);
        settle();
        EXPECT_TRUE(QTest::qWaitFor([&] { return next.focusWidget() == control<QListWidget>(next, "File1"); }, 5000));
        EXPECT_TRUE(inView());
        keepScreenshot(next);
    }
}

// Every problem of a file is in its message (the box keeps what it cannot
// show under Show Details), and the status tells this import's outcome
// while that message is up.
TEST_F(ImportWindows, EveryProblemIsInTheMessageAndTheStatusIsThisImports)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    std::vector<SdifRecord> lines{a0(), b1("Fall Classic", "Avon", "CT", "10052024"), c1("ABC")};
    for (int i = 0; i < 25; ++i)
        lines.push_back(d0({.name = "Lee, Anna M", .initials = "LAM", .birth = "050412", .finals = "1:xx.00", .finalsCourse = "L"}));
    lines.push_back(d0({.name = "Lee, Anna M", .initials = "LAM", .birth = "050412", .finals = "1:01.00", .finalsCourse = "L"}));
    writeLines("meets/many.sd3", lines);
    statuses << "Stored 9 swims, 0 splits, 0 relays"; // the import before
    qsizetype messagesAtStatus = -1;
    dialog.setStatusSink([&](const QString &text) {
        statuses << text;
        messagesAtStatus = ui.messages().size();
    });
    dialog.showFolder(meets);
    dialog.pickFile("many.sd3");
    click("Import");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().contains("25 times could not be read"));
    EXPECT_TRUE(ui.messages().first().contains("many.sd3, line 28: finals time")) << ui.messages().first().toStdString();
    EXPECT_FALSE(ui.messages().first().contains("more")) << ui.messages().first().toStdString();
    EXPECT_EQ(messagesAtStatus, 0);
    EXPECT_EQ(statuses.last(), "Stored 1 swims, 0 splits, 0 relays");
}

// The meet's name, date and location typed, or an option ticked, and not
// yet imported are asked about by Esc, the close box and Cancel, default No;
// No keeps them. What a picked file fills in is no work of the user's.
TEST_F(ImportWindows, WhatIsTypedForTheImportIsAskedAboutOnTheWayOut)
{
    writeSdif("fall.CL2");
    dialog.showFolder(meets);
    dialog.show();
    dialog.pickFile("fall.CL2");
    settle();
    ui.clear();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_FALSE(dialog.isVisible());

    const std::vector<std::pair<const char *, std::function<void()>>> ways{
        {"Esc", [this] { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"the close box", [this] { dialog.close(); }},
        {"Cancel", [this] { click("Cancel"); }},
    };
    const std::vector<std::pair<const char *, std::function<void()>>> edits{
        {"the name", [this] { typeInto(*text("txMeetname"), "Fall Classic B"); }},
        {"the date", [this] { typeInto(*text("txDate"), "10-06-2024"); }},
        {"the location", [this] { typeInto(*text("txLocation"), "Avon"); }},
        {"splits ticked", [this] { QTest::mouseClick(control<QCheckBox>(dialog, "includeSplits"), Qt::LeftButton); }},
    };
    for (const auto &[what, typeIt] : edits) {
        for (const auto &[way, take] : ways) {
            SCOPED_TRACE(std::string(what) + ", " + way);
            dialog.show();
            dialog.pickFile("fall.CL2");
            typeIt();
            const QString typed = text("txMeetname")->text() + text("txDate")->text() + text("txLocation")->text();
            ui.clear();
            ui.answerNo();
            take();
            settle();
            EXPECT_EQ(ui.questions(),
                      QStringList{"The changes made in Import results of meet have not been saved.\rClose the window and drop them?"});
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(text("txMeetname")->text() + text("txDate")->text() + text("txLocation")->text(), typed);
            ui.clear();
            ui.answerYes();
            take();
            settle();
            EXPECT_FALSE(dialog.isVisible());
        }
    }
}
