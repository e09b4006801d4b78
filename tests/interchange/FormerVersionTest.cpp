/*
 * Tests the import of two formats of a former program: fixed-size family records in Parents5.rec,
 * which become families and swimmers, and bills.NNN text files, which become ledger rows of the
 * swimmer with that bill number. FormerVersionTest builds records with FamilyRecordBytes by
 * writing fields at byte offsets, writes them to a test folder and runs Parents5File::importFile
 * on the fixture's database. BillFilesTest adds numbered swimmers first, so that a bill file can
 * find its swimmer, and then runs BillFiles::importFolder on a folder. Each test checks the
 * ImportReport (stored flag, counts and problem texts) against the rows read back. Looping tests
 * empty the tables they check at the start of each case, so every case starts from the same state.
 */
#include "RecordFileBytes.h"
#include "ResultsFixture.h"
#include "TextFileShapes.h"

#include "interchange/BillFiles.h"
#include "interchange/Parents5File.h"

#include "platform/db/Currency.h"
#include "roster/RosterTables.h"
#include "support/TestFolders.h"
#include "support/CurrencyTestAccess.h"

#include <QtEndian>

#include <cstring>

namespace {

class FormerVersionTest : public ResultsFixture
{
protected:
    // The base SetUp must run first so that the database exists. Later tests delete Squads to see
    // an import refused, so squads must exist by default.
    void SetUp() override
    {
        ResultsFixture::SetUp();
        addSquadsAndLedger();
    }
    // Record bytes are joined back to back in the order given, so "record 1" in a problem text
    // means the first element of the list.
    ImportReport importFamilies(const QList<FamilyRecordBytes> &records)
    {
        QByteArray bytes;
        for (const FamilyRecordBytes &r : records)
            bytes += r.bytes();
        const QString path = folders.path("Parents5.rec");
        writeFile(path, bytes);
        return Parents5File::importFile(db, path);
    }
    // Field offsets 0, 20, 36, 61, 76 and 81 give widths of 20, 16, 25, 15 and 5 bytes up to the
    // zip. "nyxxx" fills all five state bytes, and the first test expects NY to be stored for it.
    static FamilyRecordBytes family(const QByteArray &names, const QByteArray &last)
    {
        FamilyRecordBytes r;
        return r.text(0, names).text(20, last).text(36, "9 Elm St").text(61, "Troy").text(76, "nyxxx").text(81, "12180");
    }
};

TEST_F(FormerVersionTest, FirstNamesOfTheParents)
{
    // Both "&" and "and" split the names in two. A single name pairs with a one-blank second name,
    // not an empty one, and the blank inside "Fernand Lee" does not split it.
    const std::pair<QString, QString> cases[][2] = {
        {{"Mary & John", ""}, {"Mary", "John"}},
        {{"Mary and John", ""}, {"Mary", "John"}},
        {{"Mary", ""}, {"Mary", " "}},
        {{"Fernand Lee", ""}, {"Fernand Lee", " "}},
    };
    // Only the input half of the first pair is used. Its second member is an unused empty string.
    for (const auto &c : cases)
        EXPECT_EQ(Parents5File::splitFirstNames(c[0].first), c[1]) << c[0].first.toStdString();
}

TEST_F(FormerVersionTest, FamiliesAndSwimmersAreAddedWithTheirFormerNumbers)
{
    // Read against the expected rows: bill numbers 7 and 8, birthday 850315 as 1985-03-15 and
    // birthday 0 as 1980-01-01. "juniors " lands in Juniors and the unknown squad "Nobody" lands
    // in Seniors.
    FamilyRecordBytes shaw = family("Mary & John", "Shaw");
    shaw.swimmer(0, "Sue", 7, 1, 850315, "SJA", "juniors ").swimmer(2, "Tim", 8, 0, 0, "STA", "Nobody", "CAN");
    // Swimmer slots start at byte 127 and are 84 bytes long, so slot 2's field 73 sits at byte
    // 368. Writing 0 there leaves Tim's Regdate null, while Sue's reads 2024-09-01.
    shaw.real(127 + 2 * 84 + 73, 0); // Tim was never registered
    // A family without swimmers is still added, but the expected row shows it stored as not
    // active.
    FamilyRecordBytes empty = family("Ann", "Empty");
    // With no family name the record is skipped along with its swimmer Gus, which gives 2 families
    // and 2 swimmers in the report.
    FamilyRecordBytes skipped = family("Ghost", "");
    skipped.swimmer(0, "Gus", 9, 1, 850315, "GXG");
    const ImportReport report = importFamilies({shaw, empty, skipped});
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.familiesAdded, 2);
    EXPECT_EQ(report.swimmersAdded, 2);
    EXPECT_EQ(rows("SELECT Frname1, Frname2, Lname1, Address, Town, State, Zip, Active FROM Parents ORDER BY Parentkey"),
              QStringList({"Mary|John|Shaw|9 Elm St|Troy|NY|12180|true", "Ann||Empty|9 Elm St|Troy|NY|12180|false"}));
    // The ID numbers are mmddyy plus the initials: 850315 gives 031585SJA, and the 1980-01-01
    // fallback gives 010180STA.
    EXPECT_EQ(rows("SELECT k.Frname, k.Nickname, k.Initial, k.All_Initials, strftime('%Y-%m-%d', k.Birthday), "
                   "k.IDNumber, k.Billnum, k.Active, k.Attached, k.Billstat, k.Citizen, s.SquadName, "
                   "strftime('%Y-%m-%d', k.Regdate), strftime('%Y-%m-%d', k.Startdate), p.Lname1 "
                   "FROM Kids k JOIN Parents p ON p.Parentkey = k.ParentKey "
                   "LEFT JOIN Squads s ON s.SquadKey = k.SquadKey ORDER BY k.KidKey"),
              QStringList({"Sue|Sue|J|SJA|1985-03-15|031585SJA|7|true|true|true|USA|Juniors|2024-09-01|1980-01-01|Shaw",
                           "Tim|Tim|J|STA|1980-01-01|010180STA|8|false|true|true|CAN|Seniors|null|1980-01-01|Shaw"}));
}

