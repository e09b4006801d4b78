/*
 * Checks the `SDIEntry` writer of the entry records: its static helpers for times, padded numbers
 * and check characters; a whole plain file compared record by record; and the Hy-Tek variant's
 * header, trailer and check characters. It also covers relay legs, scratches, the no-events
 * layout, team codes and ID columns, writing into the meet folder, and the leaving out of entries
 * for events the meet lacks. Each build takes the fixture's db, entries, meet, relays and date at
 * that moment, so a test changes those first and then builds.
 */
#include "EntryFilesFixture.h"

#include "entries/Swimmer.h"
#include "foundation/Setupdata.h"
#include "entries/SDIEntry.h"
#include "entries/kidEntry.h"

#include <QDir>
#include <QFile>

namespace {

// `configured` makes a new writer on every call, so changes a test makes to the db, entries or
// relays before a build are always seen.
class SDIEntryTest : public EntryFilesFixture
{
protected:
    QByteArray build(bool hytek, bool noEvents = false)
    {
        SDIEntry writer = configured();
        writer.setHytek(hytek);
        return writer.buildEntry(noEvents);
    }
    SDIEntry configured()
    {
        SDIEntry writer;
        writer.setDB(db);
        writer.setEntry(entries);
        writer.setMeet(meet);
        writer.setRelayEntries(relays);
        writer.setToday(today);
        return writer;
    }
    // Recomputes the check characters independently of `SDIEntry`. It sums (byte - 32) over the
    // first 156 bytes, takes v = (sum - 499) / 19 truncated, and writes " N", then the last digit,
    // then the second character of the padded value into the last four bytes. For example, sum
    // 1000 gives v = 26, "026", then " N62"; sum 0 gives v = -26, "-026", then " N60".
    static QByteArray withCheck(QByteArray line)
    {
        int sum = 0;
        for (int i = 0; i < 156; ++i)
            sum += static_cast<unsigned char>(line[i]) - 32;
        const int v = (sum - 499) / 19;
        const QByteArray p = (v < 0 ? "-" : "") + QByteArray::number(std::abs(v)).rightJustified(3, '0');
        line.replace(156, 4, QByteArray(" N") + p.right(1) + p.mid(1, 1));
        return line;
    }
    // Reduces records to their two-letter codes, so a count or order mismatch prints readably.
    static QByteArray codes(const QList<QByteArray> &lines)
    {
        QByteArray all;
        for (const QByteArray &line : lines)
            all += line.left(2) + ' ';
        return all.trimmed();
    }
};

} // namespace

TEST_F(SDIEntryTest, ValuesAndCheckCharacters)
{
    struct TimeCase { float time; const char *text; };
    // Per these cases, times are minutes * 100 + seconds: 105.32 is 01:05.32 and 6000 is 60:00.00.
    // Values with seconds above 59 (75, 99.5), 10000 and above, 0, and negatives all give "NT".
    for (const TimeCase &c : {TimeCase{105.32f, "01:05.32"}, {32.1f, "00:32.10"}, {59.99f, "00:59.99"},
                              {6000.f, "60:00.00"}, {0, "NT"}, {10000, "NT"},
                              // Values no swim time is: none may break the eight columns.
                              {99.5f, "NT"}, {75.f, "NT"}, {15000.f, "NT"}, {20000.f, "NT"}, {30000.f, "NT"},
                              {-5.f, "NT"}})
        EXPECT_EQ(SDIEntry::timeText(c.time), c.text) << c.time;
    // `intstring` right-justifies and never cuts: 1234 in three columns and -12 in two come out
    // wider than asked.
    EXPECT_EQ(SDIEntry::intstring(5, 3), "  5");
    EXPECT_EQ(SDIEntry::intstring(-12, 2), "-12");
    EXPECT_EQ(SDIEntry::intstring(1234, 3), "1234");
    // Sum 1000 gives 26 ("␣N62"), sum 0 gives -26 ("␣N60"): units digit, then tens.
    FixedRecord thousand;
    // Columns are 1-based. Sixty-two '0' characters at 16 each make 992, and '(' adds 8, for a sum
    // of exactly 1000.
    thousand.put(1, 63, QString(62, u'0') + u'(');
    SDIEntry::setCheckDigits(thousand);
    EXPECT_EQ(thousand.field(157, 4), " N62");
    FixedRecord blank;
    SDIEntry::setCheckDigits(blank);
    EXPECT_EQ(blank.field(157, 4), " N60");
}

