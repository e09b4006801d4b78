#include "HistoryDb.h"
#include "support/PrintedLayout.h"

#include "foundation/clsPrinters.h"
#include "history/ImprovedTimesPrintout.h"
#include "platform/printer/RecordingPrinter.h"

#include <QLocale>

#include <vector>

class ImprovedTimesPrintoutTest : public HistoryDb
{
protected:
    struct PlacedSwim
    {
        float before, now;
        int place;
        double points;
    };
    // A swimmer of squad 3 for each swim: a 100 free at the earlier meet,
    // bettered at the later one with that place and points.
    void addPlacedSwims(qint32 early, qint32 meet, const std::vector<PlacedSwim> &swims)
    {
        int n = 0;
        for (const PlacedSwim &c : swims) {
            const qint32 kid = addKid(QString("Swimmer%1").arg(n++), "Lee");
            addSwim(kid, early, 1, 100, c.before);
            const qint32 swim = addSwim(kid, meet, 1, 100, c.now);
            db.execute("UPDATE SwimEvents SET Place = ?, Points = ? WHERE eventKey = ?", {c.place, c.points, swim});
        }
        db.execute("UPDATE Kids SET SquadKey = 3");
    }
    RecordingPrinter rec;
};

TEST_F(ImprovedTimesPrintoutTest, ImprovementsWithTheirPreviousBestAndNoneAfterAnNt)
{
    const qint32 ann = addKid("Ann", "Lee");
    const qint32 bob = addKid("Bob", "Ray", "M");
    db.execute("UPDATE Kids SET SquadKey = 3");
    const qint32 early = addMeet("Fall Open", QDate(2022, 10, 1));
    const qint32 meet = addMeet("Spring Champs", QDate(2023, 3, 4));
    addSwim(ann, early, 1, 100, 107.40f);
    addSwim(ann, meet, 1, 100, 105.32f);
    addSwim(bob, early, 2, 50, 10000);
    addSwim(bob, meet, 2, 50, 35.0f);

    clsPrinters pages;
    // The machine's language does not change the report's dates.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStringList processed;
    ImprovedTimesPrintout::print(db, pages, meet, {{3, "Age group"}}, true,
                                 [&processed](const QString &name) { processed << name; });
    QLocale::setDefault(before);
    EXPECT_EQ(processed, QStringList({"Ann Lee", "Bob Ray"}));
    QStringList printed;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
        if (!p.text.isEmpty())
            printed << p.text;
    EXPECT_EQ(printed.mid(0, 2), QStringList({"Swimmers achieving best times", "Spring Champs - 3/4/2023"}));
    EXPECT_EQ(printed.mid(2, 8), QStringList({"Ann Lee", " 100", "Free", "1:05.32", "3.09%", "( 1:07.40", "Fall Open",
                                              "10/1/2022 )"}));
    EXPECT_EQ(printed.mid(10), QStringList({"Bob Ray", " 50", "Back", "35.00"}));
}

TEST_F(ImprovedTimesPrintoutTest, AllTimesListsEverySwimOfTheSquadAtTheMeet)
{
    const qint32 ann = addKid("Ann", "Lee");
    db.execute("UPDATE Kids SET SquadKey = 3");
    const qint32 meet = addMeet("Spring Champs", QDate(2023, 3, 4));
    addSwim(ann, meet, 1, 100, 105.32f);
    addSwim(ann, meet, 1, 50, 20000);
    addSwim(ann, meet, 2, 50, 0);
    // Stored values that are no swim's time (seconds of 60 or more) are no
    // swims: listed as times they would read "99.80". Only a file of an
    // earlier release holds them: the tables made now refuse them.
    writeAsEarlierRelease();
    addSwim(ann, meet, 3, 50, 99.8f);
    addSwim(ann, meet, 4, 100, 175.5f);
    addSwim(ann, meet, 2, 100, 10000);
    clsPrinters pages;
    ImprovedTimesPrintout::print(db, pages, meet, {{3, "Age group"}}, false);
    QStringList printed;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
        if (!p.text.isEmpty())
            printed << p.text;
    EXPECT_EQ(printed.first(), "Times for swimmers in this meet");
    EXPECT_EQ(printed.mid(2), QStringList({"Ann Lee", " 50", "Free", "DQ", " 100", "Free", "1:05.32", " 100", "Back", "NT"}));
}

