#include "ResultsFixture.h"

#include "interchange/AccessFile.h"
#include "interchange/HyPoint.h"

#include "roster/RosterTables.h"
#include "support/TestFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <map>

namespace {

// Tables made in the test in place of an Access file.
class HyPointTables : public AccessTables
{
public:
    AccessTable table(const QString &name) override
    {
        const auto found = tables.find(name);
        if (found == tables.end())
            throw AccessTableMissing(("no table " + name).toStdString());
        return found->second;
    }
    std::map<QString, AccessTable> tables;
};

class HyPointTest : public ResultsFixture
{
protected:
    void SetUp() override
    {
        ResultsFixture::SetUp();
        addSquads({{1, "Seniors"}});
        source.tables["Athletes (Primary Info)"] = {{"ID", "First_name", "Last_name", "Mid_int", "Nickname", "SEX", "DOB"}, {}};
        source.tables["Athletes (Personal Information)"] = {
            {"ID", "Home_phone", "Home_Street", "Home_City", "Home_State", "Home_Zip_code", "Mothers_name", "Fathers_name"}, {}};
        source.tables["Athletes (Personal Statistics)"] = {{"ID", "DISTANCE", "STROKE", "Fastest_Time", "UNIT"}, {}};
    }
    void athlete(const QStringList &primary, const QString &mother)
    {
        source.tables["Athletes (Primary Info)"].rows.push_back(primary);
        source.tables["Athletes (Personal Information)"].rows.push_back(
            {primary[0], "555-0101", "2 Oak Rd", "Akron", "oh", "44301", mother, "Rob"});
    }
    void time(const QString &id, const QString &distance, const QString &strokeText, const QString &text, const QString &unit)
    {
        source.tables["Athletes (Personal Statistics)"].rows.push_back({id, distance, strokeText, text, unit});
    }
    HyPointTables source;
};

TEST_F(HyPointTest, AthletesJoinFamiliesByLastAndMothersNameAndKeepTheirBestTimes)
{
    const qint32 stored = RosterTables::addFamily(db, "Zane", "Ula");
    athlete({"1", "Amy", "Moss", "", "", "0", "2012-05-06 00:00:00"}, "Jo");
    athlete({"2", "Ben", "Moss", "Q", "Benny", "1", "not a date"}, "Jo");
    athlete({"3", "Cy", "Zane", "", "", "", ""}, "Ula");
    source.tables["Athletes (Primary Info)"].rows.push_back({"4", "No", "Personal", "", "", "1", ""});
    time("1", "100", "Free", "1:05.32", "Y");
    time("1", "200", "IM", "2:30.00", "Y");
    time("1", "50", "Back", "", "Y");
    time("1", "50", "Fly", "fast", "Y");
    time("2", "50", "Breast", "40.10", "L");
    const ImportReport report = HyPoint::importSwimmers(db, source);
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.swimmersAdded, 3);
    EXPECT_EQ(report.timesSkipped, 1);
    EXPECT_EQ(rows("SELECT Parentkey, Lname1, Frname1, Frname2, Address, State FROM Parents ORDER BY Parentkey"),
              QStringList({QString::number(stored) + "|Zane|Ula|||",
                           QString::number(stored + 1) + "|Moss|Jo|Rob|2 Oak Rd|OH"}));
    EXPECT_EQ(rows("SELECT Frname, Nickname, Initial, Sex, strftime('%Y-%m-%d', Birthday), Active, Attached, SquadKey, ParentKey "
                   "FROM Kids ORDER BY KidKey"),
              QStringList({"Amy|Amy|null|F|2012-05-06|true|true|1|" + QString::number(stored + 1),
                           "Ben|Benny|Q|M|null|true|true|1|" + QString::number(stored + 1),
                           "Cy|Cy|null|F|null|true|true|1|" + QString::number(stored)}));
    // A swimmer the program adds is not registered until a registration file says so.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Kids WHERE Regdate IS NOT NULL").toInt(), 0);
    EXPECT_EQ(rows("SELECT k.Frname, s.strokeKey, s.Distance, s.swimtime, s.courseKey, s.attached, s.swimTypeKey, m.MeetName "
                   "FROM SwimEvents s JOIN Kids k ON k.KidKey = s.kidKey JOIN Meets m ON m.Meetkey = s.meetKey ORDER BY s.eventKey"),
              QStringList({"Amy|1|100|105.32|1|true|1|Best times", "Ben|3|50|40.1|2|true|1|Best times"}));

