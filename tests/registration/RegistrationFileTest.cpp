#include "roster/PrintoutFixture.h"

#include "platform/db/Recordset.h"
#include "registration/PendingFiles.h"
#include "registration/RegistrationExport.h"
#include "registration/RegistrationFile.h"
#include "registration/RegistrationRows.h"
#include "interchange/SDITeam.h"
#include "support/KilledAtStep.h"
#include "support/PlainConnection.h"

#include <QFile>

#include <algorithm>

#include <initializer_list>
#include <utility>

namespace {

// A record as the test expects it: 160 blanks with texts at 1-based columns,
// then CR LF.
QByteArray expectedRecord(std::initializer_list<std::pair<int, const char *>> fields)
{
    QByteArray line(160, ' ');
    for (const auto &[column, text] : fields)
        line.replace(column - 1, int(qstrlen(text)), text);
    return line + "\r\n";
}

const QDate writeDay(2026, 12, 14);

} // namespace

class RegistrationFileTest : public PrintoutFixture
{
protected:
    RegistrationFileTest()
    {
        Setupdata s;
        s.setLSC("NE");
        s.setTeamInitials("DOLPH");
        s.setTeamname("Dolphins Swim Club");
        s.setShortTeamName("Dolphins");
        s.setAddress1("12 Pool Road");
        s.setTeamTown("Hartford");
        s.setTeamState("ct");
        s.setTeamZip("06101");
        s.setCountrycode("USA");
        s.setRegion("1");
        s.setCountry("USA");
        s.setTeamContactName("Pat Coach");
        s.setTeamphone("860 555-0000");
        s.setContactName("Pat Coach");
    }

    // The Lopez family: Ana (registered before, an ID, a middle initial) and
    // Ben (no ID, no initial, never registered).
    void addLopez()
    {
        const qint32 family = addFamily({.lname1 = "Lopez", .frname1 = "Maria", .phone = "(860) 555-1234",
                                         .address = "5 Elm St", .town = "Avon", .state = "ct", .zip = "06001"});
        ana = addSwimmer(family, {.nickname = "Ana", .lname = "Lopez", .birthday = QDate(2012, 3, 7), .initial = "M"});
        ben = addSwimmer(family, {.nickname = "Ben", .lname = "Lopez", .sex = "M", .birthday = QDate(2014, 11, 2)});
        db.execute("UPDATE Kids SET IDNumber = ?, Regdate = ?, Attached = -1, Hispanic = -1, Blind = -1, "
                   "All_Initials = 'LAM' WHERE KidKey = ?",
                   {" 030712ANAMLO ", QDate(2025, 10, 1), ana});
        db.execute("UPDATE Kids SET UsCitizen = 0, DualCitizen = 0, OtherFINA = -1, JrHi = -1 WHERE KidKey = ?", {ben});
        db.execute("UPDATE Parents SET AltPhone = ? WHERE Parentkey = ?", {"860-555-9876", family});
        // Neither an inactive swimmer nor another squad's is written.
        addSwimmer(family, {.nickname = "Cal", .lname = "Lopez", .active = false});
        addSwimmer(family, {.nickname = "Dee", .lname = "Lopez", .squad = 2});
    }

    QByteArray write(qint32 squad = 1)
    {
        Setupdata settings;
        RegistrationFile file(db, settings, *pages);
        auto rows = RegistrationRows::squad(db, squad);
        const QString path = folders.path("gold.sd3");
        EXPECT_EQ(file.writeRegFile(*rows, path, writeDay), "");
        counts = file.counts();
        QFile written(path);
        EXPECT_TRUE(written.open(QIODevice::ReadOnly));
        return written.readAll();
    }

    qint32 ana = 0, ben = 0;
    RegistrationRecords::Counts counts;
};

