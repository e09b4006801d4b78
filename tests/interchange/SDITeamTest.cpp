#include "ResultsFixture.h"
#include "TextFileShapes.h"

#include "interchange/SDITeam.h"

#include "foundation/Setupdata.h"

#include <QFile>

namespace {

class SDITeamTest : public ResultsFixture
{
protected:
    void SetUp() override
    {
        ResultsFixture::SetUp();
        Setupdata().setCountrycode(QStringLiteral("USA"));
        addSquads({{1, "Seniors"}});
    }

    static SdifRecord d1(const QString &name, const QString &registration, const QString &attach, const QString &birth,
                         const QString &sex, const QString &phone = {})
    {
        return record("D1", {{19, name}, {48, registration}, {60, attach}, {64, birth}, {74, sex}, {125, phone}});
    }
    static SdifRecord d2(const QString &name, const QString &mailing, const QString &address = QStringLiteral("1 MAIN ST"),
                         const QString &town = QStringLiteral("SPRINGFIELD"), const QString &state = QStringLiteral("il"),
                         const QString &zip = QStringLiteral("62701"))
    {
        return record("D2", {{19, name}, {47, mailing}, {77, address}, {107, town}, {127, state}, {141, zip}});
    }

    ImportReport import(const std::vector<SdifRecord> &records)
    {
        SDITeam team;
        team.setDB(db);
        return team.readContacts(writeLines(QStringLiteral("contacts.cl2"), records));
    }

    ImportReport importBytes(const QByteArray &bytes, const QString &name = QStringLiteral("contacts.cl2"))
    {
        const QString path = folders.path(name);
        writeFile(path, bytes);
        SDITeam team;
        team.setDB(db);
        return team.readContacts(path);
    }

    QStringList kidRows()
    {
        return rows(QStringLiteral("SELECT Lname, Frname, Nickname, Initial, All_Initials, Sex, Attached, "
                                   "strftime('%Y-%m-%d', Birthday), Citizen, SquadKey, ParentKey FROM Kids ORDER BY KidKey"));
    }
    QStringList familyRows()
    {
        return rows(QStringLiteral("SELECT Parentkey, Lname1, Frname1, Frname2, Address, Town, State, Zip, Phone "
                                   "FROM Parents ORDER BY Parentkey"));
    }
};

TEST_F(SDITeamTest, EachSwimmerIsJoinedToTheFamilyOfItsOwnContactRecord)
{
    const ImportReport report =
        import({a0(), d1("JONES, MARY K", "031ABK000000", " ", "03152003", "F", "555-1234"),
                d2("JONES, MARY K", "JOHN&MARY SMITH"), d1("BROWN, TOM", "010ABC000000", "U", "00000000", "M", "555-9876"),
                d2("BROWN, TOM", "ANN/BOB"), z0()});
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.swimmersAdded, 2);
    EXPECT_EQ(report.familiesAdded, 2);
    const QStringList families = familyRows();
    ASSERT_EQ(families.size(), 2);
    const QString jonesKey = families[0].section('|', 0, 0), brownKey = families[1].section('|', 0, 0);
    EXPECT_EQ(families[0].section('|', 1), "Jones|John|Mary|1 MAIN ST|SPRINGFIELD|IL|62701|555-1234");
    EXPECT_EQ(families[1].section('|', 1), "Brown|Ann|Bob|1 MAIN ST|SPRINGFIELD|IL|62701|555-9876");
    EXPECT_EQ(kidRows(), QStringList({"Jones|Mary|Mary|K|ABK|F|true|2003-03-15|USA|1|" + jonesKey,
                                      "Brown|Tom|Tom|C|ABC|M|false|null|USA|1|" + brownKey}));
    // A swimmer the program adds is not registered until a registration file says so.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Kids WHERE Regdate IS NOT NULL").toInt(), 0);
}

