/*
 * Tests TimeStandards: creating a standards file, filling it through StandardsBuilder, opening it,
 * and looking up which class a swim reaches. It also tests CutTimes::assign, which copies a
 * class's cuts into an event. Each test builds its file with StandardsFixture::create and then
 * sets chosen cuts with setCut or raw SQL. It points a TimeStandards at the file with setFile and
 * fixes age, sex and course before calling getTimeStandard. getClassKey reports the key found by
 * the most recent lookup. setFile throws DbError for a file that is not a standards file; rows
 * with impossible values are named once through ScriptedUi and skipped.
 */
#include "StandardsFixture.h"

#include "meets/CutTimes.h"
#include "meets/clsEvents.h"
#include "platform/db/DbError.h"
#include "support/PlainConnection.h"
#include "support/ScriptedUi.h"

#include <QDir>
#include <QFileInfo>

namespace {

using Events = std::vector<std::pair<qint16, qint16>>;

class TimeStandardsTest : public StandardsFixture
{
protected:
    // The where text is pasted into the SQL unchanged. The default "1 = 1" counts every row.
    static int rowCount(const QString &path, const QString &where = "1 = 1")
    {
        Database db;
        db.open(path);
        return db.scalar("SELECT COUNT(*) FROM Times WHERE " + where).toInt();
    }
    // Classes keyed 1 to 3 whose girls' 11-12 yards 50 free cuts are given.
    QString threeClasses(const QStringList &names, float c1, float c2, float c3)
    {
        // Each call creates Times3.mdb again. createDb refuses an existing file, so a second call
        // needs the first file removed beforehand.
        const QString path = create("Times3.mdb", {names, {group(11, 12)}, {1}, {"F"}});
        setCut(path, 1, "F", 12, 1, 1, 50, c1);
        setCut(path, 2, "F", 12, 1, 1, 50, c2);
        setCut(path, 3, "F", 12, 1, 1, 50, c3);
        return path;
    }
};

} // namespace

// A new file starts with its fixed stroke and course rows and no times or classes. TimeKey must be
// the primary index.
TEST_F(TimeStandardsTest, NewFileHasItsFixedRowsAndEmptyTables)
{
    TimeStandards standards;
    Database *db = standards.createDb(folders.path("TimesNew.mdb"));
    ASSERT_NE(db, nullptr);
    QStringList strokes, courses;
    for (auto rs = db->openRecordset("SELECT * FROM Strokes ORDER BY StrokeKey"); !rs->eof(); rs->moveNext())
        strokes << QString::number(rs->value("StrokeKey").toInt()) + rs->value("StrokeName").toString();
    for (auto rs = db->openRecordset("SELECT * FROM Course ORDER BY CourseKey"); !rs->eof(); rs->moveNext())
        courses << QString::number(rs->value("CourseKey").toInt()) + rs->value("CourseName").toString();
    EXPECT_EQ(strokes, QStringList({"1Free", "2Back", "3Breast", "4Fly", "5IM", "6Free Relay", "7Medley Relay", "8Diving"}));
    EXPECT_EQ(courses, QStringList({"1YDS", "2LCM", "3SCM"}));
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Times").toInt(), 0);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM TimeClass").toInt(), 0);
    EXPECT_EQ(db->tableDef("Times").index("Timekey").primary, true);
}

// createDb returns null for a path that already exists and leaves its bytes unchanged.
// createTables with no open database must do nothing rather than fail.
TEST_F(TimeStandardsTest, AnExistingFileIsNotTouched)
{
    writeFile(folders.path("TimesOld.mdb"), "keep me");
    TimeStandards standards;
    EXPECT_EQ(standards.createDb(folders.path("TimesOld.mdb")), nullptr);
    EXPECT_EQ(readFile(folders.path("TimesOld.mdb")), "keep me");
    standards.createTables(); // no database open: nothing happens
    EXPECT_FALSE(standards.isOpen());
}

