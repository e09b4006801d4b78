/*
 * Checks the squad best-times printout: per squad, a page headed with the squad and the date, a
 * line per swimmer, and a column per chosen course holding each event's best real time and the
 * class a lookup gives it. Each test builds swimmers, meets and swims in the HistoryDb database
 * and runs SquadBestTimesPrintout::print on a clsPrinters. It then reads back, as trimmed texts,
 * what the RecordingPrinter recorded. Two lookup classes replace a standards file: one answers by
 * time and records each question, the other always answers a long name.
 */
#include "HistoryDb.h"
#include "support/PrintedLayout.h"

#include "foundation/clsPrinters.h"
#include "history/SquadBestTimesPrintout.h"
#include "history/TimeClassLookup.h"
#include "platform/printer/RecordingPrinter.h"

namespace {
// Answers "A" for times under a minute and records what it was asked.
class FakeClasses : public TimeClassLookup
{
public:
    // Records its arguments in the order age, course, sex, time, stroke, distance, so tests
    // compare exact question lists; it answers "A" only below 100, so 31.5 gets "A" and 110.25
    // gets an empty class.
    QString className(qint16 age, qint16 courseKey, const QString &sex, float time, qint16 strokeKey,
                      qint16 distance) override
    {
        // arg on a float prints 31.5 as "31.5", not "31.50", which is why the expected questions
        // read that way.
        asked << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(age).arg(courseKey).arg(sex).arg(time).arg(strokeKey).arg(distance);
        return time < 100 ? QStringLiteral("A") : QString();
    }
    QStringList asked;
};

// A class name of every length a standards file may give.
class LongClasses : public TimeClassLookup
{
public:
    QString className(qint16, qint16, const QString &, float, qint16, qint16) override
    {
        // Every call gets the same long name, so the layout check meets the widest class cell in
        // each course.
        return QStringLiteral("Junior National Qualifier B");
    }
};
}

class SquadBestTimesPrintoutTest : public HistoryDb
{
protected:
    // Keeps the recorded order, drops blank texts and trims the rest, so assertions can compare
    // plain lists.
    QStringList texts()
    {
        QStringList out;
        for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
            if (!p.text.trimmed().isEmpty())
                out << p.text.trimmed();
        return out;
    }
    // texts() and the layout check read the primitives recorded here.
    RecordingPrinter rec;
};

TEST_F(SquadBestTimesPrintoutTest, ColumnsPerCourseWithRealBestsAndTheirClasses)
{
    const qint32 ann = addKid("Ann", "Lee", "F", QDate(2012, 1, 1));
    addKid("Old", "Gone", "F", QDate(2012, 1, 1), false);
    db.execute("UPDATE Kids SET SquadKey = 7");
    const qint32 yards = addMeet("Open", QDate(2024, 3, 9), 1);
    const qint32 metres = addMeet("Summer", QDate(2024, 7, 9), 2);
    addSwim(ann, yards, 1, 50, 31.5f);
    // A zero time is no best, so the 31.50 above stays the 50's best.
    addSwim(ann, yards, 1, 50, 0);
    addSwim(ann, yards, 1, 25, 14.0f);   // 25 yards: she is past the 25s age
    addSwim(ann, yards, 2, 100, 10000);  // NT only: no best
    addSwim(ann, metres, 1, 100, 110.25f);

    FakeClasses classes;
    clsPrinters pages;
    SquadBestTimesPrintout printout(db, pages);
    printout.setClassLookup(&classes);
    // Born 1 January 2012 and aged at 1 June 2024, Ann prints as 12.
    printout.print({{7, "Seniors"}}, {1, 2}, QDate(2024, 6, 1));

    const QStringList printed = texts();
    EXPECT_EQ(printed.mid(0, 2), QStringList({"Best times -Seniors 06-01-2024", "Ann Lee F"}));
    EXPECT_TRUE(printed.contains("12"));
    EXPECT_FALSE(printed.join('|').contains("Gone"));
    // Both course headings come first, then each row gives the event, its time and its class.
    EXPECT_EQ(printed.mid(printed.indexOf("SC Yards"), 7),
              QStringList({"SC Yards", "LC Meters", "50 Free", "31.50", "A", "100 Free", "1:10.25"}));
    // Only the two real bests reach the lookup; the zero, the 25 and the 10000 are never asked
    // about.
    EXPECT_EQ(classes.asked, QStringList({"12 1 F 31.5 1 50", "12 2 F 110.25 1 100"}));
}

