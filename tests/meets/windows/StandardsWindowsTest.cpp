#include "../ClubSwims.h"
#include "MeetWindowFixture.h"

#include "foundation/AgeRangeText.h"
#include "foundation/windows/TabColumns.h"
#include "meets/Meet.h"
#include "meets/StandardsBuilder.h"
#include "meets/TimeStandards.h"
#include "meets/windows/Mtimes.h"
#include "meets/windows/TimeStdEditor.h"
#include "meets/windows/TimeStdsDist.h"
#include "meets/windows/editTimeStds.h"
#include "platform/ReplacingFile.h"
#include "platform/db/Recordset.h"
#include "support/FileSizeLimit.h"
#include "support/PlainConnection.h"
#include "support/windows/AccessKeyCheck.h"
#include "support/windows/GrowthCheck.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Typing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QStyle>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>

#include <csignal>
#include <stdexcept>
#include <tuple>
#include <vector>

#include <sys/resource.h>

namespace {

class StandardsWindowsTest : public MeetWindowFixture
{
protected:
    // Classes A and B for girls and boys 11-12 in every course; the girls'
    // class B 50 free cut is 33.00 in yards and 36.00 in short-course metres.
    QString standardsFile()
    {
        const QString path = folders.path("TimesTest.mdb");
        TimeStandards maker;
        AgeGroup group;
        group.setMinage(11);
        group.setMaxage(12);
        StandardsBuilder::buildDatabase(*maker.createDb(path), {{"A", "B"}, {group}, {1, 2, 3}, {"F", "M"}});
        maker.database()->execute("UPDATE Times SET Time = 33 WHERE ClassKey = 2 AND Sex = 'F' AND CourseKey = 1 "
                                  "AND StrokeKey = 1 AND Distance = 50");
        maker.database()->execute("UPDATE Times SET Time = 36 WHERE ClassKey = 2 AND Sex = 'F' AND CourseKey = 3 "
                                  "AND StrokeKey = 1 AND Distance = 50");
        return path;
    }
    // The meet "Cuts" of these 50 free events (sex, least and most age),
    // saved and read back from its file.
    static void saveCutsMeet(Meet &meet, const std::vector<std::tuple<const char *, int, int>> &events)
    {
        for (const auto &[sex, minage, maxage] : events)
            meet.Addevent(sex, minage, maxage, 50, 1, 0, 0, false);
        meet.resetFilename("Cuts");
        ASSERT_TRUE(meet.saveMeet());
        ASSERT_TRUE(meet.readMeet(meet.getPath() + "Cuts.vs6"));
    }
    static float timeOf(const QString &path, const QString &where)
    {
        Database db;
        db.open(path);
        return db.scalar("SELECT Time FROM Times WHERE " + where).toFloat();
    }
    static int rowsOf(const QString &path, const QString &where)
    {
        Database db;
        db.open(path);
        return db.scalar("SELECT COUNT(*) FROM Times WHERE " + where).toInt();
    }
    // Creates TimesClub.mdb with one class and the first age groups listed,
    // replacing the file when there is one; true when it was created.
    bool createClubStandards(const QString &timeClass, int ageGroups = 1)
    {
        editTimeStds creator;
        type(creator, "endFileName", "Club");
        type(creator, "txTimeClass", timeClass);
        click(creator, "Addit");
        for (int group = 0; group < ageGroups; ++group) {
            choose(creator, "lsAgeGroupsFile", group);
            click(creator, "Copyit");
        }
        ui.answerYes(); // replace it, when there is one
        click(creator, "createFile");
        return creator.result() == QDialog::Accepted;
    }
    QString clubStandards() const { return folders.data() + "/TimesClub.mdb"; }
    QStringList clubStandardsFiles() const
    {
        return QDir(folders.data()).entryList({"TimesClub*"}, QDir::Files | QDir::Hidden);
    }
    QStringList classesOf(const QString &path) const
    {
        TimeStandards check;
        check.setFile(path);
        return check.classNames();
    }
};

} // namespace

