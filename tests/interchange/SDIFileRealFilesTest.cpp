// Results files as real meet software writes them: line ends, marks and
// encodings, later ID layouts, long names, clubs in two blocks, relay legs
// with middle initials.

#include "ResultsFixture.h"

#include "interchange/SDIFile.h"
#include "support/SdifTestColumns.h"

namespace {

QByteArray latin(const SdifRecord &record)
{
    // No line end is added, so each test picks its own ending.
    return record.text().toLatin1();
}

// A record's text without its trailing blanks, as many writers leave it.
QByteArray stripped(const SdifRecord &record)
{
    // Only spaces are cut, from the end.
    QString text = record.text();
    while (text.endsWith(u' '))
        text.chop(1);
    return text.toLatin1();
}

} // namespace

class SdifRealFiles : public ResultsFixture
{
protected:
    void SetUp() override
    {
        ResultsFixture::SetUp();
        // Swimmers added by an import join squad 1.
        addSquads({{1, "Seniors"}});
    }

    // The same importer and host serve every run in a test, so queued answers and offered lists
    // carry over between runs.
    ImportReport run(const QString &path)
    {
        importer.setDB(db);
        return importer.import(path, QStringLiteral("Spring Invite"), QStringLiteral("Hartford, CT"),
                               QDate(2024, 3, 16), QStringLiteral("YDS"), false, false, host);
    }
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = folders.path(name);
        writeFile(path, bytes);
        return path;
    }
    // A D0 of a later ID ("404D210BC644") with the birth date in its own
    // columns (mmddyyyy).
    static SdifRecord laterD0(const QString &name, const QString &born, const QString &finals)
    {
        // The date and initials columns that d0 fills stay empty; columns 40-51 and 56-63 are then
        // overwritten.
        SdifRecord r = d0({.name = name, .finals = finals, .finalsCourse = "Y"});
        SdifTestColumns::text(r, 40, 51, QStringLiteral("404D210BC644"));
        SdifTestColumns::text(r, 56, 63, born);
        return r;
    }

    SDIFile importer;
    ScriptedHost host;
};

TEST_F(SdifRealFiles, LinesMarksAndEncodingsOfRealFiles)
{
    const qint32 zoe = addSwimmer(QString::fromUtf8("Lévesque"), QString::fromUtf8("Zoé"), "", QDate(2011, 3, 3));
    const qint32 anna = addSwimmer("Lee", "Anna", "", QDate(2012, 5, 4));
    const qint32 tess = addSwimmer("Quinn", "Tess", "", QDate(2013, 7, 8));
    // Swimmers who match nobody are added to the club instead of only being offered.
    importer.addUnmatched(true);
    // A byte-order mark; line 1 of 162 columns (vendor data after column
    // 160); LF-only lines; names written in UTF-8, one with a letter that
    // Windows-1252 lacks; a last record without its line end and its
    // trailing blanks; a DOS end-of-file mark.
    QByteArray bytes = "\xEF\xBB\xBF" + latin(a0()) + "XX\n" + latin(c1("ABC")) + "\r\n";
    // The Latin-1 é bytes are swapped for their two-byte UTF-8 form in place; the swim must still
    // match the existing Zoé.
    bytes += latin(d0({.name = QString::fromUtf8("Lévesque, Zoé"), .finals = "58.00", .finalsCourse = "Y"}))
                 .replace("L\xE9vesque, Zo\xE9", "L\xC3\xA9vesque, Zo\xC3\xA9")
             + "\n";
    SdifRecord polish = d0({.name = "Xukasz, Jan", .finals = "59.00", .finalsCourse = "Y"});
    // The name has a letter with no Windows-1252 form, so Jan matches nobody, is added, and his
    // last name is stored with "?".
    bytes += latin(polish).replace("Xukasz", "\xC5\x81ukasz") + "\n";
    bytes += stripped(d0({.name = "Lee, Anna", .finals = "1:01.00", .finalsCourse = "Y"})) + "\n";
    // The Ctrl-Z takes the place of the last line end.
    bytes += stripped(d0({.name = "Quinn, Tess", .finals = "31.20", .finalsCourse = "Y"})) + "\x1A";
    const ImportReport report = run(write("real.sd3", bytes));
    ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
    // Swims are expected in file order; Jan's key is the highest, as he is the swimmer added last;
    // "1:01.00" is stored as 101 and "31.20" as 31.2.
    EXPECT_EQ(rows("SELECT kidKey, swimtime FROM SwimEvents ORDER BY eventKey"),
              QStringList({QString::number(zoe) + "|58", QString::number(db.scalar("SELECT max(KidKey) FROM Kids").toInt()) + "|59",
                           QString::number(anna) + "|101", QString::number(tess) + "|31.2"}));
    EXPECT_EQ(rows("SELECT Lname, Frname FROM Kids WHERE Frname = 'Jan'"), QStringList({"?ukasz|Jan"}));
    // Jan was added from a record without a birth date, and is named so.
    ASSERT_EQ(report.problems.size(), 2);
    EXPECT_TRUE(report.problems[0].startsWith("Swimmers added without a birth date, as real.sd3 gives none (1): line 4:"))
        << report.problems[0].toStdString();
    EXPECT_TRUE(report.problems[1].contains("real.sd3: characters that Windows-1252 does not have were stored as \"?\" "
                                            "(line 4)"))
        << report.problems[1].toStdString();
}

