#include "EntryPrintClub.h"

#include "entries/EntrySheets.h"
#include "entries/SDIEntry.h"
#include "entries/SquadEntryFile.h"
#include "foundation/file.h"
#include "support/PrintedLayout.h"
#include "support/CurrencyTestAccess.h"

#include <QFile>

#include <algorithm>
#include <iterator>

namespace {

// Squads Gold (Ann, Bea, Dan) and Silver (Cal, Eve).
class LongFormTest : public EntryPrintClub
{
protected:
    bool print(bool proofs = false, bool pagePerSquad = false)
    {
        return entries.printLongForm(*pages, true, true, proofs, pagePerSquad, false);
    }
    int pageOf(const QString &text) const
    {
        for (const PrintPrimitive &p : rec->record().primitives(PrintPrimitive::Text))
            if (p.text == text)
                return p.page;
        return 0;
    }
};

} // namespace

TEST_F(LongFormTest, PrintsEachSquadsSwimmersWithAllTheirEvents)
{
    enterClub();
    ASSERT_TRUE(print());
    const QStringList all = lines();
    EXPECT_EQ(all.mid(0, 8), QStringList({"Dolphins - DOL", "1 Pool Rd, Box 4", "Avon, CT 06001", "swim@example.org",
                                          "", "Entries in Summer Open 07-04-2024 Town Pool", "Gold Silver",
                                          "Contact: Pat Coach -555-0100"}));
    // Squads in the order of the list, girls then boys; swimmers in list
    // order; ID numbers and times omitted do not apply.
    QStringList headings;
    for (const QString &line : all)
        if (line.endsWith(" Girls") || line.endsWith(" Boys"))
            headings << line;
    EXPECT_EQ(headings, QStringList({"Gold Girls", "Gold Boys", "Silver Girls", "Silver Boys"}));
    EXPECT_EQ(linesFrom("Ann | 12| 3| 4| 7|", 8),
              QStringList({"Ann | 12| 3| 4| 7|", "Lee| F| 100| 1650| 100|", "IDANN|Back|Free|IM|",
                           "1:10.50|20:00.00|65.00|", "Bea | 10| 1|", "Adams| F| 50|", "IDBEA|Free|", "35.00|"}));
    // Dan's scratched entry keeps its column, empty; Cal, relay only, has no
    // events and is listed with the relay-only swimmers.
    EXPECT_EQ(linesFrom("Gold Boys", 5), QStringList({"Gold Boys", "Dan | 12||", "Bo| M||", "IDDAN||", "|"}));
    EXPECT_EQ(linesFrom("Silver Boys", 3), QStringList({"Silver Boys", "", "Relay Only Swimmers"}));
    // Fees as on the sheets.
    EXPECT_EQ(linesFrom("Total Swims and Fees", 8),
              QStringList({"Total Swims and Fees", "|Distance evts|Swmrs|Events|Swmr fees|Total fees",
                           " 10&U Girls| 0| 2| 2|$4.00|$3.00", " 11- 12 Girls| 1| 1| 2|$2.00|$7.00",
                           "Women's Relays| 0|$.00", "Men's Relays| 0|$.00", "Relay only swimmers| 1|$2.00",
                           "Total Fees|$18.00"}));
    EXPECT_EQ(rec->record().primitives(PrintPrimitive::EndDoc).size(), 1);
}

TEST_F(LongFormTest, ColumnsTakeTheWidthOfTheirOwnEvent)
{
    enterClub();
    ASSERT_TRUE(print());
    // Ann's columns: the 100 (" 9:99.99 "), the mile (" 19:99.99 "), the 100.
    const auto xOf = [this](const QString &text) {
        for (const PrintPrimitive &p : rec->record().primitives(PrintPrimitive::Text))
            if (p.text == text)
                return p.from.x();
        return -1.0;
    };
    EXPECT_EQ(xOf(" 3"), 720 + 1.75 * 1440 + 5);
    EXPECT_EQ(xOf(" 4") - xOf(" 3"), pages->textWidth(" 9:99.99 ") + 5);
    EXPECT_EQ(xOf(" 7") - xOf(" 4"), pages->textWidth(" 19:99.99 ") + 5);
    // The time's first digit keeps the cell's gap from the bar; the event
    // number's blank stands in that gap.
    EXPECT_EQ(xOf("20:00.00"), xOf(" 4") - 5 + clsPrinters::CellGap);
}

TEST_F(LongFormTest, OnePagePerSquadAndAListOfOneSquad)
{
    enterClub();
    ASSERT_TRUE(print(false, true));
    EXPECT_EQ(pageOf("Gold Girls"), 1);
    EXPECT_EQ(pageOf("Silver Girls"), 2);
    freshPrinter();
    ASSERT_TRUE(print());
    EXPECT_EQ(pageOf("Silver Girls"), 1);

    // A list of one squad prints that squad only.
    entries.clear();
    enter("Eve", "Cole", "F", {2015, 1, 1}, {{1, 38.2f}}, 2);
    freshPrinter();
    ASSERT_TRUE(print());
    EXPECT_FALSE(lines().contains("Gold Girls"));
    EXPECT_TRUE(lines().contains("Silver Girls"));
}

