#include "entries/Conversions.h"
#include "entries/SexCourseStroke.h"
#include "meets/Meet.h"
#include "support/TestFolders.h"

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