TEST_F(SdifRealFiles, AClubInTwoBlocksStoresTheSwimsOfBoth)
{
    // The club's block ends with Anna, another club's block follows, and the
    // club's second block begins with Anna again.
    const qint32 anna = addSwimmer("Lee", "Anna", "", QDate(2012, 5, 4));
    // The two swims differ only in stroke, 1 and 2.
    const SdifRecord free = d0({.name = "Lee, Anna", .finals = "58.00", .finalsCourse = "Y"});
    const SdifRecord back = d0({.name = "Lee, Anna", .stroke = 2, .finals = "1:08.00", .finalsCourse = "Y"});
    const QString path = writeLines("blocks.sd3", {a0(), c1("ABC"), free, c1("XYZ"),
                                                    d0({.name = "Ott, Al", .finals = "50.00", .finalsCourse = "Y"}),
                                                    c1("ABC"), back});
    const ImportReport report = run(path);
    // Ott's swim, in the XYZ block, is neither stored nor offered; both of Anna's swims are
    // stored.
    ASSERT_TRUE(report.stored);
    EXPECT_EQ(rows("SELECT kidKey, strokeKey FROM SwimEvents ORDER BY eventKey"),
              QStringList({QString::number(anna) + "|1", QString::number(anna) + "|2"}));
    // The last offered list is empty: nobody was left unmatched.
    EXPECT_EQ(host.offered.back(), QStringList());
}

TEST_F(SdifRealFiles, LongNamesAreCutToTheirColumnsAndMatchedAsTheyAreStored)
{
    importer.addUnmatched(true);
    const QString path = writeLines(
        "long.sd3", {a0(), c1("ABC"), d0({.name = "Hernandez-Linares, Mariajose", .finals = "58.00", .finalsCourse = "Y"}),
                     d0({.name = "Li, Alexandria-Christina", .finals = "59.00", .finalsCourse = "Y"})});
    ImportReport report = run(path);
    ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
    EXPECT_EQ(report.swimmersAdded, 2);
    // Last names are cut to 16 characters and first names to 15, and the nickname gets the first
    // name as stored.
    EXPECT_EQ(rows("SELECT Lname, Frname, Nickname FROM Kids ORDER BY KidKey"),
              QStringList({"Hernandez-Linare|Mariajose|Mariajose", "Li|Alexandria-Chri|Alexandria-Chri"}));
    EXPECT_EQ(report.problems,
              QStringList({"The last name \"Hernandez-Linares\" is longer than its column: it was stored as "
                           "\"Hernandez-Linare\".",
                           "The first name \"Alexandria-Christina\" is longer than its column: it was stored as "
                           "\"Alexandria-Chri\".",
                           "Swimmers added without a birth date, as long.sd3 gives none (2): line 3: Hernandez-Linares, "
                           "Mariajose; line 4: Li, Alexandria-Christina. Type each one's birthday in the swimmer's "
                           "record: until then no age is known for the swimmer."}));

    // The same file again adds nobody: the swims join the swimmers added.
    host.duplicateAnswers.push_back(true);
    // The queued true answers the duplicate-meet question so the second run goes on.
    report = run(path);
    ASSERT_TRUE(report.stored);
    EXPECT_EQ(report.swimmersAdded, 0);
    EXPECT_EQ(count("Kids"), 2);
    // Two swimmers, each with two swims: one per run.
    EXPECT_EQ(rows("SELECT count(DISTINCT kidKey), count(*) FROM SwimEvents"), QStringList({"2|4"}));
}