TEST_F(SDITeamTest, MailingNamesGiveTheParentsFirstNames)
{
    struct Case
    {
        QString mailing;
        QString expected; // Lname1|Frname1|Frname2
    };
    const Case cases[] = {
        {"JOHN&MARY SMITH", "Lee|John|Mary"},
        {"JOHN/MARY", "Lee|John|Mary"},
        {"JOHN & MARY SMITH", "Lee|John|"},
        // Without a mailing name the family takes the D2's names as written.
        {"", "LEE|ANNA|"},
    };
    for (const Case &c : cases) {
        db.execute(QStringLiteral("DELETE FROM Kids"));
        db.execute(QStringLiteral("DELETE FROM Parents"));
        ASSERT_TRUE(import({a0(), d1("LEE, ANNA", "010ABC000000", " ", "01012010", "F"), d2("LEE, ANNA", c.mailing), z0()}).stored);
        const QStringList family = rows(QStringLiteral("SELECT Lname1, Frname1, Frname2 FROM Parents"));
        ASSERT_EQ(family.size(), 1) << c.mailing.toStdString();
        EXPECT_EQ(family[0], c.expected) << c.mailing.toStdString();
    }
}

TEST_F(SDITeamTest, NamesWithoutACommaAndSwimmersWithoutAContactRecord)
{
    // A name without a comma is a last name alone: no swimmer is stored
    // without a first name, nor the family of its contact record; named.
    const ImportReport noFirst = import({a0(), d1("SMITH", "010ABC000000", " ", "01012010", "X"), d2("SMITH", "JOHN")});
    ASSERT_TRUE(noFirst.stored);
    EXPECT_TRUE(kidRows().isEmpty());
    EXPECT_TRUE(familyRows().isEmpty());
    EXPECT_TRUE(noFirst.problems.join('\n').contains("line 2: \"SMITH\" has no first name: the swimmer was not stored, "
                                                       "nor a family for it"))
        << noFirst.problems.join('\n').toStdString();

    // No Z0: the last record is still read; after a Z0 nothing is.
    const ImportReport report = import({a0(), d1("KIM, JO", "010JOK000000", " ", "01012010", "F"), z0(),
                                        d1("LATE, NED", "010NEL000000", " ", "01012010", "M")});
    EXPECT_EQ(report.swimmersAdded, 1);
    EXPECT_EQ(kidRows(), QStringList({"KIM|JO|JO|K|JOK|F|true|2010-01-01|USA|1|null"}));
    EXPECT_TRUE(familyRows().isEmpty());
}

// The first line is skipped whatever it holds, and nothing after Z0 is read.
TEST_F(SDITeamTest, TheFirstLineAndWhatFollowsZ0AreNeverRead)
{
    const QString path = writeLines(QStringLiteral("contacts.cl2"),
                                    {d1("KIM, JO", "010JOK000000", " ", "01012010", "F"), d2("KIM, JO", "ANN"), z0()});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = "Exported by a club program \x81\x01\r\n" + file.readAll() + QByteArray(300, '\0') + "\x81\r\n";
    file.resize(0);
    file.write(bytes);
    file.close();
    SDITeam team;
    team.setDB(db);
    const ImportReport report = team.readContacts(path);
    ASSERT_TRUE(report.stored) << report.problems.join('|').toStdString();
    EXPECT_EQ(report.swimmersAdded, 1);
    EXPECT_EQ(report.familiesAdded, 1);
}

// Line 1 is no record of the import, whatever its code: a D1 there adds
// nobody and a Z0 there does not end the file.
TEST_F(SDITeamTest, ARecordOnTheFirstLineIsNeverRead)
{
    const SdifRecord first[] = {d1("FIRST, LINE", "010LIF000000", " ", "01012010", "F"), z0()};
    for (const SdifRecord &line1 : first) {
        SCOPED_TRACE(line1.code().toStdString());
        db.execute("DELETE FROM Kids");
        db.execute("DELETE FROM Parents");
        const ImportReport report = import({line1, d1("KIM, JO", "010JOK000000", " ", "01012010", "F"), d2("KIM, JO", "ANN"), z0()});
        ASSERT_TRUE(report.stored) << report.problems.join('|').toStdString();
        EXPECT_EQ(report.swimmersAdded, 1);
        EXPECT_EQ(report.familiesAdded, 1);
        EXPECT_EQ(rows(QStringLiteral("SELECT Lname FROM Kids")), QStringList({"Kim"}));
    }
}

