#include "foundation/course.h"
#include "foundation/stroke.h"

#include <gtest/gtest.h>

TEST(stroke, KeyOfAStrokeText)
{
    struct Case { const char *text; qint16 key; };
    const Case cases[] = {
        {"br", 3}, {"Breast", 3}, {"BREASTSTROKE", 3}, {"fl", 4}, {"bu", 4}, {"Butterfly", 4},
        {"di", 8}, {"", 1}, {"XX", 1}, {"Freestyle", 1}, {"Free Relay", 6}, {"free relay", 6},
        {"Free Relay ", 1}, // only the whole text makes a free relay
        {"Relay", 6}, {"Medley Relay", 7}, {"Individual Medley", 1}, {"im", 5}, {"Back", 2},
    };
    stroke s;
    for (const Case &c : cases)
        EXPECT_EQ(s.getStrokeKey(c.text), c.key) << c.text;
}

TEST(stroke, NamesAreTheInverseOfKeys)
{
    stroke s;
    for (qint16 key = 1; key <= 8; ++key) {
        const QString name = s.getStrokeName(key);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_EQ(s.getStrokeKey(name), key) << name.toStdString();
    }
    EXPECT_EQ(s.getStrokeName(8), "Diving");
    EXPECT_EQ(s.getStrokeName(6), "Free Relay");
    EXPECT_EQ(s.getStrokeName(0), "");
    EXPECT_EQ(s.getStrokeName(9), "");
    EXPECT_EQ(s.getStrokeName(-1), "");
    EXPECT_EQ(stroke::getFreeRelay(), 6);
}

TEST(course, KeysAndTexts)
{
    course c;
    EXPECT_EQ(c.getCourseString(1), "YDS");
    EXPECT_EQ(c.getCourseString(2), "LCM");
    EXPECT_EQ(c.getCourseString(3), "SCM");
    EXPECT_EQ(c.getCourseString(0), "");
    EXPECT_EQ(c.getCourseString(4), "");
    struct Case { const char *text; qint16 key; };
    const Case cases[] = {{"YDS", 1}, {"Y", 1}, {"LCM", 2}, {"L", 2}, {"SCM", 3}, {"S", 3},
                          {"scm", 1}, {"lcm", 1}, {"", 1}, {"SCM ", 1}};
    for (const Case &k : cases)
        EXPECT_EQ(c.getKey(k.text), k.key) << k.text;
}

TEST(stroke, TeamFileEventIndexes)
{
    struct Case { qint16 index; const char *course; qint16 key; qint16 distance; };
    const Case cases[] = {
        {1, "YDS", 1, 25}, {5, "YDS", 1, 500}, {5, "LCM", 1, 400}, {6, "YDS", 1, 1000}, {7, "YDS", 1, 1650},
        {7, "LCM", 1, 1500}, {7, "yds", 1, 1500}, {8, "SCM", 2, 25}, {11, "YDS", 2, 200}, {12, "YDS", 3, 25},
        {16, "YDS", 4, 25}, {19, "LCM", 4, 200}, {20, "YDS", 5, 100}, {22, "YDS", 5, 400},
    };
    const stroke s;
    for (const Case &c : cases) {
        qint16 distance = -1;
        EXPECT_EQ(s.getStrokeDist(c.index, distance, c.course), c.key) << c.index << c.course;
        EXPECT_EQ(distance, c.distance) << c.index << c.course;
    }
    for (const qint16 outside : {qint16(0), qint16(23), qint16(-1)}) {
        qint16 distance = 77;
        EXPECT_EQ(s.getStrokeDist(outside, distance, "YDS"), 0);
        EXPECT_EQ(distance, 77);
    }
}
