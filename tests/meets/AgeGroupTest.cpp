/*
 * Checks AgeGroup's conversions between an age range and text: the label it prints, the typed text
 * and SDIF codes it parses, the senior and over tests, event matching and the sex wording. Each
 * case table runs in a loop with a fresh AgeGroup, and a failing case prints its input.
 */
#include "meets/AgeGroup.h"
#include "meets/clsEvents.h"

#include <gtest/gtest.h>

TEST(AgeGroup, AgeString)
{
    struct Case { qint16 minage, maxage; const char *text; qint16 maxageAfter; };
    // maxageAfter shows that age_String may change the stored maxage. For example, 15-25 prints "
    // 15/O" and leaves 99, while 0-25 prints " 25&U" and keeps 25.
    const Case cases[] = {
        {0, 10, " 10&U", 10},       {11, 12, " 11- 12", 12},      {15, 99, " 15/O", 99},
        {15, 100, " 15/O", 100},    {15, 25, " 15/O", 99},        {0, 99, " Senior ", 99},
        {0, 100, "Varsity", 100},   {0, 110, "Junior Varsity", 110}, {0, 120, "Open", 120},
        {8, 8, " 8 yr old", 8},     {0, 0, " 0 yr old", 0},       {0, 25, " 25&U", 25},
        {99, 99, " 99 yr old", 99}, {25, 25, " 25/O", 99}, // 25 turns into 99 before the one-age test
    };
    for (const Case &c : cases) {
        AgeGroup group;
        EXPECT_EQ(group.age_String(c.minage, c.maxage), c.text) << c.minage << "-" << c.maxage;
        EXPECT_EQ(group.maxage(), c.maxageAfter) << c.minage << "-" << c.maxage;
    }
}

TEST(AgeGroup, ParseTypedAges)
{
    struct Case { const char *text; qint16 minage, maxage; };
    // Dash or comma separators, spaces, "/O" or "&U" in either case, and the keywords in any case
    // are read. Text that is rejected, such as "14-12" (first above second) or "121/O" (above
    // 120), leaves both ages unchanged.
    const Case cases[] = {
        {"11-12", 11, 12}, {"11,12", 11, 12}, {" 11 - 12 ", 11, 12}, {"15/O", 15, 99}, {"10&U", 0, 10},
        {"senior", 0, 99}, {"Varsity", 0, 100}, {"jv", 0, 110}, {"OPEN", 0, 120}, {"15/o", 15, 99},
        // what AgeString makes parses back
        {" 11- 12", 11, 12}, {" 10&U", 0, 10}, {" 15/O", 15, 99}, {" Senior ", 0, 99}, {"Junior Varsity", 0, 110},
        {" 8 yr old", 8, 8},
        // no age range: the ages stay as they were (3 to 4 below), never the
        // digits at a part's start
        {"   ", 3, 4}, {"", 3, 4}, {"x-y", 3, 4}, {"-5-10", 3, 4}, {"12abc-14", 3, 4}, {"9-70000", 3, 4},
        {"abc-14", 3, 4}, {"14-12", 3, 4}, {"12.5-14", 3, 4}, {"0&U", 3, 4}, {"121/O", 3, 4},
    };
    for (const Case &c : cases) {
        AgeGroup group;
        // Starting from 3 and 4 makes a rejected text visible, since neither age can equal its
        // default by chance.
        group.setMinage(3);
        group.setMaxage(4);
        group.parseAge(c.text);
        EXPECT_EQ(group.minage(), c.minage) << c.text;
        EXPECT_EQ(group.maxage(), c.maxage) << c.text;
    }
}

TEST(AgeGroup, ParseSdifAgeCodes)
{
    struct Case { QString code; qint16 minage, maxage; QString padded; };
    // "UN" gives a minimum of 0 and "OV" a maximum of 99. A short code is padded with spaces to
    // four characters, so "10" reads as 10 to 0, and "UN110" keeps its five characters.
    const Case cases[] = {
        {"UN10", 0, 10, "UN10"}, {"1112", 11, 12, "1112"}, {"15OV", 15, 99, "15OV"}, {"UNOV", 0, 99, "UNOV"},
        {"10", 10, 0, "10  "},   {"", 0, 0, "    "},       {"UN110", 0, 110, "UN110"}, {"0808", 8, 8, "0808"},
    };
    for (const Case &c : cases) {
        AgeGroup group;
        // parseSDIAge pads the string it is given, so each case passes a copy and compares the
        // copy afterwards.
        QString code = c.code;
        group.parseSDIAge(code);
        EXPECT_EQ(group.minage(), c.minage) << c.code.toStdString();
        EXPECT_EQ(group.maxage(), c.maxage) << c.code.toStdString();
        EXPECT_EQ(code, c.padded);
    }
}