TEST(ImprovedTimesPercent, FollowsTheMaskWithTwoDecimalsAndNoLeadingZero)
{
    const struct { float share; const char *text; } cases[] = {
        {0.0309f, "3.09%"}, {0.005f, ".50%"}, {0.0f, ".00%"}, {0.12345f, "12.35%"}, {1.0f, "100.00%"}, {-0.02f, "-2.00%"}};
    for (const auto &c : cases)
        EXPECT_EQ(ImprovedTimesPrintout::percent(c.share), c.text) << c.share;
}

TEST_F(ImprovedTimesPrintoutTest, EverySwimmersNameIsBoldAlsoAfterAPageBreak)
{
    const qint32 meet = addMeet("Spring Champs", QDate(2023, 3, 4));
    QStringList names;
    for (int i = 0; i < 30; ++i) {
        names << QString("Swimmer%1 Lee").arg(i, 2, 10, QChar('0'));
        const qint32 kid = addKid(QString("Swimmer%1").arg(i, 2, 10, QChar('0')), "Lee");
        addSwim(kid, meet, 1, 100, 105.32f);
        addSwim(kid, meet, 2, 100, 115.32f);
    }
    db.execute("UPDATE Kids SET SquadKey = 3");
    clsPrinters pages;
    ImprovedTimesPrintout::print(db, pages, meet, {{3, "Age group"}}, false);
    ASSERT_FALSE(rec->primitives(PrintPrimitive::NewPage).isEmpty());
    int seen = 0;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text)) {
        if (names.contains(p.text)) {
            ++seen;
            EXPECT_TRUE(p.font.bold) << p.text.toStdString() << " on page " << p.page;
        }
    }
    EXPECT_EQ(seen, names.size());
}

// Long meet names over several pages: every cell keeps to its column and
// every page opens with the title and the meet.
TEST_F(ImprovedTimesPrintoutTest, LongMeetNamesKeepToTheirColumnAndEveryPageHasItsHeads)
{
    const qint32 early = addMeet("Winnipesaukee Harbor Long Course Invitational XXVII", QDate(2022, 12, 15));
    const qint32 meet = addMeet("Featherstonehaugh Memorial Championship Meet 2023", QDate(2023, 3, 4));
    for (int i = 0; i < 40; ++i) {
        const qint32 kid = addKid(QString("Swimmer%1").arg(i, 2, 10, QChar('0')), "Cholmondeley-Fea");
        addSwim(kid, early, 1, 100, 107.40f);
        addSwim(kid, meet, 1, 100, 105.32f);
        addSwim(kid, early, 2, 200, 1000.40f);
        addSwim(kid, meet, 2, 200, 955.32f);
    }
    db.execute("UPDATE Kids SET SquadKey = 3");
    clsPrinters pages;
    ImprovedTimesPrintout::print(db, pages, meet, {{3, "Age group"}}, true);
    EXPECT_GE(printedSheets(rec.record()), 2);
    EXPECT_EQ(PrintedLayout().faults(rec.record()), QStringList());
    EXPECT_EQ(pagesWithout(rec.record(), "Swimmers achieving best times"), QList<int>());
    EXPECT_EQ(pagesWithout(rec.record(), "Featherstonehaugh Memorial Championship Meet 2023 - 3/4/2023"), QList<int>());
    EXPECT_EQ(pagesWithout(rec.record(), "12/15/2022 )", " 200"), QList<int>()) << "the date stays whole";
}

// A place and points after the time leave the improvement its own room.
TEST_F(ImprovedTimesPrintoutTest, PlaceAndPointsNeverPrintUnderTheImprovement)
{
    const qint32 early = addMeet("Fall Open", QDate(2022, 10, 1));
    const qint32 meet = addMeet("Spring Champs", QDate(2023, 3, 4));
    const std::vector<PlacedSwim> cases = {
        {105.65f, 104.91f, 68, 0}, {1005.40f, 1004.91f, 128, 112.5}, {107.40f, 105.32f, 3, 0}};
    addPlacedSwims(early, meet, cases);
    clsPrinters pages;
    ImprovedTimesPrintout::print(db, pages, meet, {{3, "Age group"}}, true);
    EXPECT_EQ(PrintedLayout().faults(rec.record()), QStringList());
    EXPECT_EQ(pagesWith(rec.record(), "1:04.91  68  0"), QList<int>({1})) << rec->texts().join("|").toStdString();
    EXPECT_EQ(pagesWith(rec.record(), "1.13%"), QList<int>({1}));
    EXPECT_EQ(pagesWith(rec.record(), "10:04.91  128  "), QList<int>({1}));
    EXPECT_EQ(pagesWith(rec.record(), "10/1/2022 )"), QList<int>({1}));
}

