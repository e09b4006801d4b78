/*
 * Tests how the SDIF import turns G0 split records, E0 relay records and their F0 legs into
 * SwimEvents, Relays and RelayKid rows, and how it counts and names values that no swim, relay,
 * place or points could have. The fixture adds one club swimmer, Anna Lee, and sets the importer
 * to keep finals times. Each test builds records, and run() clears the meet tables, writes the
 * records to splits.sd3 and imports them with splits on, so each query sees only that run's rows.
 * Expected swimtime values are minutes times 100 plus seconds: "1:01.00" is stored as 101 and
 * "5:27.47" as 527.47.
 */
#include "ResultsFixture.h"

#include "interchange/SDIFile.h"
#include "support/SdifTestColumns.h"

#include <QDir>
#include <QStringList>

class SdifSplitsAndRelays : public ResultsFixture
{
protected:
    // Runs before each test. importFinals is the time choice unless a test calls another, as
    // importBetter and importBothTimes do below.
    void SetUp() override
    {
        ResultsFixture::SetUp();
        kid = addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
        importer.setDB(db);
        importer.importFinals();
    }

    // RelayKid is not emptied here, so a test that reads legs over several runs deletes it itself.
    // Splits are passed as true on every run; only the seed flag varies.
    ImportReport run(const std::vector<SdifRecord> &records, bool seed = false)
    {
        db.execute("DELETE FROM SwimEvents");
        db.execute("DELETE FROM Meets");
        db.execute("DELETE FROM Relays");
        path = writeLines("splits.sd3", records);
        return importer.import(path, "Summer", "", QDate(2024, 7, 1), "LCM", true, seed, host);
    }

    // E0 relay of sex M, distance 200, stroke 6 and age code "1112" at columns 31-34. The prelim
    // and finals times go to columns 55 and 73, with their course codes at 63 and 81. With team A,
    // finals "1:50.00" and course L, the relay test expects the row "A|11|12|M|2|6|200|150".
    static SdifRecord e0(QChar team, const QString &prelim, const QString &prelimCourse, const QString &finals,
                         const QString &finalsCourse)
    {
        return record("E0", {{12, QString(team)}, {21, "M"}, {22, " 200"}, {26, "6"}, {31, "1112"}, {55, prelim},
                             {63, prelimCourse}, {73, finals}, {81, finalsCourse}});
    }

    // G0 records holding the split times, ten to a record.
    static std::vector<SdifRecord> g0(const QStringList &splits)
    {
        std::vector<SdifRecord> result;
        // Each record carries the whole count in columns 57-58, not its own share: 66 splits give
        // seven records, six of ten and one of six, each saying 66.
        for (qsizetype start = 0; start < splits.size(); start += 10) {
            SdifRecord r = record("G0", {{16, "Lee, Anna"}});
            SdifTestColumns::number(r, 57, 58, splits.size());
            for (qsizetype i = start; i < qMin(start + 10, splits.size()); ++i) {
                // A split fills eight columns from 64 + 8 × its place in its record,
                // right-justified. The fourth split of a record, place 3, takes columns 88-95.
                const int first = 64 + 8 * int(i - start);
                SdifTestColumns::text(r, first, first + 7, splits[i].rightJustified(8));
            }
            result.push_back(r);
        }
        return result;
    }

    // Splits spread evenly over the seconds, each a hundredth later than
    // even, written as a results program writes them ("5:27.47").
    static QStringList evenSplits(int count, int seconds)
    {
        QStringList splits;
        for (int i = 1; i <= count; ++i) {
            // The last split is exactly the total, so the splits end at the swim's time. For
            // evenSplits(66, 1080), split 20 is 108000 × 20 / 66 = 32727 (integer division) + 20 =
            // 32747 hundredths, or 5:27.47. Split 40 is 65454 + 40 = 65494, or 10:54.94.
            const int hundredths = i == count ? seconds * 100 : seconds * 100 * i / count + i;
            // Minutes are not padded; seconds and hundredths are padded to two digits with zeros.
            splits << QStringLiteral("%1:%2.%3")
                          .arg(hundredths / 6000)
                          .arg(hundredths / 100 % 60, 2, 10, QChar(u'0'))
                          .arg(hundredths % 100, 2, 10, QChar(u'0'));
        }
        return splits;
    }