// A cut is a swim time or NT, in the standards' grid as in the meet editor's
// (which reads the standards' cells as swim times): DQ and a scratch are
// refused naming the text, nothing is stored, and the cell opens again
// holding the text.
TEST_F(StandardsWindowsTest, ACutTakesASwimTimeOrNTInBothCutGrids)
{
    const QString path = standardsFile();
    Meet meet;
    saveCutsMeet(meet, {{"F", 11, 12}});
    TimeStdEditor standards;
    ui.answerWith(path);
    standards.show();
    Mtimes editor;
    editor.setMeet(meet);
    editor.show();
    control<QTabWidget>(editor, "SSTab1")->setCurrentIndex(4);
    struct Grid
    {
        QWidget &window;
        const char *name;
        int column;
    };
    for (const Grid &g : {Grid{standards, "tGrid", 3}, Grid{editor, "cutGrid", 4}}) {
        auto *grid = control<QTableWidget>(g.window, g.name);
        ASSERT_GT(grid->rowCount(), 0);
        const QString before = grid->item(0, g.column)->text();
        for (const char *typed : {"DQ", "SCR", "S", "1:05:32"}) {
            SCOPED_TRACE(std::string(g.name) + " " + typed);
            ui.clear();
            typeIntoCell(*grid, 0, g.column, typed);
            EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("\"%1\" is not a cut: type a swim time as 1:05.32 or "
                                                                "32.10, or NT for none.").arg(typed)});
            EXPECT_EQ(grid->item(0, g.column)->text(), before);
            QLineEdit *open = openCellBox(*grid);
            ASSERT_NE(open, nullptr);
            EXPECT_EQ(open->text(), QString(typed));
            QTest::keyClick(open, Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
    }
    EXPECT_FLOAT_EQ(meet.getEvent(1)->getSlowCut(1), 0);
    click(standards, "Saveit");
    EXPECT_FLOAT_EQ(timeOf(path, "ClassKey = 2 AND Sex = 'F' AND CourseKey = 1 AND StrokeKey = 1 AND Distance = 50"), 33.0f);
}

TEST_F(StandardsWindowsTest, CutTimesAssignedForEachCourseAndTypedIntoTheShownEvent)
{
    const QString standards = standardsFile();
    Meet meet;
    saveCutsMeet(meet, {{"F", 11, 12}, {"M", 11, 12}, {"F", 11, 12}, {"F", 11, 12}, {"F", 13, 14}});
    Mtimes editor;
    editor.setMeet(meet);
    editor.show();
    EXPECT_EQ(lines(editor, "cutAgeList"), QStringList({" 11- 12", " 13- 14"}));
    EXPECT_EQ(gridRow(editor, "cutGrid", 0), QStringList({" 1", "F", " 11- 12", " 50 Free", "NT", "NT", "NT"}));
    ui.answerWith(standards);
    click(editor, "getTimeStd");
    ASSERT_FALSE(ui.shown().empty());
    EXPECT_EQ(ui.shown().back().kind, "openFile");
    EXPECT_EQ(ui.shown().back().request.filter, "Time standards|Times*.mdb");
    EXPECT_EQ(lines(editor, "classList"), QStringList({"A", "B"}));
    EXPECT_EQ(lines(editor, "lsAges"), QStringList({" 11 -  12"}));
    EXPECT_FALSE(control(editor, "Assign")->isEnabled());
    choose(editor, "classList", 1);
    click(editor, "Assign");
    EXPECT_EQ(gridRow(editor, "cutGrid", 0).mid(4), QStringList({"33.00", "NT", "36.00"}));
    EXPECT_FLOAT_EQ(meet.getEvent(1)->getSlowCut(3), 36.0f);
    EXPECT_FLOAT_EQ(meet.getEvent(2)->getSlowCut(1), 0); // boys' B cut is still 0
    EXPECT_FLOAT_EQ(meet.getEvent(1)->getFastCut(1), 0);
    EXPECT_FLOAT_EQ(meet.getEvent(5)->getSlowCut(1), 0); // no 13-14 standards
    // With the stored range chosen, the 13-14 event takes the 11-12 cuts.
    choose(editor, "lsAges", 0);
    click(editor, "Assign");
    EXPECT_FLOAT_EQ(meet.getEvent(5)->getSlowCut(1), 33.0f);
    EXPECT_EQ(meet.getEvent(5)->maxage(), 14);

    // Girls only: the third row is the meet's fourth event.
    click(editor, "Fsex");
    EXPECT_EQ(control<QTableWidget>(editor, "cutGrid")->rowCount(), 4);
    click(editor, "showFast");
    typeIntoCell(*control<QTableWidget>(editor, "cutGrid"), 2, 5, "1:05.32");
    EXPECT_FLOAT_EQ(meet.getEvent(4)->getFastCut(2), 105.32f);
    EXPECT_EQ(gridRow(editor, "cutGrid", 2).at(5), "1:05.32");
    // Boys, then the age group of maximum 12.
    click(editor, "Msex");
    choose(editor, "cutAgeList", 0);
    EXPECT_EQ(control<QTableWidget>(editor, "cutGrid")->rowCount(), 1);
    click(editor, "opboth");
    choose(editor, "cutAgeList", 0);
    EXPECT_EQ(control<QTableWidget>(editor, "cutGrid")->rowCount(), 4);
}

TEST_F(StandardsWindowsTest, AFileThatIsNoStandardsFileIsReported)
{
    Meet meet;
    Mtimes editor;
    editor.setMeet(meet);
    editor.show();
    writeFile(folders.path("TimesBad.mdb"), "not a database");
    ui.answerWith(folders.path("TimesBad.mdb"));
    click(editor, "getTimeStd");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith("Could not open the time standards: ")) << ui.messages().first().toStdString();
    EXPECT_TRUE(lines(editor, "classList").isEmpty());
}

