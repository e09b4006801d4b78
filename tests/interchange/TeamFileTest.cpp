#include "ResultsFixture.h"
#include "TextFileShapes.h"

#include "interchange/TeamFile.h"

#include "roster/RosterTables.h"
#include "support/TestFolders.h"

namespace {

class TeamFileTest : public ResultsFixture
{
protected:
    ImportReport import(const QByteArray &content, TeamFile::Options options = {})
    {
        const QString path = folders.path(QStringLiteral("squad.tea"));
        writeFile(path, content);
        options.progress = [this](const QString &swimmer) {
            read << swimmer;
            return true;
        };
        return TeamFile::importFile(db, path, options);
    }
    // 22 times, the given positions (1-based) set.
    static QByteArray times(std::initializer_list<std::pair<int, const char *>> set)
    {
        QList<QByteArray> values(22, "0");
        for (const auto &[index, time] : set)
            values[index - 1] = time;
        return values.join(',') + "\r\n";
    }
    QStringList kidRows()
    {
        return rows("SELECT k.Frname, k.Lname, k.Initial, k.All_Initials, k.Sex, k.Active, k.Attached, "
                    "strftime('%Y-%m-%d', k.Birthday), k.IDNumber, k.Billnum, k.SquadKey, p.Lname1, p.Frname1 "
                    "FROM Kids k LEFT JOIN Parents p ON p.Parentkey = k.ParentKey ORDER BY k.KidKey");
    }
    QStringList swimRows()
    {
        return rows("SELECT k.Lname, m.Meetname, s.strokeKey, s.Distance, s.swimtime, s.courseKey FROM SwimEvents s "
                    "JOIN Kids k ON k.KidKey = s.kidKey LEFT JOIN Meets m ON m.Meetkey = s.meetKey ORDER BY s.eventKey");
    }
    QStringList read;
};

QByteArray sampleTeamFile()
{
    QByteArray f;
    // Stored already as Billnum 7: only its times are added.
    f += "Old\r\nTimer\r\nOT\r\nM\r\n\"\",-7,1\r\nCity Open\r\n240315\r\nYDS\r\n";
    f += "0,0,0,0,0,0,0,0,0,101.5,0,0,0,0,0,0,0,0,0,0,0,0\r\n**\r\n";
    // New: yards long free distances, initials of three give the middle initial.
    f += "Ann\r\nBaker\r\nabc\r\nF\r\nX1\r\n12\r\n1\r\nCity Open\r\n240315,YDS\r\n";
    f += "0,28.1,0,0,512.34,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    f += "Summer LC\r\n240701,LCM\r\n0,0,0,0,455.5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n**\r\n";
    // Number 99: the birth date from the ID text; no meets.
    f += "Cal\r\nDay\r\nCD\r\nM\r\n\"031585ABCD\",99,0\r\n**\r\n";
    return f;
}

// Every shape real software gives a team file reads the same: a byte-order
// mark was stored in the first swimmer's name, UTF-8 was taken for
// Windows-1252 ("BrÃ¼gger") and CR-only line ends made one line. A file
// cut inside a swimmer stores nothing.
TEST_F(TeamFileTest, EveryShapeOfTeamFileReadsTheSame)
{
    const QByteArray file = "Ann\r\nBrügger\r\nAB\r\nF\r\n\"\",5,1\r\nCity Open\r\n240315,YDS\r\n" + times({{2, "28.1"}}) +
                            "**\r\n";
    struct Case
    {
        const char *label;
        QByteArray bytes;
        bool stored;
    };
    const Case cases[] = {
        {"CR LF", shaped(file, TextFileShape::CrLf), true},
        {"LF only", shaped(file, TextFileShape::LfOnly), true},
        {"CR only", shaped(file, TextFileShape::CrOnly), true},
        {"byte-order mark", shaped(file, TextFileShape::Bom), true},
        {"cut inside a swimmer", file.left(file.indexOf("City Open")), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute("DELETE FROM SwimEvents");
        db.execute("DELETE FROM Kids");
        db.execute("DELETE FROM Parents");
        const ImportReport report = import(c.bytes);
        ASSERT_EQ(report.stored, c.stored) << report.problems.join('\n').toStdString();
        if (!c.stored) {
            EXPECT_TRUE(report.problems.value(0).contains("ends inside the record that begins at line")) << report.problems.value(0).toStdString();
            EXPECT_EQ(count("Kids"), 0);
            continue;
        }
        EXPECT_EQ(report.swimmersAdded, 1);
        EXPECT_EQ(report.familiesAdded, 1);
        EXPECT_EQ(rows("SELECT Frname, Lname FROM Kids"), QStringList({"Ann|Brügger"}));
        EXPECT_EQ(swimRows(), QStringList({"Brügger|City Open|1|50|28.1|1"}));
    }
}

TEST_F(TeamFileTest, StoredSwimmersGetTimesAndNewOnesAreAddedOnce)
{
    const qint32 family = RosterTables::addFamily(db, "Timer", "Pat");
    db.execute("INSERT INTO Kids (ParentKey, Frname, Lname, Billnum, Active) VALUES (?, 'Old', 'Timer', 7, -1)", {family});
    TeamFile::Options options;
    options.squadKey = 3;
    ImportReport report = import(sampleTeamFile(), options);
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.swimmersAdded, 2);
    EXPECT_EQ(report.swims, 4);
    EXPECT_EQ(read, QStringList({"Old Timer", "Ann Baker", "Cal Day"}));
    const QStringList swimmers{"Old|Timer||||true|false|null||7|null|Timer|Pat",
                               "Ann|Baker|c|ABC|F|true|true|1980-01-01||12|3|Baker|Ann",
                               "Cal|Day|||M|true|false|1985-03-15|031585ABCD|null|3|Day|Cal"};
    EXPECT_EQ(kidRows(), swimmers);
    // A swimmer the program adds is not registered until a registration file says so.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Kids WHERE Regdate IS NOT NULL").toInt(), 0);
    const QStringList swims{"Timer|City Open|2|100|101.5|1", "Baker|City Open|1|50|28.1|1",
                            "Baker|City Open|1|500|512.34|1", "Baker|Summer LC|1|400|455.5|2"};
    EXPECT_EQ(swimRows(), swims);
    EXPECT_EQ(rows("SELECT Meetname, strftime('%Y-%m-%d', MeetDate) FROM Meets ORDER BY Meetkey"),
              QStringList({"City Open|2024-03-15", "Summer LC|2024-07-01"}));

    // Again: nobody is added twice; the times are appended again.
    report = import(sampleTeamFile(), options);
    EXPECT_EQ(report.swimmersAdded, 0);
    EXPECT_EQ(kidRows(), swimmers);
    EXPECT_EQ(count("SwimEvents"), 8);
    EXPECT_EQ(count("Meets"), 2);
}

// The fifth Free time was stored as a 400-yard swim for "Y" or "yds", and
// "lcm" swims as yards.
// A file swimmer that fits two stored swimmers alike (by number, by ID, by
// name) stores nothing on either and adds no third; the outcome names both.
TEST_F(TeamFileTest, ASwimmerThatFitsTwoStoredSwimmersAlikeStoresNothingOnEither)
{
    struct Case
    {
        const char *label;
        const char *stored; // the columns both stored swimmers share
        QByteArray idLine;
    };
    const Case cases[] = {
        {"by number", "Billnum = 7", "\"\",7,1"},
        {"by ID", "IDNumber = '031585ANN'", "\"031585ANN\",99,1"},
        {"by name without an ID", "IDNumber IS NULL", "\"\",99,1"},
        {"by name without a number", "Billnum IS NULL", "\"\",0,1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute("DELETE FROM SwimEvents");
        db.execute("DELETE FROM Kids");
        const qint32 family = RosterTables::addFamily(db, "Baker", "Pat");
        std::vector<qint32> twins;
        for (int i = 0; i < 2; ++i) {
            db.execute("INSERT INTO Kids (ParentKey, Frname, Lname, Active) VALUES (?, 'Ann', 'Baker', -1)", {family});
            twins.push_back(db.scalar("SELECT max(KidKey) FROM Kids").toInt());
            db.execute(QStringLiteral("UPDATE Kids SET %1 WHERE KidKey = ?")
                           .arg(QString(c.stored).replace(" IS NULL", " = NULL")),
                       {twins.back()});
        }
        const ImportReport report =
            import("Ann\r\nBaker\r\nAB\r\nF\r\n" + c.idLine + "\r\nCity Open\r\n240315\r\nYDS\r\n" + times({{2, "28.1"}}) +
                   "**\r\n");
        ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
        EXPECT_EQ(report.swims, 0);
        EXPECT_EQ(report.swimmersAdded, 0);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Kids").toInt(), 2);
        EXPECT_EQ(report.problems,
                  QStringList({QStringLiteral("squad.tea, line 1: Ann Baker fits 2 of the club's swimmers alike "
                                              "(swimmer numbers %1, %2): the times were not stored on either.")
                                   .arg(twins[0])
                                   .arg(twins[1])}));
    }
}

// The day is read once a run: every swimmer added starts on it.
TEST_F(TeamFileTest, SwimmersAddedStartOnTheDayOfTheRun)
{
    TeamFile::Options options;
    options.today = QDate(2024, 2, 29);
    ASSERT_TRUE(import(sampleTeamFile(), options).stored);
    EXPECT_EQ(rows("SELECT strftime('%Y-%m-%d', StartDate) FROM Kids ORDER BY KidKey"),
              QStringList({"2024-02-29", "2024-02-29", "2024-02-29"}));
}

TEST_F(TeamFileTest, TheCourseTextGivesTheDistancesAndTheCourseInAnyCase)
{
    const struct
    {
        const char *course;
        const char *swim;
    } cases[] = {{"YDS", "500|1"}, {"Y", "500|1"}, {"yds", "500|1"}, {"y", "500|1"}, {"LCM", "400|2"},
                 {"lcm", "400|2"}, {"L", "400|2"}, {"scm", "400|3"}, {"s", "400|3"}};
    for (const auto &c : cases) {
        db.execute("DELETE FROM SwimEvents");
        const QByteArray file = QByteArray("Ann\r\nBaker\r\nAB\r\nF\r\n\"\",5,1\r\nCity\r\n240315,") + c.course + "\r\n" +
                                times({{5, "512.34"}}) + "**\r\n";
        ASSERT_TRUE(import(file).stored) << c.course;
        EXPECT_EQ(rows("SELECT Distance, courseKey FROM SwimEvents"), QStringList({c.swim})) << c.course;
    }
}

// A swimmer of the file is found again when the file is imported again: by
// the ID text as stored for number 99, by name when the file gives none or
// has no number, the last name as stored (cut to the field).
TEST_F(TeamFileTest, SwimmersAreFoundAgainWhenTheFileIsImportedAgain)
{
    const struct
    {
        const char *what;
        QByteArray swimmer;
    } cases[] = {
        {"99 without an ID text", "Cal\r\nDay\r\nCD\r\nM\r\n\"\",99,0\r\n"},
        {"99 with spaces around the ID", "Cal\r\nDay\r\nCD\r\nM\r\n\" 031585AB \",99,0\r\n"},
        {"no number, a long last name", "Cal\r\nVanderbilt-Montgomery\r\nCV\r\nM\r\n\"\",0,0\r\n"},
        {"99 without an ID, a long last name", "Cal\r\nVanderbilt-Montgomery\r\nCV\r\nM\r\n\"\",99,0\r\n"},
    };
    for (const auto &c : cases) {
        db.execute("DELETE FROM Kids");
        const QByteArray file = c.swimmer + "**\r\n";
        ASSERT_EQ(import(file).swimmersAdded, 1) << c.what;
        const ImportReport again = import(file);
        EXPECT_TRUE(again.stored) << c.what;
        EXPECT_EQ(again.swimmersAdded, 0) << c.what;
        EXPECT_EQ(count("Kids"), 1) << c.what;
    }
    // No swimmer is added without a first and a last name, however often
    // the file is read: named, and the rest of the file stored.
    for (const QByteArray &nameless : {QByteArray("\r\nDay\r\nD\r\nM\r\n\"\",0,0\r\n"), QByteArray("Cal\r\n\r\nC\r\nM\r\n\"\",0,0\r\n"),
                                       QByteArray("\r\n\r\n\r\nF\r\n\"\",99,0\r\n")}) {
        db.execute("DELETE FROM Kids");
        for (int run = 0; run < 2; ++run) {
            const ImportReport report = import(nameless + "**\r\n");
            EXPECT_TRUE(report.stored);
            EXPECT_EQ(report.swimmersAdded, 0);
            EXPECT_TRUE(report.problems.join('\n').contains("squad.tea, line 1: the ")) << report.problems.join('\n').toStdString();
        }
        EXPECT_EQ(count("Kids"), 0);
    }
}

TEST_F(TeamFileTest, AFirstNameLongerThanItsColumnIsCutNotedAndTheRestStored)
{
    const QByteArray file = "Alexandriakaterina\r\nBaker\r\nAB\r\nF\r\n\"\",0,1\r\nCity\r\n240315,YDS\r\n" +
                            times({{2, "28.1"}}) + "**\r\nBo\r\nBaker\r\nBB\r\nM\r\n\"\",0,1\r\n**\r\n";
    ImportReport report = import(file);
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.swimmersAdded, 2);
    EXPECT_EQ(rows("SELECT Frname, Nickname FROM Kids ORDER BY KidKey"),
              QStringList({"Alexandriakater|Alexandriakater", "Bo|Bo"}));
    EXPECT_EQ(report.problems, QStringList({"The first name \"Alexandriakaterina\" is longer than its column: it was "
                                            "stored as \"Alexandriakater\"."}));
    EXPECT_EQ(count("SwimEvents"), 1);

    // Found again by the name as stored.
    report = import(file);
    EXPECT_EQ(report.swimmersAdded, 0);
    EXPECT_EQ(count("Kids"), 2);
}

TEST_F(TeamFileTest, InactiveSwimmersAndTheMakeInactiveBox)
{
    TeamFile::Options options;
    options.makeInactive = true;
    ASSERT_TRUE(import("Ann\r\nBaker\r\nAB\r\nF\r\n\"\",5,1\r\n**\r\nBo\r\nBaker\r\nBB\r\nM\r\n\"\",-6,1\r\n**\r\n", options).stored);
    EXPECT_EQ(rows("SELECT Lname1, Active FROM Parents ORDER BY Parentkey"), QStringList({"Baker|false", "Baker|false"}));
    EXPECT_EQ(rows("SELECT Billnum, Active FROM Kids ORDER BY KidKey"), QStringList({"5|false", "6|false"}));
}

// A time no swim can be is skipped, counted and named by its line; the
// swimmer's other times are stored. A meet block that stores no swim (its
// times all skipped, or all 0) adds no meet.
TEST_F(TeamFileTest, TimesNoSwimCanBeAreSkippedAndNamedByTheirLine)
{
    const ImportReport report = import("Ann\r\nBaker\r\nAB\r\nF\r\n\"\",5,1\r\nCity\r\n240315,LCM\r\n" +
                                       times({{2, "-5"}, {3, "1e30"}, {4, "1e8"}, {5, "0.001"}, {8, "nan"}, {9, "31.5"}}) +
                                       "Lake\r\n240316,LCM\r\n" + times({{2, "-1"}}) + "Pond\r\n240317,LCM\r\n" +
                                       times({}) + "**\r\n");
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(swimRows(), QStringList({"Baker|City|2|50|31.5|2"}));
    EXPECT_EQ(rows("SELECT MeetName FROM Meets"), QStringList({"City"}));
    EXPECT_EQ(report.timesSkipped, 6);
    EXPECT_EQ(report.problems, QStringList({"6 times could not be read and were skipped: squad.tea, line 8: 50 Free time \"-5\"; "
                                            "squad.tea, line 8: 100 Free time \"1e30\"; squad.tea, line 8: 200 Free time \"1e8\"; "
                                            "squad.tea, line 8: 400 Free time \"0.001\"; squad.tea, line 8: 25 Back time \"nan\"; "
                                            "squad.tea, line 11: 50 Free time \"-1\"."}));
}

TEST_F(TeamFileTest, DamagedFilesStoreNothing)
{
    struct Case
    {
        const char *what;
        QByteArray content;
    };
    const Case cases[] = {
        {"ends inside a meet", "Ann\r\nBaker\r\nAB\r\nF\r\n\"\",5,1\r\nCity\r\n240315,YDS\r\n28.1,0,0\r\n"},
        {"ends before the number", "Ann\r\nBaker\r\nAB\r\nF\r\n"},
        {"a time that is no number", "Ann\r\nBaker\r\nAB\r\nF\r\n\"\",5,1\r\nCity\r\n240315,YDS\r\n" + times({{3, "fast"}}) + "**\r\n"},
        {"a number too large", "Ann\r\nBaker\r\nAB\r\nF\r\n\"\",40000,1\r\n**\r\n"},
        {"an ID text longer than any stored", "Cal\r\nDay\r\nCD\r\nM\r\n\"031585ABCDEFGHIJKLMN\",99,0\r\n**\r\n"},
    };
    for (const Case &c : cases) {
        const ImportReport report = import(c.content);
        EXPECT_FALSE(report.stored) << c.what;
        ASSERT_FALSE(report.problems.isEmpty()) << c.what;
        EXPECT_TRUE(report.problems[0].contains("squad.tea")) << c.what;
        EXPECT_EQ(count("Kids") + count("Parents") + count("SwimEvents") + count("Meets"), 0) << c.what;
    }
}

// An image renamed .tea has a line end and a Ctrl-Z in its first bytes:
// the bytes after them are of no text, and the file is no team file, not
// one that ends inside its first record.
TEST_F(TeamFileTest, AnImageRenamedTeaIsNoTeamFile)
{
    const QByteArray png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1F\x15\xC4\x89", 33);
    const ImportReport report = import(png);
    EXPECT_FALSE(report.stored);
    EXPECT_EQ(report.problems, QStringList({"squad.tea is no team file: it holds bytes no text file holds (an image or "
                                            "another kind of file renamed .tea?). Nothing was imported."}))
        << report.problems.join('\n').toStdString();
    EXPECT_EQ(count("Kids") + count("Meets"), 0);
}

// A date that is no date is named where it stands, as the bill and family
// imports name theirs: a meet dated 240399 was stored under 1-1-1980, and a
// swimmer of number 99 whose ID holds no birth date born 1-1-1980, unsaid.
TEST_F(TeamFileTest, DatesThatAreNoDatesAreNamed)
{
    const auto file = [](const char *id, const char *meetDate) {
        return QByteArray("Cal\r\nDay\r\nCD\r\nM\r\n\"") + id + "\",99,0\r\nCity Open\r\n" + meetDate + ",YDS\r\n" +
               times({{2, "28.1"}}) + "**\r\n";
    };
    struct Case
    {
        const char *label;
        QByteArray file;
        QString born;
        QString meetDate;
        QStringList problems;
    };
    const Case cases[] = {
        {"real days", file("031585ABCD", "240315"), "1985-03-15", "2024-03-15", {}},
        {"a meet date that is no day", file("031585ABCD", "240399"), "1985-03-15", "1980-01-01",
         {"squad.tea, line 7: the date of the meet City Open \"240399\" is no date written as yymmdd: its times were "
          "stored under the meet dated 01-01-1980."}},
        {"an ID that holds no birth date", file("ABCDEF", "240315"), "1980-01-01", "2024-03-15",
         {"squad.tea, line 5: the birth date of Cal Day in the ID \"ABCDEF\" is no date written as mmddyy: it was "
          "stored as 01-01-1980."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        for (const char *table : {"SwimEvents", "Kids", "Parents", "Meets"})
            db.execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        const ImportReport report = import(c.file);
        ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
        EXPECT_EQ(report.swimmersAdded, 1);
        EXPECT_EQ(report.swims, 1);
        EXPECT_EQ(rows("SELECT strftime('%Y-%m-%d', Birthday) FROM Kids"), QStringList{c.born});
        EXPECT_EQ(rows("SELECT strftime('%Y-%m-%d', MeetDate) FROM Meets"), QStringList{c.meetDate});
        EXPECT_EQ(report.problems, c.problems);
    }
}

} // namespace
