#include "entries/Conversions.h"
#include "entries/EntryTimes.h"
#include "meets/Meet.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace {

constexpr float noTime = 10000;
enum Mode { NoConversion, Converted, Nonconforming };

struct EntryAnswer
{
    bool entered = false;
    float time = 0;
    qint16 course = 0;
    qint32 meetKey = 0;
};

// One swimmer's swims against one event of a meet of the given course.
class EntryTimesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeFile(folders.program() + "/Ledra6.ini", "[F LCM]\r\ndefault=0.9\r\n100 Free= 1.25\r\n[F SCM]\r\ndefault=0.95\r\n100 Free= 1\r\n");
        conversions.read_conversions();
    }

    EntryAnswer ask(const SwimRows &swims, qint16 meetCourse, qint16 distance, Mode mode, bool allowNT,
               float slow = 0, float fast = 0)
    {
        Meet meet;
        meet.setCourseKey(meetCourse);
        meet.Addevent("F", 0, 99, distance, 1, 0, 0, false);
        clsEvents &event = *meet.getEvent(1);
        event.setSlowCut(meetCourse, slow);
        event.setFastCut(meetCourse, fast);
        for (const auto &[course, cut] : otherCuts)
            event.setSlowCut(course, cut);
        choice.setConvert(mode == Converted, mode == Nonconforming, &conversions);
        choice.setRec(swims, meetCourse, allowNT, "F");
        EntryAnswer answer{};
        answer.entered = choice.time_OK(event, answer.time, answer.course, meet);
        answer.meetKey = choice.meetKey();
        return answer;
    }

    TestFolders folders;
    Conversions conversions;
    EntryTimes choice;
    std::vector<std::pair<qint16, float>> otherCuts;
};

void expectAnswer(const EntryAnswer &answer, const EntryAnswer &expected, const char *what)
{
    EXPECT_EQ(answer.entered, expected.entered) << what;
    if (!expected.entered)
        return;
    EXPECT_FLOAT_EQ(answer.time, expected.time) << what;
    EXPECT_EQ(answer.course, expected.course) << what;
    EXPECT_EQ(answer.meetKey, expected.meetKey) << what;
}

} // namespace

TEST_F(EntryTimesTest, MeetCourseTimesAndCuts)
{
    const SwimRows yards100{{1, 100, 1, 65.5f, 3}, {1, 100, 1, 70.0f, 4}};
    struct Case { const char *what; SwimRows swims; Mode mode; bool allowNT; float slow, fast; EntryAnswer expected; };
    const Case cases[] = {
        {"no swims, NT allowed", {}, NoConversion, true, 0, 0, {true, noTime, 1, 0}},
        {"no swims, no NT", {}, NoConversion, false, 0, 0, {false}},
        {"no swims, conversion", {}, Converted, true, 0, 0, {false}},
        {"no cuts: fastest of two", yards100, NoConversion, false, 0, 0, {true, 65.5f, 1, 3}},
        {"equal to the slow cut", yards100, NoConversion, false, 65.5f, 0, {true, 65.5f, 1, 3}},
        {"slower than the slow cut", yards100, NoConversion, false, 65.0f, 0, {false}},
        {"slower than the slow cut, NT allowed", yards100, NoConversion, true, 65.0f, 0, {false}},
        {"equal to the fast cut", yards100, NoConversion, false, 70.0f, 65.5f, {false}},
        {"between the cuts", yards100, NoConversion, false, 70.0f, 60.0f, {true, 65.5f, 1, 3}},
        {"faster than the fast cut", yards100, NoConversion, true, 0, 66.0f, {false}},
        {"no time but a slow cut, NT allowed", {}, NoConversion, true, 70.0f, 0, {true, noTime, 1, 0}},
    };
    for (const Case &c : cases)
        expectAnswer(ask(c.swims, 1, 100, c.mode, c.allowNT, c.slow, c.fast), c.expected, c.what);
}

TEST_F(EntryTimesTest, OtherCoursesConvertedOrTakenAsTheyAre)
{
    const SwimRows longOnly{{1, 100, 2, 55.0f, 7}};
    // 55.00 long course at 1.25 is 68.75 s, 1:08.75 yards: a yards time (meet
    // software would convert it again), its proof the long-course swim.
    expectAnswer(ask(longOnly, 1, 100, Converted, false, 110.0f), {true, 108.75f, 1, 7}, "converted long course");
    // A factor of 1 converts too: the time, as swum, is one of the meet's course.
    const SwimRows shortOnly{{1, 100, 3, 58.0f, 9}};
    expectAnswer(ask(shortOnly, 1, 100, Converted, false, 110.0f), {true, 58.0f, 1, 9}, "factor 1");
    expectAnswer(ask(longOnly, 1, 100, NoConversion, false, 110.0f), {false}, "no conversion");
    expectAnswer(ask(longOnly, 1, 100, Converted, false, 0, 110.0f), {false}, "converted time faster than the fast cut");
    // A meet-course time faster than the fast cut refuses, whatever the other courses.
    const SwimRows both{{1, 100, 1, 50.0f, 3}, {1, 100, 2, 58.0f, 7}};
    expectAnswer(ask(both, 1, 100, Nonconforming, false, 0, 55.0f), {false}, "meet course too fast");

    // Nonconforming: the long-course time passes the long-course cut unconverted.
    const SwimRows slowYards{{1, 100, 1, 80.0f, 3}, {1, 100, 2, 58.0f, 7}, {1, 100, 3, 56.0f, 9}};
    otherCuts = {{2, 60.0f}, {3, 60.0f}};
    expectAnswer(ask(slowYards, 1, 100, Nonconforming, false, 70.0f), {true, 58.0f, 2, 7}, "nonconforming");
}

TEST_F(EntryTimesTest, LongEventsTakeTheMatchingDistanceOfTheOtherKindOfCourse)
{
    // A 500 yd event: 400 m swims stand in, a 400 yd swim does not.
    const SwimRows swims{{1, 400, 1, 430.0f, 1}, {1, 400, 2, 500.0f, 2}, {1, 400, 3, 480.0f, 3}, {1, 500, 1, 600.0f, 4}};
    expectAnswer(ask(swims, 1, 500, NoConversion, false), {true, 600.0f, 1, 4}, "500 yd event");
    const SwimRows no500{{1, 400, 1, 430.0f, 1}};
    expectAnswer(ask(no500, 1, 500, NoConversion, false), {false}, "a 400 yd swim is no 500 yd time");
    // A 400 m event of a long-course meet takes a 500 yd swim when it has no 400 m swim.
    const SwimRows yards500{{1, 500, 1, 600.0f, 4}};
    expectAnswer(ask(yards500, 2, 400, Nonconforming, false, 0, 0), {false}, "no long-course time, no cut");
    otherCuts = {{1, 700.0f}};
    expectAnswer(ask(yards500, 2, 400, Nonconforming, false, 800.0f), {true, 600.0f, 1, 4}, "500 yd for a 400 m");
}

TEST_F(EntryTimesTest, AMissingFactorIsReportedAndTheTimeNotUsed)
{
    // The 500 has no factor: the 400 m time is not taken as a 500 yd time.
    const SwimRows swims{{1, 400, 2, 500.0f, 2}};
    expectAnswer(ask(swims, 1, 500, Converted, false), {false}, "no factor for 500");
    ASSERT_EQ(choice.problems().size(), 1);
    EXPECT_EQ(choice.problems().first(), "No conversion factor for F LCM 500 Free to YDS");
    ask(swims, 1, 500, Converted, false);
    EXPECT_EQ(choice.problems().size(), 1);
}