TEST_F(StandardsWindowsTest, CreatorChecksItsInputsAndBuildsTheFile)
{
    editTimeStds creator;
    click(creator, "createFile");
    EXPECT_EQ(ui.beeps(), 3);
    EXPECT_EQ(control<QLabel>(creator, "Status")->text(), "Must have at least one age group");
    type(creator, "endFileName", "  ");
    type(creator, "txTimeClass", "AA");
    click(creator, "Addit");
    type(creator, "txTimeClass", "O'Neil \"B\"");
    click(creator, "Addit");
    // A name past what the file stores keeps every keystroke and is refused.
    const QString pastItsColumn(21, u'C');
    typeInto(*control<QLineEdit>(creator, "txTimeClass"), pastItsColumn);
    click(creator, "Addit");
    settle();
    EXPECT_EQ(control<QLineEdit>(creator, "txTimeClass")->text(), pastItsColumn);
    ASSERT_FALSE(ui.messages().isEmpty());
    EXPECT_EQ(ui.messages().last(),
              "\"" + pastItsColumn + "\" is too long. The time class name takes at most 20 characters. The class was not added.");
    type(creator, "txTimeClass", "");
    EXPECT_EQ(lines(creator, "lsTimeClasses"), QStringList({"AA", "O'Neil \"B\""}));
    choose(creator, "lsAgeGroupsFile", 6); // " Senior "
    EXPECT_EQ(control<QLineEdit>(creator, "txAges")->text(), " Senior ");
    click(creator, "Copyit");
    choose(creator, "lsAgeGroupsFile", 0);
    // Typed ages that are no age group are refused, not listed as 0 to 0.
    for (const char *typed : {"-5-10", "12abc-14", "9-70000", "abc-14", "abc"}) {
        typeInto(*control<QLineEdit>(creator, "txAges"), typed);
        click(creator, "Copyit");
        settle();
        EXPECT_EQ(ui.messages().last(), AgeRangeText::refusal(typed) + " The age group was not added.") << typed;
    }
    EXPECT_EQ(lines(creator, "lsAgeGroups"), QStringList({" Senior "}));
    typeInto(*control<QLineEdit>(creator, "txAges"), "9-10"); // edited before copying
    click(creator, "Copyit");
    click(creator, "opSex1");   // girls only
    click(creator, "opCourse1"); // no LCM
    click(creator, "opCourse2"); // no SCM
    click(creator, "createFile");
    EXPECT_EQ(control<QLabel>(creator, "Status")->text(), "Must enter a filename");
    // A name that would leave the folder is refused in words naming it.
    type(creator, "endFileName", "../x");
    click(creator, "createFile");
    EXPECT_EQ(ui.messages().last(), "The name \"../x\" may not hold \"/\" or \"\\\". No file was created.");
    EXPECT_FALSE(QFileInfo::exists(folders.data() + "/Times../x.mdb"));
    type(creator, "endFileName", "..x");
    click(creator, "createFile");
    EXPECT_EQ(ui.messages().last(), "The name \"..x\" may not hold \"..\". No file was created.");
    type(creator, "endFileName", " 24");
    click(creator, "createFile");
    EXPECT_EQ(creator.result(), QDialog::Accepted);
    const QString path = folders.data() + "/Times 24.mdb";
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(rowsOf(path, "Minage = 0 AND Maxage = 99 AND ClassKey = 2"), 14);
    EXPECT_EQ(rowsOf(path, "Minage = 9 AND Maxage = 10 AND ClassKey = 1"), 14);
    EXPECT_EQ(rowsOf(path, "Sex = 'M' OR CourseKey <> 1"), 0);
    TimeStandards check;
    check.setFile(path);
    EXPECT_EQ(check.classNames(), QStringList({"AA", "O'Neil \"B\""}));

    // Declining to replace it changes nothing and says so.
    editTimeStds again;
    type(again, "endFileName", " 24");
    type(again, "txTimeClass", "C");
    click(again, "Addit");
    choose(again, "lsAgeGroupsFile", 0);
    click(again, "Copyit");
    ui.answerNo();
    click(again, "createFile");
    EXPECT_NE(again.result(), QDialog::Accepted);
    EXPECT_EQ(control<QLabel>(again, "Status")->text(), "Nothing was created: Times 24.mdb is kept as it was");
    check.setFile(path);
    EXPECT_EQ(check.classNames(), QStringList({"AA", "O'Neil \"B\""}));

    // What was described and not created is dropped only at the user's word:
    // Close, Esc and the close box ask, default No.
    again.show();
    ui.clear();
    ui.answerNo();
    click(again, "Cancel");
    ui.answerNo();
    QTest::keyClick(&again, Qt::Key_Escape);
    ui.answerNo();
    again.close();
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(ui.questions(), QStringList(3, "The time standards described have not been created.\rClose the window and drop them?"));
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    ui.answerYes();
    click(again, "Cancel");
    EXPECT_FALSE(again.isVisible());
    editTimeStds untouched;
    untouched.show();
    ui.clear();
    click(untouched, "Cancel");
    EXPECT_FALSE(untouched.isVisible());
    EXPECT_TRUE(ui.questions().isEmpty());
}