TEST_F(FormerVersionTest, AFileCutShortStoresNothing)
{
    const QString path = folders.path("Parents5.rec");
    // The second record is cut to 200 bytes. The first, complete record is not stored either, so a
    // short file stores nothing at all.
    writeFile(path, family("Ann", "Whole").bytes() + family("Bo", "Cut").bytes().left(200));
    const ImportReport report = Parents5File::importFile(db, path);
    EXPECT_FALSE(report.stored);
    ASSERT_FALSE(report.problems.isEmpty());
    EXPECT_TRUE(report.problems[0].contains("Parents5.rec"));
    EXPECT_EQ(count("Parents"), 0);
}

// A family record without a family name dropped its swimmers unsaid; a
// birthday number that is no date made an ID number of 1-1-1980; a club
// without squads got swimmers in squad 1, which it does not have.
TEST_F(FormerVersionTest, WhatCannotBeStoredIsNamedAndNoSquadStoresNothing)
{
    // Both swimmers of the nameless record must be named in the single problem text, in slot
    // order.
    FamilyRecordBytes nameless = family("Ghost", "");
    nameless.swimmer(0, "Gus", 9, 1, 850315, "GXG").swimmer(1, "Gia", 10, 1, 850315, "GXG");
    // 851345 has month 13. Unlike birthday 0, it is stored as 1980-01-01 with an empty ID number,
    // and a problem names it.
    FamilyRecordBytes undated = family("Mary", "Shaw");
    undated.swimmer(0, "Sue", 7, 1, 851345, "SJA");
    struct Case
    {
        const char *label;
        FamilyRecordBytes record;
        bool squads;
        QStringList swimmers; // birthday, ID number
        QString problem;
    };
    // The squadless case must stay last: its Squads are deleted and nothing in the loop puts them
    // back.
    const Case cases[] = {
        {"a family without a name", nameless, true, {},
         "Parents5.rec, record 1 has no family name: its swimmers (Gus, Gia) were not imported."},
        {"a birthday that is no date", undated, true, {"1980-01-01|"},
         "Parents5.rec, record 1: the birthday of Sue Shaw \"851345\" is no date written as yymmdd: it was stored as "
         "01-01-1980 and no ID number was made."},
        {"a club without squads", undated, false, {}, "You must define at least one squad"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Kids are deleted before Parents so that no swimmer is left pointing at a deleted family.
        db.execute("DELETE FROM Kids");
        db.execute("DELETE FROM Parents");
        if (!c.squads)
            db.execute("DELETE FROM Squads");
        const ImportReport report = importFamilies({c.record});
        EXPECT_EQ(report.stored, c.squads);
        EXPECT_EQ(rows("SELECT strftime('%Y-%m-%d', Birthday), IDNumber FROM Kids ORDER BY KidKey"), c.swimmers);
        // Each case stores at most one family with one swimmer, so the family count equals the
        // number of expected swimmer rows.
        EXPECT_EQ(count("Parents"), c.swimmers.size());
        ASSERT_EQ(report.problems.size(), 1) << report.problems.join('\n').toStdString();
        EXPECT_TRUE(report.problems[0].startsWith(c.problem)) << report.problems[0].toStdString();
    }
}

// Slots the former program never wrote are NUL bytes, and so is the padding
// of a record it wrote short: an empty slot adds no swimmer (two swimmers
// named with NUL bytes, born 1-1-1980, were added) and no stored text holds a
// NUL. A record padded with NUL bytes is stored as one padded with blanks.
TEST_F(FormerVersionTest, NulBytesAreNoTextAndEmptySlotsAddNobody)
{
    // The whole record is filled with the pad byte first and the fields are written over it, so
    // every byte between fields is the pad. That is what the two runs compare.
    const auto shaw = [](char pad) {
        FamilyRecordBytes r;
        r.text(0, QByteArray(Parents5File::RecordSize, pad));
        r.text(0, "Mary & John").text(20, "Shaw").text(36, "9 Elm St").text(61, "Troy").text(76, "NY").text(81, "12180");
        // Slot 0 begins at byte 127. The last name is at +15, the initials at +47 and the birthday
        // at +50.
        r.text(91, "555-1234").text(127, "Sue").text(127 + 15, "Shaw").text(127 + 47, "SJA").real(127 + 50, 850315);
        // The bill number 7 is at +71, and the dates at +73 and +77 are both written as 240901.
        return r.text(127 + 54, "F").integer(127 + 65, 1).integer(127 + 67, 1).integer(127 + 71, 7).real(127 + 73, 240901).real(
            127 + 77, 240901);
    };
    const QString kids = "SELECT Frname, Lname, Nickname, Initial, All_Initials, Sex, strftime('%Y-%m-%d', Birthday), "
                         "IDNumber, Billnum, Citizen, SquadKey FROM Kids ORDER BY KidKey";
    const QString families = "SELECT Frname1, Frname2, Lname1, Address, Town, State, Zip, Phone FROM Parents";
    QStringList blankKids;
    // The blank-padded run must come first: it fills blankKids, and the NUL-padded run is compared
    // against it.
    for (const char pad : {' ', '\0'}) {
        SCOPED_TRACE(int(pad));
        db.execute("DELETE FROM Kids");
        db.execute("DELETE FROM Parents");
        const ImportReport report = importFamilies({shaw(pad)});
        ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
        EXPECT_EQ(report.problems, QStringList());
        EXPECT_EQ(report.familiesAdded, 1);
        EXPECT_EQ(report.swimmersAdded, 1);
        EXPECT_EQ(rows(families), QStringList({"Mary|John|Shaw|9 Elm St|Troy|NY|12180|555-1234"}));
        const QStringList swimmers = rows(kids);
        ASSERT_EQ(swimmers.size(), 1);
        EXPECT_TRUE(swimmers[0].startsWith("Sue|Shaw|Sue|")) << swimmers[0].toStdString();
        // QChar(0) catches a NUL kept inside any of the joined column values.
        EXPECT_FALSE(swimmers[0].contains(QChar(0)));
        if (pad == ' ')
            blankKids = swimmers;
        else
            EXPECT_EQ(swimmers, blankKids);
    }
}

class BillFilesTest : public FormerVersionTest
{
protected:
    // Each call adds a new Shaw family with a swimmer Sue and gives her the bill number, so the
    // file bills.007 belongs to the swimmer numbered 7. The call returns her KidKey.
    qint32 swimmerNumbered(qint16 number)
    {
        const qint32 kid = RosterTables::addKid(db, RosterTables::addFamily(db, "Shaw", "Mary"), "Sue");
        db.execute("UPDATE Kids SET Billnum = ? WHERE KidKey = ?", {number, kid});
        return kid;
    }
};

// The bill files of every shape real software gives them read the same:
// a byte-order mark refused the folder ("\"ï»¿240315\" is no number at line
// 1"), CR-only line ends were read as one line, UTF-8 was taken for
// Windows-1252 ("CafÃ© Open").
TEST_F(BillFilesTest, EveryShapeOfBillFileReadsTheSame)
{
    // Each record is three lines: two yymmdd dates and a type, then a description, then an amount.
    // The expected Postdate, 2024-03-16, is the second date.
    const QByteArray file = "240315,240316,0\r\nCafé Open\r\n-12.5\r\n240401,240402,1\r\nUSS DEP\r\n20\r\n";
    const TextFileShape shapes[] = {TextFileShape::CrLf, TextFileShape::LfOnly, TextFileShape::CrOnly, TextFileShape::Bom};
    // The swimmer is made once, outside the loop. Only Bills and Meets are emptied between shapes,
    // so seven stays valid in every expected row.
    const qint32 seven = swimmerNumbered(7);
    QDir().mkpath(folders.path("old"));
    for (const TextFileShape shape : shapes) {
        SCOPED_TRACE(int(shape));
        db.execute("DELETE FROM Bills");
        db.execute("DELETE FROM Meets");
        // Every shape of the same bytes must give identical rows, with "Café" read as UTF-8.
        writeFile(folders.path("old/bills.007"), shaped(file, shape));
        const ImportReport report = BillFiles::importFolder(db, folders.path("old"));
        ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
        EXPECT_EQ(rows("SELECT KidKey, strftime('%Y-%m-%d', Postdate), Desc, BillAmt FROM Bills ORDER BY BillKey"),
                  QStringList({QString::number(seven) + "|2024-03-16|Café Open|-12.5",
                               QString::number(seven) + "|2024-04-02|USS DEP|20"}));
    }
}

TEST_F(BillFilesTest, EachSwimmersFileBecomesLedgerRows)
{
    const qint32 seven = swimmerNumbered(7);
    // A numbered swimmer with no file is no problem: billFiles counts only the one file found.
    swimmerNumbered(8); // no file
    QDir().mkpath(folders.path("old"));
    // The expected BillType is the file's type plus one (0 gives 1, 2 gives 3, 1 gives 2), and a
    // second date of 0 is stored as 1980-01-01. Both City Open records share one meet, while the
    // USS DEP row keeps MeetKey 0.
    writeFile(folders.path("old/bills.007"), "240315,240316,0\r\nCity Open\r\n-12.5\r\n"
                                             "240315,0,2\r\nCity Open\r\n-3\r\n"
                                             "240401,240402,1\r\nUSS DEP\r\n20\r\n");
    const ImportReport report = BillFiles::importFolder(db, folders.path("old"));
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.billFiles, 1);
    EXPECT_EQ(report.bills, 3);
    EXPECT_EQ(rows("SELECT b.KidKey, strftime('%Y-%m-%d', b.Postdate), b.BillType, b.Desc, b.BillAmt, b.PayType, "
                   "coalesce(m.MeetName, b.MeetKey) FROM Bills b LEFT JOIN Meets m ON m.Meetkey = b.MeetKey ORDER BY b.BillKey"),
              QStringList({QString::number(seven) + "|2024-03-16|1|City Open|-12.5|1|City Open",
                           QString::number(seven) + "|1980-01-01|3|City Open|-3|1|City Open",
                           QString::number(seven) + "|2024-04-02|2|USS DEP|20|1|0"}));
    EXPECT_EQ(count("Meets"), 1);
}