TEST_F(RegistrationFileTest, FamilyWithTwoSwimmersIsWrittenByteForByte)
{
    addLopez();
    const QByteArray expected =
        expectedRecord({{1, "A0"}, {4, "Ver. 3.0"}, {12, "10"}, {44, "KVR Valin 6.7 Pro"}, {64, "6.7"},
                        {74, "Pat Coach"}, {94, "860 555-0000"}, {106, "12142026"}}) +
        expectedRecord({{1, "C1"}, {3, "1"}, {12, "NEDOLP"}, {18, "Dolphins Swim Club"}, {48, "Dolphins"},
                        {64, "12 Pool Road"}, {108, "Hartford"}, {128, "CT"}, {130, "06101"}, {140, "USA"},
                        {143, "1"}, {150, "H"}}) +
        expectedRecord({{1, "D1"}, {3, "1"}, {12, "NEDOLP"}, {18, "H"}, {19, "Lopez, Ana M"}, {48, "030712ANAMLO"},
                        {60, "A"}, {61, "USA"}, {64, "03072012"}, {74, "F"}, {125, "860 555-1234"},
                        {137, "860-555-9876"}, {149, "12142026"}, {157, "R"}}) +
        expectedRecord({{1, "D2"}, {3, "1"}, {12, "NEDOLP"}, {18, "H"}, {19, "Lopez, Ana M"}, {47, "Maria Lopez"},
                        {77, "5 Elm St"}, {107, "Avon"}, {127, "CT"}, {129, "USA"}, {141, "06001"}, {151, "USA"},
                        {154, "1"}, {155, "N"}, {156, "N"}}) +
        expectedRecord({{1, "D3"}, {3, "030712ANAMLO"}, {17, "Ana"}, {32, "TX"}, {34, "FFFFFFFFFTFFF"}}) +
        expectedRecord({{1, "D1"}, {3, "1"}, {12, "NEDOLP"}, {18, "H"}, {19, "Lopez, Ben"}, {60, "U"}, {61, "FGN"},
                        {64, "11022014"}, {74, "M"}, {125, "860 555-1234"}, {137, "860-555-9876"},
                        {149, "12142026"}, {157, "N"}}) +
        expectedRecord({{1, "D2"}, {3, "1"}, {12, "NEDOLP"}, {18, "H"}, {19, "Lopez, Ben"}, {47, "Maria Lopez"},
                        {77, "5 Elm St"}, {107, "Avon"}, {127, "CT"}, {129, "USA"}, {141, "06001"}, {151, "USA"},
                        {154, "1"}, {155, "Y"}, {156, "N"}}) +
        expectedRecord({{1, "D3"}, {17, "Ben"}, {32, "SX"}, {34, "TFFFFFFFFFFFF"}}) +
        expectedRecord({{1, "Z0"}, {12, "01"}, {14, "Dolphins Swim Club Registratio"}, {44, "  0  0   0   1 2"},
                        {64, " 2"}, {70, "    0     0     0    0"}, {92, "1"}, {95, "1"}});
    const QByteArray written = write();
    ASSERT_EQ(written.size(), 9 * 162);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(written.mid(i * 162, 162), expected.mid(i * 162, 162)) << "record " << i + 1;

    // The record layout of SDIF v3, field by field, for the swimmer's D1.
    const QByteArray d1 = written.mid(2 * 162, 160);
    const struct { const char *name; int start, width; const char *value; } sdif[] = {
        {"team code", 12, 6, "NEDOLP"},     {"team code 5th char", 18, 1, "H"}, {"swimmer name", 19, 28, "Lopez, Ana M"},
        {"USS#", 48, 12, "030712ANAMLO"},   {"attach code", 60, 1, "A"},        {"citizen code", 61, 3, "USA"},
        {"birth date", 64, 8, "03072012"},  {"sex", 74, 1, "F"},                {"phone", 125, 12, "860 555-1234"},
        {"registration date", 149, 8, "12142026"}, {"member code", 157, 1, "R"}};
    for (const auto &f : sdif)
        EXPECT_EQ(d1.mid(f.start - 1, f.width).trimmed(), f.value) << f.name;
    // The fifth initial and the file's title fill their columns as the
    // layout has them: nothing the user gave was changed.
    EXPECT_EQ(counts.changedFields, QStringList());
}