TEST_F(SDIEntryTest, PlainFileByteForByte)
{
    // Each pair is a 1-based start column and its text. The relay-only Bea has no individual event
    // and gets her D0 and D3 after the relay's E0 and F0 records. The plain file carries no check
    // characters.
    const QList<QByteArray> expected = {
        sdifLine({{1, "A01"}, {12, "01"}, {44, "Hartford"}, {64, "KVR Vl 6.6"}, {74, "Pat Coach"},
                  {94, "860-555-0101"}, {106, "12142026"}}),
        sdifLine({{1, "B11"}, {12, "Summer Open"}, {122, "07042024"}, {130, "07042024"}, {150, "Y   0"}}),
        sdifLine({{1, "C11"}, {12, "CTABC"}, {18, "Corvalin Swim Club"}, {48, "Corvalin"}, {64, "1 Pool Rd"},
                  {108, "Hartford"}, {128, "CT06101"}}),
        sdifLine({{1, "C21"}, {12, "CTABC"}, {18, "Sam Coach"}, {48, "860-555-0102"}, {89, "Corvalin"}}),
        sdifLine({{1, "D01"}, {12, "Lee, Ann Q"}, {40, "050114ANNQLEA"}, {56, "0501201410FF  501  1 0910"},
                  {81, "0704202400:32.10Y"}}),
        sdifLine({{1, "D3050114ANNQLEE"}, {17, "Ann"}}),
        sdifLine({{1, "D01"}, {12, "Roe, Cal Q"}, {40, "030315CALQROU"}, {56, "03032015 9MM 1003  2 UN10"},
                  {81, "0704202401:05.32Y"}}),
        sdifLine({{1, "D3030315CALQROE"}, {17, "Cal"}}),
        sdifLine({{1, "E01"}, {12, "ACTABC"}, {21, "F 2006 3  0910"}, {46, "01:50.50Y"}}),
        sdifLine({{1, "F01"}, {16, "CTABC ALee, Ann"}, {51, "050114ANNQLE"}, {66, "0501201410F100"}, {88, "Y"},
                  {93, "050114ANNQLEE"}}),
        sdifLine({{1, "F01"}, {16, "CTABC AFox, Bea"}, {66, "0808201409F200"}, {88, "Y"}, {93, "IDBEA"}}),
        sdifLine({{1, "D01"}, {12, "Fox, Bea"}, {40, "CT4EA IDBEA A"}, {56, "08082014 9F"}, {81, "07042024"}}),
        sdifLine({{1, "D3IDBEA"}, {17, "Bea"}}),
        sdifLine({{1, "Z01"}, {12, "01"}}),
    };
    const QList<QByteArray> lines = records(build(false));
    // The count is checked first, so a missing or extra record is reported by its codes instead of
    // by a shifted comparison.
    ASSERT_EQ(lines.size(), expected.size()) << codes(lines).toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "record " << i + 1;
}

TEST_F(SDIEntryTest, HytekFileHeaderTrailerAndChecks)
{
    const QList<QByteArray> lines = records(build(true));
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], withCheck(sdifLine({{1, "A0TM Entrie20Meet Entries"}, {44, "Hy-Tek, Ltd"},
                                            {64, "CL II  5.1Hy-Tek, Ltd"}, {94, "000-000-000012142026"},
                                            {150, "TM41"}})));
    // In the Hy-Tek file every record except F0 carries check characters; F0 leaves its last four
    // columns blank.
    for (const QByteArray &line : lines) {
        if (line.startsWith("F0"))
            EXPECT_EQ(line.mid(156, 4), "    ");
        else
            EXPECT_EQ(line, withCheck(line)) << line.left(2).constData();
    }
    // This is Cal's D0. In Hy-Tek form it holds the stroke and leaves the event number blank, and
    // it repeats the stroke in column 150. Bea's relay-only D0 leaves that column blank.
    const QByteArray breaststroke = lines[6];
    EXPECT_EQ(breaststroke.mid(3, 8), "CT      ");
    EXPECT_EQ(breaststroke.mid(71, 5), "3    ");  // stroke, then no event number
    EXPECT_EQ(breaststroke.mid(149, 1), "3");
    EXPECT_EQ(lines[11].mid(149, 1), " ");        // relay-only D0
    // Two entry records (the relay-only one is not counted), three swimmers, one team.
    EXPECT_EQ(lines[13], withCheck(sdifLine({{1, "Z0TM Entrie"}, {14, "Successful Build on 12-14-2026"},
                                             {44, "  1  1   1   1     2     3    1     0     0"}})));
}