// Amounts are decimal text: a float made 1234.56 into 1234.5601, and a
// family that paid exactly was in arrears by $.00.
TEST_F(BillFilesTest, AmountsAreStoredExactlyAsWrittenAndEachFileIsShownAsItIsRead)
{
    const qint32 seven = swimmerNumbered(7);
    const qint32 nine = swimmerNumbered(9);
    QDir().mkpath(folders.path("old"));
    writeFile(folders.path("old/bills.007"), "240315,240316,0\r\nCity Open\r\n-1234.56\r\n"
                                             "240401,240402,0\r\nUSS DEP\r\n1234.56\r\n"
                                             "240402,240402,0\r\nUSS DEP\r\n.1\r\n"
                                             "240403,240403,0\r\nUSS DEP\r\n-.1\r\n");
    writeFile(folders.path("old/bills.009"), "240315,240316,0\r\nCity Open\r\n-999999.99\r\n");
    QStringList shown;
    // The callback receives each file's absolute path as it is read, and the expected order is
    // bills.007 before bills.009.
    const ImportReport report =
        BillFiles::importFolder(db, folders.path("old"), [&](const QString &path) { shown << path; });
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(shown, QStringList({QFileInfo(folders.path("old/bills.007")).absoluteFilePath(),
                                  QFileInfo(folders.path("old/bills.009")).absoluteFilePath()}));
    // -1234.56 + 1234.56 + 0.1 - 0.1 must sum to exactly the default Currency. A float sum would
    // miss it by a fraction of a cent.
    EXPECT_EQ(Currency::fromStored(db.scalar("SELECT SUM(BillAmt) FROM Bills WHERE KidKey = ?", {seven})), Currency());
    EXPECT_EQ(rows("SELECT BillAmt FROM Bills ORDER BY BillKey"),
              QStringList({"-1234.56", "1234.56", "0.1", "-0.1", "-999999.99"}));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Bills WHERE KidKey = ?", {nine}).toInt(), 1);
}