    // A second run the same day shares the meet and adds every athlete again.
    HyPoint::importSwimmers(db, source);
    EXPECT_EQ(count("Meets"), 1);
    EXPECT_EQ(count("Kids"), 6);
    EXPECT_EQ(count("Parents"), 2);
}

// Access keeps a name as it was typed, blanks around it included: the
// family and the swimmer are stored without them, as any name is, and the
// athlete is not refused for them.
TEST_F(HyPointTest, NamesTypedWithBlanksAroundThemAreStoredWithout)
{
    athlete({"1", " Amy ", "Moss ", "", "", "0", ""}, " Jo ");
    source.tables["Athletes (Personal Information)"].rows.back()[7] = "Rob ";
    const ImportReport report = HyPoint::importSwimmers(db, source, "athletes.mdb");
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(rows("SELECT Lname1, Frname1, Frname2 FROM Parents"), QStringList({"Moss|Jo|Rob"}));
    EXPECT_EQ(rows("SELECT Lname, Frname, Nickname FROM Kids"), QStringList({"Moss|Amy|Amy"}));
    // A second run finds the family so stored.
    HyPoint::importSwimmers(db, source, "athletes.mdb");
    EXPECT_EQ(count("Parents"), 1);
}

// Access text may hold a line break or a tab: taken out of the name, a blank
// in its place, and named; an athlete whose name is then empty is left out.
TEST_F(HyPointTest, ALineBreakInANameIsTakenOutAndNamed)
{
    athlete({"1", "Amy", "Van\r\nMoss", "", "A\tmy", "0", ""}, "Jo\nAnn");
    athlete({"2", "\r\n", "Lee", "", "", "0", ""}, "Eve");
    const ImportReport report = HyPoint::importSwimmers(db, source, "athletes.mdb");
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(rows("SELECT Lname1, Frname1 FROM Parents"), QStringList({"Van Moss|Jo Ann"}));
    EXPECT_EQ(rows("SELECT Lname, Frname, Nickname FROM Kids"), QStringList({"Van Moss|Amy|A my"}));
    const QString said = report.problems.join('\n');
    EXPECT_TRUE(said.contains("athletes.mdb, athlete 1: Last_name \"Van[line break][line break]Moss\" was stored as \"Van "
                              "Moss\"")) << said.toStdString();
    EXPECT_TRUE(said.contains("Mothers_name \"Jo[line break]Ann\" was stored as \"Jo Ann\"")) << said.toStdString();
    EXPECT_TRUE(said.contains("athlete 2 (Lee, ) has no first or last name")) << said.toStdString();
}

// Athletes were added to squad 1 also in a club without it.
// Two stored families of the athlete's last name and mother's name: the
// athlete joins neither, gets a new family, and the outcome names both.
TEST_F(HyPointTest, AnAthleteWhomTwoFamiliesFitAlikeJoinsNeither)
{
    const qint32 first = RosterTables::addFamily(db, "Moss", "Jo");
    const qint32 second = RosterTables::addFamily(db, "Moss", "Jo");
    athlete({"1", "Amy", "Moss", "", "", "0", ""}, "Jo");
    const ImportReport report = HyPoint::importSwimmers(db, source, "athletes.mdb");
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    const qint32 family = db.scalar("SELECT ParentKey FROM Kids").toInt();
    EXPECT_NE(family, first);
    EXPECT_NE(family, second);
    EXPECT_EQ(rows("SELECT Lname1, Frname1 FROM Parents WHERE Parentkey = " + QString::number(family)),
              QStringList({"Moss|Jo"}));
    EXPECT_EQ(report.problems,
              QStringList({QStringLiteral("athletes.mdb, athlete 1 (Moss, Amy): 2 of the club's families fit alike "
                                          "(family numbers %1, %2): the athlete was added in a new family.")
                               .arg(first)
                               .arg(second)}));
}

TEST_F(HyPointTest, AthletesJoinTheFirstSquadAndNoSquadStoresNothing)
{
    athlete({"1", "Amy", "Moss", "", "", "0", ""}, "Jo");
    db.execute("DELETE FROM Squads");
    const ImportReport refused = HyPoint::importSwimmers(db, source);
    EXPECT_FALSE(refused.stored);
    ASSERT_FALSE(refused.problems.isEmpty());
    EXPECT_TRUE(refused.problems.first().startsWith("You must define at least one squad")) << refused.problems.first().toStdString();
    EXPECT_EQ(count("Kids"), 0);
    EXPECT_EQ(count("Meets"), 0);

    addSquads({{4, "Gold"}});
    const ImportReport report = HyPoint::importSwimmers(db, source);
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.squadOfAdded, "Gold");
    EXPECT_EQ(rows("SELECT SquadKey FROM Kids"), QStringList({"4"}));
}