TEST_F(StandardsWindowsTest, AReplacedFileStaysWholeUntilTheNewOneTakesItsName)
{
    ASSERT_TRUE(createClubStandards("AA"));
    const QString path = clubStandards();
    ASSERT_EQ(classesOf(path), QStringList({"AA"}));

    using Step = ReplacingFile::Step;
    const auto noHook = qScopeGuard([] { ReplacingFile::setStepHook(nullptr); });
    for (const auto &[step, error, reason] : {std::tuple{Step::Sync, ENOSPC, "No space left on device"},
                                              std::tuple{Step::Rename, EIO, "Input/output error"}}) {
        SCOPED_TRACE(reason);
        ReplacingFile::setStepHook([step = step, error = error](Step at, const QString &) { return at == step ? error : 0; });
        ui.clear();
        EXPECT_FALSE(createClubStandards("BB"));
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().first().contains(reason)) << ui.messages().first().toStdString();
        EXPECT_EQ(classesOf(path), QStringList({"AA"}));
        EXPECT_EQ(clubStandardsFiles(), QStringList({"TimesClub.mdb"}));
    }
    ReplacingFile::setStepHook(nullptr);
    EXPECT_TRUE(createClubStandards("CC"));
    EXPECT_EQ(classesOf(path), QStringList({"CC"}));
}