// A value longer than its column (a phone with a digit too many, the
// parents' names together) goes in cut, and the run names it with the
// swimmer whose records hold it, so the club can mend it before the file is
// sent.
TEST_F(RegistrationFileTest, AValueItsColumnCutsIsNamed)
{
    const qint32 family = addFamily({.lname1 = "Fernandez-Lopez", .frname1 = "Maria Guadalupe", .phone = "(860) 555-12345"});
    addSwimmer(family, {.nickname = "Ana", .lname = "Lopez", .birthday = QDate(2012, 3, 7)});
    const QByteArray written = write();
    const QByteArray d1 = written.mid(2 * 162, 160), d2 = written.mid(3 * 162, 160);
    EXPECT_EQ(d1.mid(124, 12), "860 555-1234");
    EXPECT_EQ(d2.mid(46, 30), "Maria Guadalupe Fernandez-Lope");
    EXPECT_EQ(counts.changedFields,
              QStringList({"Lopez, Ana: \"860 555-12345\" goes to columns 125-136 of the D1 record as \"860 555-1234\": "
                           "cut to 12 characters",
                           "Lopez, Ana: \"Maria Guadalupe Fernandez-Lopez\" goes to columns 47-76 of the D2 record as "
                           "\"Maria Guadalupe Fernandez-Lope\": cut to 30 characters"}));
}

TEST_F(RegistrationFileTest, StampsTheSwimmersAndPrintsTheSummary)
{
    addLopez();
    write();
    EXPECT_EQ(db.scalar("SELECT Regdate FROM Kids WHERE KidKey = ?", {ben}).toDate(), writeDay);
    EXPECT_EQ(db.scalar("SELECT All_Initials FROM Kids WHERE KidKey = ?", {ben}).toString(), "LB");
    EXPECT_EQ(db.scalar("SELECT All_Initials FROM Kids WHERE KidKey = ?", {ana}).toString(), "LAM");
    EXPECT_EQ(stored("Team", "Batch"), "1");
    const QStringList printed = lines();
    EXPECT_TRUE(printed.contains("R|Lopez, Ana|030712ANAMLO")) << printed.join("\n").toStdString();
    EXPECT_TRUE(printed.contains(" 1 New Registrations"));
    EXPECT_TRUE(printed.contains(" 1 Renew Registrations"));
    EXPECT_TRUE(printed.contains(" 0 Deleted Registrations"));

    // Written again, every swimmer renews.
    const QByteArray again = write();
    EXPECT_EQ(again.mid(5 * 162 + 156, 1), "R");
    EXPECT_EQ(counts.renewCount, 2);
    EXPECT_EQ(counts.newCount, 0);
}

// The summary's address line under the club's name: the comma stands only
// after a town, so a club that keeps no town prints no lone comma.
TEST_F(RegistrationFileTest, TheSummarysAddressLinePrintsNoCommaWithoutATown)
{
    addLopez();
    const struct
    {
        const char *town, *state, *zip, *line;
    } clubs[] = {{"", "", "", ""}, {"", "CT", "06001", "CT 06001"}, {"Avon", "", "", "Avon"},
                 {"Avon", "CT", "06001", "Avon, CT 06001"}};
    for (const auto &club : clubs) {
        const Setupdata setup;
        setup.setTeamTown(club.town);
        setup.setTeamState(club.state);
        setup.setTeamZip(club.zip);
        const qsizetype before = texts().size();
        write();
        QStringList printed;
        for (const QString &text : texts().mid(before))
            printed << text.trimmed();
        if (*club.line) {
            EXPECT_TRUE(printed.contains(club.line)) << printed.join("\n").toStdString();
        }
        for (const QString &text : printed)
            EXPECT_FALSE(text.startsWith(u',') || text.endsWith(u',')) << text.toStdString();
    }
}