TEST_F(HyPointTest, AMissingTableStoresNothing)
{
    athlete({"1", "Amy", "Moss", "", "", "0", ""}, "Jo");
    source.tables.erase("Athletes (Personal Statistics)");
    const ImportReport report = HyPoint::importSwimmers(db, source);
    EXPECT_FALSE(report.stored);
    EXPECT_EQ(report.problems, QStringList({"no table Athletes (Personal Statistics)"}));
    EXPECT_EQ(count("Kids"), 0);

    // A file that is no Access database is refused where a missing table is.
    TestFolders folders;
    writeFile(folders.path("fake.mdb"), QByteArray(4096, 'x'));
    AccessFile fake(folders.path("fake.mdb"));
    const ImportReport refused = HyPoint::importSwimmers(db, fake, "fake.mdb");
    EXPECT_FALSE(refused.stored);
    EXPECT_EQ(refused.problems, QStringList({"fake.mdb is not an Access database"}));
    EXPECT_EQ(count("Kids"), 0);
}

QString accessFixture()
{
    for (const char *shared : {"/../shared", "/../../shared"}) {
        const QString path = QString::fromUtf8(CORVALIN_SOURCE_DIR) + shared + "/fixtures/access/DateTestDatabase.mdb";
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

TEST(AccessFileTest, ReadsTablesOfAnAccessFileAndRefusesOtherFiles)
{
    const QString path = accessFixture();
    if (path.isEmpty())
        GTEST_SKIP() << "the shared Access test file is not beside the project";
    AccessFile file(path);
    EXPECT_TRUE(file.tableNames().contains("DateTest"));
    const AccessTable table = file.table("DateTest");
    ASSERT_EQ(table.rows.size(), 6u);
    const QStringList &first = table.rows[0];
    EXPECT_EQ(table.value(first, table.column("idcol")), "1");
    EXPECT_EQ(table.value(first, table.column("DateCol")), "2021-12-02 00:00:00");
    EXPECT_EQ(table.value(first, table.column("ShortTextCol")), "Hello");
    // A memo keeps its line break; a date out of range reads as no date.
    EXPECT_EQ(table.value(table.rows[5], table.column("LongTextCol")), "New line\r\nin field");
    EXPECT_FALSE(QDateTime::fromString(table.value(table.rows[1], table.column("DateCol")), "yyyy-MM-dd HH:mm:ss").isValid());
    EXPECT_THROW(file.table("Athletes (Primary Info)"), AccessTableMissing);

    TestFolders folders;
    writeFile(folders.path("fake.mdb"), QByteArray(4096, 'x'));
    EXPECT_THROW(AccessFile(folders.path("fake.mdb")).table("DateTest"), AccessTableMissing);
    EXPECT_THROW(AccessFile(folders.path("missing.mdb")).tableNames(), AccessTableMissing);
}

} // namespace

// A distance no swim of its stroke has (50000 wrapped in the 16-bit column;
// text was stored as 0) and a time no swim can be are skipped and named by
// the athlete; the athlete's other times are stored.
TEST_F(HyPointTest, DistancesAndTimesNoSwimCanBeAreSkippedAndNamed)
{
    athlete({"7", "Amy", "Moss", "", "", "0", ""}, "Jo");
    time("7", "50000", "Free", "1:05.32", "Y");
    time("7", "far", "Back", "35.00", "Y");
    time("7", "400", "Fly", "4:30.00", "Y");
    time("7", "100", "Breast", "-5", "Y");
    time("7", "+100", "Breast", "1:20.00", "Y");
    time("7", "1650", "Free", "17:30.00", "Y");
    const ImportReport report = HyPoint::importSwimmers(db, source, "athletes.mdb");
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(rows("SELECT strokeKey, Distance, swimtime FROM SwimEvents ORDER BY eventKey"), QStringList({"1|1650|1730"}));
    // Distances are no times: counted apart.
    EXPECT_EQ(report.timesSkipped, 1);
    EXPECT_EQ(report.otherValuesSkipped, 4);
    EXPECT_EQ(report.problems,
              QStringList({"4 distances could not be read and were skipped: "
                           "athletes.mdb, athlete 7 (Moss, Amy): distance \"50000\" of Free; "
                           "athletes.mdb, athlete 7 (Moss, Amy): distance \"far\" of Back; "
                           "athletes.mdb, athlete 7 (Moss, Amy): distance \"400\" of Fly; "
                           "athletes.mdb, athlete 7 (Moss, Amy): distance \"+100\" of Breast.",
                           "1 time could not be read and was skipped: "
                           "athletes.mdb, athlete 7 (Moss, Amy): time \"-5\"."}));
}

// An import that stores no time adds no meet, as the results imports do:
// an empty "Best times" meet was left for every file of athletes only.
TEST_F(HyPointTest, OnlyAStoredTimeAddsTheBestTimesMeet)
{
    struct Case
    {
        const char *label;
        QList<QStringList> times; // distance, stroke, time
        int meets;
    };
    const Case cases[] = {
        {"no times", {}, 0},
        {"blank and impossible times", {{"100", "Free", ""}, {"100", "Back", "-5"}, {"75", "Fly", "40.00"}}, 0},
        {"one time", {{"100", "Free", "1:05.32"}}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute("DELETE FROM Kids");
        db.execute("DELETE FROM Meets");
        source.tables["Athletes (Primary Info)"].rows.clear();
        source.tables["Athletes (Personal Information)"].rows.clear();
        source.tables["Athletes (Personal Statistics)"].rows.clear();
        athlete({"1", "Amy", "Moss", "", "", "0", ""}, "Jo");
        for (const QStringList &t : c.times)
            time("1", t[0], t[1], t[2], "Y");
        const ImportReport report = HyPoint::importSwimmers(db, source);
        ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
        EXPECT_EQ(report.swimmersAdded, 1);
        EXPECT_EQ(count("Meets"), c.meets);
        EXPECT_EQ(count("SwimEvents"), c.meets);
    }
}

// Each athlete left out is named: one without a row of personal information
// was dropped with his times unsaid. What was stored is counted: the
// swimmers added and their times, nothing of the athletes left out.
TEST_F(HyPointTest, EveryAthleteLeftOutIsNamedAndWhatIsStoredIsCounted)
{
    struct Case
    {
        const char *label;
        QStringList primary;
        bool personal;
        int swimmers;
        int swims;
        QStringList problems;
    };
    const Case cases[] = {
        {"a whole athlete", {"1", "Amy", "Moss", "", "", "0", ""}, true, 1, 1, {}},
        {"no personal information", {"2", "Ned", "Lone", "", "", "1", ""}, false, 0, 0,
         {"Athletes of athletes.mdb that were not imported, with their times (1): athlete 2 (Lone, Ned) has no row in "
          "Athletes (Personal Information)."}},
        {"no first name", {"3", "", "Moss", "", "", "1", ""}, true, 0, 0,
         {"Athletes of athletes.mdb that were not imported, with their times (1): athlete 3 (Moss, ) has no first or "
          "last name."}},
        {"a DOB that is no date", {"4", "Amy", "Moss", "", "", "0", "2012-02-30 00:00:00"}, true, 1, 1,
         {"Athletes of athletes.mdb added without a birth date, as the file's is no date (1): athlete 4 (Moss, Amy): "
          "DOB \"2012-02-30 00:00:00\"."}},
        {"a DOB of a real day", {"5", "Amy", "Moss", "", "", "0", "2012-02-28 00:00:00"}, true, 1, 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute("DELETE FROM SwimEvents");
        db.execute("DELETE FROM Kids");
        db.execute("DELETE FROM Parents");
        source.tables["Athletes (Primary Info)"].rows.clear();
        source.tables["Athletes (Personal Information)"].rows.clear();
        source.tables["Athletes (Personal Statistics)"].rows.clear();
        if (c.personal)
            athlete(c.primary, "Jo");
        else
            source.tables["Athletes (Primary Info)"].rows.push_back(c.primary);
        time(c.primary[0], "100", "Free", "1:05.32", "Y");
        const ImportReport report = HyPoint::importSwimmers(db, source, "athletes.mdb");
        ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
        EXPECT_EQ(report.swimmersAdded, c.swimmers);
        EXPECT_EQ(report.swims, c.swims);
        EXPECT_EQ(count("Kids"), c.swimmers);
        EXPECT_EQ(count("SwimEvents"), c.swims);
        EXPECT_EQ(report.problems, c.problems);
    }
}

// A value its field cannot hold is named with its athlete and left empty:
// never cut (a 40-digit phone, the middle initial "QQ", the state "ohio"),
// never guessed (SEX "2" or "x" as a girl), never a birthday no swimmer has
// (the empty date of the Access format, a day to come).
TEST_F(HyPointTest, AValueNoneOfItsFieldIsNamedAndLeftEmpty)
{
    struct Case
    {
        const char *label;
        QStringList primary;
        QStringList personal; // phone, state
        QString stored;       // Initial, Sex, Birthday, Phone, State
        QString problem;
    };
    const QString values = "Values of athletes.mdb that their field cannot hold, left empty (1): athlete 1 (Moss, Amy): %1.";
    const QString noDate = "Athletes of athletes.mdb added without a birth date, as the file's is no date (1): athlete 1 "
                           "(Moss, Amy): DOB \"%1\".";
    const Case cases[] = {
        {"fitting values", {"1", "Amy", "Moss", "Q", "", "1", "2012-05-06 00:00:00"}, {"555-0101", "oh"},
         "Q|M|2012-05-06|555-0101|OH", {}},
        {"the empty date of Access", {"1", "Amy", "Moss", "", "", "0", "1899-12-30 00:00:00"}, {"555-0101", "OH"},
         "null|F|null|555-0101|OH", noDate.arg("1899-12-30 00:00:00")},
        {"a day to come", {"1", "Amy", "Moss", "", "", "0", "2200-01-01 00:00:00"}, {"555-0101", "OH"},
         "null|F|null|555-0101|OH", noDate.arg("2200-01-01 00:00:00")},
        {"SEX 2", {"1", "Amy", "Moss", "", "", "2", ""}, {"555-0101", "OH"}, "null||null|555-0101|OH",
         values.arg("SEX \"2\"")},
        {"SEX x", {"1", "Amy", "Moss", "", "", "x", ""}, {"555-0101", "OH"}, "null||null|555-0101|OH",
         values.arg("SEX \"x\"")},
        {"two middle initials", {"1", "Amy", "Moss", "QQ", "", "0", ""}, {"555-0101", "OH"}, "null|F|null|555-0101|OH",
         values.arg("Mid_int \"QQ\"")},
        {"a 40-digit phone and a state's name",
         {"1", "Amy", "Moss", "", "", "0", ""},
         {QString(40, u'5'), "ohio"},
         "null|F|null||null",
         values.arg("Home_phone \"" + QString(40, u'5') + "\", Home_State \"ohio\"")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute("DELETE FROM Kids");
        db.execute("DELETE FROM Parents");
        source.tables["Athletes (Primary Info)"].rows = {c.primary};
        source.tables["Athletes (Personal Information)"].rows = {
            {"1", c.personal[0], "2 Oak Rd", "Akron", c.personal[1], "44301", "Jo", "Rob"}};
        const ImportReport report = HyPoint::importSwimmers(db, source, "athletes.mdb");
        ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
        EXPECT_EQ(rows("SELECT k.Initial, k.Sex, strftime('%Y-%m-%d', k.Birthday), p.Phone, p.State FROM Kids k "
                       "JOIN Parents p ON p.Parentkey = k.ParentKey"),
                  QStringList({c.stored}));
        EXPECT_EQ(report.problems, c.problem.isEmpty() ? QStringList() : QStringList({c.problem}));
    }
}

// An ID on two athletes (and on two rows of personal information): each
// athlete is added once, and no time of that ID joins either, since the file
// does not say whose it is; the other athletes keep theirs.
TEST_F(HyPointTest, AnIdOnTwoAthletesJoinsNoTimeToEither)
{
    athlete({"7", "Amy", "Moss", "", "", "0", ""}, "Jo");
    athlete({"7", "Bea", "Moss", "", "", "0", ""}, "Jo");
    athlete({"8", "Cy", "Zane", "", "", "1", ""}, "Ula");
    for (const char *stroke : {"Free", "Back"})
        time("7", "100", stroke, "1:05.32", "Y");
    time("8", "50", "Fly", "30.10", "Y");
    const ImportReport report = HyPoint::importSwimmers(db, source, "athletes.mdb");
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(rows("SELECT Frname FROM Kids ORDER BY KidKey"), QStringList({"Amy", "Bea", "Cy"}));
    EXPECT_EQ(rows("SELECT k.Frname, s.Distance FROM SwimEvents s JOIN Kids k ON k.KidKey = s.kidKey"),
              QStringList({"Cy|50"}));
    EXPECT_EQ(report.problems, QStringList({"Athletes of athletes.mdb whose ID another athlete has too, added without "
                                            "times, as the file does not say whose they are (2): athlete 7 (Moss, Amy); "
                                            "athlete 7 (Moss, Bea)."}));
}