// A build the disk cannot hold says so in the words every save uses (the
// file-size limit of the process stands for a full disk) and leaves the old
// file with nothing beside it. A build killed half way (by the same limit,
// its signal not ignored) leaves its work file and journals: the next build
// clears them, and so does the next start once they are a minute old.
TEST_F(StandardsWindowsTest, AFullDiskOrAKilledBuildLeavesNothingBesideTheOldFile)
{
    ASSERT_TRUE(createClubStandards("AA"));
    const QString path = clubStandards();
    constexpr rlim_t Room = 24 * 1024;
    ui.clear();
    {
        const FileSizeLimit full(Room);
        ASSERT_TRUE(full.set());
        EXPECT_FALSE(createClubStandards("BB", 4));
    }
    ASSERT_EQ(ui.messages().size(), 1);
    const QString said = ui.messages().first();
    EXPECT_TRUE(said.startsWith("Could not create the time standards file: ")) << said.toStdString();
    EXPECT_TRUE(said.contains("No space left on device") || said.contains("File too large")) << said.toStdString();
    EXPECT_FALSE(said.contains(".new")) << said.toStdString();
    EXPECT_EQ(classesOf(path), QStringList({"AA"}));
    EXPECT_EQ(clubStandardsFiles(), QStringList({"TimesClub.mdb"}));

    const auto killedBuilding = [this] {
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = Room;
        setrlimit(RLIMIT_FSIZE, &small);
        createClubStandards("BB", 4);
        ::_exit(0);
    };
    EXPECT_EXIT(killedBuilding(), testing::KilledBySignal(SIGXFSZ), "");
    const QStringList left = clubStandardsFiles();
    EXPECT_TRUE(left.contains("TimesClub.mdb.new")) << left.join(", ").toStdString();
    EXPECT_EQ(classesOf(path), QStringList({"AA"}));
    // Fresh, they may be another copy's build at work; a minute old, a kill's.
    StandardsBuilder::clearLeftovers(folders.data());
    EXPECT_EQ(clubStandardsFiles(), left);
    for (const QString &name : left) {
        QFile file(folders.data() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-2 * ReplacingFile::staleSeconds), QFileDevice::FileModificationTime);
    }
    StandardsBuilder::clearLeftovers(folders.data());
    EXPECT_EQ(clubStandardsFiles(), QStringList({"TimesClub.mdb"}));

    EXPECT_EXIT(killedBuilding(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_TRUE(clubStandardsFiles().contains("TimesClub.mdb.new"));
    ui.clear();
    EXPECT_TRUE(createClubStandards("CC", 4));
    EXPECT_EQ(classesOf(path), QStringList({"CC"}));
    EXPECT_EQ(clubStandardsFiles(), QStringList({"TimesClub.mdb"}));
}

TEST_F(StandardsWindowsTest, EditorStoresAViewWhenLeftAndInsertsMissingRowsOnly)
{
    const QString path = standardsFile();
    {
        TimeStdEditor editor;
        ui.answerWith(path);
        editor.show();
        EXPECT_EQ(editor.windowTitle(), "F 11- 12 YDS");
        EXPECT_EQ(lines(editor, "ageList"), QStringList({" 11- 12"}));
        auto *grid = control<QTableWidget>(editor, "tGrid");
        ASSERT_EQ(grid->rowCount(), 15);
        EXPECT_EQ(gridRow(editor, "tGrid", 0), QStringList({" 50", "Free", "NT", "33.00"}));
        // Every distance and stroke whole ("1650", "Breast"), beside the text margins.
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                EXPECT_GE(grid->columnWidth(c), grid->fontMetrics().horizontalAdvance(grid->item(r, c)->text()) + margins)
                    << grid->item(r, c)->text().toStdString();
        typeIntoCell(*grid, 1, 2, "1:05.32"); // 100 free, class A
        click(editor, "opCourse2");           // leaving the view stores it
        EXPECT_EQ(editor.windowTitle(), "F 11- 12 SCM");
        EXPECT_FLOAT_EQ(timeOf(path, "ClassKey = 1 AND Sex = 'F' AND CourseKey = 1 AND StrokeKey = 1 AND Distance = 100"),
                        105.32f);
        typeIntoCell(*grid, 0, 2, "40.00");
        ui.answerNo();
        editor.reject(); // Esc asks first
        EXPECT_EQ(ui.questions(), QStringList{"The times changed in this view have not been saved.\rClose the window and "
                                              "drop them?"});
        EXPECT_TRUE(editor.isVisible());
        // Close asks like Esc; Yes drops the view's changes.
        ui.clear();
        ui.answerNo();
        click(editor, "Closit");
        EXPECT_TRUE(editor.isVisible());
        ui.answerYes();
        click(editor, "Closit");
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(ui.questions().size(), 2);
    }
    EXPECT_FLOAT_EQ(timeOf(path, "ClassKey = 1 AND Sex = 'F' AND CourseKey = 3 AND StrokeKey = 1 AND Distance = 50"), 0);
    TimeStdEditor editor;
    ui.answerWith(path);
    editor.show();
    click(editor, "opStroke1");
    type(editor, "txDist", "100"); // the 100 back exists: nothing added
    click(editor, "Insertit");
    EXPECT_EQ(rowsOf(path, "StrokeKey = 2 AND Distance = 100 AND CourseKey = 1"), 4);
    type(editor, "txDist", "25");
    click(editor, "Insertit");
    EXPECT_EQ(rowsOf(path, "StrokeKey = 2 AND Distance = 25 AND CourseKey = 1 AND Time = 0"), 4);
    // A distance beyond the standards' is named, never an empty message.
    for (const char *typed : {"10000", "32767", "0", "70000", "12abc"}) {
        type(editor, "txDist", typed);
        click(editor, "Insertit");
        EXPECT_EQ(ui.messages().last(), QString("\"%1\" is not a distance of a time standard. Type a whole number of "
                                                "yards or metres from 1 to 9999, as 100. No event was inserted.")
                                            .arg(typed));
    }
    EXPECT_EQ(rowsOf(path, "Distance >= 10000 OR Distance <= 0 OR Distance = 12"), 0);
    typeIntoCell(*control<QTableWidget>(editor, "tGrid"), 0, 3, "31.5");
    click(editor, "Saveit");
    EXPECT_FLOAT_EQ(timeOf(path, "ClassKey = 2 AND Sex = 'F' AND CourseKey = 1 AND StrokeKey = 1 AND Distance = 50"), 31.5f);
}

// A cut refused as the user clicks another age group keeps its view: the
// text reopens in the cell it was typed in, never in the same place of the
// other group's grid, where mending it would store it as that group's cut.
TEST_F(StandardsWindowsTest, ACutRefusedAsAnotherAgeGroupIsChosenKeepsItsView)
{
    const QString path = folders.path("TimesTwoGroups.mdb");
    {
        TimeStandards maker;
        AgeGroup younger, older;
        younger.setMinage(9);
        younger.setMaxage(10);
        older.setMinage(11);
        older.setMaxage(12);
        StandardsBuilder::buildDatabase(*maker.createDb(path), {{"A"}, {younger, older}, {1}, {"F"}});
    }
    TimeStdEditor editor;
    ui.answerWith(path);
    editor.show();
    settle();
    auto *ages = control<QListWidget>(editor, "ageList");
    ASSERT_EQ(ages->count(), 2);
    const QString firstView = editor.windowTitle();
    auto *grid = control<QTableWidget>(editor, "tGrid");
    const QModelIndex cell = grid->model()->index(0, 2);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    QLineEdit *open = openCellBox(*grid);
    ASSERT_NE(open, nullptr);
    typeInto(*open, "abc");
    clickLine(ages, 1);
    settle();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().contains("\"abc\"")) << ui.messages().first().toStdString();
    EXPECT_EQ(editor.windowTitle(), firstView);
    EXPECT_EQ(ages->currentRow(), 0);
    QLineEdit *reopened = openCellBox(*grid);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->text(), "abc");
    EXPECT_EQ(grid->currentIndex(), cell);
    // Dropped with Esc, the click chooses the other group.
    QTest::keyClick(reopened, Qt::Key_Escape);
    settle();
    clickLine(ages, 1);
    settle();
    EXPECT_NE(editor.windowTitle(), firstView);
    EXPECT_EQ(ui.messages().size(), 1);
}