// A swimmer without a birthday (none, or the 1-1-1900 an import stores) is
// printed with no age and no class by age, beside one with a birthday.
TEST_F(SquadBestTimesPrintoutTest, SwimmersWithoutABirthdayHaveNoAgeNorClass)
{
    const qint32 ann = addKid("Ann", "Lee", "F", QDate(2012, 1, 1));
    const qint32 zed = addKid("Zed", "Vale", "F", QDate(1900, 1, 1));
    const qint32 nia = addKid("Nia", "Noor", "F", QDate());
    // Gives each swimmer an ID built from its key, so each name line can be matched exactly.
    db.execute("UPDATE Kids SET SquadKey = 7, IDNumber = 'ID' || KidKey");
    const qint32 yards = addMeet("Open", QDate(2024, 3, 9), 1);
    for (const qint32 kid : {ann, zed, nia})
        addSwim(kid, yards, 1, 50, 31.5f);

    FakeClasses classes;
    clsPrinters pages;
    SquadBestTimesPrintout printout(db, pages);
    printout.setClassLookup(&classes);
    printout.print({{7, "Seniors"}}, {1}, QDate(2024, 6, 1));

    const QStringList printed = texts();
    EXPECT_TRUE(printed.contains("12"));
    // Ages a placeholder or missing birthday could yield, such as 124 from 1900 to 2024, must not
    // appear.
    for (const QString &age : QStringList{"0", "24", "124", "126"})
        EXPECT_FALSE(printed.contains(age)) << age.toStdString() << printed.join('|').toStdString();
    // Only Ann, the one with a real birthday, is asked for a class.
    EXPECT_EQ(classes.asked, QStringList({"12 1 F 31.5 1 50"}));
    // The placeholder is never printed as a birth date.
    EXPECT_TRUE(printed.contains(QStringLiteral("Zed Vale F --ID%1").arg(zed))) << printed.join('|').toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Ann Lee F 01-01-2012--ID%1").arg(ann))) << printed.join('|').toStdString();
}

// Three courses side by side: each course's cells keep to its column and
// the last to the page, the times whole.
TEST_F(SquadBestTimesPrintoutTest, ThreeCoursesKeepToTheirColumnsAndThePage)
{
    const qint32 ann = addKid("Maximiliana", "Featherstonehaug", "F", QDate(2012, 1, 1));
    db.execute("UPDATE Kids SET SquadKey = 7");
    for (qint16 course = 1; course <= 3; ++course) {
        const qint32 meet = addMeet(QStringLiteral("Meet %1").arg(course), QDate(2024, 3, course), course);
        addSwim(ann, meet, 5, 400, 622.50f);
        // 1622.50 must print whole as 16:22.50, beside 622.50 as 6:22.50.
        addSwim(ann, meet, 4, 200, 1622.50f);
        addSwim(ann, meet, 1, 50, 25.50f);
    }
    LongClasses classes;
    clsPrinters pages;
    SquadBestTimesPrintout printout(db, pages);
    printout.setClassLookup(&classes);
    printout.print({{7, "Seniors"}}, {1, 2, 3}, QDate(2024, 6, 1));
    EXPECT_EQ(PrintedLayout().faults(rec.record()), QStringList());
    const QStringList printed = texts();
    EXPECT_EQ(printed.count("6:22.50"), 3);
    EXPECT_EQ(printed.count("16:22.50"), 3);
    // Course 3 adds the third heading.
    EXPECT_TRUE(printed.contains("SC Meters"));
}

// Each squad starts a page, and that page is headed with its own squad.
TEST_F(SquadBestTimesPrintoutTest, TheSecondSquadsFirstPageIsHeadedWithItsName)
{
    addGoldAndSilver(3);
    clsPrinters pages;
    SquadBestTimesPrintout printout(db, pages);
    printout.print({{7, "Gold"}, {8, "Silver"}}, {1}, QDate(2024, 6, 1));
    int silverPage = 0;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
        if (p.text == "Best times -Silver 06-01-2024")
            silverPage = p.page;
    // Gold fills page 1, so Silver's heading must open page 2.
    ASSERT_EQ(silverPage, 2);
    QStringList heads;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
        if (p.page == silverPage && (p.text.trimmed() == "Gold" || p.text.trimmed() == "Silver"))
            heads << p.text.trimmed();
    // That page carries Silver's heading alone, never Gold's.
    EXPECT_EQ(heads, QStringList({"Silver"}));
}
