#include "ImportWindowsFixture.h"

namespace {

class ImportWindows : public ImportWindowsFixture
{
};

} // namespace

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
        // Not settle(): the tree's model reads and watches the folders above
        // the meets, which tests beside this one keep changing, and may post
        // past settle's deadline on a loaded machine (seen under the
        // sanitizers); a folder added above moves the row until the reveal
        // that follows it has run.
        EXPECT_TRUE(QTest::qWaitFor([&] { return next.focusWidget() == control<QListWidget>(next, "File1"); }, 5000));
        EXPECT_TRUE(QTest::qWaitFor(inView, 5000));
        keepScreenshot(next);
    }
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
