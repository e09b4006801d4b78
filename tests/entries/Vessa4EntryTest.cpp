/*
 * Checks the text that Vessa4Entry builds from the fixture's database, entries, meet, relay
 * entries and date, by splitting it into CRLF lines. The first 32 lines are four header blocks.
 * After them come one block per swimmer and then the relay blocks. The tests compare whole files
 * and the relay block markers, check how scratched or deleted swimmers appear, and check writing
 * to disk. They also follow large keys through to the meet-entry billing.
 */
#include "EntryFilesFixture.h"

#include "entries/Swimmer.h"
#include "entries/Vessa4Entry.h"
#include "entries/kidEntry.h"
#include "billing/MeetEntryBilling.h"

#include <QFile>

namespace {

class Vessa4EntryTest : public EntryFilesFixture
{
protected:
    QStringList build()
    {
        // Each call makes a fresh writer, so changes made to the fixture before a build show in
        // its output.
        Vessa4Entry writer = configured();
        const QByteArray bytes = writer.buildEntry();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // The text ends with CRLF, so split leaves a trailing empty string, which removeLast
        // drops.
        QStringList lines = QString::fromLatin1(bytes).split("\r\n");
        lines.removeLast();
        return lines;
    }
    Vessa4Entry configured()
    {
        Vessa4Entry writer;
        writer.setDB(db);
        writer.setEntry(entries);
        writer.setMeet(meet);
        writer.setRelayEntries(relays);
        writer.setToday(today);
        return writer;
    }
    // Key lines are written the way numberLine writes them, padded with a space on each side.
    static QString key(qint32 value) { return Vessa4Entry::numberLine(value); }
    // The block markers of the relay part: team letters and asterisk lines,
    // with the number of lines.
    QString relayShape()
    {
        entries.clear();
        // The header is four blocks of three lines plus the five tail lines: 4 × 8 = 32. With the
        // entries cleared, every line after the header is a relay line.
        const QStringList relayPart = build().mid(32);
        QStringList marks;
        for (const QString &line : relayPart)
            if (line.size() == 1 || line.startsWith("********"))
                marks << line;
        // When there are no relays, no marks are found and the result is just " 0".
        return marks.join('|') + QStringLiteral(" %1").arg(relayPart.size());
    }
};

} // namespace

TEST_F(Vessa4EntryTest, WholeFileLineByLine)
{
    const QStringList tail = {"M", " 800000 ", " 100 ", " 10 ", "**********"};
    QStringList expected = QStringList{"Corvalin Swim Club", "1 Pool Rd", "ABC"} + tail +
                           QStringList{"Lou Bills", "", "CT"} + tail +
                           QStringList{"", "860-555-0102", "Hartford"} + tail +
                           QStringList{"Hartford", "06101", "CT"} + tail;
    // Each entry in a swimmer's block takes six lines: event, distance, time, course, meet name
    // and date. A swimmer block ends with eight asterisks, and a relay block ends with nine.
    expected << "Ann" << "Lee" << "" << "F" << "140501" << key(ann) << " 10 "
             << " 1 " << " 32.1 " << "YDS" << "Winter yards" << "240201" << "********";
    expected << "Bea" << "Fox" << "" << "F" << "140808" << key(bea) << " 9 " << "********";
    // Cal's key is expected negated. This is how the large-key test below writes a swimmer set
    // unattached.
    expected << "Cal" << "Roe" << "" << "M" << "150303" << key(-cal) << " 9 "
             << " 2 " << " 105.32 " << "YDS" << "Winter yards" << "240201" << "********";
    expected << "Corvalin Swim Club" << "A" << "ABC" << "F" << " 800101 " << " 10 " << " 1 "
             << " 3 " << " 150.5 " << "YDS" << "anywhere" << " 800101 " << "*********";
    EXPECT_EQ(build(), expected);
}

TEST_F(Vessa4EntryTest, EntryLinesAndSwimmersLeftOutOrNoLongerStored)
{
    Swimmer &annEntered = *entries.find(ann);
    annEntered.getEntry(1).setBonus(true);
    annEntered.getEntry(1).setMeetkey(0);
    annEntered.getEntry(1).setTime(10000);
    entries.find(cal)->scratchAll();
    db.execute("DELETE FROM Kids WHERE KidKey = ?", {bea});
    const QStringList lines = build().mid(32);
    // An entry whose meet key is 0 is still written, with time 10000, a lowercase course and an
    // empty name.
    const QStringList annBlock = {"Ann", "Lee", "", "F", "140501", key(ann), " 10 ", " 1 ", " 10000 ", "yds", "",
                                  "261214", "********"};
    EXPECT_EQ(lines.mid(0, 13), annBlock);
    // Bea's block is whole although her row is gone; Cal's entries are all scratched.
    EXPECT_EQ(lines.mid(13, 8), QStringList({"Bea", "Fox", "", "F", "140808", key(bea), " 9 ", "********"}));
    // Cal has no block at all, so the relay team name comes straight after Bea's asterisks.
    EXPECT_EQ(lines.at(21), "Corvalin Swim Club");
}