// A byte that is no text refuses the file only where the import reads it:
// in a record's code or a column of a D1 or D2 it takes.
TEST_F(SDITeamTest, OnlyBytesTheImportReadsRefuseTheFile)
{
    const auto damaged = [](SdifRecord record, int column) {
        QByteArray line = record.text().toLatin1();
        line[column - 1] = '\x81';
        return line + "\r\n";
    };
    const auto line = [](const SdifRecord &record) { return record.text().toLatin1() + "\r\n"; };
    const SdifRecord swimmer = d1("KIM, JO", "010JOK000000", " ", "01012010", "F");
    const SdifRecord family = d2("KIM, JO", "ANN");
    struct Case
    {
        const char *label;
        QByteArray bytes;
        bool refused;
    };
    const Case cases[] = {
        {"a team record", line(a0()) + damaged(record("C1", {{18, "KIM SWIM CLUB"}}), 20) + line(swimmer) + line(family), false},
        {"a D1 column not read", line(a0()) + damaged(swimmer, 100) + line(family), false},
        {"a D2 column not read", line(a0()) + line(swimmer) + damaged(family, 135), false},
        {"a D1 name", line(a0()) + damaged(swimmer, 21) + line(family), true},
        {"a D2 town", line(a0()) + line(swimmer) + damaged(family, 110), true},
        {"a record code", line(a0()) + line(swimmer) + damaged(record("C1", {}), 2) + line(family), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute("DELETE FROM Kids");
        db.execute("DELETE FROM Parents");
        const QString path = folders.path(QStringLiteral("damaged.cl2"));
        writeFile(path, c.bytes + line(z0()));
        SDITeam team;
        team.setDB(db);
        const ImportReport report = team.readContacts(path);
        EXPECT_EQ(report.stored, !c.refused) << report.problems.join('|').toStdString();
        EXPECT_EQ(count(QStringLiteral("Kids")), c.refused ? 0 : 1);
        if (c.refused) {
            EXPECT_TRUE(report.problems.value(0).contains(QStringLiteral("is not text"))) << report.problems.join('|').toStdString();
        }
    }
}

TEST_F(SDITeamTest, ASecondContactRecordDoesNotMoveTheSwimmerToAnotherFamily)
{
    const ImportReport report = import({a0(), d1("KIM, JO", "010JOK000000", " ", "01012010", "F"), d2("KIM, JO", "ANN"),
                                        d2("KIM, JO", "BOB"), z0()});
    EXPECT_EQ(report.familiesAdded, 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT p.Frname1 FROM Kids k JOIN Parents p ON p.Parentkey = k.ParentKey")),
              QStringList({"Ann"}));
}

TEST_F(SDITeamTest, IndentedLinesAndLongFirstNamesAreReadAndTheFamilyFoundByTheStoredName)
{
    // Lines trimmed before their columns are taken; a first name longer
    // than its column is cut and noted, and its contact record still finds
    // the swimmer.
    const QByteArray bytes = "  " + a0().text().toLatin1() + "\r\n   " +
                             d1("KIM, ALEXANDRIAKATERINA", "010JOK000000", " ", "01012010", "F").text().toLatin1() +
                             "\r\n" + d2("KIM, ALEXANDRIAKATERINA", "ANN").text().toLatin1() + "\r\n";
    const ImportReport report = importBytes(bytes, QStringLiteral("indented.cl2"));
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.familiesAdded, 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT k.Lname, k.Frname, k.Nickname, p.Frname1 FROM Kids k "
                                  "JOIN Parents p ON p.Parentkey = k.ParentKey")),
              QStringList({"Kim|Alexandriakater|Alexandriakater|Ann"}));
    EXPECT_EQ(report.problems, QStringList({"The first name \"ALEXANDRIAKATERINA\" is longer than its column: it was "
                                            "stored as \"ALEXANDRIAKATER\"."}));
}

TEST_F(SDITeamTest, ADamagedFileStoresNothing)
{
    const QString path = writeLines(QStringLiteral("contacts.cl2"),
                                    {a0(), d1("KIM, JO", "010JOK000000", " ", "01012010", "F"), d2("KIM, JO", "ANN")});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("D1" + QByteArray(17, ' ') + "\x81\x8D\r\n"); // a name that is neither Windows-1252 nor UTF-8 text
    file.write(z0().text().toLatin1() + "\r\n");
    file.close();
    SDITeam team;
    team.setDB(db);
    const ImportReport report = team.readContacts(path);
    EXPECT_FALSE(report.stored);
    ASSERT_FALSE(report.problems.isEmpty());
    EXPECT_TRUE(report.problems[0].contains(QStringLiteral("contacts.cl2")));
    EXPECT_EQ(count(QStringLiteral("Kids")), 0);
    EXPECT_EQ(count(QStringLiteral("Parents")), 0);

    const ImportReport empty = import({a0(), z0()});
    EXPECT_EQ(empty.swimmersAdded, 0);
    EXPECT_FALSE(empty.problems.isEmpty());
}

