/*
 * Checks the stroke and course lookups against fixed tables. Stroke texts map to keys, keys map
 * back to names, and course keys map to and from their texts. Team-file event indexes map to a
 * stroke key and a distance, and a distance a stroke is not swum at gets a refusal text. Each test
 * loops over a local Case array and streams the row's input into the failure message, so a failing
 * row names itself.
 */
#include "foundation/course.h"
#include "foundation/stroke.h"

#include <gtest/gtest.h>

TEST(stroke, KeyOfAStrokeText)
{
    // Unknown and empty texts give key 1, as does "Free Relay " with a trailing space. Both "Free
    // Relay" and "free relay" give 6, so letter case does not matter but spaces do.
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
    // A round trip over keys 1 to 8: each name must be non-empty and must read back as its own
    // key. Keys outside that range (0, 9, -1) give an empty name.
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
    // Unlike strokes, course texts match only in upper case, whole or as the first letter. "scm",
    // "lcm", an empty text and "SCM " with a space all fall to 1, the key of "YDS".
    const Case cases[] = {{"YDS", 1}, {"Y", 1}, {"LCM", 2}, {"L", 2}, {"SCM", 3}, {"S", 3},
                          {"scm", 1}, {"lcm", 1}, {"", 1}, {"SCM ", 1}};
    for (const Case &k : cases)
        EXPECT_EQ(c.getKey(k.text), k.key) << k.text;
}

TEST(stroke, TeamFileEventIndexes)
{
    struct Case { qint16 index; const char *course; qint16 key; qint16 distance; };
    // One index gives a different distance per course. Index 5 is 500 in YDS but 400 in LCM, and
    // index 7 is 1650 in YDS but 1500 in LCM. "yds" in lower case also gives 1500, so only the
    // exact "YDS" picks the yard distances.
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
    // An index outside 1 to 22 returns key 0 and leaves the distance as it was (77 here). A caller
    // must check the key before it trusts the distance.
    for (const qint16 outside : {qint16(0), qint16(23), qint16(-1)}) {
        qint16 distance = 77;
        EXPECT_EQ(s.getStrokeDist(outside, distance, "YDS"), 0);
        EXPECT_EQ(distance, 77);
    }
}

// An event or swim of a stroke is one of the distances the stroke is swum at;
// Diving and the special strokes have none of their own.
TEST(stroke, EventDistancesOfAStroke)
{
    // An empty refusal means the distance is taken. Keys 8, 9 and 12 take any distance, from 1 up
    // to 32767. A refusal names the stroke and the distance, then lists every allowed distance in
    // ascending order.
    struct Case { qint32 strokeKey; qint32 distance; const char *refusal; };
    const Case cases[] = {
        {1, 50, ""}, {1, 1650, ""}, {5, 400, ""}, {6, 800, ""}, {7, 100, ""}, {8, 1, ""}, {9, 7, ""}, {12, 32767, ""},
        {1, 7, "No Free swim is 7 long: it is 25, 50, 100, 200, 400, 500, 800, 1000, 1500 or 1650."},
        {1, 32767, "No Free swim is 32767 long: it is 25, 50, 100, 200, 400, 500, 800, 1000, 1500 or 1650."},
        {2, 400, "No Back swim is 400 long: it is 25, 50, 100 or 200."},
        {5, 50, "No IM swim is 50 long: it is 100, 200 or 400."},
        {6, 150, "No Free Relay is 150 long: it is 100, 200, 400 or 800."},
        {7, 1600, "No Medley Relay is 1600 long: it is 100, 200, 400 or 800."},
    };
    // eventDistanceRefusal is static and needs no stroke object.
    for (const Case &c : cases)
        EXPECT_EQ(stroke::eventDistanceRefusal(c.strokeKey, c.distance), c.refusal) << c.strokeKey << " " << c.distance;
}
