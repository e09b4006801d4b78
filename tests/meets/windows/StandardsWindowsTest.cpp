#include "StandardsWindowsFixture.h"

namespace {

class StandardsWindowsTest : public StandardsWindowsFixture
{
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
