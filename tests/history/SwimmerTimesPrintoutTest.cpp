#include "HistoryDb.h"

#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "history/SquadAllTimesPrintout.h"
#include "history/SwimmerTimesPrintout.h"
#include "support/PrintedLayout.h"
#include "platform/printer/RecordingPrinter.h"
#include "support/TestFolders.h"

#include <QMap>
#include <QRegularExpression>

// Ann swam two seasons in three courses: yards in the fall, long course in
// winter and spring, short-course metres in spring.
class SwimmerTimesPrintoutTest : public HistoryDb
{
protected:
    void SetUp() override
    {
        HistoryDb::SetUp();
        ann = addKid("Ann", "Lee", "F", QDate(2012, 1, 1));
        db.execute("UPDATE Kids SET IDNumber = '010112ANNLEE'");
        const qint32 fall22 = addMeet("Fall Open", QDate(2022, 10, 15), 1);
        const qint32 winter23 = addMeet("Winter Long Course", QDate(2023, 1, 20), 2);
        const qint32 spring23 = addMeet("Spring Metric", QDate(2023, 4, 2), 3);
        const qint32 fall23 = addMeet("Frosty Dual", QDate(2023, 10, 14), 1);
        const qint32 spring24 = addMeet("Easter LC", QDate(2024, 3, 10), 2);
        const qint32 may24 = addMeet("May Metric", QDate(2024, 5, 5), 3);
        addSwim(ann, fall22, 1, 50, 31.5f);
        addSwim(ann, fall22, 2, 100, 115.4f);
        addSwim(ann, fall22, 1, 25, 14.0f);   // yards 25: she is past the 25s age
        addSwim(ann, fall23, 1, 50, 30.2f);
        addSwim(ann, fall23, 2, 100, 20000);  // DQ: never a best
        addSwim(ann, winter23, 1, 50, 33.1f);
        addSwim(ann, winter23, 1, 25, 15.2f); // long course: on the best-times sheet, not in the grid
        addSwim(ann, spring24, 1, 50, 32.5f);
        addSwim(ann, spring23, 5, 100, 120.0f);
        addSwim(ann, may24, 1, 200, 0);       // no time
        addSwim(ann, may24, 1, 200, 240.12f);
    }

    // The printed lines, each the texts of one height of one page left to right.
    static QStringList lines(const RecordingPrinter &printer)
    {
        QMap<std::pair<int, int>, QMap<double, QString>> byLine;
        for (const PrintPrimitive &p : printer->primitives(PrintPrimitive::Text))
            if (!p.text.trimmed().isEmpty())
                byLine[{p.page, int(p.from.y())}][p.from.x()] = p.text.trimmed();
        QStringList out;
        for (const auto &line : byLine)
            out << QStringList(line.values()).join(" | ");
        return out;
    }

    // Squad 3's times since 1990 in all three courses, landscape.
    void printSquadInLandscape()
    {
        clsPrinters pages;
        SquadAllTimesPrintout printout(db, pages);
        SquadAllTimesPrintout::Options options;
        options.since = QDate(1990, 1, 1);
        options.courses[0] = options.courses[1] = options.courses[2] = true;
        options.landscape = true;
        printout.print({{3, "Age group"}}, options, QDate(2024, 6, 1));
    }

    RecordingPrinter rec;
    qint32 ann = 0;
};

TEST_F(SwimmerTimesPrintoutTest, TimesHistoryPrintsAGridPerCourseWithTheBestAndEachMeet)
{
    clsPrinters pages;
    SwimmerTimesPrintout printout(db, pages);
    printout.PrintTimes(ann, QDate(1990, 1, 1), true, true, true, QDate(2024, 6, 1));
    pages.endDoc();
    EXPECT_EQ(lines(rec), QStringList({"Ann Lee F 01-01-2012 | 12", "010112ANNLEE",
                                    "Best | fall ope | frosty d", "Y | 101522Y | 101423Y",
                                    "50 Free | 30.20 | 31.50 | 30.20", "100 Back | 1:15.40 | 1:15.40 | ----",
                                    "Best | winter l | easter l", "L | 012023L | 031024L",
                                    "50 Free | 32.50 | 33.10 | 32.50",
                                    "Best | spring m | may metr", "S | 040223S | 050524S",
                                    "200 Free | 2:40.12 | ---- | 2:40.12", "100 IM | 1:20.00 | 1:20.00 | ----"}));
}

// Without a birthday (none, or the 1-1-1900 an import stores) the name line
// holds no age, never 0 or 24.
TEST_F(SwimmerTimesPrintoutTest, ASwimmerWithoutABirthdayIsPrintedWithoutAnAge)
{
    for (const QDate &birthday : {QDate(1900, 1, 1), QDate()}) {
        SCOPED_TRACE(birthday.toString().toStdString());
        db.execute("UPDATE Kids SET Birthday = ?", {birthday});
        RecordingPrinter printer;
        clsPrinters pages;
        SwimmerTimesPrintout printout(db, pages);
        printout.PrintTimes(ann, QDate(1990, 1, 1), true, false, false, QDate(2024, 6, 1));
        pages.endDoc();
        const QStringList printed = lines(printer);
        ASSERT_FALSE(printed.isEmpty());
        EXPECT_EQ(printed.first(), "Ann Lee F");
        EXPECT_FALSE(printed.join(' ').contains("1900")) << printed.join('|').toStdString();
    }
}

