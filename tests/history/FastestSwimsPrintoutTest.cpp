/*
 * Builds small swim histories in the test database and prints the fastest-swims report to a
 * RecordingPrinter. It checks the order of the printed texts, that boys start on a new page of the
 * same document with the title on every page, and that long names stay clear of the times. The
 * heading helper is tested on its own.
 */
#include "HistoryDb.h"
#include "support/PrintedLayout.h"

#include "foundation/clsPrinters.h"
#include "history/FastestSwimsPrintout.h"
#include "platform/printer/RecordingPrinter.h"

class FastestSwimsPrintoutTest : public HistoryDb
{
protected:
    // Returns the printed texts in print order, leaving out empty ones.
    QStringList texts()
    {
        QStringList out;
        for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
            if (!p.text.isEmpty())
                out << p.text;
        return out;
    }
    RecordingPrinter rec;
};

TEST_F(FastestSwimsPrintoutTest, TitleThenGirlsThenBoysOnANewPageOfOneDocumentWithRanksAndTimes)
{
    const qint32 meet = addMeet("Open", QDate(2024, 3, 9));
    addSwim(addKid("Ann", "Lee"), meet, 1, 50, 31.5f);
    // A kid with no first name prints as " Nofirst", with no first name and no rank before it.
    addSwim(addKid("", "Nofirst"), meet, 1, 50, 32.0f);
    addSwim(addKid("Dan", "Oak", "M"), meet, 5, 400, 512.25f);

    FastestSwims::Options options;
    options.courseKey = 1;
    clsPrinters pages;
    FastestSwimsPrintout::print(db, pages, options, "10", QDate(2024, 6, 1));

    const QStringList printed = texts();
    ASSERT_GE(printed.size(), 8);
    EXPECT_EQ(printed.mid(0, 3), QStringList({"Top 10 Times", "06-01-2024", "Girls  50 Yd Free"}));
    EXPECT_EQ(printed.mid(3, 4), QStringList({" 1 Ann Lee", "31.50", " Nofirst", "32.00"}));
    EXPECT_TRUE(printed.contains("Boys  400 Yd IM"));
    EXPECT_TRUE(printed.contains("5:12.25"));
    // Eighteen girls' headings are printed, though only one girls' event has a swim.
    EXPECT_EQ(printed.filter("Girls").size(), 18);
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 1);
    const qsizetype boys = printed.indexOf("Boys  50 Yd Free");
    ASSERT_GE(boys, 2);
    // The boys' first heading follows a page line and the repeated title, so it starts a new page.
    EXPECT_TRUE(printed[boys - 2].startsWith("Page"));
    EXPECT_EQ(printed[boys - 1], "Top 10 Times");
    EXPECT_EQ(pagesWithout(rec.record(), "Top 10 Times"), QList<int>());
}

TEST_F(FastestSwimsPrintoutTest, LongNamesStopBeforeTheTimes)
{
    const qint32 meet = addMeet("Open", QDate(2024, 3, 9));
    // Names as long as their columns take.
    for (int i = 0; i < 25; ++i)
        addSwim(addKid("Maximilianoalex", "Cholmondeley-Fox", "M"), meet, 1, 50, 31.5f + float(i));
    FastestSwims::Options options;
    options.courseKey = 1;
    options.top = 25;
    clsPrinters pages;
    FastestSwimsPrintout::print(db, pages, options, "25", QDate(2024, 6, 1));
    EXPECT_EQ(PrintedLayout().faults(rec.record()), QStringList());
    EXPECT_TRUE(texts().contains("55.50"));
}

TEST(FastestSwimsHeadings, CourseAndAgeTextsStandInTheHeading)
{
    // Traced: "F" gives Girls, the age text is inserted as given, course 2 prints Lcm and stroke 2
    // prints Back. An empty age text leaves two spaces before the distance.
    EXPECT_EQ(FastestSwimsPrintout::heading("F", " 11- 12", {2, 100}, 2), "Girls  11- 12 100 Lcm Back");
    EXPECT_EQ(FastestSwimsPrintout::heading("M", "", {4, 200}, 3), "Boys  200 Scm Fly");
}
