#include "meets/clsEvents.h"

#include <gtest/gtest.h>

namespace {

clsEvents eventOf(qint16 minage, qint16 maxage)
{
    clsEvents event;
    event.setMinage(minage);
    event.setMaxage(maxage);
    return event;
}

} // namespace

TEST(clsEvents, NewEvent)
{
    clsEvents event;
    EXPECT_EQ(event.eventnumber(), 0);
    EXPECT_EQ(event.Name(), "");
    EXPECT_EQ(event.Sex(), "");
    EXPECT_EQ(event.stroke(), "");
    EXPECT_EQ(event.strokeKey(), 1);
    EXPECT_EQ(event.Distance(), 0);
    EXPECT_FALSE(event.final());
    EXPECT_FALSE(event.used());
    for (qint16 key = 0; key <= 3; ++key) {
        EXPECT_EQ(event.getSlowCut(key), 0.0f);
        EXPECT_EQ(event.getFastCut(key), 0.0f);
    }
}

TEST(clsEvents, SexKeepsTheFirstLetter)
{
    struct Case { const char *text, *code; };
    const Case cases[] = {{"  male ", "M"}, {"unified", "U"}, {"female", "F"}, {"", ""}, {"   ", ""}, {"n", "N"}};
    for (const Case &c : cases) {
        clsEvents event;
        event.setSex(c.text);
        EXPECT_EQ(event.Sex(), c.code) << c.text;
    }
}

TEST(clsEvents, StrokeSetter)
{
    struct Case { const char *text, *stroke; };
    const Case cases[] = {
        {"butterfly", "Fly"},     {"fly", "Fly"},       {"freestyle", "Free"},       {"free relay", "Free Relay"},
        {"FREE RELAY ", "Free"},  {"relay", "Free Relay"}, {"RELAY", "Free Relay"}, {"medley", "Medley Relay"},
        {"im", "IM"},             {"breaststroke", "Breast"}, {"Backstroke", "Back"}, {"diving", "Diving"},
        {"individual medley", "Back"}, {"", "Back"}, {"I", "Back"}, {"IMX", "Back"}, // unknown: unchanged
    };
    for (const Case &c : cases) {
        clsEvents event;
        event.setStroke("back");
        event.setStroke(c.text);
        EXPECT_EQ(event.stroke(), c.stroke) << c.text;
    }
}

TEST(clsEvents, StrokeKeys)
{
    clsEvents event;
    event.setStrokeKey(8);
    EXPECT_EQ(event.stroke(), "Diving");
    EXPECT_EQ(event.strokeKey(), 8);
    event.setStrokeKey(9);
    EXPECT_EQ(event.stroke(), "");
    EXPECT_EQ(event.strokeKey(), 1);
    event.setStrokeKey(7);
    EXPECT_EQ(event.stroke(), "Medley Relay");
    EXPECT_TRUE(event.isRelay());
    event.setStrokeKey(6);
    EXPECT_TRUE(event.isRelay());
    event.setStrokeKey(5);
    EXPECT_FALSE(event.isRelay());
    EXPECT_EQ(event.strokeKey(), 5);
}

TEST(clsEvents, AgeTests)
{
    EXPECT_TRUE(eventOf(0, 10).ageOK(10));
    EXPECT_TRUE(eventOf(0, 10).ageOK(0));
    EXPECT_FALSE(eventOf(0, 10).ageOK(11));
    EXPECT_FALSE(eventOf(11, 12).ageOK(10));

    struct Case { qint16 minage, maxage; bool senior, over; const char *sdif; };
    const Case cases[] = {
        {0, 120, true, false, "UNOV"}, {0, 25, true, false, "UNOV"},   {0, 100, true, false, "UNOV"},
        {0, 99, true, false, "UNOV"},  {0, 110, false, false, "UN110"}, {15, 99, false, true, "15OV"},
        {15, 25, false, true, "15OV"}, {0, 10, false, false, "UN10"},  {11, 12, false, false, "1112"},
        {8, 8, false, false, "0808"},  {15, 100, false, false, "15100"},
    };
    for (const Case &c : cases) {
        const clsEvents event = eventOf(c.minage, c.maxage);
        EXPECT_EQ(event.isSenior(), c.senior) << c.minage << "-" << c.maxage;
        EXPECT_EQ(event.isOver(), c.over) << c.minage << "-" << c.maxage;
        EXPECT_EQ(event.sdiAgeString(), c.sdif) << c.minage << "-" << c.maxage;
    }
}

TEST(clsEvents, ShownTexts)
{
    clsEvents event = eventOf(15, 18);
    event.setSex("F");
    EXPECT_EQ(event.sexString(), "Girls");
    event.setMaxage(99);
    EXPECT_EQ(event.sexString(), "Women");
    event.setSex("M");
    EXPECT_EQ(event.sexString(), "Men");
    event.setSex("N");
    EXPECT_EQ(event.sexString(), "Swimmers");
    event.setSex("U");
    EXPECT_EQ(event.sexString(), "");

    clsEvents girls = eventOf(0, 10);
    girls.setSex("F");
    girls.setDistance(50);
    girls.setStroke("free");
    EXPECT_EQ(girls.Strokename(), " 50 Free");
    EXPECT_EQ(girls.eventName(), "F  10&U 50 Free");

    // The age text turns 25 into 99; the event keeps 25.
    clsEvents masters = eventOf(25, 25);
    EXPECT_EQ(masters.AgeString(), " 25/O");
    EXPECT_EQ(masters.maxage(), 25);
}

TEST(clsEvents, CutsPerCourse)
{
    clsEvents event;
    event.setSlowcut(35.5f);
    event.setFastcut(30.25f);
    EXPECT_EQ(event.getSlowCut(1), 35.5f);
    EXPECT_EQ(event.getFastCut(1), 30.25f);
    event.setCourseKey(2);
    event.setSlowcut(40.0f);
    EXPECT_EQ(event.getSlowCut(2), 40.0f);
    EXPECT_EQ(event.getSlowCut(1), 35.5f);
    EXPECT_EQ(event.getSlowCut(3), 0.0f);
    EXPECT_EQ(event.slowcut(), 40.0f);
    EXPECT_EQ(event.fastcut(), 0.0f);
    event.setFastCut(3, 33.0f);
    EXPECT_EQ(event.getFastCut(3), 33.0f);

    // A key outside 0 to 3 reads no cut and keeps none.
    for (qint16 key : {qint16(-1), qint16(4), qint16(32767)}) {
        event.setSlowCut(key, 99.0f);
        EXPECT_EQ(event.getSlowCut(key), 0.0f);
        event.setCourseKey(key);
        event.setFastcut(99.0f);
        EXPECT_EQ(event.fastcut(), 0.0f);
    }
    EXPECT_EQ(event.getSlowCut(1), 35.5f);
    EXPECT_EQ(event.getFastCut(3), 33.0f);
}