// No birthday (none, or the 1-1-1900 an import stores) goes to the national
// body as a date: D1's birth date is blank, and the swimmers are named.
TEST_F(RegistrationFileTest, ASwimmerWithoutABirthdayIsWrittenWithoutADateAndNamed)
{
    addLopez();
    db.execute("UPDATE Kids SET Birthday = ? WHERE KidKey = ?", {QDate(1900, 1, 1), ana});
    db.execute("UPDATE Kids SET Birthday = NULL WHERE KidKey = ?", {ben});
    const QByteArray written = write();
    for (const int record : {2, 5}) {
        ASSERT_TRUE(written.mid(record * 162, 2) == "D1");
        EXPECT_EQ(written.mid(record * 162 + 63, 8), QByteArray(8, ' ')) << "record " << record + 1;
    }
    EXPECT_FALSE(written.contains("1900"));
    EXPECT_EQ(counts.withoutBirthday, QStringList({"Lopez, Ana", "Lopez, Ben"}));
}

TEST_F(RegistrationFileTest, SquadWithoutActiveSwimmersHasHeaderClubAndTerminatorOnly)
{
    addLopez();
    const QByteArray written = write(3);
    ASSERT_EQ(written.size(), 3 * 162);
    const QByteArray z0 = written.mid(2 * 162, 160);
    EXPECT_EQ(z0.mid(57, 6), " 0    ");
    EXPECT_EQ(z0.mid(63, 6), " 0    ");
    EXPECT_EQ(z0.mid(91, 12), QByteArray(12, ' '));
}

TEST_F(RegistrationFileTest, FileThatCannotBeWrittenLeavesTheSwimmersUnstamped)
{
    addLopez();
    Setupdata settings;
    RegistrationFile file(db, settings, *pages);
    auto rows = RegistrationRows::squad(db, 1);
    EXPECT_NE(file.writeRegFile(*rows, folders.path("no/such/folder/gold.sd3"), writeDay), "");
    EXPECT_TRUE(db.scalar("SELECT Regdate FROM Kids WHERE KidKey = ?", {ben}).isNull());
}

// A kill at each step between writing the file and storing the dates: the
// process ends there (no destructor runs, the open transaction is left for
// the engine to drop, the temporary file stays), and the next opening of the
// database finds the file and the dates agreeing.
TEST_F(RegistrationFileTest, KillBetweenFileAndDatesLeavesThemAgreeing)
{
    addLopez();
    const QString path = folders.path("gold.sd3");
    const QByteArray old = write();
    const QDate earlier = writeDay.addDays(-30);
    const QDate later = writeDay.addDays(1);
    db.execute("UPDATE Kids SET Regdate = ?", {earlier});
    const auto fileDate = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().mid(2 * 162 + 148, 8) : QByteArray();
    };
    const auto storedDate = [this] { return db.scalar("SELECT Regdate FROM Kids WHERE KidKey = ?", {ben}).toDate(); };
    const struct { RegistrationExport::Step step; QDate dates; QByteArray file; } cases[] = {
        // Killed before the dates were stored: the old file and the old dates.
        {RegistrationExport::Step::FileWritten, earlier, old.mid(2 * 162 + 148, 8)},
        // Killed after: the file waits under its temporary name until the
        // database is next opened, then the new file and the new dates.
        {RegistrationExport::Step::DatesStored, later, "12152026"}};
    const QString club = db.path();
    for (const auto &c : cases) {
        // No connection crosses into the process that is killed: it opens its own.
        db.close();
        const auto killed = [&] {
            db.open(club);
            RegistrationExport::setStepHook([&c](RegistrationExport::Step step) {
                if (step == c.step)
                    ::_exit(KilledAtStep);
            });
            Setupdata settings;
            RegistrationFile file(db, settings, *pages);
            auto rows = RegistrationRows::squad(db, 1);
            file.writeRegFile(*rows, path, later);
            ::_exit(0);
        };
        EXPECT_EXIT(killed(), testing::ExitedWithCode(KilledAtStep), "");
        db.open(club);
        EXPECT_EQ(fileDate(), old.mid(2 * 162 + 148, 8));
        EXPECT_EQ(PendingFiles::finishAll(db), "");
        EXPECT_EQ(storedDate(), c.dates);
        EXPECT_EQ(fileDate(), c.file);
    }
}