TEST_F(SwimmerTimesPrintoutTest, TimesHistoryKeepsToMeetsAfterTheDayAndToActiveSwimmers)
{
    clsPrinters pages;
    SwimmerTimesPrintout printout(db, pages);
    // The day of the first yards meet leaves it out; no long course chosen.
    printout.PrintTimes(ann, QDate(2022, 10, 15), true, false, false, QDate(2024, 6, 1));
    pages.endDoc();
    EXPECT_EQ(lines(rec).mid(2), QStringList({"Best | frosty d", "Y | 101423Y", "50 Free | 30.20 | 30.20"}));

    RecordingPrinter again;
    db.execute("UPDATE Kids SET Active = 0");
    clsPrinters morePages;
    SwimmerTimesPrintout inactive(db, morePages);
    inactive.PrintTimes(ann, QDate(1990, 1, 1), true, true, true);
    morePages.endDoc();
    EXPECT_TRUE(again->primitives(PrintPrimitive::Text).isEmpty());
}

TEST_F(SwimmerTimesPrintoutTest, ManyMeetsGoInBlocksThatFitThePage)
{
    for (int i = 1; i <= 11; ++i)
        addSwim(ann, addMeet(QStringLiteral("Dual %1").arg(i), QDate(2021, 1, i), 1), 1, 50, 35.0f + float(i));
    clsPrinters pages;
    SwimmerTimesPrintout printout(db, pages);
    printout.PrintTimes(ann, QDate(1990, 1, 1), true, false, false, QDate(2024, 6, 1));
    pages.endDoc();
    const QStringList printed = lines(rec);
    // Best and 13 meets: ten columns, then four, each block with its headings and labels.
    ASSERT_EQ(printed.size(), 2 + 4 + 4);
    EXPECT_EQ(printed[2].count(" | "), 9);
    EXPECT_TRUE(printed[2].startsWith("Best | dual 1 | dual 2"));
    EXPECT_EQ(printed[6], "dual 10 | dual 11 | fall ope | frosty d");
    EXPECT_EQ(printed[8], "50 Free | 45.00 | 46.00 | 31.50 | 30.20");

    RecordingPrinter wide;
    clsPrinters widePages;
    widePages.setLandscape();
    SwimmerTimesPrintout landscape(db, widePages);
    landscape.PrintTimes(ann, QDate(1990, 1, 1), true, false, false, QDate(2024, 6, 1));
    widePages.endDoc();
    ASSERT_EQ(lines(wide).size(), 2 + 4);
}

// Meet names of wide letters keep to their own column's head.
TEST_F(SwimmerTimesPrintoutTest, WideMeetNamesNeverReachTheNextColumnsHead)
{
    for (int i = 1; i <= 11; ++i)
        addSwim(ann, addMeet(QStringLiteral("WWWWWMMMMM %1").arg(i), QDate(2021, 1, i), 1), 1, 50, 35.0f + float(i));
    clsPrinters pages;
    SwimmerTimesPrintout printout(db, pages);
    printout.PrintTimes(ann, QDate(1990, 1, 1), true, false, false, QDate(2024, 6, 1));
    pages.endDoc();
    EXPECT_EQ(PrintedLayout().faults(rec.record()), QStringList());
    EXPECT_TRUE(lines(rec)[2].startsWith("Best | wwwww")) << lines(rec)[2].toStdString();
}

// Three courses of many events in landscape: a course's grid that goes to
// the next page goes there under the swimmer's name.
TEST_F(SwimmerTimesPrintoutTest, AGridOnANewPageIsHeadedByItsSwimmer)
{
    db.execute("UPDATE Kids SET SquadKey = 3");
    for (qint16 course = 1; course <= 3; ++course) {
        const qint32 meet = addMeet(QStringLiteral("Course %1 Meet").arg(course), QDate(2024, 1, course), course);
        for (int stroke = 1; stroke <= 5; ++stroke)
            for (const qint16 distance : {25, 50, 100, 200, 400})
                addSwim(ann, meet, stroke, distance, float(distance / 100) * 100 + 20.0f + float(stroke));
    }
    printSquadInLandscape();
    EXPECT_GE(printedSheets(rec.record()), 2);
    EXPECT_EQ(pagesWithout(rec.record(), "Ann Lee F 01-01-2012", "Best"), QList<int>());
    EXPECT_EQ(PrintedLayout().faults(rec.record()), QStringList());
}

