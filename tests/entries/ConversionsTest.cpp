#include "entries/Conversions.h"
#include "entries/SexCourseStroke.h"
#include "meets/Meet.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class ConversionsTest : public ::testing::Test
{
protected:
    void writeLedra(const QByteArray &text) { writeFile(folders.program() + "/Ledra6.ini", text); }
    static SexCourseStroke factor(Conversions &store, const char *sex, qint16 course, qint16 stroke, qint16 distance)
    {
        SexCourseStroke item;
        item.setConversions(store);
        item.setData(sex, course, stroke, distance);
        return item;
    }
    TestFolders folders;
};

} // namespace

TEST_F(ConversionsTest, SectionDefaultAndMissingSections)
{
    writeLedra("[F LCM]\r\ndefault=1.1\r\n");
    Conversions store;
    store.read_conversions();
    EXPECT_EQ(store.count(), 72);
    EXPECT_DOUBLE_EQ(factor(store, "F", 2, 1, 50).getVal(), 1.1);
    EXPECT_DOUBLE_EQ(factor(store, "F", 2, 5, 400).getVal(), 1.1);
    EXPECT_DOUBLE_EQ(factor(store, "M", 2, 1, 50).getVal(), 1.0);
    EXPECT_DOUBLE_EQ(factor(store, "F", 3, 4, 200).getVal(), 1.0);
    EXPECT_THROW(factor(store, "F", 2, 1, 25).getVal(), std::out_of_range);
}

TEST_F(ConversionsTest, FactorsBetweenCourses)
{
    writeLedra("[F LCM]\r\n100 Back= 1.25\r\n[F SCM]\r\n100 Back= 1.0\r\n50 Free=0\r\n");
    Conversions store;
    store.read_conversions();
    // A yards time for a long-course meet is divided by the long-course factor.
    EXPECT_FLOAT_EQ(*store.findFactor("F", 1, 100, 2, 2), 0.8f);
    EXPECT_FLOAT_EQ(*store.findFactor("F", 2, 100, 2, 1), 1.25f);
    // Long course into short-course metres goes through yards.
    EXPECT_FLOAT_EQ(*store.findFactor("F", 2, 100, 2, 3), 1.25f);
    // No key for 500 or 25, a sex without factors, a factor of 0: nothing to convert with.
    EXPECT_FALSE(store.findFactor("F", 2, 500, 1, 1));
    EXPECT_FALSE(store.findFactor("F", 1, 25, 1, 2));
    EXPECT_FALSE(store.findFactor("X", 2, 100, 2, 1));
    EXPECT_FALSE(store.findFactor("F", 3, 50, 1, 1));
    EXPECT_FALSE(store.findFactor("F", 1, 50, 1, 3));
    Meet yards;
    EXPECT_FLOAT_EQ(store.getFactor("F", 2, 500, 1, yards), 1.0f);
}

// A factor a Single cannot hold would make every converted time infinite:
// it counts as no factor, from Ledra6.ini and from a conversion file alike.
TEST_F(ConversionsTest, FactorsBeyondASinglesRangeAreNoFactors)
{
    const QByteArray text = "[F LCM]\r\n50 Free=1e39\r\n100 Free= 3.5e38\r\n200 Free=1e-39\r\n400 Free=-1.1\r\n"
                            "50 Back=1.3e38\r\n100 Back= 1.11\r\n"
                            "[F SCM]\r\n50 Back=1e-37\r\n100 Back= 3e38\r\n";
    writeLedra(text);
    const QString cnv = folders.path("odd.cnv");
    writeFile(cnv, text);
    Conversions fromSettings;
    fromSettings.read_conversions();
    Conversions fromFile;
    fromFile.read_conversionsFile(cnv);
    for (const Conversions *store : {&fromSettings, &fromFile}) {
        for (qint16 distance : {50, 100, 200, 400}) {
            EXPECT_FALSE(store->findFactor("F", 2, distance, 1, 1)) << distance;
            EXPECT_FALSE(store->findFactor("F", 1, distance, 1, 2)) << distance;
        }
        EXPECT_FLOAT_EQ(*store->findFactor("F", 2, 100, 2, 1), 1.11f);
        // Each factor fits, their quotient does not.
        EXPECT_FALSE(store->findFactor("F", 2, 50, 2, 3));
        EXPECT_FALSE(store->findFactor("F", 2, 100, 2, 3));
    }
}