// Each record holds one value no bill can have: the record is skipped and
// the value named with its line, and the good record beside it is stored.
// An exponent, an amount far beyond what can be typed, a type read as the
// next fee type up and a date read as 1-1-1980 were all stored before.
TEST_F(BillFilesTest, ImpossibleValuesAreSkippedAndNamedWithTheirLine)
{
    swimmerNumbered(7);
    QDir().mkpath(folders.path("old"));
    // A null stored value means only the good USS DEP record is stored. A null problem means no
    // problem text is expected.
    struct Case { const char *record; const char *stored; const char *problem; };
    const Case cases[] = {
        {"240315,240316,0\r\nCity Open\r\n1e3\r\n", nullptr,
         "line 6: \"1e3\" is not an amount of money such as 1250.00 or 12.50: the record was skipped."},
        {"240315,240316,0\r\nCity Open\r\n-16777217.01\r\n", nullptr,
         "line 6: \"-16777217.01\" is beyond 999,999.99, the largest amount the program takes: the record was skipped."},
        {"240315,240316,0\r\nCity Open\r\n12.3.4\r\n", nullptr,
         "line 6: \"12.3.4\" is not an amount of money such as 1250.00 or 12.50: the record was skipped."},
        {"240315,240316,57\r\nCity Open\r\n-5\r\n", nullptr,
         "line 4: the bill type \"57\" is none of the club's fee types: the record was skipped."},
        {"240315,240316,-1\r\nCity Open\r\n-5\r\n", nullptr,
         "line 4: the bill type \"-1\" is none of the club's fee types: the record was skipped."},
        {"231345,240316,0\r\nCity Open\r\n-5\r\n", nullptr,
         "line 4: \"231345\" is no date written as yymmdd: the record was skipped."},
        {"240315,240230,0\r\nCity Open\r\n-5\r\n", nullptr,
         "line 4: \"240230\" is no date written as yymmdd: the record was skipped."},
        // Not impossible: trailing zeros are no digits of the amount.
        {"240315,240316,0\r\nCity Open\r\n12.50000000000000000000000000000000\r\n", "1|City Open|12.5|City Open", nullptr},
        // Cut to the ledger's column, and said; the meet takes the cut name.
        {"240315,240316,3\r\nMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM\r\n-5\r\n",
         "4|MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM|-5|MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM",
         "line 5: the description was cut to its first 50 characters, \"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM\"."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.record);
        db.execute("DELETE FROM Bills");
        db.execute("DELETE FROM Meets");
        writeFile(folders.path("old/bills.007"), QByteArray("240401,240402,0\r\nUSS DEP\r\n20\r\n") + c.record);
        const ImportReport report = BillFiles::importFolder(db, folders.path("old"));
        ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
        // The USS DEP record adds no meet, so Meets holds one row only when the case record is
        // stored.
        QStringList stored{"1|USS DEP|20|0"};
        if (c.stored)
            stored << c.stored;
        EXPECT_EQ(rows("SELECT b.BillType, b.Desc, b.BillAmt, coalesce(m.MeetName, b.MeetKey) FROM Bills b "
                       "LEFT JOIN Meets m ON m.Meetkey = b.MeetKey ORDER BY b.BillKey"),
                  stored);
        EXPECT_EQ(report.bills, stored.size());
        // Each expected problem gets the file's name as a prefix, in the form "bills.007, line N:
        // ...".
        EXPECT_EQ(report.problems, c.problem ? QStringList{QStringLiteral("bills.007, ") + c.problem} : QStringList());
        EXPECT_EQ(count("Meets"), c.stored ? 1 : 0);
    }
}