TEST_F(SdifRealFiles, AnAssignedSwimmerIsFoundByTheNextImportByTheNicknameStored)
{
    const qint32 bob = addSwimmer("Smith", "Bob", "", QDate(2010, 1, 1));
    const SdifRecord swim = d0({.name = "Smith, Robertalexander-Jr", .finals = "58.00", .finalsCourse = "Y"});
    host.onSdifUnmatched = [&](SDIFile &sdif) {
        // Assigns the swim to Bob through an entry in the dialog's " key - name - team" form.
        sdif.setMatched({" " + QString::number(bob) + " - Smith, Robertalexander-Jr - ABC"});
        // What the dialog does for a swimmer without a nickname.
        db.execute("UPDATE Kids SET Nickname = ? WHERE KidKey = ?", {QString("Robertalexander-Jr").left(15), bob});
    };
    ASSERT_TRUE(run(writeLines("first.sd3", {a0(), c1("ABC"), swim})).stored);
    // Without the callback nothing can be assigned, so an empty offered list shows the second run
    // found Bob by his nickname.
    host.onSdifUnmatched = nullptr;
    host.duplicateAnswers.push_back(true);
    ASSERT_TRUE(run(writeLines("second.sd3", {a0(), c1("ABC"), swim})).stored);
    EXPECT_EQ(host.offered.back(), QStringList());
    EXPECT_EQ(rows("SELECT kidKey FROM SwimEvents"), QStringList({QString::number(bob), QString::number(bob)}));
}

TEST_F(SdifRealFiles, SwimmersAddedTakeTheirBirthdayFromItsOwnColumns)
{
    importer.addUnmatched(true);
    // The mmddyy birth column gives 2013-07-08, and the "R" after the first name becomes the
    // middle initial.
    SdifRecord dated = d0({.name = "Quinn, Tess R", .initials = "QTR", .birth = "070813", .finals = "31.20",
                           .finalsCourse = "Y"});
    SdifRecord datedWithColumns = d0({.name = "Ruiz, Ana", .initials = "RA", .birth = "010110", .finals = "32.00",
                                      .finalsCourse = "Y"});
    // Both date columns give the same day, 2010-01-01.
    SdifTestColumns::text(datedWithColumns, 56, 63, QStringLiteral("01012010"));
    const QString path = writeLines(
        "born.sd3", {a0(), c1("ABC"), laterD0("Vale, Dana Q", "10192011", "30.00"),
                     laterD0("Wolfe, Eli", "13452011", "33.00"), dated, datedWithColumns,
                     [] {
                         SdifRecord r = laterD0("Young, Kim", "03042012", "34.00");
                         // With other text in the ID columns, Young's birthday still comes from
                         // columns 56-63.
                         SdifTestColumns::text(r, 40, 51, QStringLiteral("101916WAVKAG"));
                         return r;
                     }()});
    const ImportReport report = run(path);
    ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
    EXPECT_EQ(rows("SELECT Lname, Frname, strftime('%Y-%m-%d', Birthday), ifnull(All_Initials, ''), "
                   "ifnull(Initial, '') FROM Kids ORDER BY KidKey"),
              QStringList({"Vale|Dana|2011-10-19||Q", "Wolfe|Eli|1900-01-01||", "Quinn|Tess|2013-07-08|QTR|R",
                           "Ruiz|Ana|2010-01-01|RA|", "Young|Kim|2012-03-04||"}));

    // The next import finds them by the birth date of their own columns.
    host.duplicateAnswers.push_back(true);
    // The same swimmers are found again by these dates, so the count stays at 5.
    ASSERT_TRUE(run(path).stored);
    EXPECT_EQ(count("Kids"), 5);
}

TEST_F(SdifRealFiles, RelayLegsWithMiddleInitialsAreStoredAndUnfoundLegsReported)
{
    const qint32 sofia = addSwimmer("Lavine", "Sofia", "", QDate(2012, 2, 2));
    // Mia is stored under the cut last name, while her leg gives the full "Hernandez-Linares".
    const qint32 mia = addSwimmer("Hernandez-Linare", "Mia", "", QDate(2012, 3, 3));
    const auto f0 = [](const QString &name, const QString &born, int leg) {
        // Name at 23, ID at 51, birth date at 66, leg number at 79.
        SdifRecord r = record("F0", {{23, name}, {51, "404D210BC644"}, {66, born}});
        SdifTestColumns::number(r, 79, 79, leg);
        return r;
    };
    const SdifRecord e0 = record("E0", {{12, "A"}, {21, "F"}, {22, " 200"}, {26, "6"}, {31, "1112"},
                                       {73, "1:50.00"}, {81, "Y"}});
    const ImportReport report =
        run(writeLines("relay.sd3", {a0(), c1("ABC"), e0, f0("Lavine, Sofia B", "02022012", 1),
                                     f0("Hernandez-Linares, Mia K", "03032012", 2), f0("Nobody, Ned A", "", 3)}));
    ASSERT_TRUE(report.stored);
    // Only the two matched legs are stored.
    EXPECT_EQ(report.legs, 2);
    EXPECT_EQ(rows("SELECT KidKey, LegNumber FROM RelayKid ORDER BY relayKidKey"),
              QStringList({QString::number(sofia) + "|1", QString::number(mia) + "|2"}));
    EXPECT_EQ(report.problems, QStringList({"The relay swimmer \"Nobody, Ned A\" (leg 3) is not one of the club's "
                                            "swimmers: the leg was not stored."}));
}