// Every shape real software gives the file reads the same; a birth date
// that is no date, a sex neither F nor M, a contact record naming nobody and
// a record cut short by the end of the file are named, and the cut record
// is not stored (its family had no address).
TEST_F(SDITeamTest, EveryShapeOfFileReadsTheSameAndWhatIsNotStoredIsNamed)
{
    const QByteArray file = utf8Lines({a0(), d1("BRÜGGER, ANN", "010ANB000000", " ", "02022012", "F"),
                                     d2("BRÜGGER, ANN", "EVA"), d1("KIM, JO", "010JOK000000", " ", "13452005", "X"),
                                     d2("LEE, NOBODY", "ANN"), z0()});
    const QString brugger = "Brügger|Ann|Ann|B|ANB|F|true|2012-02-02|USA|1|";
    const QString kim = "KIM|JO|JO|K|JOK||true|null|USA|1|null";
    const QString named = "Records and values of contacts.cl2 that were not stored (3): line 4: the birth date of "
                          "KIM, JO: \"13452005\" is not a date; line 4: the sex \"X\" of KIM, JO is neither F nor M; "
                          "line 5: the contact record's name LEE, NOBODY is none of the swimmers.";
    // No Z0, and the last line ends inside the family's name and address.
    const QByteArray cut = utf8Lines({a0(), d1("KIM, JO", "010JOK000000", " ", "01012010", "F")}) +
                           d2("KIM, JO", "ANN").text().toLatin1().left(90);
    struct Case
    {
        const char *label;
        QByteArray bytes;
        QStringList swimmers;
        int families;
        QString problem;
    };
    const Case cases[] = {
        {"CR LF", shaped(file, TextFileShape::CrLf), {brugger, kim}, 1, named},
        {"byte-order mark", shaped(file, TextFileShape::Bom), {brugger, kim}, 1, named},
        {"CR only", shaped(file, TextFileShape::CrOnly), {brugger, kim}, 1, named},
        {"LF only", shaped(file, TextFileShape::LfOnly), {brugger, kim}, 1, named},
        // The family the cut record gives takes its swimmer with it.
        {"cut inside the last record", cut, {}, 0,
         "%1, line 3: the file ends inside this record: nothing of it was stored, nor the swimmer KIM, JO of line 2 "
         "whose family it gives."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute(QStringLiteral("DELETE FROM Kids"));
        db.execute(QStringLiteral("DELETE FROM Parents"));
        const QString path = folders.path(QStringLiteral("contacts.cl2"));
        writeFile(path, c.bytes);
        SDITeam team;
        team.setDB(db);
        const ImportReport report = team.readContacts(path);
        ASSERT_EQ(report.stored, !c.swimmers.isEmpty()) << report.problems.join('\n').toStdString();
        EXPECT_EQ(report.familiesAdded, c.families);
        QStringList swimmers = c.swimmers;
        if (c.families == 1)
            swimmers[0] += familyRows().value(0).section('|', 0, 0);
        EXPECT_EQ(kidRows(), swimmers);
        EXPECT_EQ(report.problems, QStringList({QString(c.problem).replace("%1", path)}));
    }
}

// A last record is cut only where the bytes stop inside a field the import
// takes (no Z0, no line end after it): then it is named and nothing of it is
// stored. A line end, blank lines, NUL padding or a Ctrl-Z after it, or an
// end between two fields, make it a trimmed line, padded as every line is.
TEST_F(SDITeamTest, ARecordIsCutOnlyWhereTheFileEndsInsideAFieldTaken)
{
    const QByteArray whole = utf8Lines({a0(), d1("KIM, JO", "010JOK000000", " ", "01012010", "F")});
    const QString kim = "KIM|JO|JO|K|JOK|F|true|2010-01-01|USA|1|null";
    const QString ned = "LATE|NED|NED|L|NEL||true|null|USA|1|null";
    const QByteArray late = d1("LATE, NED", "010NEL000000", " ", "01012010", "M").text().toLatin1();
    const QByteArray insideName = late.left(24); // "LATE, " of 19-46
    const QByteArray betweenFields = late.left(55); // after the initials (51-53)
    const QString cut = "%1, line 3: the file ends inside this record: nothing of it was stored.";
    const QString without = "Swimmers added without a birth date or a sex, as contacts.cl2 gives none (1): line 3: %1 (no "
                            "birth date, no sex). Type them in each swimmer's record: until then no age or sex is known "
                            "for the swimmer.";
    // Cut short before its first name, it has none: no swimmer is stored so.
    const QString lateNoFirst = "Records and values of contacts.cl2 that were not stored (1): line 3: \"LATE,\" has no "
                                "first name: the swimmer was not stored, nor a family for it.";
    struct Case
    {
        const char *label;
        QByteArray bytes;
        QStringList swimmers;
        QString problem;
    };
    const Case cases[] = {
        {"inside the name, no line end", whole + insideName, {kim}, cut},
        {"inside the name, NUL padding", whole + insideName + QByteArray(20, '\0'), {kim}, cut},
        {"trimmed, a line end after it", whole + late.trimmed() + "\r\n", {kim, "LATE|NED|NED|L|NEL|M|true|2010-01-01|USA|1|null"}, {}},
        // A line that stops at a character may be a trimmed one: whole.
        {"trimmed, no line end", whole + late.trimmed(), {kim, "LATE|NED|NED|L|NEL|M|true|2010-01-01|USA|1|null"}, {}},
        {"whole 160 columns, no line end", whole + late, {kim, "LATE|NED|NED|L|NEL|M|true|2010-01-01|USA|1|null"}, {}},
        {"between fields, no line end", whole + betweenFields, {kim, ned}, without.arg("LATE, NED")},
        {"short, a line end after it", whole + insideName + "\r\n", {kim}, lateNoFirst},
        {"short, blank lines after it", whole + insideName + "\n  \n\n", {kim}, lateNoFirst},
        {"short, Ctrl-Z after it", whole + insideName + "\x1A", {kim}, lateNoFirst},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute(QStringLiteral("DELETE FROM Kids"));
        const ImportReport report = importBytes(c.bytes);
        ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
        EXPECT_EQ(kidRows(), c.swimmers);
        const QStringList problems =
            c.problem.isEmpty() ? QStringList()
                                : QStringList({QString(c.problem).replace("%1", folders.path(QStringLiteral("contacts.cl2")))});
        EXPECT_EQ(report.problems, problems);
    }
}

// A meet's results picked by mistake say what they are and which command
// reads them.
TEST_F(SDITeamTest, AResultsFileSaysWhichCommandReadsIt)
{
    SwimLine swim;
    swim.name = QStringLiteral("Zhou, Kevin");
    const ImportReport report = import({a0(), c1("ABC"), d0(swim), d3("ZHOUID"), z0()});
    EXPECT_EQ(report.swimmersAdded, 0);
    EXPECT_EQ(count("Kids"), 0);
    EXPECT_EQ(report.problems, QStringList({"contacts.cl2 holds no swimmer (D1) records: it is a meet results file (D0 "
                                            "records), which Meets > Import meet results reads. Nothing was imported."}));
}

// A file of no record at all (an image or an archive renamed .cl2), or of
// records but no swimmer, is refused as what it is: never "stored".
TEST_F(SDITeamTest, AFileOfNoRecordIsRefusedAsWhatItIs)
{
    const QString noRecord = "%1 holds no SDIF record (a line beginning with a record code such as A0 or D1): it is no "
                             "registration file. Nothing was imported.";
    const struct
    {
        const char *label;
        QByteArray bytes;
        QString problem;
    } cases[] = {
        {"a PNG image", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20), noRecord},
        {"a zip archive", QByteArray("PK\x03\x04\x14\0\0\0\x08\0contacts.txt\n\x9c\xed\x01x\nPK\x05\x06", 32), noRecord},
        {"records but no swimmer", "A0 header\r\nB1 meet\r\nZ0\r\n", "contacts.cl2 holds no swimmer (D1) records: nothing was imported."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const ImportReport report = importBytes(c.bytes);
        EXPECT_FALSE(report.stored);
        EXPECT_EQ(report.problems, QStringList({QString(c.problem).replace("%1", folders.path("contacts.cl2"))}));
        EXPECT_EQ(count("Kids"), 0);
    }
}

TEST(SDITeamProperCase, CapitalsOnlyBecomeProperCase)
{
    EXPECT_EQ(SDITeam::properCase("SMITH"), "Smith");
    EXPECT_EQ(SDITeam::properCase("MARY-ANN"), "Mary-ann");
    EXPECT_EQ(SDITeam::properCase("McDonald"), "McDonald");
    EXPECT_EQ(SDITeam::properCase("J"), "J");
}

} // namespace

