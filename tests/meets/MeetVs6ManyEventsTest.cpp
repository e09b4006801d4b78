/*
 * Builds a 120-event, three-session meet, saves it as a .vs6 file, reads it back and compares
 * every event field by field. It then checks that a read meet saved again gives the same bytes,
 * and that deleting the first event rewrites the file with one section fewer. A second test fills
 * a meet to Meet::largestEventCount. It expects one more event, whether added or inserted, to
 * throw std::length_error, and expects a file that counts more events and sessions to be read
 * clamped to that limit with one message.
 */
#include "MeetFileText.h"

#include "meets/Meet.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"
#include "support/CurrencyTestAccess.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// 120 divides evenly by 5 and by 3, so the age bands and distances cycle without a remainder and
// the three sessions end at events 40, 80 and 120.
constexpr int events = 120;

void fillBig(Meet &meet, const QString &path)
{
    // The name has no extension, yet the test reads "Big.vs6", so saveMeet is expected to write
    // the file with that suffix added.
    meet.setFilename(path);
    meet.setMeetname("Big Meet");
    meet.setMeetDate(QDate(2024, 12, 6));
    meet.setLocation("Aquatic Center");
    meet.setCourse("LCM");
    meet.setRelayprice(*CurrencyTestAccess::fromString("8.5"));
    const qint16 ages[][2] = {{0, 8}, {9, 10}, {11, 12}, {13, 14}, {0, 99}};
    for (int i = 0; i < events; ++i) {
        const auto *age = ages[i % 5];
        meet.Addevent(i % 2 ? "M" : "F", age[0], age[1], qint16(50 << (i % 3)), qint16(1 + i % 5),
                      30.5f + float(i % 7), 0, i % 4 == 0);
        // Events are numbered from 1, so event i + 1 is the one just added.
        meet.getEvent(qint16(i + 1))->setFastCut(3, 25.25f + float(i % 30));
    }
    Meet::SessionList sessions;
    for (int n = 1; n <= 3; ++n) {
        auto session = std::make_shared<clsSession>();
        session->setSessionName(QStringLiteral("Session %1").arg(n));
        session->setSex(n == 2 ? "F" : "N");
        // n * events / 3 gives 40, 80 and 120, so the last session ends at the last event.
        session->setLastEvent(qint16(n * events / 3));
        sessions.push_back(session);
    }
    meet.setSessions(sessions);
}

// Compares event i of read with event i + from - 1 of written. With from = 2, after event 1 was
// deleted, read's event 1 is checked against written's event 2. The loop runs over read's count
// only, so callers assert eventCount first. Each failure is tagged with i.
void expectSameEvents(const Meet &read, const Meet &written, int from = 1)
{
    for (qint16 i = 1; i <= read.eventCount(); ++i) {
        const auto r = read.getEvent(i);
        const auto w = written.getEvent(qint16(i + from - 1));
        EXPECT_EQ(r->Sex(), w->Sex()) << i;
        EXPECT_EQ(r->Distance(), w->Distance()) << i;
        EXPECT_EQ(r->stroke(), w->stroke()) << i;
        EXPECT_EQ(r->minage(), w->minage()) << i;
        EXPECT_EQ(r->maxage(), w->maxage()) << i;
        EXPECT_EQ(r->final(), w->final()) << i;
        for (qint16 key = 1; key <= 3; ++key) {
            EXPECT_EQ(r->getSlowCut(key), w->getSlowCut(key)) << i;
            EXPECT_EQ(r->getFastCut(key), w->getFastCut(key)) << i;
        }
    }
}

} // namespace

TEST(MeetVs6, ManyEventsSavedReadAndSavedAgain)
{
    TestFolders folders;
    const QString path = folders.path("Big.vs6");
    Meet meet;
    fillBig(meet, folders.path("Big"));
    ASSERT_TRUE(meet.saveMeet());

    Meet back;
    ASSERT_TRUE(back.readMeet(path));
    EXPECT_EQ(back.Meetname(), "Big Meet");
    EXPECT_EQ(back.MeetDate(), QDate(2024, 12, 6));
    EXPECT_EQ(back.course(), "LCM");
    // 8.5 comes back as a price that prints as "8.50" at two places.
    EXPECT_EQ(back.relayprice().toString(2), "8.50");
    ASSERT_EQ(back.numsessions(), 3);
    EXPECT_EQ(back.sessionNames(2), "Session 2");
    EXPECT_EQ(back.getSession(2)->Sex(), "F");
    EXPECT_EQ(back.lastEvent(3), events);
    ASSERT_EQ(back.eventCount(), events);
    expectSameEvents(back, meet);

    // Saved over its own file, a meet read back writes the file it was read from.
    ASSERT_TRUE(back.saveMeet());
    // These bytes come from saving a meet that was itself read. Reading and saving them once more
    // must give the same bytes.
    const QByteArray saved = readFile(path);
    Meet again;
    ASSERT_TRUE(again.readMeet(path));
    ASSERT_TRUE(again.saveMeet());
    EXPECT_EQ(readFile(path), saved);

    // Every key of every event replaced where it stands; the last section goes.
    again.deleteEvent(1);
    ASSERT_TRUE(again.saveMeet());
    Meet shorter;
    ASSERT_TRUE(shorter.readMeet(path));
    ASSERT_EQ(shorter.eventCount(), events - 1);
    expectSameEvents(shorter, meet, 2);
    // Numbers are written with a leading space. After the deletion the section of the former last
    // event must be gone rather than left stale.
    expectKeys(path, {{"Meet", "EventCount", " 119"}, {"Event 120", "Name", "<absent>"}, {"Meet", "relayPrice", " 8.5"}});
}

// The most events a meet holds save and read back whole; one more is refused,
// and a file that counts more reads only that many and says so.
TEST(MeetVs6, TheMostEventsSaveAndReadBackAndNoMoreAreAdded)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    Meet meet;
    meet.setFilename(folders.path("Most"));
    // Every slot up to the limit is filled, so the next two calls each ask for one event too many.
    for (int i = 0; i < Meet::largestEventCount; ++i)
        meet.Addevent("F", 0, 99, 1500, 1, 0, 0, true);
    EXPECT_THROW(meet.Addevent("F", 0, 99, 50, 1, 0, 0, false), std::length_error);
    EXPECT_THROW(meet.insertEvent(1, std::make_shared<clsEvents>()), std::length_error);
    ASSERT_TRUE(meet.saveMeet());
    Meet back;
    ASSERT_TRUE(back.readMeet(folders.path("Most.vs6")));
    EXPECT_EQ(back.eventCount(), Meet::largestEventCount);
    // A full meet saves and reads back without any message.
    EXPECT_TRUE(ui.messages().isEmpty());

    // Both counts are above the limit. The test expects each to be clamped to largestEventCount,
    // with a single message naming the event count.
    writeFile(folders.path("Over.vs6"), "[Meet]\r\nEventCount=5000\r\nNumsessions=2000\r\n");
    Meet over;
    EXPECT_FALSE(over.readMeet(folders.path("Over.vs6")));
    EXPECT_EQ(over.eventCount(), Meet::largestEventCount);
    EXPECT_EQ(over.numsessions(), Meet::largestEventCount);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().contains("EventCount=5000"));
}