// Cuts pair by event, never by their place in a class: class A's extra rows
// (distances 0 and -50) shift none of class B's cuts, a time typed is stored
// on its own row, and rows that are no times show as none, named, and stay as
// stored unless typed over.
TEST_F(StandardsWindowsTest, EditorPairsCutsByEventAndKeepsRowsNotTyped)
{
    const QString path = standardsFile();
    const QString girls = "Sex = 'F' AND CourseKey = 1 AND Distance = 50 AND ";
    {
        // As a file of an earlier release holds it: no kinds held.
        PlainConnection earlier(path);
        earlier.ignoreChecks();
        for (const QString &planted : {QStringLiteral("INSERT INTO Times (Minage, Maxage, Sex, Distance, StrokeKey, CourseKey, ClassKey, Time) "
                                                      "VALUES (11, 12, 'F', 0, 1, 1, 1, 0), (11, 12, 'F', -50, 1, 1, 1, 0)"),
                                       "UPDATE Times SET Time = 1e30 WHERE " + girls + "StrokeKey = 2 AND ClassKey = 1",
                                       "UPDATE Times SET Time = -5 WHERE " + girls + "StrokeKey = 3 AND ClassKey = 1",
                                       "UPDATE Times SET Time = 75.5 WHERE " + girls + "StrokeKey = 4 AND ClassKey = 2"})
            ASSERT_EQ(earlier.run(planted), "done");
    }
    TimeStdEditor editor;
    ui.answerWith(path);
    editor.show();
    auto *grid = control<QTableWidget>(editor, "tGrid");
    const auto rowOf = [&](const QString &distance, const QString &strokeName) {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0)->text() == distance && grid->item(r, 1)->text() == strokeName)
                return r;
        return -1;
    };
    ASSERT_EQ(grid->rowCount(), 17);
    EXPECT_EQ(gridRow(editor, "tGrid", rowOf("-50", "Free")), QStringList({"-50", "Free", "NT", ""}));
    EXPECT_EQ(gridRow(editor, "tGrid", rowOf(" 0", "Free")), QStringList({" 0", "Free", "NT", ""}));
    const int free50 = rowOf(" 50", "Free");
    EXPECT_EQ(gridRow(editor, "tGrid", free50), QStringList({" 50", "Free", "NT", "33.00"}));
    EXPECT_EQ(gridRow(editor, "tGrid", rowOf(" 50", "Back")), QStringList({" 50", "Back", "NT", "NT"}));
    EXPECT_EQ(gridRow(editor, "tGrid", rowOf(" 50", "Fly")), QStringList({" 50", "Fly", "NT", "NT"}));
    ASSERT_EQ(ui.messages().size(), 1);
    const QString message = ui.messages().first();
    EXPECT_TRUE(message.startsWith("These cuts of the view are no times")) << message.toStdString();
    for (const char *named : {" 50 Back A: 1e+30", " 50 Breast A: -5", " 50 Fly B: 75.5"})
        EXPECT_TRUE(message.contains(named)) << named << "\n" << message.toStdString();

    typeIntoCell(*grid, free50, 2, "59.00");
    click(editor, "Saveit");
    EXPECT_FLOAT_EQ(timeOf(path, girls + "StrokeKey = 1 AND ClassKey = 1"), 59.0f);
    EXPECT_FLOAT_EQ(timeOf(path, girls + "StrokeKey = 1 AND ClassKey = 2"), 33.0f);
    EXPECT_FLOAT_EQ(timeOf(path, "Sex = 'F' AND CourseKey = 1 AND Distance = 100 AND StrokeKey = 1 AND ClassKey = 1"), 0);
    EXPECT_FLOAT_EQ(timeOf(path, girls + "StrokeKey = 2 AND ClassKey = 1"), 1e30f);
    EXPECT_FLOAT_EQ(timeOf(path, girls + "StrokeKey = 3 AND ClassKey = 1"), -5.0f);
    EXPECT_FLOAT_EQ(timeOf(path, girls + "StrokeKey = 4 AND ClassKey = 2"), 75.5f);
}