// Each case lists the (stroke key, distance) pairs for a course and a maximum age. For example,
// LCM 10 & under drops the 100 IM that yards 10 & under has, ages 12 add the 500 free, and the
// 13-14 lists drop the 50s of back, breast and fly.
TEST_F(TimeStandardsTest, StandardEventsByCourseAndMaximumAge)
{
    struct Case { qint16 course; qint16 maxage; Events events; };
    const Case cases[] = {
        {1, 10, {{1, 50}, {1, 100}, {1, 200}, {2, 50}, {2, 100}, {2, 200}, {3, 50}, {3, 100}, {3, 200},
                 {4, 50}, {4, 100}, {4, 200}, {5, 100}, {5, 200}}},
        {2, 10, {{1, 50}, {1, 100}, {1, 200}, {2, 50}, {2, 100}, {2, 200}, {3, 50}, {3, 100}, {3, 200},
                 {4, 50}, {4, 100}, {4, 200}, {5, 200}}},
        {1, 12, {{1, 50}, {1, 100}, {1, 200}, {1, 500}, {2, 50}, {2, 100}, {2, 200}, {3, 50}, {3, 100}, {3, 200},
                 {4, 50}, {4, 100}, {4, 200}, {5, 100}, {5, 200}}},
        {1, 14, {{1, 50}, {1, 100}, {1, 200}, {1, 500}, {1, 1000}, {1, 1650}, {2, 100}, {2, 200}, {3, 100},
                 {3, 200}, {4, 100}, {4, 200}, {5, 200}, {5, 400}}},
        {3, 13, {{1, 50}, {1, 100}, {1, 200}, {1, 400}, {1, 800}, {1, 1500}, {2, 100}, {2, 200}, {3, 100},
                 {3, 200}, {4, 100}, {4, 200}, {5, 100}, {5, 200}, {5, 400}}},
        {2, 11, {{1, 50}, {1, 100}, {1, 200}, {1, 400}, {2, 50}, {2, 100}, {2, 200}, {3, 50}, {3, 100}, {3, 200},
                 {4, 50}, {4, 100}, {4, 200}, {5, 200}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StandardsBuilder::standardEvents(c.course, c.maxage), c.events) << c.course << " " << c.maxage;
}

TEST_F(TimeStandardsTest, BuildWritesEveryClassGroupSexAndCourseInOrder)
{
    // Two classes, the groups 0-10 and 13-14, yards and LCM, and both sexes.
    const QString path = create("TimesAB.mdb", {{"A", "B"}, {group(0, 10), group(13, 14)}, {1, 2}, {"F", "M"}});
    // 2 sexes × 2 classes × (14 + 14 + 13 + 14) = 220 rows. The four counts are the events for
    // yards 10, yards 14, LCM 10 and LCM 14, and every row starts with time 0.
    EXPECT_EQ(rowCount(path), 2 * 2 * (14 + 14 + 13 + 14)); // sexes x classes x events of YDS and LCM
    EXPECT_EQ(rowCount(path, "Time <> 0"), 0);
    Database db;
    db.open(path);
    // Rows run course, sex, class, group.
    QStringList order;
    // Adjacent rows of the same course, sex, class and maxage collapse into one step. The first
    // five steps show that the age group changes fastest, then the class, then the sex.
    for (auto rs = db.openRecordset("SELECT * FROM Times ORDER BY TimeKey"); !rs->eof(); rs->moveNext()) {
        const QString step = QString("%1%2%3-%4").arg(rs->value("CourseKey").toInt()).arg(rs->value("Sex").toString())
                                 .arg(rs->value("ClassKey").toInt()).arg(rs->value("Maxage").toInt());
        if (order.isEmpty() || order.last() != step)
            order << step;
    }
    EXPECT_EQ(order.mid(0, 5), QStringList({"1F1-10", "1F1-14", "1F2-10", "1F2-14", "1M1-10"}));
    TimeStandards standards;
    standards.setFile(path);
    EXPECT_EQ(standards.classNames(), QStringList({"A", "B"}));
    EXPECT_EQ(standards.ageRanges(), (std::vector<std::pair<qint16, qint16>>{{0, 10}, {13, 14}}));
    // Without a ticked course the file gets its classes and no times.
    const QString none = create("TimesNone.mdb", {{"A"}, {group(0, 10)}, {}, {"F"}});
    EXPECT_EQ(rowCount(none), 0);
}

TEST_F(TimeStandardsTest, ClassOfASwim)
{
    struct Case { float time; QString name; qint32 key; };
    // With cuts AAA 29, BB 32 and B 35 (keys 1 to 3), a swim takes the fastest class whose cut it
    // meets or beats. For example, 30.00 misses AAA but beats 32, so it gets BB with key 2. A
    // slower swim gets "" with key 4, one past the last class. A time of 0 or 10000 gets key 0.
    const Case cases[] = {{30.00f, "BB", 2}, {29.00f, "AAA", 1}, {29.01f, "BB", 2}, {35.00f, "B", 3},
                          {36.00f, "", 4},   {0, "", 0},         {10000, "", 0},    {20000, "", 4}};
    // Fastest class first, and the same classes entered slowest first: a
    // swim reaches the same class either way.
    const QString fastFirst = threeClasses({"AAA", "BB", "B"}, 29.00f, 32.00f, 35.00f);
    TimeStandards standards;
    standards.setFile(fastFirst);
    standards.setAge(11);
    // The sex is given in lower case here, and it still matches the rows stored as "F".
    standards.setSex("f");
    standards.setCourseKey(1);
    for (const Case &c : cases) {
        EXPECT_EQ(standards.getTimeStandard(c.time, 1, 50), c.name) << c.time;
        EXPECT_EQ(standards.getClassKey(), c.key) << c.time;
    }
    // The second threeClasses call reuses the same file name, and createDb would return null if
    // the file were still there.
    QFile::remove(fastFirst);
    const QString slowFirst = threeClasses({"B", "BB", "AAA"}, 35.00f, 32.00f, 29.00f);
    standards.setFile(slowFirst);
    EXPECT_EQ(standards.getTimeStandard(30.00f, 1, 50), "BB");
    EXPECT_EQ(standards.getTimeStandard(28.00f, 1, 50), "AAA");
    // With the classes entered slowest first, AAA is key 3. So the key follows the order of entry,
    // while the class reached follows the cut times.
    EXPECT_EQ(standards.getClassKey(), 3);
    EXPECT_EQ(standards.getTimeStandard(36.00f, 1, 50), "");
    EXPECT_EQ(standards.getClassKey(), 4);
    // No standard for the age, sex, course, stroke or distance.
    struct Miss { qint16 age; QString sex; qint16 course; qint16 stroke; qint16 distance; };
    // Each miss changes one thing from the matching setup: age 13, boys, LCM, stroke key 6 or a
    // 25. Each must give "" and key 0.
    for (const Miss &m : {Miss{13, "F", 1, 1, 50}, Miss{11, "M", 1, 1, 50}, Miss{11, "F", 2, 1, 50},
                          Miss{11, "F", 1, 6, 50}, Miss{11, "F", 1, 1, 25}}) {
        standards.setAge(m.age);
        standards.setSex(m.sex);
        standards.setCourseKey(m.course);
        EXPECT_EQ(standards.getTimeStandard(30, m.stroke, m.distance), "");
        EXPECT_EQ(standards.getClassKey(), 0);
    }
}

TEST_F(TimeStandardsTest, AFileThatIsNoStandardsFileIsRefused)
{
    writeFile(folders.path("TimesBad.mdb"), "garbage");
    TimeStandards standards;
    // A file that is not a database, and a database without the standards tables, are both refused
    // with DbError. Afterwards the object stays closed and lookups give "".
    EXPECT_THROW(standards.setFile(folders.path("TimesBad.mdb")), DbError);
    Database other;
    other.create(folders.path("TimesOther.mdb"));
    other.execute("CREATE TABLE Something (a INTEGER)");
    other.close();
    EXPECT_THROW(standards.setFile(folders.path("TimesOther.mdb")), DbError);
    EXPECT_FALSE(standards.isOpen());
    EXPECT_EQ(standards.getTimeStandard(30, 1, 50), "");
}

// A row whose time or ages no standard can hold is neither reached nor made
// a cut: it is named with the file, and the next class serves.
TEST_F(TimeStandardsTest, RowsNoStandardCanBeAreNamedAndNeverReached)
{
    struct Case { const char *set; const char *named; };
    const Case cases[] = {
        {"Time = 1e30", "TimeKey"},
        {"Time = -5", "\"-5\" is not a cut time"},
        {"Time = '12abc'", "\"12abc\" is not a cut time"},
        {"Time = 75.5", "\"75.5\" is not a cut time"},
        {"Minage = -3", "the ages -3 to 12 are no age group"},
        {"Minage = 12, Maxage = 10", "the ages 12 to 10 are no age group"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.set);
        ScriptedUi &ui = ScriptedUi::install();
        // The counter gives each case its own file, because createDb will not write over the file
        // of an earlier case.
        const QString path = create(QStringLiteral("TimesBad%1.mdb").arg(++n), {{"AAA", "BB", "B"}, {group(11, 12)}, {1}, {"F"}});
        for (int classKey = 1; classKey <= 3; ++classKey)
            setCut(path, classKey, "F", 12, 1, 1, 50, float(26 + 3 * classKey));
        {
            // As a file of an earlier release holds it: no kinds held.
            PlainConnection earlier(path);
            // The raw connection skips the checks the program's own writer keeps, so values it
            // would refuse can be stored.
            earlier.ignoreChecks();
            ASSERT_EQ(earlier.run(QStringLiteral("UPDATE Times SET %1 WHERE ClassKey = 1").arg(QLatin1String(c.set))), "done");
        }
        TimeStandards standards;
        standards.setFile(path);
        standards.setAge(11);
        standards.setSex("F");
        standards.setCourseKey(1);
        EXPECT_EQ(standards.getTimeStandard(30.00f, 1, 50), "BB");
        // A swim of 28.00 would have reached AAA, but the damaged row is skipped, so it reaches BB
        // instead.
        EXPECT_EQ(standards.getTimeStandard(28.00f, 1, 50), "BB");
        EXPECT_TRUE(standards.getCutTime(1, "F", 50, 11, 12, "AAA").empty());
        EXPECT_EQ(standards.getCutTime(1, "F", 50, 11, 12, "BB").size(), 1u);
        // Exactly one message per file must be raised for the skipped row, even though several
        // lookups touch it. The message starts with the file's native path and a TimeKey.
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().front().startsWith("These standards of the time-standards file "
                                                     + QDir::toNativeSeparators(path) + " are not used:\nTimeKey "))
            << ui.messages().front().toStdString();
        EXPECT_TRUE(ui.messages().front().contains(c.named)) << ui.messages().front().toStdString();
    }
}

// A file without a column the standards are read from is refused by name.
TEST_F(TimeStandardsTest, AFileWithoutATimeColumnIsRefusedByName)
{
    const QString path = create("TimesNoTime.mdb", {{"A"}, {group(11, 12)}, {1}, {"F"}});
    // Another program takes the column away.
    ASSERT_EQ(PlainConnection(path).run("ALTER TABLE Times DROP COLUMN Time"), "done");
    TimeStandards standards;
    try {
        // The file opens as a database but lacks Times.Time. The error must name the file and the
        // missing column, and the object stays closed.
        standards.setFile(path);
        ADD_FAILURE() << "a file without Times.Time was taken";
    } catch (const DbError &error) {
        EXPECT_EQ(error.message(), "TimesNoTime.mdb is not a time-standards file (it has no column Times.Time)");
    }
    EXPECT_FALSE(standards.isOpen());
}

TEST_F(TimeStandardsTest, AssignFillsEachCourseThatHasARow)
{
    // The class name holds both a double quote and an apostrophe. It must still match when assign
    // looks it up by that name.
    const QString path = create("TimesYS.mdb", {{"A", "Class \"B\" O'Neil"}, {group(11, 12)}, {1, 3}, {"F"}});
    setCut(path, 2, "F", 12, 1, 2, 100, 121.5f);  // yards
    setCut(path, 2, "F", 12, 3, 2, 100, 132.25f); // short-course metres
    TimeStandards standards;
    standards.setFile(path);
    clsEvents event;
    event.setSex("F");
    event.setMinage(9); // only the maximum age is matched
    event.setMaxage(12);
    event.setDistance(100);
    event.setStrokeKey(2);
    event.setSlowCut(2, 99.0f);
    // The false argument fills slow cuts and true fills fast cuts. The result is true when some
    // course had a row. Each course fills only from its own row, which is why LCM keeps its 99.0.
    EXPECT_TRUE(CutTimes::assign(standards, event, "Class \"B\" O'Neil", false));
    EXPECT_FLOAT_EQ(event.getSlowCut(1), 121.5f);
    EXPECT_FLOAT_EQ(event.getSlowCut(2), 99.0f); // no LCM row: unchanged
    EXPECT_FLOAT_EQ(event.getSlowCut(3), 132.25f);
    EXPECT_FLOAT_EQ(event.getFastCut(1), 0);
    EXPECT_TRUE(CutTimes::assign(standards, event, "Class \"B\" O'Neil", true));
    EXPECT_FLOAT_EQ(event.getFastCut(3), 132.25f);
    // Ages without standards: nothing, unless a stored range is given.
    event.setMaxage(14);
    event.setFastCut(1, 0);
    // Maxage 14 has no standards, so nothing is filled and false comes back. Passing the range
    // read from " 11 -  12" looks up the 11-12 rows instead, and the event's own maxage stays 14.
    EXPECT_FALSE(CutTimes::assign(standards, event, "Class \"B\" O'Neil", true));
    EXPECT_FLOAT_EQ(event.getFastCut(1), 0);
    EXPECT_TRUE(CutTimes::assign(standards, event, "Class \"B\" O'Neil", true, CutTimes::readRange(" 11 -  12")));
    EXPECT_FLOAT_EQ(event.getFastCut(1), 121.5f);
    EXPECT_EQ(event.maxage(), 14);
}
