/*
 * Checks times, which holds one float packed as minutes and seconds (105.32 is 1:05.32). Both 0
 * and 10000 show NT, 20000 shows DQ and 30000 shows SCR. The tests cover reading typed text,
 * formatting, converting to and from plain seconds, scaling, and the divide limit above which a
 * stored value is taken as hundredths. The shown helper packs one value and returns its text. The
 * TypedTime rows check a further refusal for hand-typed times above the limit. Tests that read the
 * limit from team settings create a TestFolders before any settings are made, then raise the limit
 * through Setupdata::setMin100.
 */
#include "foundation/Setupdata.h"
#include "foundation/TypedTime.h"
#include "foundation/times.h"
#include "support/TestFolders.h"

#include <QDir>

#include <optional>

#include <gtest/gtest.h>

namespace {

// The limit of 4000 is given here, so no settings are read. A value above it is divided by 100 on
// storing, so 10532 shows 1:05.32.
QString shown(float packed)
{
    times t(4000);
    t.setSingle(packed);
    return t.getFormatted();
}

} // namespace

// Every box and file reader takes its times through textValue: what is no
// swim time is refused whole, never read up to its first odd character.
TEST(times, TypedTexts)
{
    // valid is both setText's result and whether textRefusal is empty. A refused text stores 10000
    // (NT), not 0. "105.32" without a colon is still read as packed 1:05.32. In "1:5" the seconds
    // part is 5, so it stores 105.
    struct Case { const char *text; bool valid; float stored; const char *shown; };
    const Case cases[] = {
        {"1:05.32", true, 105.32f, "1:05.32"},
        {" 1:05.32 ", true, 105.32f, "1:05.32"},
        {"105.32", true, 105.32f, "1:05.32"},
        {"32.1", true, 32.1f, "32.10"},
        {".5", true, 0.5f, ".50"},
        {"0.01", true, 0.01f, ".01"},
        {"59.99", true, 59.99f, "59.99"},
        {"159.99", true, 159.99f, "1:59.99"},
        {"1:5", true, 105, "1:05.00"},
        {"0:59.5", true, 59.5f, "59.50"},
        {"16:40.05", true, 1640.05f, "16:40.05"},
        {"30:12.34", true, 3012.34f, "3012.34"},
        {"99:59.99", true, 9959.99f, "9959.99"},
        {"", true, 0, "NT"},
        {"0", true, 0, "NT"},
        {"NT", true, 0, "NT"},
        {"dq", true, 20000, "DQ"},
        {" dq", true, 20000, "DQ"},
        {"S", true, 30000, "SCR"},
        {"scr", true, 30000, "SCR"},
        {"Scratch", true, 30000, "SCR"},
        // Digits past the hundredth: the time in hundredths, as it is shown.
        {"1:05.325", true, 105.33f, "1:05.33"},
        {"1:05.3249", true, 105.32f, "1:05.32"},
        {" 35.555 ", true, 35.56f, "35.56"},
        {"59.991", true, 59.99f, "59.99"},
        {"59.996", true, 100, "1:00.00"},
        {"1:59.996", true, 200, "2:00.00"},
        {"0:00.009", true, 0.01f, ".01"},
        // Half a hundredth rounds up from the digits typed, whatever float
        // lies nearest them.
        {"10.005", true, 10.01f, "10.01"},
        {"20.005", true, 20.01f, "20.01"},
        {"29.995", true, 30, "30.00"},
        {"59.995", true, 100, "1:00.00"},
        {"1:20.005", true, 120.01f, "1:20.01"},
        {"0.005", true, 0.01f, ".01"},
        {"20.0049", true, 20, "20.00"},
        // Seconds of 60 or more.
        {"60", false, 10000, "NT"},
        {"65.32", false, 10000, "NT"},
        {"1:60", false, 10000, "NT"},
        {"1:99.6", false, 10000, "NT"},
        // At or beyond the codes.
        {"100:00.00", false, 10000, "NT"},
        {"200:00", false, 10000, "NT"},
        {"10000", false, 10000, "NT"},
        {"99999999999", false, 10000, "NT"},
        // At NT once in hundredths, or under half a hundredth.
        {"99:59.996", false, 10000, "NT"},
        {"9959.996", false, 10000, "NT"},
        {"0.001", false, 10000, "NT"},
        {"0.004", false, 10000, "NT"},
        // Not one number: more colons or points, a sign, anything after it.
        {"1:05:32", false, 10000, "NT"},
        {"1:00:00.0", false, 10000, "NT"},
        {"1.05.32", false, 10000, "NT"},
        {"1:05.32.5", false, 10000, "NT"},
        {"59,99", false, 10000, "NT"},
        {"1:-5", false, 10000, "NT"},
        {"-30.00", false, 10000, "NT"},
        {"+30.00", false, 10000, "NT"},
        {"1 : 0 5.3 2", false, 10000, "NT"},
        {"2.5:10", false, 10000, "NT"},
        {"1e3", false, 10000, "NT"},
        {"1:1e39", false, 10000, "NT"},
        {"30.5x", false, 10000, "NT"},
        {"S1:75", false, 10000, "NT"},
        {"abc", false, 10000, "NT"},
        {"NaN", false, 10000, "NT"},
        {"inf", false, 10000, "NT"},
        {".", false, 10000, "NT"},
        {"1:", false, 10000, "NT"},
        {":05", false, 10000, "NT"},
        // Seconds of more than two digits after a colon.
        {"1:053", false, 10000, "NT"},
        {"1:0000", false, 10000, "NT"},
        {"0:059.5", false, 10000, "NT"},
    };
    // A fresh times for each row keeps a refused row's stored 10000 from carrying into the next
    // row.
    for (const Case &c : cases) {
        times t(4000);
        EXPECT_EQ(t.setText(c.text), c.valid) << c.text;
        EXPECT_EQ(t.getSingle(), c.stored) << c.text;
        EXPECT_EQ(t.getFormatted(), QString(c.shown)) << c.text;
        EXPECT_EQ(times::textRefusal(c.text).isEmpty(), c.valid) << c.text;
    }
    // The refusal quotes the text without its leading space.
    EXPECT_EQ(times::textRefusal(" 59,99"),
              "\"59,99\" is not a swim time. Type minutes and seconds as 1:05.32, or seconds below a minute as 32.10.");
}