TEST_F(Vessa4EntryTest, RelayBlocksByLetterAndThirteenEventsABlock)
{
    addEvent("M", 9, 10, 200, 6);
    addEvent("F", 9, 10, 200, 7);
    relays = {{3, {{60, {}}, {61, {}}}}, {4, {{62, {}}, {63, {}}}}};
    // Two relay teams give blocks lettered A and B. Only the last block closes with nine
    // asterisks.
    EXPECT_EQ(relayShape(), "A|F|*********|B|F|********* 36");
    // Twenty relays of one team split into two blocks that both carry letter A, 116 lines in all.
    relays.assign(20, {5, {{60, {}}}});
    EXPECT_EQ(relayShape(), "A|F|********|A|F|********* 116");
    relays.resize(13);
    EXPECT_EQ(relayShape(), "A|F|********|A|F|********* 81");
    relays.clear();
    EXPECT_EQ(relayShape(), " 0");
}

TEST_F(Vessa4EntryTest, WritesTheFileByItsNameOrSaysWhy)
{
    Vessa4Entry writer = configured();
    ASSERT_TRUE(writer.writeEntry("ABC")) << writer.error().toStdString();
    EXPECT_EQ(writer.getEntryFileName(), "ABC.Ent");
    QFile written(meetFolder + "ABC.Ent");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), configured().buildEntry());
    meet.setFilename(folders.path("gone/Summer"));
    EXPECT_FALSE(writer.writeEntry("ABC"));
    EXPECT_TRUE(writer.error().startsWith("Could not write ")) << writer.error().toStdString();
}

// Keys beyond a Single's seven digits are written whole, so the meet-entry
// billing charges the swimmers entered and nobody else.
TEST_F(Vessa4EntryTest, LargeKidKeysAreWrittenWholeAndBilledToTheirSwimmers)
{
    // A negative number takes the leading space for its minus sign, so it is written with a
    // trailing space only.
    EXPECT_EQ(Vessa4Entry::numberLine(12345678), " 12345678 ");
    EXPECT_EQ(Vessa4Entry::numberLine(-16777217), "-16777217 ");
    EXPECT_EQ(Vessa4Entry::numberLine(2147483647), " 2147483647 ");
    EXPECT_EQ(Vessa4Entry::timeLine(105.32f), " 105.32 ");

    entries.clear();
    const qint32 big = 16777217;
    const qint32 bigger = 123456789;
    // Both new keys lie past 2^24, where a float can no longer hold every integer.
    db.execute("UPDATE Kids SET KidKey = ? WHERE KidKey = ?", {big, ann});
    db.execute("UPDATE Kids SET KidKey = ? WHERE KidKey = ?", {bigger, cal});
    // The neighbours a rounded key would have named.
    const qint32 near = addKid("Ned", "Near", "F", QDate(2014, 1, 1));
    // Ned takes the key just below Ann's new key, so a key rounded to float precision could name
    // him instead.
    db.execute("UPDATE Kids SET KidKey = ? WHERE KidKey = ?", {big - 1, near});
    addEntry(enter(big), 1, 32.1f);
    Swimmer &unattached = enter(bigger);
    unattached.setAttached(false);
    addEntry(unattached, 2, 105.32f);
    relays.clear();

    const QStringList lines = build().mid(32);
    EXPECT_EQ(lines.at(5), " 16777217 ");
    // This is the second swimmer's key line, 13 lines further on, negated because that swimmer is
    // unattached.
    EXPECT_EQ(lines.at(18), "-123456789 ");
    Vessa4Entry writer = configured();
    ASSERT_TRUE(writer.writeEntry("ABC")) << writer.error().toStdString();
    MeetEntryBilling billing(db);
    ASSERT_TRUE(billing.readEntries(meet, meetFolder + "Summer.vs6", {}, false)) << billing.problem().toStdString();
    // One charge is expected for each swimmer entered, and none for Ned.
    ASSERT_EQ(billing.charges().size(), 2u);
    EXPECT_EQ(billing.charges()[0]->billkey(), big);
    EXPECT_EQ(billing.charges()[1]->billkey(), bigger);
}