// A leg whose swimmer is gone (key 0, or deleted since) gets no F0 in either
// file: the stored legs keep their leg order; a team short of legs is NT.
TEST_F(SDIEntryTest, NoF0ForALegWithoutAStoredSwimmer)
{
    // The legs are key 0, Ann, a key no kid has, and Bea. Only Ann and Bea get F0s, keeping leg
    // numbers 2 and 4 from column 77, and the 10000 time prints as NT.
    relays = {{3, {{10000.f, {0, ann, 9999, bea}}}}};
    for (const bool hytek : {false, true}) {
        QByteArray legs;
        for (const QByteArray &line : records(build(hytek))) {
            if (line.startsWith("F0")) {
                legs += line.mid(22, 8).trimmed() + line.mid(76, 1) + ' ';
            } else if (line.startsWith("E0")) {
                EXPECT_EQ(line.mid(45, 8), "NT      ");
            }
        }
        EXPECT_EQ(legs, "Lee, Ann2 Fox, Bea4 ") << (hytek ? "cl2" : "sd3");
    }
}

TEST_F(SDIEntryTest, ScratchedAndNoEventsAndRelayOrder)
{
    Swimmer &annEntered = *entries.find(ann);
    // The fourth argument scratches Ann's event 1 entry, and Cal's scratch on event 1 leaves him
    // with no D0 or D3 at all. Ann's D3 follows only her first D0.
    addEntry(annEntered, 1, 31.0f, true);
    addEntry(annEntered, 2, 90.0f);
    entries.find(cal)->setScratch(1, true);
    // Event 3 gets two teams and event 7 one. Letters count per event (A and B for event 3, A for
    // event 7), and the records run A 3, A 7, B 3. A time of 0 prints as NT.
    relays = {{3, {{0, {}}, {0, {}}}}, {7, {{0, {}}}}};
    meet.Addevent("X", 0, 100, 200, 7, 0, 0, false);  // filling events 4-7
    for (int i = 0; i < 3; ++i)
        meet.Addevent("F", 9, 10, 200, 6, 0, 0, false);
    const QList<QByteArray> lines = records(build(false));
    EXPECT_EQ(codes(lines), "A0 B1 C1 C2 D0 D3 D0 E0 E0 E0 D0 D3 Z0");
    EXPECT_EQ(lines[6].mid(72, 4), "  2 ");
    QByteArray teams;
    for (int i = 7; i <= 9; ++i)
        teams += lines[i].mid(11, 1) + lines[i].mid(26, 4) + "|";
    EXPECT_EQ(teams, "A 3  |A 7  |B 3  |");
    EXPECT_EQ(lines[7].mid(45, 8), "NT      ");

    // With noEvents, the teams come first and every swimmer gets a D0 and D3 with blank event
    // columns. The build also leaves every entered swimmer marked relay-only, as the loop below
    // checks.
    const QList<QByteArray> noEvents = records(build(false, true));
    EXPECT_EQ(codes(noEvents), "A0 B1 C1 C2 E0 E0 E0 D0 D3 D0 D3 D0 D3 Z0");
    EXPECT_EQ(noEvents[7].mid(66, 14) + noEvents[7].mid(88, 9), QByteArray(23, ' '));
    for (int i = 1; i <= entries.count(); ++i)
        EXPECT_TRUE(entries.getSwimmer(i).relayOnly());
}

// Five initials, typed in lower case, are the club's capitals whole: the
// fifth in column 150 of C1 (where every reader takes the club code's last
// letter) and of C2.
TEST_F(SDIEntryTest, TeamCodesFromShortLscAndLongInitials)
{
    // Lower-case initials are stored in capitals. The team code takes the LSC plus the first four
    // letters, and the fifth goes to column 150 of C1 and C2.
    Setupdata().setTeamInitials("abcde");
    EXPECT_EQ(Setupdata().TeamInitials(), "ABCDE");
    QList<QByteArray> lines = records(build(false));
    EXPECT_EQ(lines[2].mid(11, 6), "CTABCD");
    EXPECT_EQ(lines[2].mid(149, 1), "E");
    EXPECT_EQ(lines[3].mid(11, 6), "CTABCD");
    EXPECT_EQ(lines[3].mid(149, 1), "E");
    // With an empty LSC, C1 and C2 use "ZZ", while E0 and F0 leave the LSC part blank. Ann's
    // rebuilt ID starts with the blank LSC, so D0 columns 40-41 are spaces.
    Setupdata().setLSC("");
    // An ID of the 1997 layout is rebuilt with the (empty) LSC.
    db.execute("UPDATE Kids SET IDNumber = 'CT9ANN050114' WHERE KidKey = ?", {ann});
    lines = records(build(false));
    EXPECT_EQ(lines[2].mid(11, 6), "ZZABCD");
    EXPECT_EQ(lines[3].mid(11, 6), "ZZABCD");
    EXPECT_EQ(lines[4].mid(39, 2), "  ");
    EXPECT_EQ(lines[8].mid(12, 6), "  ABCD");
    EXPECT_EQ(lines[9].mid(15, 7), "ABCDE A");
}