TEST(times, Formatting)
{
    struct Case { float packed; const char *shown; };
    // Below 100 no minute part is shown and a leading zero is dropped (.50). From 3000 up the
    // value prints as a plain number with no colon. Seconds are rounded on their own, so 59.995
    // shows 60.00 and 159.996 shows 1:60.00 rather than carrying a minute. setText avoids this by
    // rounding before it stores.
    const Case cases[] = {
        {99.99f, "99.99"},
        {100, "1:00.00"},
        {2959.99f, "29:59.99"},
        {1200, "12:00.00"},
        {3000, "3000.00"},
        {0.5f, ".50"},
        {5.32f, "5.32"},
        {59.995f, "60.00"},
        {159.996f, "1:60.00"},
        {159.995f, "1:60.00"},
        {0, "NT"},
        {10000, "NT"},
        {20000, "DQ"},
        {30000, "SCR"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shown(c.packed), QString(c.shown)) << c.packed;
}

TEST(times, SetSingleAndTheDivideLimit)
{
    struct Case { float value; float stored; float callerAfter; };
    // setSingle takes the caller's float by reference. In these rows the caller's variable becomes
    // 10000 for every input of 10000 or more, and an input of 4000.5 is left as it was. Inputs
    // above the limit are stored divided by 100, so 25000 is stored as 250. The codes 10000, 20000
    // and 30000 are stored as given.
    const Case cases[] = {
        {105.32f, 105.32f, 105.32f},
        {4000, 4000, 4000},
        {4000.5f, 40.005f, 4000.5f},
        {10532, 105.32f, 10000},
        {10000, 10000, 10000},
        {20000, 20000, 10000},
        {30000, 30000, 10000},
        {25000, 250, 10000},
    };
    for (const Case &c : cases) {
        times t(4000);
        float caller = c.value;
        t.setSingle(caller);
        EXPECT_EQ(t.getSingle(), c.stored) << c.value;
        EXPECT_EQ(caller, c.callerAfter) << c.value;
    }
}

TEST(times, DivideLimitComesFromTheTeamSettings)
{
    TestFolders folders;
    EXPECT_EQ(shown(10532), "1:05.32");
    {
        // With no settings written, times() uses the limit 4000. So 5000 is divided to 50, which
        // shows as 50.00.
        float v = 5000;
        times t; // no settings at all: 4000
        t.setSingle(v);
        EXPECT_EQ(t.getFormatted(), "50.00");
    }
    Setupdata settings;
    // The settings folder is created before setMin100 writes to it. After the limit is raised to
    // 9999, the same 5000 stays whole and shows as 5000.00.
    QDir().mkpath(settings.getPath());
    settings.setMin100(9999);
    float v = 5000;
    times t;
    t.setSingle(v);
    EXPECT_EQ(t.getFormatted(), "5000.00");
}

TEST(times, SecondsAndMinutes)
{
    // setSeconds turns plain seconds into packed form, so 65.32 becomes 105.32. A time of 20000
    // seconds is stored as NT. getSeconds does the reverse: 1640.05 gives 16×60+40.05 = 1000.05.
    // Each code gives 0 seconds, and getMinutes on NT gives 0.
    times t(4000);
    struct Case { float seconds; float stored; const char *shown; };
    const Case cases[] = {
        {60, 100, "1:00.00"},
        {59.999f, 59.999f, "60.00"},
        {65.32f, 105.32f, "1:05.32"},
        {119.6f, 159.6f, "1:59.60"},
        {20000, 10000, "NT"},
    };
    for (const Case &c : cases) {
        t.setSeconds(c.seconds);
        EXPECT_EQ(t.getSingle(), c.stored) << c.seconds;
        EXPECT_EQ(t.getFormatted(), QString(c.shown)) << c.seconds;
    }
    EXPECT_EQ(t.getMinutes(59.5f), 59.5f);
    EXPECT_EQ(t.getMinutes(119.6f), 159.6f);
    EXPECT_EQ(t.getMinutes(10000), 0);
    EXPECT_EQ(t.getSeconds(105.32f), 65.32f);
    EXPECT_FLOAT_EQ(t.getSeconds(1640.05f), 1000.05f);
    for (float code : {10000.f, 20000.f, 30000.f})
        EXPECT_EQ(t.getSeconds(code), 0) << code;

    // A relay: legs summed in seconds, the sum packed again.
    float sum = 0;
    // Packed values carry at 60 rather than 100, so the legs are added as seconds. Here
    // 32.1+31.95+30.5+29.45 = 124.0 seconds, and setSeconds then packs that as 204.00.
    for (float leg : {32.1f, 31.95f, 30.5f, 29.45f})
        sum += t.getSeconds(leg);
    t.setSeconds(sum);
    EXPECT_EQ(t.getFormatted(), "2:04.00");
}

TEST(times, ScalingKeepsTheCodes)
{
    struct Case { float stored; float factor; const char *multiplied; };
    // multiply works on seconds, not on the packed number: 1:00 × 1.1 = 66 seconds, returned as
    // 106 (1:06.00). NT and SCR give a value that shows NT, and DQ gives 0.
    const Case cases[] = {
        {100, 1.1f, "1:06.00"},
        {10000, 1.1f, "NT"},
        {20000, 1.1f, "NT"}, // DQ gives 0
        {30000, 1.1f, "NT"},
        {105.32f, 1, "1:05.32"},
    };
    for (const Case &c : cases) {
        times t(4000);
        float v = c.stored;
        t.setSingle(v);
        EXPECT_EQ(shown(t.multiply(c.factor)), QString(c.multiplied)) << c.stored;
    }
    times dq(4000);
    float v = 20000;
    dq.setSingle(v);
    EXPECT_EQ(dq.multiply(1.1f), 0);

    // divide also works on seconds: 1:00 halved is 30 seconds, packed as 30. divide(0) returns the
    // time unchanged. NT stays 10000.
    times t(4000);
    float minute = 100;
    t.setSingle(minute);
    EXPECT_EQ(t.divide(2), 30);
    EXPECT_EQ(t.divide(0), 100);
    float nt = 10000;
    t.setSingle(nt);
    EXPECT_EQ(t.divide(2), 10000);
}

// A time typed by hand is kept only as it will be shown: above the divide
// limit it would be read back as typed without its point, so it is refused
// in words naming it; the codes stand, and a raised limit takes more.
TEST(TypedTime, AboveTheDivideLimitItIsRefusedNamingIt)
{
    TestFolders folders;
    struct Case
    {
        const char *typed;
        std::optional<float> value;
    };
    // 40:00.00 packs to 4000, exactly the limit, and is kept; 40:00.01 is refused. "4500" reads as
    // packed 45:00, so it is refused too. The codes pass, with NT typed giving 0.
    const Case cases[] = {
        {"40:00.00", 4000.0f}, {"39:59.99", 3959.99f}, {"40:00.01", std::nullopt}, {"45:00.00", std::nullopt},
        {"59:59.999", std::nullopt}, {"4500", std::nullopt}, {"DQ", 20000.0f}, {"S", 30000.0f}, {"NT", 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<float> value = TypedTime::value(c.typed);
        // ASSERT stops the row before an empty optional would be dereferenced below.
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_FLOAT_EQ(*value, *c.value);
        }
        EXPECT_EQ(TypedTime::refusal(c.typed).isEmpty(), c.value.has_value());
    }
    EXPECT_EQ(TypedTime::refusal("45:00.00"),
              "\"45:00.00\" cannot be kept as typed: a time above 4000 (Program parameters, \"Minimum time to divide by "
              "100\") is read as one typed without its decimal point, and would show as 45.00.");
    // A text that times itself refuses gets the same words from TypedTime. TypedTime's own message
    // covers only the divide limit.
    EXPECT_EQ(TypedTime::refusal("1:75"), times::textRefusal("1:75"));
    Setupdata settings;
    QDir().mkpath(settings.getPath());
    // Once the limit is raised to 9999, 45:00.00 (packed 4500) is kept.
    settings.setMin100(9999);
    EXPECT_TRUE(TypedTime::value("45:00.00").has_value());
}