// The ends of a factor's range are read as written; a factor beyond it (at
// 0.001 a 30.00 swim converts to .03) is no factor, named with the file.
TEST_F(ConversionsTest, FactorsBeyondTheirRangeAreNoFactorsAndNamed)
{
    ScriptedUi &ui = ScriptedUi::install();
    writeLedra("[F LCM]\r\n50 Free= .5\r\n100 Free= 2\r\n200 Free=0.001\r\n400 Free=1e-30\r\n");
    Conversions store;
    store.read_conversions();
    EXPECT_FLOAT_EQ(*store.findFactor("F", 2, 50, 1, 1), 0.5f);
    EXPECT_FLOAT_EQ(*store.findFactor("F", 2, 100, 1, 1), 2.0f);
    EXPECT_FALSE(store.findFactor("F", 2, 200, 1, 1));
    EXPECT_FALSE(store.findFactor("F", 2, 400, 1, 1));
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_TRUE(ui.messages().at(0).contains("200 Free under [F LCM]") && ui.messages().at(0).contains("Ledra6.ini")
                && ui.messages().at(0).contains("\"0.001\""))
        << ui.messages().at(0).toStdString();
    EXPECT_TRUE(ui.messages().at(1).contains("400 Free under [F LCM]"));
}

TEST_F(ConversionsTest, EditedFactorsAndConversionFilesReachTheSettings)
{
    writeLedra("[Directory]\r\nDatabase=c:\\corv4\\bills\\corvalin.mdb\r\n[M SCM]\r\ndefault=1.02\r\n");
    Conversions store;
    store.read_conversions();
    factor(store, "F", 2, 2, 100).putVal(1.3f);
    store.saveValues();

    Conversions again;
    again.read_conversions();
    EXPECT_DOUBLE_EQ(factor(again, "F", 2, 2, 100).getVal(), 1.3);
    EXPECT_DOUBLE_EQ(factor(again, "M", 3, 5, 400).getVal(), 1.02);
    const QByteArray ledra = readFile(folders.data() + "/Ledra6.ini");
    EXPECT_TRUE(ledra.contains("[Directory]\r\nDatabase=c:\\corv4\\bills\\corvalin.mdb\r\n"));
    EXPECT_TRUE(ledra.contains("100 Back= 1.3\r\n"));
    EXPECT_EQ(ledra.count("="), 72 + 1 + 1); // the factors, Database and the reader's own default

    writeFile(folders.path("club.cnv"), "[M LCM]\r\n200 Fly= 1.11\r\n");
    again.read_conversionsFile(folders.path("club.cnv"));
    EXPECT_DOUBLE_EQ(factor(again, "F", 2, 2, 100).getVal(), 1.0);
    again.saveValues();
    Conversions imported;
    imported.read_conversions();
    EXPECT_DOUBLE_EQ(factor(imported, "M", 2, 4, 200).getVal(), 1.11);
    EXPECT_DOUBLE_EQ(factor(imported, "M", 3, 5, 400).getVal(), 1.0);
}

// A factor whose text is no number reads as what the absent key gives (the
// section's default, else 1), never as the digits at its start, and each is
// named once with its file and key; blank and good factors read as ever.
TEST_F(ConversionsTest, FactorsThatAreNoNumberReadAsTheAbsentKeyAndAreSaidOnce)
{
    ScriptedUi &ui = ScriptedUi::install();
    const QString cnv = folders.path("club.cnv");
    writeFile(cnv, "[F LCM]\r\ndefault=1.1\r\n50 Free=1.25x\r\n100 Free=NaN\r\n200 Free=abc\r\n400 Free=1e400\r\n"
                   "100 Back= 1.25\r\n200 Back=\r\n"
                   "[M LCM]\r\ndefault=1.3q\r\n50 Free=2x\r\n100 Free= 1.05\r\n");
    struct Case { const char *sex; qint16 stroke; qint16 distance; double value; const char *said; };
    const Case cases[] = {
        {"F", 1, 50, 1.1, "50 Free under [F LCM]"},   {"F", 1, 100, 1.1, "100 Free under [F LCM]"},
        {"F", 1, 200, 1.1, "200 Free under [F LCM]"}, {"F", 1, 400, 1.1, "400 Free under [F LCM]"},
        {"F", 2, 100, 1.25, nullptr},                  {"F", 2, 200, 0, nullptr},
        {"F", 2, 50, 1.1, nullptr},                    {"M", 1, 50, 1, "50 Free under [M LCM]"},
        {"M", 1, 100, 1.05, nullptr},                  {"M", 1, 200, 1, "default under [M LCM]"},
    };
    for (int read = 0; read < 2; ++read) {
        Conversions store;
        store.read_conversionsFile(cnv);
        for (const Case &c : cases)
            EXPECT_DOUBLE_EQ(factor(store, c.sex, 2, c.stroke, c.distance).getVal(), c.value) << c.sex << c.distance;
    }
    QStringList expected;
    for (const Case &c : cases)
        if (c.said)
            expected << c.said;
    const QStringList messages = ui.messages();
    ASSERT_EQ(messages.size(), expected.size()) << messages.join('\n').toStdString();
    for (const QString &said : expected) {
        const bool told = std::any_of(messages.begin(), messages.end(), [&](const QString &message) {
            return message.contains(said) && message.contains(cnv);
        });
        EXPECT_TRUE(told) << said.toStdString();
    }
}