TEST_F(SDIEntryTest, IdColumnsRebuildThe1997LayoutAndTakeOtherLongIdsWhole)
{
    // Receiving meet software matches athletes by D0 columns 40-51.
    struct Case
    {
        const char *stored;
        const char *columns;
    };
    // The stored IDs go into D0 columns 40-51. The 1997 layout is rebuilt, other long IDs take
    // their first twelve characters, and the short "IDBEA" gets a prefix built in front.
    for (const Case &c : {Case{"CT9ANN050114", "CT4ANN050114"}, Case{"404D210BC64412", "404D210BC644"},
                          Case{"101916WAVKAG", "101916WAVKAG"}, Case{"050114ANNQLEE", "050114ANNQLE"},
                          Case{"IDBEA", "CT4EA IDBEA "}}) {
        db.execute("UPDATE Kids SET IDNumber = ? WHERE KidKey = ?", {c.stored, ann});
        const QList<QByteArray> lines = records(build(false));
        EXPECT_EQ(lines[4].mid(39, 12), c.columns) << c.stored;
    }
}

TEST_F(SDIEntryTest, WritesIntoTheMeetFolderOrSaysWhy)
{
    // A longer file already in the folder must be replaced whole: the written bytes equal one
    // build, with no tail of 'x' left over.
    QFile old(meetFolder + "CTABC.sd3");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'x'));
    old.close();
    SDIEntry writer = configured();
    QString name = "ignored";
    // `writeEntry` ignores the name passed in and sets it to the file it wrote, which is CTABC.sd3
    // here and cfile01.cl2 in Hy-Tek form.
    ASSERT_TRUE(writer.writeEntry(name, false)) << writer.error().toStdString();
    EXPECT_EQ(name, "CTABC.sd3");
    QFile written(meetFolder + name);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), build(false));
    writer.setHytek(true);
    ASSERT_TRUE(writer.writeEntry(name, false));
    EXPECT_EQ(name, "cfile01.cl2");
    EXPECT_TRUE(QFile::exists(meetFolder + "cfile01.cl2"));

    // The meet's folder does not exist, so the write fails and the error names the full path it
    // tried, in native separators.
    meet.setFilename(folders.path("gone/Summer"));
    EXPECT_FALSE(writer.writeEntry(name, false));
    EXPECT_TRUE(writer.error().startsWith("Could not write " + QDir::toNativeSeparators(folders.path("gone/cfile01.cl2")) + ": "))
        << writer.error().toStdString();
}

// Entries and teams of events the meet does not have (deleted or
// renumbered since, or a relay team on an individual event) are never
// written: meet software would seed them in another event.
TEST_F(SDIEntryTest, NoRecordForAnEventTheMeetDoesNotHave)
{
    // Baselines built before adding entries and teams that should produce no records.
    const QByteArray plain = build(false);
    const QByteArray hytek = build(true);
    // A relay team on individual event 1 and one on event 9, which the meet lacks.
    relays.push_back({1, {{140.f, {bea}}}});
    relays.push_back({9, {{130.f, {bea}}}});
    addEntry(*entries.find(ann), 3, 99.f); // an individual entry on the relay event
    // This entry's event shares number 2 with a meet event but is not the meet's. It still writes
    // nothing, so the number alone does not place an entry.
    auto gone = std::make_unique<kidEntry>();
    auto deleted = std::make_shared<clsEvents>();
    deleted->setEventnumber(2);
    deleted->setDistance(100);
    gone->setEvent(meet, deleted);
    gone->setTime(75.f);
    entries.find(ann)->addEntry(std::move(gone));
    // Both files must come out byte for byte as before the additions.
    EXPECT_EQ(build(false), plain);
    EXPECT_EQ(build(true), hytek);
}