// Swimmers were added to squad 1 also in a club without it.
TEST_F(SDITeamTest, AddedSwimmersJoinTheFirstSquadAndNoSquadStoresNothing)
{
    db.execute("DELETE FROM Squads");
    const std::vector<SdifRecord> file = {a0(), d1("JONES, MARY K", "031ABK000000", " ", "03152003", "F"),
                                          d2("JONES, MARY K", "JOHN&MARY SMITH"), z0()};
    const ImportReport refused = import(file);
    EXPECT_FALSE(refused.stored);
    ASSERT_FALSE(refused.problems.isEmpty());
    EXPECT_TRUE(refused.problems.first().startsWith("You must define at least one squad")) << refused.problems.first().toStdString();
    EXPECT_EQ(count("Kids"), 0);
    EXPECT_EQ(count("Parents"), 0);

    addSquads({{7, "Gold"}, {9, "Blue"}});
    const ImportReport report = import(file);
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.squadOfAdded, "Gold");
    EXPECT_EQ(rows("SELECT SquadKey FROM Kids"), QStringList({"7"}));
}

// The run reads the date once: every swimmer of the file starts on the run's
// date (read per record, the clock asked the system for its time zone file
// each time, which a busy machine made the import's slowest step).
TEST_F(SDITeamTest, EverySwimmerOfARunStartsOnTheRunsDate)
{
    const QString path = writeLines(QStringLiteral("contacts.cl2"),
                                    {a0(), d1("KIM, JO", "010JOK000000", " ", "01012010", "F"),
                                     d1("LEE, AL", "010ALL000000", " ", "02022011", "M"), z0()});
    SDITeam team;
    team.setDB(db);
    team.setToday(QDate(2024, 9, 1));
    ASSERT_TRUE(team.readContacts(path).stored);
    EXPECT_EQ(rows(QStringLiteral("SELECT strftime('%Y-%m-%d', StartDate) FROM Kids ORDER BY KidKey")),
              QStringList({"2024-09-01", "2024-09-01"}));
}