TEST(RegistrationFileRules, PhoneNormalisation)
{
    const struct { const char *typed, *written; } cases[] = {
        {"(860) 555-1234", "860 555-1234"}, {"(860)555-1234", "860 555-1234"}, {" 860-555-1234 ", "860-555-1234"},
        {"555-1234", "555-1234"},           {"", ""},                           {"(860)  555-12345", "860 555-12345"}};
    for (const auto &c : cases)
        EXPECT_EQ(RegistrationFile::fixPhone(c.typed), c.written) << c.typed;
}

TEST_F(RegistrationFileTest, EthnicityCodes)
{
    const qint32 family = addFamily({.lname1 = "Kim", .frname1 = "Jo"});
    const struct { const char *set, *code; } cases[] = {{"Decline = -1, African = -1, Asian = -1", "WW"},
                                                        {"Hispanic = -1", "TX"},
                                                        {"Other = 0", "SX"},
                                                        {"African = -1, Caucasian = -1, Other = -1", "QS"}};
    for (const auto &c : cases) {
        const qint32 kid = addSwimmer(family, {.nickname = "Kai", .lname = "Kim"});
        db.execute(QString("UPDATE Kids SET %1 WHERE KidKey = ?").arg(c.set), {kid});
        auto rows = db.openRecordset("SELECT * FROM Kids WHERE KidKey = ?", RecordsetType::Dynaset, {kid});
        EXPECT_EQ(RegistrationFile::ethnicityCode(*rows), c.code) << c.set;
    }
}

// Names as volunteers paste them go into the file folded to plain letters, no
// control character written; a swimmer whose name has no plain-letter form is
// named, not sent as an empty name. The contacts import reads the file back
// column by column as written.
TEST_F(RegistrationFileTest, NamesAreFoldedAndANameTheFileCannotHoldIsNamed)
{
    addLopez();
    // Names with a tab or a line break stand as a file of an earlier release
    // holds them: the tables made now refuse them.
    PlainConnection earlier(db.path());
    earlier.ignoreChecks();
    ASSERT_EQ(earlier.run("UPDATE Kids SET Lname = ?, Nickname = ? WHERE KidKey = ?",
                          {QString::fromUtf8("\u0141\u00f3d\u017a\tLee"), QString("An\na"), ana}),
              "done");
    db.execute("UPDATE Kids SET Frname = ?, Lname = ?, Nickname = ? WHERE KidKey = ?",
               {QString::fromUtf8("\u5c71\u7530"), QString::fromUtf8("\u5c71\u7530"), QString::fromUtf8("\u5c71"), ben});
    const QByteArray written = write();
    ASSERT_EQ(written.size() % 162, 0);
    for (qsizetype at = 0; at < written.size(); at += 162) {
        const QByteArray record = written.mid(at, 162);
        EXPECT_TRUE(record.endsWith("\r\n"));
        EXPECT_FALSE(std::any_of(record.begin(), record.end() - 2, [](char c) { return uchar(c) < 0x20 || uchar(c) > 0x7e; }))
            << record.constData();
    }
    EXPECT_EQ(written.mid(2 * 162 + 18, 28).trimmed(), "Lodz Lee, Ana M");
    EXPECT_EQ(written.mid(4 * 162 + 16, 15).trimmed(), "An a");
    EXPECT_EQ(counts.unwritableNames,
              QStringList({QString::fromUtf8("\u5c71\u7530, \u5c71\u7530: no plain-letter form for \u5c71 \u7530, "
                                             "so the registration file holds no name.")}));

    db.execute("DELETE FROM Kids");
    db.execute("DELETE FROM Parents");
    SDITeam contacts;
    contacts.setDB(db);
    contacts.setToday(writeDay);
    const ImportReport report = contacts.readContacts(folders.path("gold.sd3"));
    EXPECT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(db.scalar("SELECT Lname || '|' || Frname || '|' || strftime('%m-%d-%Y', Birthday) FROM Kids "
                        "WHERE Lname LIKE 'Lodz%'").toString(),
              "Lodz Lee|Ana|03-07-2012");
}
