#include "ResultsFixture.h"

#include "TextFileShapes.h"

#include "interchange/UssNumbersImport.h"
#include "support/SetupdataTestAccess.h"

namespace {

class UssNumbersImportTest : public ResultsFixture
{
protected:
    static SdifRecord swimOf(const QString &name, const QString &initials, const QString &birth)
    {
        SwimLine swim;
        swim.name = name;
        swim.initials = initials;
        swim.birth = birth;
        return d0(swim);
    }
    ImportReport import(const std::vector<SdifRecord> &records)
    {
        return UssNumbersImport::importFile(db, writeLines(QStringLiteral("ids.sd3"), records));
    }
    QStringList ids() { return rows(QStringLiteral("SELECT Lname, IDNumber FROM Kids ORDER BY KidKey")); }
};

TEST_F(UssNumbersImportTest, EachMatchedSwimmerGetsTheIdOfItsOwnRecord)
{
    addSwimmer("Jones", "Mary", "MKJ", QDate(2010, 3, 15), "OLDID");
    addSwimmer("Brown", "Tom", "TAB", QDate(2011, 1, 2));
    addSwimmer("Other", "Ann", "AXO", QDate(2009, 5, 5), "KEEP");
    const std::vector<SdifRecord> file{a0(),
                                       swimOf("Jones, Mary K", "MKJ", "031510"),
                                       swimOf("Jones, Mary K", "MKJ", "031510"),
                                       d3("031510MARKJONE"),
                                       swimOf("Brown, Tom", "TAB", "010211"),
                                       d3("010211TOMB"),
                                       // Unmatched, nameless and blank-ID swimmers change nothing.
                                       swimOf("Nobody, Ned", "NXN", "010100"),
                                       d3("XXXXXXXXXXXXXX"),
                                       swimOf("No comma", "AXO", "050509"),
                                       d3("YYYYYYYYYYYYYY"),
                                       swimOf("Other, Ann", "AXO", "050509"),
                                       d3(""),
                                       record("F0", {{3, "relay"}}),
                                       z0()};
    ImportReport report = import(file);
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.idNumbers, 2);
    const QStringList expected{"Jones|031510MARKJONE", "Brown|010211TOMB", "Other|KEEP"};
    EXPECT_EQ(ids(), expected);
    // The same file again leaves the same IDs.
    report = import(file);
    EXPECT_EQ(ids(), expected);
}

TEST_F(UssNumbersImportTest, FilesWithoutSwimmersOrDamagedChangeNothing)
{
    addSwimmer("Jones", "Mary", "MKJ", QDate(2010, 3, 15), "OLDID");
    EXPECT_EQ(import({a0(), d3("031510MARKJONE"), z0()}).idNumbers, 0);
    EXPECT_EQ(ids(), QStringList({"Jones|OLDID"}));

    const ImportReport report = import({record("B1", {{3, "1"}}), swimOf("Jones, Mary", "MKJ", "031510"), d3("NEWID")});
    EXPECT_FALSE(report.stored);
    ASSERT_FALSE(report.problems.isEmpty());
    EXPECT_TRUE(report.problems[0].contains(QStringLiteral("ids.sd3")));
    EXPECT_EQ(ids(), QStringList({"Jones|OLDID"}));
}

// Each shape of file stores the IDs of the swimmers it means, and names
// every swimmer whose ID it does not store: one of another club who only
// shares a stored swimmer's name (another birth date), one it matches nobody.
TEST_F(UssNumbersImportTest, EveryShapeOfFileStoresTheMatchesAndNamesTheRest)
{
    const QByteArray file = utf8Lines({a0(), swimOf("Brügger, Ann", "AXB", "020212"), d3("020212ANNXBRUG"),
                                     swimOf("Jones, Mary", "MXJ", "071113"), d3("071113MARXJONE"),
                                     swimOf("Nobody, Ned", "NXN", "010100"), d3("010100NEDXNOBO"), z0()});
    struct Case
    {
        const char *label;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"CR LF", shaped(file, TextFileShape::CrLf)},
        {"byte-order mark", shaped(file, TextFileShape::Bom)},
        {"CR only", shaped(file, TextFileShape::CrOnly)},
        {"LF only", shaped(file, TextFileShape::LfOnly)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute("DELETE FROM Kids");
        addSwimmer("Brügger", "Ann", "AXB", QDate(2012, 2, 2));
        addSwimmer("Jones", "Mary", "MKJ", QDate(2010, 3, 15), "OLDID");
        const QString path = folders.path(QStringLiteral("ids.sd3"));
        writeFile(path, c.bytes);
        const ImportReport report = UssNumbersImport::importFile(db, path);
        ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
        EXPECT_EQ(report.idNumbers, 1);
        EXPECT_EQ(ids(), QStringList({"Brügger|020212ANNXBRUG", "Jones|OLDID"}));
        EXPECT_EQ(report.problems,
                  QStringList({"ID numbers of ids.sd3 that were not stored (2): line 5: Jones, Mary, born 07-11-2013, has "
                               "only the name of the club's swimmer born 03-15-2010; line 7: Nobody, Ned is none of the "
                               "club's swimmers."}));
    }
}