// Swimmers are written many at a time: a contact record naming a swimmer
// read long before (past the first batch, or in the batch not yet written)
// still finds it, and every swimmer is stored in the file's order.
TEST_F(SDITeamTest, AContactRecordFindsASwimmerReadLongBefore)
{
    std::vector<SdifRecord> records{a0()};
    const int earlier = 700;
    for (int i = 0; i < earlier; ++i)
        records.push_back(d1(QStringLiteral("LAST%1, FIRST").arg(i), "010ABC000000", " ", "01012010", "F"));
    records.push_back(d1("KIM, JO", "010JOK000000", " ", "01012010", "F"));
    // The swimmer of the first batch, then one of the batch still kept.
    records.push_back(d2("LAST0, FIRST", "ANN"));
    records.push_back(d1("LEE, AL", "010ALL000000", " ", "01012010", "M"));
    records.push_back(d2(QStringLiteral("LAST%1, FIRST").arg(earlier - 1), "BOB"));
    records.push_back(d1("OH, NO", "010NOO000000", " ", "01012010", "M"));
    records.push_back(d2("NOBODY, NONE", "CY"));
    records.push_back(z0());
    const ImportReport report = import(records);
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.swimmersAdded, earlier + 3);
    EXPECT_EQ(report.familiesAdded, 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT k.Lname, p.Frname1 FROM Kids k JOIN Parents p ON p.Parentkey = k.ParentKey "
                                  "ORDER BY k.KidKey")),
              QStringList({"Kim|Ann", "Lee|Bob"}));
    EXPECT_TRUE(report.problems.join('\n').contains("NOBODY, NONE is none of the swimmers"))
        << report.problems.join('\n').toStdString();
    QStringList inFileOrder;
    for (int i = 0; i < earlier; ++i)
        inFileOrder << QStringLiteral("LAST%1").arg(i);
    inFileOrder << "Kim" << "Lee" << "OH";
    EXPECT_EQ(rows(QStringLiteral("SELECT Lname FROM Kids ORDER BY KidKey")), inFileOrder);
}