// Four decimals kept three shares of -3.333333 and a deposit of 10 from
// settling: the family stood 0.0001 in credit.
TEST_F(BillFilesTest, AmountsAreReadInWholeCentsAndARoundedOneIsNoted)
{
    const qint32 seven = swimmerNumbered(7);
    QDir().mkpath(folders.path("old"));
    writeFile(folders.path("old/bills.007"), "240315,240316,0\r\nRelay\r\n-3.333333\r\n"
                                             "240315,240316,0\r\nRelay\r\n-3.333333\r\n"
                                             "240315,240316,0\r\nRelay\r\n-3.333333\r\n"
                                             "240401,240402,0\r\nUSS DEP\r\n10\r\n"
                                             "240401,240402,0\r\nUSS DEP\r\n0.005\r\n");
    const ImportReport report = BillFiles::importFolder(db, folders.path("old"));
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(rows("SELECT BillAmt FROM Bills ORDER BY BillKey"), QStringList({"-3.33", "-3.33", "-3.33", "10", "0.01"}));
    // -3.33 × 3 + 10 + 0.01 = 0.02. The rounded cents do not cancel, and the sum shows it.
    EXPECT_EQ(Currency::fromStored(db.scalar("SELECT SUM(BillAmt) FROM Bills WHERE KidKey = ?", {seven})),
              *CurrencyTestAccess::fromString("0.02"));
    EXPECT_EQ(report.problems, QStringList({"bills.007, line 3: the amount was rounded to whole cents, -3.33.",
                                            "bills.007, line 6: the amount was rounded to whole cents, -3.33.",
                                            "bills.007, line 9: the amount was rounded to whole cents, -3.33.",
                                            "bills.007, line 15: the amount was rounded to whole cents, 0.01."}));
}