    SDIFile importer;
    ScriptedHost host;
    // Key of the fixture's Anna Lee, checked against the kidKey of every split row.
    qint32 kid = 0;
    // The file of the last run.
    QString path;
};

TEST_F(SdifSplitsAndRelays, SplitRowsByDistanceAndCount)
{
    struct Case
    {
        const char *label;
        int distance, stroke;
        QString finals;
        QStringList splits;
        QStringList stored; // Distance|swimtime|strokeKey|swimTypeKey
    };
    // Only the 200 free, the 400 IM and the 1650 store split rows. A last split a hundredth off
    // the swim's time stores none, and so do the 100 IM and twelve splits over 200. IM split rows
    // take strokeKey 4 and swimTypeKey 0, while free ones take strokeKey 1 and no swim type. The
    // 1650's rows at 500 and 1000 hold splits 20 and 40 of evenSplits(66, 1080).
    const Case cases[] = {
        {"200 free, 4 splits", 200, 1, "2:05.40", {"29.00", "1:01.00", "1:33.00", "2:05.40"}, {"100|101|1|null"}},
        {"last split differs from the swim", 200, 1, "2:05.40", {"29.00", "1:01.00", "1:33.00", "2:05.41"}, {}},
        {"400 IM, 8 splits", 400, 5, "5:00.00", {"30", "1:05.00", "1:45", "2:20", "3:00", "3:40", "4:20", "5:00.00"},
         {"100|105|4|0"}},
        {"100 IM, 4 splits", 100, 5, "1:10.00", {"15", "30", "50", "1:10.00"}, {}},
        {"200 with 12 splits", 200, 1, "2:00.00", evenSplits(12, 120), {}},
        {"1650 with 66 splits over seven records", 1650, 1, "18:00.00", evenSplits(66, 1080),
         {"500|527.47|1|null", "1000|1054.94|1|null"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Lines are A0, C1 of the club, the D0 swim, then as many G0 records as the splits fill.
        std::vector<SdifRecord> records{a0(), c1("ABC"),
                                        d0({.name = "Lee, Anna", .birth = "050412", .distance = c.distance,
                                            .stroke = c.stroke, .finals = c.finals, .finalsCourse = "L"})};
        for (const SdifRecord &r : g0(c.splits))
            records.push_back(r);
        ASSERT_TRUE(run(records).stored);
        // The lowest eventKey of the run is taken as the swim's key; every split row must point at
        // it through SplitEventKey.
        const QString swimKey = db.scalar("SELECT min(eventKey) FROM SwimEvents").toString();
        EXPECT_EQ(rows("SELECT Distance, swimtime, strokeKey, swimTypeKey FROM SwimEvents WHERE SplitEventKey <> 0 "
                       "ORDER BY eventKey"),
                  c.stored);
        // Every split row takes the swim's course (L, stored as 2) and its swimmer, and has no
        // place.
        for (const QString &split : rows("SELECT SplitEventKey, courseKey, kidKey, Place FROM SwimEvents "
                                         "WHERE SplitEventKey <> 0"))
            EXPECT_EQ(split, swimKey + "|2|" + QString::number(kid) + "|null");
    }
}

TEST_F(SdifSplitsAndRelays, ASplitGroupTakesOnlyItsOwnRecords)
{
    // The count asks for 12 splits but only one G0 follows: the next D0 is
    // not taken as splits, and both swims are stored.
    std::vector<SdifRecord> records{a0(), c1("ABC"),
                                    d0({.name = "Lee, Anna", .birth = "050412", .distance = 200, .finals = "2:00.00",
                                        .finalsCourse = "L"})};
    // Only the first of the two G0 records for twelve splits is kept, so this group holds ten of
    // the twelve splits its count promises.
    SdifRecord cut = g0(evenSplits(12, 120)).front();
    records.push_back(cut);
    records.push_back(d0({.name = "Lee, Anna", .birth = "050412", .distance = 50, .finals = "28.00",
                          .finalsCourse = "L"}));
    // The last line is a G0 read ahead as the D3 of the swim before it: it
    // is still processed.
    records.push_back(g0({"14.00", "28.00"}).front());
    ASSERT_TRUE(run(records).stored);
    EXPECT_EQ(rows("SELECT Distance, swimtime FROM SwimEvents WHERE SplitEventKey = 0 ORDER BY eventKey"),
              QStringList({"200|200", "50|28"}));
    // Two rows in all: the 200 and the 50, with no split row from either G0.
    EXPECT_EQ(count("SwimEvents"), 2) << "a 50 keeps no split; a group cut short stores none";

    // The same tail with a 100 whose splits end the file.
    records.back() = g0({"30.00", "1:01.00"}).front();
    // The second-to-last record becomes a 100 at 1:01.00. The final G0, which ends at 1:01.00,
    // then belongs to it, and its 30.00 split is stored as a 50 split row.
    records[records.size() - 2] = d0({.name = "Lee, Anna", .birth = "050412", .distance = 100, .finals = "1:01.00",
                                      .finalsCourse = "L"});
    ASSERT_TRUE(run(records).stored);
    EXPECT_EQ(rows("SELECT Distance, swimtime FROM SwimEvents WHERE SplitEventKey <> 0"), QStringList({"50|30"}));
}

TEST_F(SdifSplitsAndRelays, BothStoresSplitsOnlyForTheFinalsRowTheyEndAt)
{
    // Both the prelim and the finals are stored as two rows. The G0 ends at the prelim time
    // 1:02.00, not the finals 1:01.00, so a count of 2 means no split row was added.
    importer.importBothTimes();
    ASSERT_TRUE(run({a0(), c1("ABC"),
                     d0({.name = "Lee, Anna", .birth = "050412", .distance = 100, .prelim = "1:02.00",
                         .prelimCourse = "L", .finals = "1:01.00", .finalsCourse = "L"}),
                     g0({"30.00", "1:02.00"}).front()})
                    .stored);
    EXPECT_EQ(count("SwimEvents"), 2);
}

TEST_F(SdifSplitsAndRelays, RelaysWithTheirMatchedLegs)
{
    // A second club swimmer, so the leg-1 records have someone to match.
    const qint32 bo = addSwimmer("Ray", "Bo", "RB", QDate(2012, 2, 2), {}, "M");
    // F0 leg with the name at column 23, the birth date at 57 and the leg number in column 79.
    const auto f0 = [](const QString &name, const QString &birth, int leg) {
        SdifRecord r = record("F0", {{23, name}, {57, birth}});
        SdifTestColumns::number(r, 79, 79, leg);
        return r;
    };
    importer.importBetter();
    // Anna's own 200 ends at the relay's time: the relay's splits are not hers.
    const SdifRecord relaySplits = g0({"25.00", "55.00", "1:22.00", "1:50.00"}).front();
    // Relay A has a finals time on L and legs Bo, Anna and Ned, who fits no swimmer. Relay B has
    // only a prelim on Y, and relay C has no valid time. Relay D comes after C1 XYZ and so belongs
    // to another club. Anna's 200 also ends at 1:50.00, the time the relay's G0 ends at.
    ASSERT_TRUE(run({a0(), c1("ABC"),
                     d0({.name = "Lee, Anna", .birth = "050412", .distance = 200, .finals = "1:50.00",
                         .finalsCourse = "L"}),
                     e0(u'A', "", "", "1:50.00", "L"), f0("Ray, Bo", "020212", 1), relaySplits,
                     f0("Lee, Anna", "050412", 2), f0("Nobody, Ned", "", 3),
                     e0(u'B', "1:52.00", "Y", "", ""),
                     // A relay without a valid time: its legs join no relay.
                     e0(u'C', "NT", "Y", "DQ", "Y"), f0("Ray, Bo", "020212", 1), c1("XYZ"),
                     e0(u'D', "1:40.00", "Y", "", ""), f0("Ray, Bo", "020212", 1)})
                    .stored);
    // Age code 1112 gives ages 11 and 12. Relay B, with no finals, takes its prelim and that
    // prelim's course Y (stored as 1), and 1:52.00 is stored as 152. C and D add no row.
    EXPECT_EQ(rows("SELECT relayName, minage, maxage, Sex, courseKey, strokeKey, Distance, SwimTime FROM Relays "
                   "ORDER BY relayKey"),
              QStringList({"A|11|12|M|2|6|200|150", "B|11|12|M|1|6|200|152"}));
    // Anna's 200 is the only SwimEvents row: the G0 after a relay leg is not read as her splits.
    EXPECT_EQ(count("SwimEvents"), 1) << "no split row from a relay's G0";
    const QString first = db.scalar("SELECT min(relayKey) FROM Relays").toString();
    // Only relay A gets legs. Ned fits no swimmer, C's leg joins no relay, and D's is another
    // club's.
    EXPECT_EQ(rows("SELECT Eventkey, KidKey, LegNumber FROM RelayKid ORDER BY relayKidKey"),
              QStringList({first + "|" + QString::number(bo) + "|1", first + "|" + QString::number(kid) + "|2"}));
}

// A relay leg that fits two club swimmers of one name and birthday is
// stored on neither; the outcome names both.
TEST_F(SdifSplitsAndRelays, ALegThatFitsTwoClubSwimmersAlikeIsStoredOnNeither)
{
    // A second swimmer with the same name, initials and birthday as the fixture's Anna.
    const qint32 twin = addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    const qint32 bo = addSwimmer("Ray", "Bo", "RB", QDate(2012, 2, 2), {}, "M");
    const auto f0 = [](const QString &name, const QString &birth, int leg) {
        SdifRecord r = record("F0", {{23, name}, {57, birth}});
        SdifTestColumns::number(r, 79, 79, leg);
        return r;
    };
    const ImportReport report = run({a0(), c1("ABC"), e0(u'A', "", "", "1:50.00", "L"), f0("Ray, Bo", "020212", 1),
                                     f0("Lee, Anna", "050412", 2)});
    ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
    // Only Bo's leg is stored; Anna's fits both swimmers and goes to neither.
    EXPECT_EQ(rows("SELECT KidKey, LegNumber FROM RelayKid"), QStringList({QString::number(bo) + "|1"}));
    EXPECT_TRUE(report.problems.contains(
        QStringLiteral("splits.sd3, line 5: Lee, Anna fits 2 of the club's swimmers alike (swimmer numbers %1, %2): "
                       "leg 2 was not stored.")
            .arg(kid)
            .arg(twin)))
        << report.problems.join("\n").toStdString();
}

TEST_F(SdifSplitsAndRelays, ValuesNoSwimCanBeAreSkippedAndNamedWithTheirLine)
{
    // A swim by Anna with a finals time on L; the distance defaults to 100.
    const auto swim = [](const QString &finals, int distance = 100) {
        return d0({.name = "Lee, Anna", .birth = "050412", .distance = distance, .finals = finals, .finalsCourse = "L"});
    };
    SdifRecord lettersDistance = swim("1:01.00");
    // Columns 68-71 hold the D0's distance, as the cases named "distance" show.
    SdifTestColumns::text(lettersDistance, 68, 71, "abcd");
    SdifRecord betterPrelim = swim("1:01.00");
    // Columns 98-105 hold the prelim time and 106 its course. A negative prelim beside the good
    // finals 1:01.00 is the only value skipped, and the finals is stored.
    SdifTestColumns::text(betterPrelim, 98, 105, "-1:01.00");
    SdifTestColumns::text(betterPrelim, 106, 106, "L");
    // Whole-number columns take digits only: "1e2" was a 100, "50.0" a 50.
    const auto written = [&](const char *distance) {
        SdifRecord r = swim("1:01.00");
        SdifTestColumns::text(r, 68, 71, distance);
        return r;
    };
    // No finals, and a seed time in columns 89-96 that no swim can have.
    SdifRecord seed = swim("");
    SdifTestColumns::text(seed, 89, 96, "1e30");
    // Splits ending at the swim's time, under a count that is none.
    const auto counted = [](const char *count) {
        SdifRecord r = g0({"30.00", "1:01.00"}).front();
        // The count is overwritten in columns 57-58, the columns g0 fills.
        SdifTestColumns::text(r, 57, 58, count);
        return r;
    };
    // In the seed case this record gives the only stored row, 110.
    SdifRecord goodSeed = swim("");
    SdifTestColumns::text(goodSeed, 89, 96, "1:10.00");
    struct Case
    {
        const char *label;
        std::vector<SdifRecord> records; // from line 4
        bool seed;
        const char *named;
        QStringList stored; // swimtime of every row
        int relays;
    };
    const Case cases[] = {
        {"finals 1e30", {swim("1e30")}, false, "line 4: finals time \"1e30\"", {"30"}, 0},
        {"finals 99999999", {swim("99999999")}, false, "line 4: finals time \"99999999\"", {"30"}, 0},
        {"finals 9999:59.", {swim("9999:59.")}, false, "line 4: finals time \"9999:59.\"", {"30"}, 0},
        {"negative finals", {swim("-5")}, false, "line 4: finals time \"-5\"", {"30"}, 0},
        {"finals not a number", {swim("NaN")}, false, "line 4: finals time \"NaN\"", {"30"}, 0},
        {"infinite finals", {swim("inf")}, false, "line 4: finals time \"inf\"", {"30"}, 0},
        {"finals of an hour", {swim("1:00:00.0")}, false, "line 4: finals time \"1:00:00.\"", {"30"}, 0},
        {"finals under a hundredth", {swim("0.001")}, false, "line 4: finals time \"0.001\"", {"30"}, 0},
        {"finals of two points", {swim("1.05.32")}, false, "line 4: finals time \"1.05.32\"", {"30"}, 0},
        {"prelim skipped, finals stored", {betterPrelim}, false, "line 4: prelim time \"-1:01.00\"", {"30", "101"}, 0},
        {"seed time", {seed, goodSeed}, true, "line 4: seed time \"1e30\"", {"110"}, 0},
        {"negative distance", {swim("1:01.00", -50)}, false, "line 4: distance \"-50\" of Free", {"30"}, 0},
        {"distance 0", {swim("1:01.00", 0)}, false, "line 4: distance \"0\" of Free", {"30"}, 0},
        {"distance of letters", {lettersDistance}, false, "line 4: distance \"abcd\" of Free", {"30"}, 0},
        {"no free swim of 75", {swim("1:01.00", 75)}, false, "line 4: distance \"75\" of Free", {"30"}, 0},
        {"distance 1e2", {written(" 1e2")}, false, "line 4: distance \"1e2\" of Free", {"30"}, 0},
        {"distance 50.0", {written("50.0")}, false, "line 4: distance \"50.0\" of Free", {"30"}, 0},
        {"G0 last split 1e30", {swim("1:01.00"), g0({"30.00", "1e30"}).front()}, false, "line 5: split \"1e30\"",
         {"30", "101"}, 0},
        {"G0 count 1.", {swim("1:01.00"), counted("1.")}, false, "line 5: split count \"1.\"", {"30", "101"}, 0},
        {"G0 split", {swim("1:01.00"), g0({"1e30", "1:01.00"}).front()}, false, "line 5: split \"1e30\"",
         {"30", "101"}, 0},
        {"G0 split not a number", {swim("1:01.00"), g0({"NaN", "1:01.00"}).front()}, false, "line 5: split \"NaN\"",
         {"30", "101"}, 0},
        {"G0 count of letters", {swim("1:01.00"), counted("1x")}, false, "line 5: split count \"1x\"", {"30", "101"}, 0},
        {"G0 count below 0", {swim("1:01.00"), counted("-1")}, false, "line 5: split count \"-1\"", {"30", "101"}, 0},
        {"G0 count past 70", {swim("1:01.00"), counted("99")}, false, "line 5: split count \"99\"", {"30", "101"}, 0},
        {"G0 count 0", {swim("1:01.00"), counted(" 0")}, false, "line 5: split count \" 0\"", {"30", "101"}, 0},
        {"relay finals 1e30", {e0(u'A', "", "", "1e30", "L"), e0(u'B', "", "", "1:50.00", "L")}, false,
         "line 4: relay finals time \"1e30\"", {"30"}, 1},
        {"relay finals 99999999", {e0(u'A', "", "", "99999999", "L")}, false,
         "line 4: relay finals time \"99999999\"", {"30"}, 0},
    };
    // With importBetter both rounds are read, so the negative prelim must be skipped rather than
    // win as the lower time.
    importer.importBetter();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Line 3 is a swim every case but seed times keeps, so the run is
        // stored.
        std::vector<SdifRecord> records{a0(), c1("ABC"), swim("30.00", 50)};
        records.insert(records.end(), c.records.begin(), c.records.end());
        const ImportReport report = run(records, c.seed);
        ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
        // A distance is counted apart from the times.
        const bool distance = QString::fromUtf8(c.named).contains(QStringLiteral("distance"));
        // Split times and split counts are counted with times; only distances go to
        // otherValuesSkipped.
        EXPECT_EQ(report.timesSkipped, distance ? 0 : 1);
        EXPECT_EQ(report.otherValuesSkipped, distance ? 1 : 0);
        EXPECT_TRUE(report.problems.join("\n").contains(QStringLiteral("splits.sd3, ") + c.named))
            << report.problems.join("\n").toStdString();
        EXPECT_EQ(rows("SELECT swimtime FROM SwimEvents WHERE SplitEventKey = 0 ORDER BY eventKey"), c.stored);
        // Total rows equal the non-split rows, so no skipped G0 left a split row behind.
        EXPECT_EQ(count("SwimEvents"), c.stored.size()) << "no split row";
        EXPECT_EQ(count("Relays"), c.relays);
    }
}

TEST_F(SdifSplitsAndRelays, RelaysLegsPlacesAndPointsNoResultCanHaveAreSkippedAndNamed)
{
    // Relay A with finals 1:50.00 on L; each case sets its distance (columns 22-25), stroke digit
    // (26) and age code (31-34).
    const auto relay = [](const QString &distance, const QString &strokeDigit, const QString &ages) {
        SdifRecord r = e0(u'A', "", "", "1:50.00", "L");
        SdifTestColumns::text(r, 22, 25, distance.rightJustified(4));
        SdifTestColumns::text(r, 26, 26, strokeDigit);
        SdifTestColumns::text(r, 31, 34, ages);
        return r;
    };
    // F0 of Anna, with the leg number given as text in column 79.
    const auto leg = [](const QString &number) { return record("F0", {{23, "Lee, Anna"}, {57, "050412"}, {79, number}}); };
    // A 100 swim whose place goes in columns 136-138 and points in 139-142.
    const auto standing = [](const QString &place, const QString &points) {
        SdifRecord r = d0({.name = "Lee, Anna", .birth = "050412", .distance = 100, .finals = "1:01.00", .finalsCourse = "L"});
        SdifTestColumns::text(r, 136, 138, place.rightJustified(3));
        SdifTestColumns::text(r, 139, 142, points.rightJustified(4));
        return r;
    };
    const char *relays = "SELECT Distance, strokeKey, minage, maxage FROM Relays";
    const char *legs = "SELECT LegNumber FROM RelayKid";
    const char *result = "SELECT Place, Points FROM SwimEvents WHERE Distance = 100";
    struct Case
    {
        const char *label;
        std::vector<SdifRecord> records; // from line 4
        const char *named;                // empty: nothing skipped
        const char *query;
        QStringList stored;
    };
    // The cases show that stroke 6 is read as Free Relay and 7 as Medley Relay, and "UNOV" gives
    // ages 0 and 99. A distance of 1600, 9999, 0 or below is refused, as are a single-stroke relay
    // and an age code of letters or with its first age above its second. Leg 0 or blank is
    // reported as not given, while 9 is skipped. A bad place or points value is stored as null,
    // and the swim is kept.
    const Case cases[] = {
        {"free relay 400", {relay("400", "6", "UNOV")}, "", relays, {"400|6|0|99"}},
        {"medley relay 100", {relay("100", "7", "1112")}, "", relays, {"100|7|11|12"}},
        {"relay distance 0", {relay("0", "6", "1112")}, "1 distance could not be read and was skipped: splits.sd3, "
                                                           "line 4: relay distance \"0\" of Free Relay", relays, {}},
        {"relay distance -50", {relay("-50", "6", "1112")}, "line 4: relay distance \"-50\" of Free Relay", relays, {}},
        {"relay distance 9999", {relay("9999", "7", "1112")}, "line 4: relay distance \"9999\" of Medley Relay",
         relays, {}},
        {"relay of four 400s", {relay("1600", "6", "1112")}, "line 4: relay distance \"1600\" of Free Relay", relays, {}},
        {"stroke 9", {relay("200", "9", "1112")}, "line 4: relay distance \"200\" of stroke \"9\"", relays, {}},
        {"single-stroke relay", {relay("200", "1", "1112")}, "line 4: relay distance \"200\" of Free", relays, {}},
        {"age code of letters", {relay("200", "6", "ABCD")},
         "1 age code could not be read and was skipped: splits.sd3, line 4: relay age code \"ABCD\"", relays, {}},
        {"ages backwards", {relay("200", "6", "1210")}, "line 4: relay age code \"1210\"", relays, {}},
        {"legs 1 and 4 kept", {relay("200", "6", "1112"), leg("1"), leg("4")}, "", legs, {"1", "4"}},
        {"leg 0: not given", {relay("200", "6", "1112"), leg("0")},
         "1 relay swimmer was not stored: the file gives no finals leg order for this swimmer (column 79 is 0 or "
         "blank): splits.sd3, line 5: \"Lee, Anna\".", legs, {}},
        {"leg 9", {relay("200", "6", "1112"), leg("9")}, "line 5: leg \"9\"", legs, {}},
        {"blank leg: not given", {relay("200", "6", "1112"), leg(" ")}, "no finals leg order", legs, {}},
        {"place and points kept", {standing("3", "12.5")}, "", result, {"3|12.5"}},
        {"place -5", {standing("-5", "7")},
         "1 place could not be read and was skipped: splits.sd3, line 4: place \"-5\"", result, {"null|7"}},
        {"place 2.5", {standing("2.5", "7")}, "line 4: place \"2.5\"", result, {"null|7"}},
        {"place 1e2", {standing("1e2", "7")}, "line 4: place \"1e2\"", result, {"null|7"}},
        {"place 1.0", {standing("1.0", "7")}, "line 4: place \"1.0\"", result, {"null|7"}},
        {"points 1e30", {standing("1", "1e30")},
         "1 points value could not be read and was skipped: splits.sd3, line 4: points \"1e30\"", result, {"1|null"}},
        {"points -9.9", {standing("1", "-9.9")}, "line 4: points \"-9.9\"", result, {"1|null"}},
        // Digits and one point only: never 100 from an exponent or 5 from a sign.
        {"points 1e2", {standing("1", "1e2")}, "line 4: points \"1e2\"", result, {"1|null"}},
        {"points +5", {standing("1", " +5")}, "line 4: points \"+5\"", result, {"1|null"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Line 3 is a swim that every case keeps, so the run is stored.
        std::vector<SdifRecord> records{a0(), c1("ABC"),
                                        d0({.name = "Lee, Anna", .birth = "050412", .distance = 50, .finals = "30.00",
                                            .finalsCourse = "L"})};
        records.insert(records.end(), c.records.begin(), c.records.end());
        // run() does not clear RelayKid, so legs from the last case would otherwise still be
        // counted.
        db.execute("DELETE FROM RelayKid");
        const ImportReport report = run(records);
        ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
        const QString problems = report.problems.join("\n");
        EXPECT_EQ(report.timesSkipped, 0) << problems.toStdString();
        // A leg the file does not give is said, not counted as a value skipped.
        const bool notGiven = QString::fromUtf8(c.label).endsWith("not given");
        // An empty named means no value was skipped, so the count must be 0.
        EXPECT_EQ(report.otherValuesSkipped, *c.named && !notGiven ? 1 : 0) << problems.toStdString();
        // For an empty named, contains("") is true, so those cases are checked only by counts and
        // rows.
        EXPECT_TRUE(problems.contains(QString::fromUtf8(c.named))) << problems.toStdString();
        EXPECT_EQ(rows(c.query), c.stored);
    }
}

TEST_F(SdifSplitsAndRelays, AFileOfNothingTheClubKeepsAddsNoMeet)
{
    // The club's own entry file: seed times and no results.
    const QString noResults = " holds no swim or relay of the club ABC that could be stored: nothing was imported, "
                              "and the meet was not added.";
    // A relay of distance 9999, which the import refuses, as in the cases above.
    SdifRecord farRelay = e0(u'A', "", "", "1:50.00", "L");
    SdifTestColumns::text(farRelay, 22, 25, "9999");
    struct Case
    {
        const char *label;
        SdifRecord result;
        QString skipped;
    };
    const Case cases[] = {
        {"entry file", d0({.name = "Lee, Anna", .birth = "050412", .seed = "1:10.00", .seedCourse = "L"}), {}},
        {"every time skipped", d0({.name = "Lee, Anna", .birth = "050412", .finals = "1e30", .finalsCourse = "L"}),
         "1 time could not be read and was skipped: splits.sd3, line 3: finals time \"1e30\"."},
        {"every relay skipped", farRelay,
         "1 distance could not be read and was skipped: splits.sd3, line 3: relay distance \"9999\" of Free Relay."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The Z0 ends the file, so the refusal does not depend on a missing end record.
        const ImportReport report = run({a0(), c1("ABC"), c.result, z0()});
        EXPECT_FALSE(report.stored);
        EXPECT_FALSE(report.cancelled);
        const QString refusal = QDir::toNativeSeparators(path) + noResults;
        // The refusal and the skipped value come as one problem, joined by '\r'.
        EXPECT_EQ(report.problems, QStringList({c.skipped.isEmpty() ? refusal : refusal + u'\r' + c.skipped}));
        // A refused file adds no meet, not even an empty one.
        EXPECT_EQ(count("Meets"), 0);
        EXPECT_EQ(count("SwimEvents"), 0);
    }
}

TEST_F(SdifSplitsAndRelays, AFileWithoutTheClubNamesTheClubsItHolds)
{
    const SdifRecord swim = d0({.name = "Lee, Anna", .birth = "050412", .finals = "1:01.00", .finalsCourse = "L"});
    // XYZ appears twice but is named once, in the order first seen: "XYZ, QRS".
    const ImportReport report = run({a0(), c1("XYZ"), swim, c1("QRS"), swim, c1("XYZ"), z0()});
    EXPECT_FALSE(report.stored);
    EXPECT_EQ(report.problems,
              QStringList({QDir::toNativeSeparators(path) +
                           " holds no swim or relay of the club ABC that could be stored: nothing was imported, and the "
                           "meet was not added.\rIt holds no record of the club ABC (the team initials of Setup | "
                           "Program parameters). The clubs it holds are XYZ, QRS."}));
}