// A squad of swimmers with grids of every size in landscape and three
// courses: every page that holds a grid names a swimmer above it, and each
// grid on a page is under its own swimmer's name.
TEST_F(SwimmerTimesPrintoutTest, EveryGridOfASquadIsUnderItsSwimmersNameOnEveryPage)
{
    QStringList names{"Ann Lee F 01-01-2012"};
    for (int s = 0; s < 9; ++s) {
        const QString first = QString("Swimmer%1").arg(s);
        const qint32 kid = addKid(first, "Lee", "F", QDate(2012, 1, 1));
        names << first + " Lee F 01-01-2012";
        for (qint16 course = 1; course <= 3; ++course) {
            const qint32 meet = addMeet(QString("%1 Meet %2").arg(first).arg(course), QDate(2024, 1, course), course);
            for (int stroke = 1; stroke <= 1 + (s + course) % 5; ++stroke)
                for (const qint16 distance : {50, 100, 200, 400, 500, 1000})
                    addSwim(kid, meet, stroke, distance, float(distance / 100) * 100 + 20.0f + float(stroke));
        }
    }
    db.execute("UPDATE Kids SET SquadKey = 3");
    printSquadInLandscape();
    EXPECT_GE(printedSheets(rec.record()), 3);
    EXPECT_EQ(PrintedLayout().faults(rec.record()), QStringList());
    // On each page, the first "Best" stands below a swimmer's name.
    QMap<int, double> firstName, firstGrid;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text)) {
        if (names.contains(p.text) && !firstName.contains(p.page))
            firstName[p.page] = p.from.y();
        if (p.text == "Best" && !firstGrid.contains(p.page))
            firstGrid[p.page] = p.from.y();
    }
    for (auto it = firstGrid.begin(); it != firstGrid.end(); ++it) {
        QStringList onPage;
        for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
            if (p.page == it.key() && onPage.size() < 12)
                onPage << p.text + "@" + QString::number(p.from.y());
        ASSERT_TRUE(firstName.contains(it.key())) << "page " << it.key() << " has a grid and no swimmer: "
                                                  << onPage.join("|").toStdString();
        EXPECT_LT(firstName[it.key()], it.value()) << "page " << it.key();
    }
}

TEST_F(SwimmerTimesPrintoutTest, BestTimesSheetPutsThreeCoursesSideBySide)
{
    // The club's settings live beside the database.
    writeFile(folders.program() + "/Ledra6.ini", "[Directory]\nDatabase=" + dbPath().toUtf8() + "\n");
    Setupdata().setTeamname("Corvalin Sharks");
    clsPrinters pages;
    SwimmerTimesPrintout printout(db, pages);
    printout.printBestTimes(ann, QDate(1990, 1, 1), QDate(2024, 6, 1));
    // The club gave no town: no lone comma under its name.
    EXPECT_EQ(lines(rec), QStringList({"Corvalin Sharks", "Best times 06-01-2024", "Ann Lee F 01-01-2012 | 12",
                                    "010112ANNLEE", "SC Yards | LC Meters | SC Meters",
                                    "50 Free | 30.20 | 25 Free | 15.20 | 200 Free | 2:40.12",
                                    "100 Back | 1:15.40 | 50 Free | 32.50 | 100 IM | 1:20.00"}));
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 1);

    // A text that is no date counts from 1980; a later date leaves the older meets out.
    RecordingPrinter later;
    clsPrinters laterPages;
    SwimmerTimesPrintout since(db, laterPages);
    since.printBestTimes(ann, QDate(2024, 3, 1), QDate(2024, 6, 1));
    EXPECT_EQ(lines(later).mid(4), QStringList({"SC Yards | LC Meters | SC Meters", "50 Free | 32.50 | 200 Free | 2:40.12"}));
}

// One swimmer per page over two squads: every page is headed with the squad
// whose swimmers it holds, the second squad's first page too.
TEST_F(SwimmerTimesPrintoutTest, EveryPageOfTheAllEventsFormIsHeadedWithItsOwnSquad)
{
    addGoldAndSilver(2);
    clsPrinters pages;
    SquadAllTimesPrintout printout(db, pages);
    SquadAllTimesPrintout::Options options;
    options.since = QDate(1990, 1, 1);
    options.courses[0] = true;
    options.onePerPage = true;
    printout.print({{7, "Gold"}, {8, "Silver"}}, options, QDate(2024, 6, 1));
    QMap<int, QStringList> heads, swimmers;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text)) {
        if (p.text.trimmed() == "Gold" || p.text.trimmed() == "Silver")
            heads[p.page] << p.text.trimmed();
        // A swimmer's name line: "Silver0 Lee F 01-01-2012".
        const QRegularExpressionMatch swimmer = QRegularExpression("^(Gold|Silver)\\d").match(p.text);
        if (swimmer.hasMatch())
            swimmers[p.page] << swimmer.captured(1);
    }
    ASSERT_EQ(swimmers.size(), 4);
    // The first page opens with the squad's own heading line, not a header.
    for (auto it = std::next(swimmers.begin()); it != swimmers.end(); ++it)
        EXPECT_EQ(heads.value(it.key()), QStringList({it.value().first()})) << "page " << it.key();
}
