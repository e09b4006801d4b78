#include "entries/kidEntry.h"

#include <gtest/gtest.h>

namespace {

// A yards meet of 12 free events of growing distance (event 12 is a 1650).
class KidEntryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const qint16 distances[] = {25, 50, 100, 200, 400, 500, 800, 1000, 1500, 100, 200, 1650};
        for (qint16 distance : distances)
            meet.Addevent("F", 0, 10, distance, 1, 0, 0, false);
        meet.setCourse("YDS");
    }
    Meet meet;
};

} // namespace

TEST_F(KidEntryTest, ReadsEntryValues)
{
    struct Case { const char *text; bool whole; qint16 event; float time; qint32 meetKey; bool scratched; };
    const Case cases[] = {
        {" 12,  105.3,  0, Scratched", true, 12, 105.3f, 0, true},
        {"5,105.32,7,ok", true, 5, 105.32f, 7, false},
        {"5,105.32,7,X", true, 5, 105.32f, 7, true},
        {"5,105.32", false, 5, 0, 0, false},         // the event is set, the time waits for its comma
        {"5,105.32,7", false, 5, 105.32f, 0, false},
        {"13, 50, 0, OK", false, 0, 50, 0, false},  // no event 13 in the meet
        // A number is the whole text between its commas, never its first digits.
        {"5x,105.32,7,OK", false, 0, 0, 0, false},
        {"5,105.32x,7,OK", false, 5, 0, 0, false},
        // A number no entry time can be is read as NT (the caller names it).
        {"5,-1,7,OK", true, 5, 10000, 7, false},
        {"5,75,7,OK", true, 5, 10000, 7, false},
        {"5,99.5,7,OK", true, 5, 10000, 7, false},
        {"5,nan,7,OK", false, 5, 0, 0, false},
        {"5,105.32,7x,OK", false, 5, 105.32f, 0, false},
    };
    for (const Case &c : cases) {
        kidEntry entry;
        entry.setMeet(meet);
        EXPECT_EQ(entry.setEntryString(c.text), c.whole) << c.text;
        EXPECT_EQ(entry.Eventnum(), c.event) << c.text;
        EXPECT_FLOAT_EQ(entry.getTime(), c.time) << c.text;
        EXPECT_EQ(entry.getMeetKey(), c.meetKey) << c.text;
        EXPECT_EQ(entry.isScratched(), c.scratched) << c.text;
    }
    kidEntry untouched;
    untouched.setMeet(meet);
    untouched.setTime(1);
    EXPECT_FALSE(untouched.setEntryString("5"));
    EXPECT_FALSE(untouched.hasEvent());
    EXPECT_FLOAT_EQ(untouched.getTime(), 1);
}

TEST_F(KidEntryTest, WritesWhatItReads)
{
    kidEntry entry;
    entry.setEvent(meet, meet.getEvent(5));
    entry.setTime(105.32f);
    entry.setMeetkey(12);
    EXPECT_EQ(entry.entryString(), " 5,  105.32,  12, OK");
    entry.setScratch(true);
    kidEntry back;
    back.setMeet(meet);
    ASSERT_TRUE(back.setEntryString(entry.entryString()));
    EXPECT_EQ(back.event(), meet.getEvent(5));
    EXPECT_TRUE(back.isScratched());
}

TEST_F(KidEntryTest, DistanceCourseAndFlags)
{
    kidEntry entry;
    EXPECT_FLOAT_EQ(entry.getTime(), 0);
    entry.setEvent(meet, meet.getEvent(6));
    EXPECT_FALSE(entry.isDistance()); // 500 is a splash
    entry.setEvent(meet, meet.getEvent(8));
    EXPECT_TRUE(entry.isDistance());

    meet.setCourse("LCM");
    entry.setEvent(meet, meet.getEvent(1));
    EXPECT_EQ(entry.getCourseKey(), 2);
    EXPECT_EQ(entry.getCourse(), "LCM");
    entry.setCourse(3);
    EXPECT_EQ(entry.getCourse(), "SCM");
    entry.setCourse(4);
    EXPECT_EQ(entry.getCourse(), "");

    entry.compBonus();
    entry.compBonus();
    EXPECT_FALSE(entry.getBonus());
    entry.changeTime("1:05.32");
    EXPECT_FLOAT_EQ(entry.getTime(), 105.32f);
}

TEST_F(KidEntryTest, TheEntryTimeIsHeldInHundredthsHoweverItIsMade)
{
    struct Case { float made; float held; };
    const Case cases[] = {
        {139.45498f, 139.45f}, // a converted time just under the half
        {139.455f, 139.46f},   // an older squad file's value
        {159.996f, 200.0f},    // the hundredths carry into the minutes
        {59.996f, 100.0f},
        {175.0f, 175.0f},      // seconds of 60 or more stay as read
        {10000, 10000}, {20000, 20000}, {30000, 30000}, {0, 0},
    };
    for (const Case &c : cases) {
        kidEntry entry;
        entry.setEvent(meet, meet.getEvent(5));
        entry.setTime(c.made);
        EXPECT_FLOAT_EQ(entry.getTime(), c.held) << c.made;
        kidEntry back;
        back.setMeet(meet);
        ASSERT_TRUE(back.setEntryString(entry.entryString()));
        // A time no entry can have (seconds of 60 or more) reads back as NT.
        EXPECT_EQ(back.getTime(), times::isEntryTime(entry.getTime()) ? entry.getTime() : 10000)
            << entry.entryString().toStdString();
    }
    kidEntry typed;
    typed.changeTime("1:39.45498");
    EXPECT_FLOAT_EQ(typed.getTime(), 139.45f);
    typed.setEvent(meet, meet.getEvent(5));
    EXPECT_EQ(typed.entryString(), " 5,  139.45,  0, OK");
}