TEST_F(LongFormTest, WebPageListsUnscratchedEntriesInCells)
{
    enterClub();
    entries.getSwimmer(1).setAttached(false);
    entries.getSwimmer(2).getEntry(1).setScratch(true);
    QString error;
    ASSERT_TRUE(entries.sheets().setHtml("DOLEntries.htm", &error)) << error.toStdString();
    ASSERT_TRUE(print());
    QFile file(meetFolder + "DOLEntries.htm");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const QString gold = "<h3>Gold Girls</h3>\n<HLine>\n<table border>\n"
                         "<tr><td>Ann  UN<br>Lee<br>IDANN</td><td> 12</td>"
                         "<td> 3<br> 100<br>Back<br>1:10.50</td><td> 4<br> 1650<br>Free<br>20:00.00</td>"
                         "<td> 7<br> 100<br>IM<br>65.00</td></tr>\n"
                         "<tr><td>Bea <br>Adams<br>IDBEA</td><td> 10</td></tr>\n</table>\n"
                         "<h3>Gold Boys</h3>\n<HLine>\n<table border>\n"
                         "<tr><td>Dan <br>Bo<br>IDDAN</td><td> 12</td></tr>\n</table>\n";
    EXPECT_TRUE(page.contains(gold)) << page.toStdString();
    EXPECT_TRUE(page.contains("<h3>Silver Boys</h3>\n<HLine>\n<table border>\n</table>\n<h2>Relay Only Swimmers</h2>"));
    EXPECT_TRUE(page.endsWith("</table>\n</html>\n"));
    EXPECT_TRUE(rec->record().primitives(PrintPrimitive::Text).isEmpty());
}

TEST_F(LongFormTest, ASwimmersFourLinesStayOnOnePage)
{
    // A time keeps the cell's gap from the bar before it.
    const double columnText = 720 + 1.75 * 1440 + clsPrinters::CellGap;
    // The page ends at every line of a block as the first squad grows; Eve
    // opens the second squad.
    for (int girls = 10; girls <= 36; ++girls) {
        SCOPED_TRACE(QString("%1 girls").arg(girls).toStdString());
        entries.clear();
        enterGirls(girls, 20, 1);
        enter("Eve", "Cole", "F", {2015, 1, 1}, {{1, 38.2f}}, 2);
        freshPrinter();
        ASSERT_TRUE(print());
        const QList<PrintPrimitive> texts = rec->record().primitives(PrintPrimitive::Text);
        for (int i = 0; i < girls; ++i) {
            const QString lastName = girlLastName(i);
            const QString time = QString("%1.00").arg(20 + i);
            const auto at = std::find_if(texts.begin(), texts.end(), [&](const PrintPrimitive &p) { return p.text == lastName; });
            ASSERT_NE(at, texts.end());
            const auto firstName = std::find_if(std::make_reverse_iterator(at), texts.rend(),
                                                [](const PrintPrimitive &p) { return p.text == "Girl "; });
            const auto timeText = std::find_if(at, texts.end(), [&](const PrintPrimitive &p) { return p.text == time; });
            ASSERT_NE(firstName, texts.rend());
            ASSERT_NE(timeText, texts.end());
            ASSERT_EQ(firstName->page, at->page) << lastName.toStdString();
            ASSERT_EQ(timeText->page, at->page) << lastName.toStdString();
            ASSERT_EQ(timeText->from.x(), columnText) << lastName.toStdString();
        }
        ASSERT_EQ(pageOf("Silver Girls"), pageOf("Cole"));
        ASSERT_EQ(pageOf("Total Swims and Fees"), pageOf("Total Fees"));
    }
}

// A converted seed time off the hundredth is one time on every sheet and in
// every file, also after the squad file was read back.
TEST_F(LongFormTest, AnEntryTimeOffTheHundredthIsOneTimeEverywhere)
{
    Swimmer &ann = enter("Ann", "Lee", "F", {2012, 5, 1}, {{3, 139.45498f}});
    ASSERT_EQ(SquadEntryFile::save(SquadEntryFile::pathFor(meetFolder, "Gold"), "Gold", meet, {&ann}), 1);
    QFile saved(SquadEntryFile::pathFor(meetFolder, "Gold"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains(" 139.45, ")) << "the squad file holds the hundredths";
    const QString sd3Time = SDIEntry::timeText(ann.getEntry(1).getTime());
    EXPECT_EQ(sd3Time, "01:39.45");

    entries.clear();
    file squadFile;
    squadFile.setFile(SquadEntryFile::pathFor(meetFolder, "Gold"));
    ASSERT_TRUE(entries.readEntry(squadFile));
    EXPECT_EQ(SDIEntry::timeText(entries.getSwimmer(1).getEntry(1).getTime()), sd3Time);
    ASSERT_TRUE(print());
    EXPECT_TRUE(lines().contains("1:39.45|")) << lines().join('\n').toStdString();
    freshPrinter();
    ASSERT_TRUE(entries.printEntry(*pages, false, false, false, false, false));
    EXPECT_TRUE(lines().join('\n').contains("1:39.45")) << lines().join('\n').toStdString();
    EXPECT_FALSE(lines().join('\n').contains("1:39.46"));
}

// At the highest price the meet editor takes, each amount keeps to its own
// column: none prints over the next.
TEST_F(LongFormTest, FeeAmountsKeepToTheirColumnsAtTheHighestPrices)
{
    const Currency highest = *CurrencyTestAccess::fromString("99999.99");
    entries.setSwimmerFee(highest);
    entries.setSplashFee(highest);
    entries.setDistanceFee(highest);
    entries.setRelayFee(highest);
    enterGirls(14, 35.0f, 0.5f);
    ASSERT_TRUE(print());
    const QStringList fees = linesFrom("Total Swims and Fees", 7);
    ASSERT_EQ(fees.size(), 7) << fees.join("\n").toStdString();
    EXPECT_EQ(fees[2], " 10&U Girls| 0| 14| 14|$1399999.86|$1399999.86");
    EXPECT_EQ(fees.last(), "Total Fees|$2799999.72");
    EXPECT_EQ(PrintedLayout().faults(rec->record()), QStringList());
}