// A meet name as long as its column takes is cut in the heads; the date after
// it stays whole on every page.
TEST_F(ImprovedTimesPrintoutTest, AMeetNameOfTheColumnsFullLengthKeepsItsDateOnEveryPage)
{
    const QString name = QString("Featherstonehaugh Memorial Long Course Championship Invitational ").repeated(2).left(100);
    const qint32 meet = addMeet(name, QDate(2023, 3, 4));
    for (int i = 0; i < 40; ++i) {
        const qint32 kid = addKid(QString("Swimmer%1").arg(i, 2, 10, QChar('0')), "Lee");
        addSwim(kid, meet, 1, 100, 105.32f);
        addSwim(kid, meet, 2, 100, 115.32f);
    }
    db.execute("UPDATE Kids SET SquadKey = 3");
    clsPrinters pages;
    EXPECT_EQ(ImprovedTimesPrintout::print(db, pages, meet, {{3, "Age group"}}, false), 40);
    ASSERT_GE(printedSheets(rec.record()), 2);
    EXPECT_EQ(PrintedLayout().faults(rec.record()), QStringList());
    QList<int> dated;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
        if (p.text.startsWith("Featherstonehaugh") && p.text.endsWith(" - 3/4/2023"))
            dated << p.page;
    EXPECT_EQ(dated.size(), printedSheets(rec.record())) << rec->texts().join("|").toStdString();
}

// A meet where no swimmer of the squads has a time to print prints nothing,
// not a page of heads.
TEST_F(ImprovedTimesPrintoutTest, NothingToPrintPrintsNoPage)
{
    const qint32 ann = addKid("Ann", "Lee");
    db.execute("UPDATE Kids SET SquadKey = 3");
    const qint32 early = addMeet("Fall Open", QDate(2022, 10, 1));
    const qint32 meet = addMeet("Spring Champs", QDate(2023, 3, 4));
    addSwim(ann, early, 1, 100, 105.32f);
    addSwim(ann, meet, 1, 100, 107.40f); // slower: no best time
    for (const bool improvedOnly : {true, false}) {
        clsPrinters pages;
        const int printed = ImprovedTimesPrintout::print(db, pages, meet, {{4, "Nobody's"}}, improvedOnly);
        EXPECT_EQ(printed, 0);
    }
    clsPrinters pages;
    EXPECT_EQ(ImprovedTimesPrintout::print(db, pages, meet, {{3, "Age group"}}, true), 0);
    EXPECT_TRUE(rec->primitives(PrintPrimitive::Text).isEmpty()) << rec->texts().join("|").toStdString();
    EXPECT_TRUE(rec->primitives(PrintPrimitive::EndDoc).isEmpty());
}

// With a long place and points on one row, every row's improvement starts at
// the same place.
TEST_F(ImprovedTimesPrintoutTest, EveryImprovementStartsAtTheSamePlace)
{
    const qint32 early = addMeet("Fall Open", QDate(2022, 10, 1));
    const qint32 meet = addMeet("Spring Champs", QDate(2023, 3, 4));
    const std::vector<PlacedSwim> cases = {
        {22.40f, 21.41f, 112, 116.5}, {107.40f, 105.32f, 3, 0}, {35.0f, 34.0f, 0, 0}};
    addPlacedSwims(early, meet, cases);
    clsPrinters pages;
    ImprovedTimesPrintout::print(db, pages, meet, {{3, "Age group"}}, true);
    EXPECT_EQ(PrintedLayout().faults(rec.record()), QStringList());
    QList<double> percents, previous;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text)) {
        if (p.text.endsWith('%'))
            percents << p.from.x();
        if (p.text.startsWith("( "))
            previous << p.from.x();
    }
    ASSERT_EQ(percents.size(), 3);
    ASSERT_EQ(previous.size(), 3);
    for (int i = 1; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(percents[i], percents[0]) << "row " << i;
        EXPECT_DOUBLE_EQ(previous[i], previous[0]) << "row " << i;
    }
}