// Every layout of D0 that carries a birth date is compared: an ID of the
// 1997 layout without its initials ("CT    010113") gave a namesake born
// another day the stored swimmer's place. The outcome counts swimmers, not
// D3 records (a results file repeats a swimmer's D3 after every swim), and a
// second ID for one swimmer is named, the first kept.
TEST_F(UssNumbersImportTest, EveryLayoutWithABirthDateIsComparedAndSwimmersAreCounted)
{
    const auto swimmer = [](const QString &name, const QString &id, const QString &born) {
        return record("D0", {{12, name}, {40, id}, {56, born}});
    };
    const SdifRecord tom = swimmer("Brown, Tom", "", "01022011");
    struct Case
    {
        const char *label;
        std::vector<SdifRecord> records;
        QString zhou;
        QString brown;
        int counted;
        QString problem;
    };
    const Case cases[] = {
        {"a birth date in the ID without initials",
         {a0(), swimmer("Zhou, Kevin", "CT    010113", ""), d3("NAMESAKEID"), z0()}, "OWNID", "null", 0,
         "ID numbers of ids.sd3 that were not stored (1): line 3: Zhou, Kevin, born 01-01-2013, has only the name of the "
         "club's swimmer born 05-05-2010."},
        {"the same birth date in the ID without initials",
         {a0(), swimmer("Zhou, Kevin", "CT    050510", ""), d3("KEVINSID"), z0()}, "KEVINSID", "null", 1, {}},
        {"a D3 after every swim", {a0(), tom, d3("TOMSID"), tom, d3("TOMSID"), tom, d3("TOMSID"), z0()}, "OWNID",
         "TOMSID", 1, {}},
        {"two IDs for one swimmer", {a0(), tom, d3("TOMSID"), tom, d3("OTHERID"), z0()}, "OWNID", "TOMSID", 1,
         "ID numbers of ids.sd3 that were not stored (1): line 5: Brown, Tom has a second ID number, OTHERID, beside "
         "TOMSID of line 3."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute("DELETE FROM Kids");
        addSwimmer("Zhou", "Kevin", "KXZ", QDate(2010, 5, 5), "OWNID");
        addSwimmer("Brown", "Tom", "TAB", QDate(2011, 1, 2));
        const ImportReport report = import(c.records);
        ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
        EXPECT_EQ(ids(), QStringList({"Zhou|" + c.zhou, "Brown|" + c.brown}));
        EXPECT_EQ(report.idNumbers, c.counted);
        EXPECT_EQ(report.problems, c.problem.isEmpty() ? QStringList() : QStringList{c.problem});
    }
}

// Two club swimmers of the file swimmer's name: each is named, and no ID is
// stored where the file cannot tell them apart.
TEST_F(UssNumbersImportTest, EveryNamesakeIsNamed)
{
    const auto swimmer = [](const QString &born) { return record("D0", {{12, "Jones, Mary"}, {56, born}}); };
    struct Case
    {
        const char *label;
        QDate second;
        QString born;
        QString problem;
    };
    const Case cases[] = {
        {"born on neither day", QDate(2010, 7, 9), "07112013",
         "ID numbers of ids.sd3 that were not stored (1): line 3: Jones, Mary, born 07-11-2013, has only the name of "
         "the club's swimmers born 03-04-2012 and 07-09-2010."},
        {"born on the second's day", QDate(2010, 7, 9), "07092010", {}},
        {"no birth date in the file", QDate(2010, 7, 9), "",
         "ID numbers of ids.sd3 that were not stored (1): line 3: Jones, Mary fits 2 of the club's swimmers alike, born "
         "03-04-2012 and 07-09-2010: the file does not tell which."},
        {"two of one birthday", QDate(2012, 3, 4), "03042012",
         "ID numbers of ids.sd3 that were not stored (1): line 3: Jones, Mary fits 2 of the club's swimmers alike, born "
         "03-04-2012 and 03-04-2012: the file does not tell which."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute("DELETE FROM Kids");
        addSwimmer("Jones", "Mary", "MXJ", QDate(2012, 3, 4));
        addSwimmer("Jones", "Mary", "MXJ", c.second);
        const ImportReport report = import({a0(), swimmer(c.born), d3("MARYSID"), z0()});
        ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
        EXPECT_EQ(report.problems, c.problem.isEmpty() ? QStringList() : QStringList{c.problem});
        EXPECT_EQ(ids(), c.problem.isEmpty() ? QStringList({"Jones|null", "Jones|MARYSID"})
                                             : QStringList({"Jones|null", "Jones|null"}));
    }
}

// A swimmer stored with no birthday, empty or the 1-1-1900 an import
// stores, is not the swimmer a file's birth date names: the ID is not
// stored, and the reason says so alike. A file without a birth date matches
// by name.
TEST_F(UssNumbersImportTest, AStoredSwimmerWithoutABirthdayIsNotTheOneABirthDateNames)
{
    const auto swimmer = [](const QString &born) { return record("D0", {{12, "Jones, Mary"}, {56, born}}); };
    for (const QDate &stored : {QDate(), QDate(1900, 1, 1)}) {
        SCOPED_TRACE(stored.toString().toStdString());
        db.execute("DELETE FROM Kids");
        addSwimmer("Jones", "Mary", "MXJ", stored);
        ImportReport report = import({a0(), swimmer("07112013"), d3("MARYSID"), z0()});
        ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
        EXPECT_EQ(report.problems,
                  QStringList{"ID numbers of ids.sd3 that were not stored (1): line 3: Jones, Mary, born 07-11-2013, has "
                              "only the name of the club's swimmer born on a day not stored."});
        EXPECT_EQ(ids(), QStringList{"Jones|null"});

        report = import({a0(), swimmer(""), d3("MARYSID"), z0()});
        EXPECT_EQ(report.problems, QStringList());
        EXPECT_EQ(ids(), QStringList{"Jones|MARYSID"});
    }
}

// Only the club's records decide: another club's D0 before the club's, with
// a control byte in its name, neither refuses the file nor gives its D3 to
// the club's swimmer before it.
TEST_F(UssNumbersImportTest, AnotherClubsRecordsDecideNothing)
{
    addSwimmer("Jones", "Mary", "MKJ", QDate(2010, 3, 15));
    addSwimmer("Other", "Olga", "OXO", QDate(2010, 1, 1));
    QByteArray bytes = utf8Lines({a0(), c1("ABC"), swimOf("Jones, Mary K", "MKJ", "031510"), d3("031510MARKJONE"),
                                  c1("XYZ"), swimOf("Other, Olga", "OXO", "010110"), d3("010110OLGAOTHE"), z0()});
    bytes.replace("Other, Olga", "Oth\x01r, Olga");
    const QString path = folders.path(QStringLiteral("ids.sd3"));
    writeFile(path, bytes);
    const ImportReport report = UssNumbersImport::importFile(db, path);
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.problems, QStringList());
    EXPECT_EQ(ids(), QStringList({"Jones|031510MARKJONE", "Other|null"}));
}

// A file that gives no swimmer of the club an ID says why: the program's own
// registration file (D1 and D3, no D0), a file of other clubs' swimmers only.
TEST_F(UssNumbersImportTest, AFileWithoutTheClubsSwimmersSaysWhy)
{
    addSwimmer("Jones", "Mary", "MKJ", QDate(2010, 3, 15), "OLDID");
    struct Case
    {
        const char *label;
        std::vector<SdifRecord> records;
        QString said;
    };
    const Case cases[] = {
        {"registration file",
         {a0(), c1("ABC"), record("D1", {{19, "JONES, MARY"}, {64, "03152010"}}), record("D2", {{19, "JONES, MARY"}}),
          d3("031510MARKJONE"), z0()},
         "ids.sd3 is a registration file (D1 and D3 records, no D0 swimmer records)"},
        {"other clubs only", {a0(), c1("XYZ"), swimOf("Jones, Mary K", "MKJ", "031510"), d3("031510MARKJONE"), z0()},
         "ids.sd3 holds no swimmer (D0 record) of the club \"ABC\": no ID number was stored."},
        {"no swimmer at all", {a0(), z0()}, "ids.sd3 holds no swimmer (D0 record): no ID number was stored."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const ImportReport report = import(c.records);
        EXPECT_EQ(report.idNumbers, 0);
        ASSERT_EQ(report.problems.size(), 1) << report.problems.join('\n').toStdString();
        EXPECT_TRUE(report.problems[0].startsWith(c.said)) << report.problems[0].toStdString();
        EXPECT_EQ(ids(), QStringList({"Jones|OLDID"}));
    }
}

// The club's initials are its capitals however they were typed or written
// into the settings file by hand, and a file's code in small letters is
// theirs too; a club without initials is told to set them.
TEST_F(UssNumbersImportTest, TheClubsInitialsAreItsCapitalsAndNoneAreAskedFor)
{
    addSwimmer("Jones", "Mary", "MKJ", QDate(2010, 3, 15));
    struct Case
    {
        const char *initials, *c1;
        const char *stored;
        QString said;
    };
    const Case cases[] = {
        {"aaa", "NEAAA", "031510MARKJONE", {}},
        {"AAA", "NEaaa", "031510MARKJONE", {}},
        {"", "NEABC", "null",
         "ids.sd3 holds the swimmers of the club \"ABC\", and this club has no team initials: enter them in Setup > "
         "Program parameters, then import the file again. No ID number was stored."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.c1);
        db.execute("UPDATE Kids SET IDNumber = NULL");
        SetupdataTestAccess::putByHand(Setupdata(), "Team", "Initials", c.initials);
        const ImportReport report =
            import({a0(), record("C1", {{12, c.c1}}), swimOf("Jones, Mary K", "MKJ", "031510"), d3("031510MARKJONE"), z0()});
        EXPECT_EQ(report.problems, c.said.isEmpty() ? QStringList() : QStringList{c.said});
        EXPECT_EQ(ids(), QStringList{QStringLiteral("Jones|") + c.stored});
    }
}

} // namespace