TEST_F(StandardsWindowsTest, DistributionOfASmallClub)
{
    const QString standards = standardsFile();
    ClubSwims club(folders.path("club.mdb"));
    const qint32 meet = club.addMeet({2024, 6, 15});
    const qint32 ann = club.addSwimmer("Ann", "F", {2012, 1, 1});
    club.addSwim(ann, meet, 1, 50, 32.5f, 1);
    club.addSwim(ann, meet, 1, 50, 45.0f, 1);
    club.addSwimmer("Bob", "M", {});
    TimeStdsDist dialog;
    dialog.setDB(&club.db);
    dialog.show();
    EXPECT_FALSE(control(dialog, "Compute")->isEnabled());
    ui.answerWith(standards);
    click(dialog, "seltimes");
    EXPECT_EQ(control<QLabel>(dialog, "lbtstd")->text(), standards);
    click(dialog, "Compute");
    EXPECT_EQ(lines(dialog, "tlist"), QStringList({"A\t 0", "B\t 1", " \t 1"}));
    EXPECT_EQ(control<QLabel>(dialog, "lbName")->text(), "Bob Fish");
    ui.answerWith(folders.path("dist.txt"));
    click(dialog, "Saveas");
    EXPECT_EQ(ui.shown().back().request.proposedName, "TimesTest.txt");
    EXPECT_EQ(readFile(folders.path("dist.txt")), "A\t 0\r\nB\t 1\r\n \t 1\r\n");

    // Neither the open database nor another club's is written over; another
    // file only after a question.
    QDir().mkpath(folders.path("other"));
    const QString otherClub = folders.path("other/Corvalin.mdb");
    { ClubSwims other(otherClub); }
    const QByteArray otherBytes = readFile(otherClub);
    ui.clear();
    ui.answerWith(folders.path("club.mdb"));
    click(dialog, "Saveas");
    ui.answerWith(otherClub);
    click(dialog, "Saveas");
    EXPECT_EQ(ui.messages(), QStringList({folders.path("club.mdb") + " is the open database. It is not written over: choose another file.",
                                          otherClub + " is a club database. It is not written over: choose another file."}));
    EXPECT_EQ(readFile(otherClub), otherBytes);
    EXPECT_EQ(club.db.scalar("SELECT COUNT(*) FROM Kids").toInt(), 2);
    writeFile(folders.path("dist.txt"), "kept");
    ui.answerWith(folders.path("dist.txt"));
    ui.answerNo();
    click(dialog, "Saveas");
    EXPECT_EQ(readFile(folders.path("dist.txt")), "kept");

    // A file that cannot be written is said with the system's reason.
    ui.clear();
    const QString nowhere = folders.path("no such folder/dist.txt");
    ui.answerWith(nowhere);
    click(dialog, "Saveas");
    ASSERT_EQ(ui.messages().size(), 1);
    const QString said = ui.messages().first();
    EXPECT_TRUE(said.startsWith("Could not write the file " + nowhere + ": ")) << said.toStdString();
    EXPECT_GT(said.size(), QString("Could not write the file " + nowhere + ": ").size()) << said.toStdString();
}

// A swimmer without a birthday (here the 1-1-1900 an import stores) is no
// age: the swims go uncounted and the swimmer is named.
TEST_F(StandardsWindowsTest, DistributionNamesTheSwimmersWithoutABirthday)
{
    const QString standards = standardsFile();
    ClubSwims club(folders.path("club.mdb"));
    const qint32 meet = club.addMeet({2024, 6, 15});
    club.addSwim(club.addSwimmer("Gus", "F", {1900, 1, 1}), meet, 1, 50, 45.0f, 1);
    TimeStdsDist dialog;
    dialog.setDB(&club.db);
    dialog.show();
    ui.answerWith(standards);
    click(dialog, "seltimes");
    click(dialog, "Compute");
    EXPECT_EQ(lines(dialog, "tlist"), QStringList({"A\t 0", "B\t 0", " \t 0"}));
    EXPECT_EQ(ui.messages(), QStringList({"No birthday is stored for Gus Fish: their swims are not counted "
                                          "until the swimmer's birthday is entered."}));
}

// A 14-letter class name leaves every count in the one column after the
// longest name, as the list draws them.
TEST_F(StandardsWindowsTest, DistributionKeepsItsCountsInOneColumnBesideALongClassName)
{
    const QString path = folders.path("TimesLong.mdb");
    {
        TimeStandards maker;
        AgeGroup group;
        group.setMinage(11);
        group.setMaxage(12);
        StandardsBuilder::buildDatabase(*maker.createDb(path), {{"A", "Junior Olympic"}, {group}, {1}, {"F", "M"}});
    }
    ClubSwims club(folders.path("club.mdb"));
    club.addSwimmer("Ann", "F", {2012, 1, 1});
    TimeStdsDist dialog;
    dialog.setDB(&club.db);
    dialog.show();
    ui.answerWith(path);
    click(dialog, "seltimes");
    click(dialog, "Compute");
    const QStringList shown = lines(dialog, "tlist");
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown[1].startsWith("Junior Olympic\t")) << shown[1].toStdString();
    auto *list = control<QListWidget>(dialog, "tlist");
    auto *columns = dynamic_cast<TabColumns *>(list->itemDelegate());
    ASSERT_NE(columns, nullptr) << "the list draws its tabs as columns";
    const QFontMetrics metrics(list->font());
    EXPECT_GT(columns->partStart(1), metrics.horizontalAdvance("Junior Olympic"));
    const int room = list->viewport()->width();
    for (const QString &line : shown)
        EXPECT_EQ(columns->shownPart(line, 0, room), line.section('\t', 0, 0)) << line.toStdString();
}