TEST(AgeGroup, SdifCodesOfEventsReadBack)
{
    // Each range goes through clsEvents::sdiAgeString and back through parseSDIAge and must come
    // out unchanged, including 8-8 and the JV maximum 110.
    const std::pair<qint16, qint16> ranges[] = {{0, 10}, {11, 12}, {15, 99}, {0, 99}, {8, 8}, {0, 110}};
    for (const auto &[minage, maxage] : ranges) {
        clsEvents event;
        event.setMinage(minage);
        event.setMaxage(maxage);
        QString code = event.sdiAgeString();
        AgeGroup group;
        group.parseSDIAge(code);
        EXPECT_EQ(group.minage(), minage) << code.toStdString();
        EXPECT_EQ(group.maxage(), maxage) << code.toStdString();
    }
}

TEST(AgeGroup, SeniorAndOverKnowOnly99)
{
    struct Case { qint16 minage, maxage; bool senior, over; };
    // isSenior holds only for 0-99 and isOver only for a nonzero minimum with 99. The other
    // special maxima, 100 and 120, count as neither.
    const Case cases[] = {{0, 99, true, false}, {15, 99, false, true}, {0, 25, false, false},
                          {15, 25, false, false}, {0, 120, false, false}, {15, 100, false, false}};
    for (const Case &c : cases) {
        AgeGroup group;
        group.setMinage(c.minage);
        group.setMaxage(c.maxage);
        EXPECT_EQ(group.isSenior(), c.senior) << c.minage << "-" << c.maxage;
        EXPECT_EQ(group.isOver(), c.over) << c.minage << "-" << c.maxage;
    }
}

TEST(AgeGroup, MatchEvent)
{
    struct Case { qint16 groupMin, groupMax, eventMin, eventMax; bool match; };
    // Matching depends on both ends. 11-12 takes events 9-12 and 0-12 but not 13-14, and 0-99
    // takes 0-120 yet not 0-110.
    const Case cases[] = {
        {11, 12, 11, 12, true}, {11, 12, 9, 12, true}, {11, 12, 0, 12, true}, {11, 12, 13, 14, false},
        {0, 99, 0, 25, true},   {0, 99, 0, 120, true}, {0, 99, 15, 99, true}, {15, 99, 17, 25, true},
        {0, 10, 0, 99, false},  {15, 99, 0, 120, false}, {0, 99, 0, 110, false},
    };
    for (const Case &c : cases) {
        AgeGroup group;
        group.setMinage(c.groupMin);
        group.setMaxage(c.groupMax);
        clsEvents event;
        event.setMinage(c.eventMin);
        event.setMaxage(c.eventMax);
        EXPECT_EQ(group.matchEvent(event), c.match)
            << c.groupMin << "-" << c.groupMax << " with " << c.eventMin << "-" << c.eventMax;
    }
}

TEST(AgeGroup, SexString)
{
    // A maximum of 18 gives the youth words and 99 the adult ones. "N" gives "Swimmers" and an
    // unknown code comes back as it was.
    AgeGroup young;
    young.setMaxage(18);
    AgeGroup all;
    all.setMaxage(99);
    EXPECT_EQ(young.sexString("F"), "Girls");
    EXPECT_EQ(all.sexString("F"), "Women");
    EXPECT_EQ(young.sexString("M"), "Boys");
    EXPECT_EQ(all.sexString("M"), "Men");
    EXPECT_EQ(all.sexString("N"), "Swimmers");
    EXPECT_EQ(all.sexString("U"), "U");
    // These are the maxima that the label and parse cases above use for Senior, Varsity, JV and
    // Open.
    EXPECT_EQ(AgeGroup::senior_Max(), 99);
    EXPECT_EQ(AgeGroup::VARSITY(), 100);
    EXPECT_EQ(AgeGroup::JV(), 110);
    EXPECT_EQ(AgeGroup::OPENMEET(), 120);
}