TEST_F(BillFilesTest, ADamagedBillFileStoresNothing)
{
    swimmerNumbered(7);
    swimmerNumbered(9);
    QDir().mkpath(folders.path("old"));
    writeFile(folders.path("old/bills.007"), "240315,240316,0\r\nCity Open\r\n-12.5\r\n");
    // An upper-case BILLS.009 is still read. Its missing amount line refuses the whole folder, so
    // the good bills.007 stores nothing either.
    writeFile(folders.path("old/BILLS.009"), "240315,240316,0\r\nCity Open\r\n");
    const ImportReport report = BillFiles::importFolder(db, folders.path("old"));
    EXPECT_FALSE(report.stored);
    // Named by the file's full path, not the folder's name.
    EXPECT_EQ(report.problems, QStringList({"Could not import " + QDir::toNativeSeparators(folders.path("old/BILLS.009"))
                                            + ": The file ends inside the record that begins at line 1"}));
    EXPECT_EQ(count("Bills"), 0);
    EXPECT_EQ(count("Meets"), 0);
}

// NUL bytes are no text in a bill file either: a description padded with
// them is stored without them, and the padding a copy leaves after the last
// record is no record (the file was refused as ending inside one).
TEST_F(BillFilesTest, NulBytesAreNoTextAndPaddingAfterTheLastRecordIsNoRecord)
{
    const qint32 seven = swimmerNumbered(7);
    QDir().mkpath(folders.path("old"));
    // The explicit length of 38 keeps the embedded NUL bytes, which would end a C string: 17 bytes
    // for the first line, 14 for the padded description and 7 for the amount. Forty NUL bytes then
    // follow the last record.
    writeFile(folders.path("old/bills.007"),
              QByteArray("240315,240316,0\r\nCity Open\0\0\0\r\n-12.5\r\n", 38) + QByteArray(40, '\0'));
    const ImportReport report = BillFiles::importFolder(db, folders.path("old"));
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.bills, 1);
    EXPECT_EQ(rows("SELECT b.KidKey, b.Desc, b.BillAmt, m.MeetName FROM Bills b JOIN Meets m ON m.Meetkey = b.MeetKey"),
              QStringList({QString::number(seven) + "|City Open|-12.5|City Open"}));
}

} // namespace