// No file chosen as the window opened: Insert says so instead of nothing.
// Distances and cuts show whole in whatever font the screen gives the grid,
// also one it gives after the view was filled.
TEST_F(StandardsWindowsTest, EditorColumnsTakeTheWidthTheirValuesNeed)
{
    const QString path = standardsFile();
    {
        Database standards;
        standards.open(path);
        standards.execute("UPDATE Times SET Distance = 1500 WHERE Distance = 500");
        standards.execute("UPDATE Times SET Time = 1135 WHERE ClassKey = 1 AND Sex = 'F' AND CourseKey = 1");
    }
    TimeStdEditor editor;
    ui.answerWith(path);
    editor.show();
    auto *grid = control<QTableWidget>(editor, "tGrid");
    ASSERT_GT(grid->rowCount(), 0);
    QFont wide = grid->font();
    wide.setPixelSize(16);
    grid->setFont(wide);
    QCoreApplication::processEvents();
    QStringList values;
    for (int r = 0; r < grid->rowCount(); ++r)
        values << grid->item(r, 0)->text() + " " + grid->item(r, 2)->text();
    EXPECT_TRUE(values.contains(" 1500 11:35.00")) << values.join(", ").toStdString();
    for (int c = 0; c < grid->columnCount(); ++c)
        EXPECT_GE(grid->columnWidth(c), static_cast<QAbstractItemView *>(grid)->sizeHintForColumn(c)) << "column " << c;
}

TEST_F(StandardsWindowsTest, EditorWithoutAFileRefusesInsertInWords)
{
    TimeStdEditor editor;
    ui.answerWith("");
    editor.show();
    settle();
    EXPECT_EQ(control<QTableWidget>(editor, "tGrid")->rowCount(), 0);
    type(editor, "txDist", "100");
    click(editor, "Insertit");
    EXPECT_EQ(ui.messages(), QStringList({"No time standards file is open. Close this window and choose one with "
                                          "File > Time standards > Edit time stds. No event was inserted."}));
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(StandardsWindowsTest, DistributionWithoutADatabaseSaysSo)
{
    TimeStdsDist dialog;
    dialog.show();
    ui.answerWith(standardsFile());
    click(dialog, "seltimes");
    click(dialog, "Compute");
    EXPECT_EQ(ui.messages(), QStringList({"Must open a database first"}));
}

// A file dialog that fails as it opens.
class FailingDialogUi : public ScriptedUi
{
public:
    QString openFile(const FileDialogRequest &) override { throw std::runtime_error("the file dialog could not open"); }
};

// What the toolkit calls runs behind the command guard: a failure in a
// button that had no guard of its own is told, and the window goes on.
TEST_F(StandardsWindowsTest, AFailedChoiceOfTheFileIsToldAndTheWindowGoesOn)
{
    auto failing = std::make_unique<FailingDialogUi>();
    const FailingDialogUi &told = *failing;
    std::unique_ptr<Ui> scripted = Ui::install(std::move(failing));
    const auto restore = qScopeGuard([&scripted] { Ui::install(std::move(scripted)); });
    TimeStdsDist dialog;
    dialog.show();
    click(dialog, "seltimes");
    EXPECT_EQ(told.messages(), QStringList({"Could not choose the time standards: the file dialog could not open"}));
    EXPECT_FALSE(control<QPushButton>(dialog, "Compute")->isEnabled());
    EXPECT_EQ(control<QLabel>(dialog, "lbtstd")->text(), "No time standards selected");
}

// The suite's windows, each opened as a user finds it.
class StandardsWindowsTestTable : public StandardsWindowsTest
{
protected:
    std::vector<GrowingWindow> windows()
    {
        path = standardsFile();
        return {
            {[this] {
                 ui.answerWith(path);
                 return std::make_unique<TimeStdEditor>();
             },
             {"tGrid"}},
            {[] { return std::make_unique<TimeStdsDist>(); }, {"tlist"}},
            {[] { return std::make_unique<editTimeStds>(); }, {"lsTimeClasses", "lsAgeGroupsFile", "lsAgeGroups"}},
        };
    }

    QString path;
};

TEST_F(StandardsWindowsTestTable, GridsAndListsGrowWithTheWindowAndNothingOverlaps)
{
    EXPECT_EQ(growthFaults(windows()), QStringList());
}

TEST_F(StandardsWindowsTestTable, EveryButtonHasItsOwnAccessKey)
{
    EXPECT_EQ(accessKeyFaults(windows()), QStringList());
}
