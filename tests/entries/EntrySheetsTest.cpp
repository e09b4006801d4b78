#include "EntryPrintClub.h"

#include "entries/EntrySheetParts.h"
#include "entries/EntrySheets.h"
#include "entries/Proofs.h"
#include "entries/printEvent.h"
#include "foundation/DateText.h"
#include "foundation/Setupdata.h"
#include "meets/clsEvents.h"
#include "support/CurrencyTestAccess.h"

#include <QRegularExpression>

namespace {

class EntrySheetsTest : public EntryPrintClub
{
protected:
    bool print(bool idNumbers = false, bool timesOmitted = false, bool proofs = false)
    {
        return entries.printEntry(*pages, idNumbers, timesOmitted, proofs, false, false);
    }
    QStringList feeTable() const { return linesFrom("Total Swims and Fees", 8); }
    QList<PrintPrimitive> textsOf(const QString &text) const
    {
        QList<PrintPrimitive> found;
        for (const PrintPrimitive &p : rec->record().primitives(PrintPrimitive::Text))
            if (p.text == text)
                found.append(p);
        return found;
    }
};

} // namespace

TEST_F(EntrySheetsTest, PrintsHeadingTablesRelayOnlyAndFees)
{
    enterClub();
    ASSERT_TRUE(print());
    EXPECT_EQ(lines().mid(0, 8), QStringList({"Dolphins - DOL", "1 Pool Rd, Box 4", "Avon, CT 06001", "swim@example.org",
                                              "", "Entries in Summer Open 07-04-2024 Town Pool", "Gold Silver",
                                              "Contact: Pat Coach -555-0100"}));
    // A table per sex and age group, girls first; sorted by last name; the
    // cut row only where a cut is set; course letters and the bonus mark.
    QStringList tables;
    for (const QString &line : lines())
        if (line.contains("Girls") || line.contains("Boys") || line.contains("Swimmers"))
            tables << line;
    EXPECT_EQ(tables.mid(0, 4), QStringList({" 10&U Girls", " 11- 12 Girls", " 11- 12 Boys", " Senior  Swimmers"}));
    EXPECT_EQ(linesFrom("Bea Adams| 10| 35.00|", 2), QStringList({"Bea Adams| 10| 35.00|", "Eve Cole| 9| 38.20S|"}));
    EXPECT_TRUE(lines().contains(" 40.00|")); // the one cut row of the 10&U girls
    EXPECT_TRUE(lines().contains("Ann Lee| 12| 1:10.50| 20:00.00LB|"));
    // Dan's only entry is scratched: his group prints without him; Cal, relay
    // only, stands in the table of his age and in the list at the end.
    EXPECT_FALSE(lines().join("\n").contains("Dan"));
    EXPECT_TRUE(lines().contains("Cal Zed| 12||"));
    EXPECT_EQ(linesFrom("Relay Only Swimmers", 2), QStringList({"Relay Only Swimmers", "IDCAL|Cal Zed"}));
    // Ann's mixed-event swim is charged in her 11-12 row, once; Cal once.
    EXPECT_EQ(feeTable(), QStringList({"Total Swims and Fees", "|Distance evts|Swmrs|Events|Swmr fees|Total fees",
                                       " 10&U Girls| 0| 2| 2|$4.00|$3.00", " 11- 12 Girls| 1| 1| 2|$2.00|$7.00",
                                       "Women's Relays| 0|$.00", "Men's Relays| 0|$.00", "Relay only swimmers| 1|$2.00",
                                       "Total Fees|$18.00"}));
    EXPECT_EQ(rec->record().primitives(PrintPrimitive::EndDoc).size(), 1);
}

// Summed in single-precision floats, two relays at 99,999.99 printed
// $200000.00 and a total of 953,361.85 printed $953361.80.
TEST(EntryFeeTable, FeesAreSummedInWholeCents)
{
    EntryFeeTable fees;
    fees.relayFee = *CurrencyTestAccess::fromString("99999.99");
    fees.girlRelays = 2;
    EntryFeeRow row;
    row.eventFees = *CurrencyTestAccess::fromString("753361.87");
    fees.groups.push_back(row);
    EXPECT_EQ(EntrySheetText::amount(fees.girlRelayFees()), "$199999.98");
    EXPECT_EQ(EntrySheetText::amount(fees.total()), "$953361.85");
}

TEST_F(EntrySheetsTest, ColumnsAreWideEnoughForTheirMarks)
{
    enterClub();
    ASSERT_TRUE(print());
    // Event 4 (a mile, bonus, long course) is wider than event 3 by the
    // template " 19:99.99 BL" against " 9:99.99 ".
    const double event3 = textsOf(" 3").first().from.x();
    const double event4 = textsOf(" 4").first().from.x();
    EXPECT_EQ(event3, 720 + 1.75 * 1440 + 5); // from the half-inch margin
    EXPECT_EQ(event4 - event3, pages->textWidth(" 9:99.99 ") + 5);
}

TEST_F(EntrySheetsTest, SecondRowsAndProofsOfTime)
{
    enterClub();
    struct Case { bool idNumbers, timesOmitted, proofs; QStringList annRows; QStringList proofLines; };
    const Case cases[] = {
        {true, false, true, {"Ann Lee| 12| 1:10.50| 20:00.00LB|", QString("IDANN| #%1| #%2|").arg(yardsMeet).arg(longMeet)},
         {"Proofs of time", "", QString(" %1|Winter yards|02-01-2024").arg(yardsMeet),
          QString(" %1|Spring long course|03-01-2024").arg(longMeet),
          QString(" %1|Short metres|04-01-2024").arg(shortMetresMeet)}},
        {false, true, false, {"Ann Lee| 12||LB|", "IDANN|||"}, {}},
        // No row carries a proof: no page of proofs either.
        {false, false, true, {"Ann Lee| 12| 1:10.50| 20:00.00LB|", ""}, {}},
    };
    for (const Case &c : cases) {
        freshPrinter();
        entries.sheets().proofs().clear();
        ASSERT_TRUE(print(c.idNumbers, c.timesOmitted, c.proofs));
        EXPECT_EQ(linesFrom(c.annRows.first(), 2), c.annRows) << c.idNumbers << c.timesOmitted << c.proofs;
        // A time with no meet behind it (NT here) shows no proof "#0".
        EXPECT_TRUE(lines().filter(" #0").isEmpty()) << lines().filter(" #0").join("; ").toStdString();
        if (!c.proofLines.isEmpty())
            EXPECT_EQ(lines().mid(lines().indexOf("Proofs of time")), c.proofLines);
        else
            EXPECT_FALSE(lines().contains("Proofs of time"));
    }
}

TEST_F(EntrySheetsTest, LongNamesSplitAndPageBreaksRepeatTheColumnHeads)
{
    entries.setNameColWidth(1);
    enter("Maximiliana", "Featherstonehaug", "F", {2014, 5, 1}, {{1, 35}});
    enterGirls(60, 36);
    ASSERT_TRUE(print());
    // The last name is cut at the age column's bar, not printed over it.
    EXPECT_EQ(linesFrom("Maximiliana", 2), QStringList({"Maximiliana", "Featherstoneha| 10| 35.00|"}));
    // The heads of event 1 open every page of rows.
    QSet<int> pagesWithHeads;
    for (const PrintPrimitive &p : textsOf(" 1"))
        pagesWithHeads << p.page;
    const int lastPage = textsOf("Girl Swimmer59").first().page;
    EXPECT_GE(lastPage, 2);
    for (int page = 1; page <= lastPage; ++page)
        EXPECT_TRUE(pagesWithHeads.contains(page)) << page;
    // The table's title comes with them, once on each page.
    QList<int> pagesWithTitle;
    for (const PrintPrimitive &p : textsOf(" 10&U Girls"))
        if (p.from.x() > 2000) // centred; the fee table's row starts at the margin
            pagesWithTitle << p.page;
    EXPECT_EQ(pagesWithTitle, QList<int>({1, 2}));
    // Rules keep within the margins the text keeps.
    for (const PrintPrimitive &line : rec->record().primitives(PrintPrimitive::Line)) {
        EXPECT_GE(std::min(line.from.x(), line.to.x()), 720);
        EXPECT_LE(std::max(line.from.x(), line.to.x()), pages->width() - 720);
    }
}

TEST_F(EntrySheetsTest, EveryRunChargesAfresh)
{
    enterClub();
    ASSERT_TRUE(print());
    const QStringList first = feeTable();
    freshPrinter();
    ASSERT_TRUE(print());
    EXPECT_EQ(feeTable(), first);
    EXPECT_EQ(entries.sheets().ageGroups().size(), 3u);
}

TEST_F(EntrySheetsTest, AClubWithoutAddressPrintsNoLineOfCommas)
{
    const Setupdata setup;
    setup.setAddress2("");
    setup.setTeamState("");
    ASSERT_TRUE(print());
    EXPECT_EQ(lines().mid(0, 4), QStringList({"Dolphins - DOL", "1 Pool Rd", "Avon, 06001", "swim@example.org"}));

    // Nothing of the address: neither line, on the sheets or the long form.
    setup.setAddress1("");
    setup.setTeamTown("");
    setup.setTeamZip("");
    for (bool longForm : {false, true}) {
        freshPrinter();
        ASSERT_TRUE(longForm ? entries.printLongForm(*pages, false, false, false, false, false) : print());
        EXPECT_EQ(lines().mid(0, 3), QStringList({"Dolphins - DOL", "swim@example.org", ""})) << longForm;
    }
}

TEST_F(EntrySheetsTest, EmptyEntryPrintsHeadingAndAZeroFeeTable)
{
    entries.setPMessage("Late entries\rby Friday\r");
    ASSERT_TRUE(print());
    EXPECT_TRUE(lines().contains("Late entries"));
    EXPECT_TRUE(lines().contains("by Friday"));
    EXPECT_FALSE(lines().contains("Relay Only Swimmers"));
    EXPECT_EQ(feeTable().mid(2), QStringList({"Women's Relays| 0|$.00", "Men's Relays| 0|$.00",
                                              "Relay only swimmers| 0|$.00", "Total Fees|$.00"}));
}

TEST_F(EntrySheetsTest, EventColumnTemplates)
{
    struct Case { qint16 distance; bool bonus, otherCourse; const char *text; };
    const Case cases[] = {{400, false, false, " 9:99.99 "}, {500, false, false, " 9:99.99 "},
                          {800, false, false, " 19:99.99 "}, {1650, false, true, " 19:99.99 L"},
                          {100, true, true, " 9:99.99 BL"}, {100, true, false, " 9:99.99 B"}};
    for (const Case &c : cases) {
        auto event = std::make_shared<clsEvents>();
        event->setDistance(c.distance);
        printEvent column;
        column.setEvent(event, *pages);
        const qint16 plain = column.storedWidth();
        column.setBonus(c.bonus);
        column.setXCourse(c.otherCourse);
        EXPECT_EQ(column.storedWidth(), plain) << c.distance;
        EXPECT_EQ(column.timeTemplate(), c.text) << c.distance;
        EXPECT_EQ(column.width(), pages->textWidth(c.text)) << c.distance;
    }
}

TEST_F(EntrySheetsTest, ProofsListEachMeetOnceInKeyOrder)
{
    Proofs proofs;
    for (qint32 key : {longMeet, yardsMeet, longMeet, shortMetresMeet, yardsMeet})
        proofs.addKey(key);
    proofs.setDB(db);
    proofs.setPrinter(*pages);
    proofs.printMeets();
    EXPECT_EQ(lines(), QStringList({"Proofs of time", "", QString(" %1|Winter yards|02-01-2024").arg(yardsMeet),
                                    QString(" %1|Spring long course|03-01-2024").arg(longMeet),
                                    QString(" %1|Short metres|04-01-2024").arg(shortMetresMeet)}));
}

TEST_F(EntrySheetsTest, ListOfSwimmersAndIdNumbersBySex)
{
    enterClub();
    enter("Amy", "adams", "F", {2014, 5, 1}, {{1, 35, 1, 0, true}});
    entries.sheets().printUSSNumberList(*pages);
    const QStringList all = lines();
    EXPECT_EQ(all.mid(all.indexOf("Female Swimmers")),
              QStringList({"Female Swimmers", "Adams, Bea|IDBEA", "Cole, Eve|IDEVE", "Lee, Ann|IDANN", "adams, Amy|IDAMY",
                           "", "Male Swimmers", "Bo, Dan|IDDAN", "", ""}));
    // Dan's scratched entry still lists him; Cal, relay only, has none.
    EXPECT_EQ(rec->record().primitives(PrintPrimitive::EndDoc).size(), 1);
}

TEST_F(EntrySheetsTest, PageBreaksFallBetweenSwimmersUnderWholeHeads)
{
    // The 10&U girls' grid (event 1 with its cut row; two rows a swimmer) is
    // made to end at every place of pages 1 and 2; Ann's 11-12 grid (events 3
    // and 4) and the fee table follow.
    const double columnText = 720 + 1.75 * 1440 + 5;
    for (int girls = 15; girls <= 60; ++girls) {
        SCOPED_TRACE(QString("%1 girls").arg(girls).toStdString());
        entries.clear();
        enterGirls(girls, 36);
        enter("Ann", "Lee", "F", {2012, 5, 1}, {{3, 110.5f}});
        freshPrinter();
        ASSERT_TRUE(print(true));
        // No event number left of the event columns, also on a new page
        // (the fee table prints its counts further right).
        for (const QString &number : {QString(" 1"), QString(" 3")})
            for (const PrintPrimitive &p : textsOf(number))
                ASSERT_GE(p.from.x(), columnText) << "page " << p.page;
        // Heads stand only above rows of their own grid, and every page
        // of rows opens with them.
        const QStringList all = lines();
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all[i] == " 1|") {
                ASSERT_TRUE(all.value(i + 4).startsWith("Girl Swimmer")) << all.mid(i, 6).join(" / ").toStdString();
            }
            if (all[i] == " 3| 4|") {
                ASSERT_TRUE(all.value(i + 3).startsWith("Ann Lee")) << all.mid(i, 5).join(" / ").toStdString();
            }
            if (all[i].startsWith("Page ")) {
                const qsizetype row = all.indexOf(QRegularExpression("^(Girl Swimmer|Ann Lee)"), i);
                const qsizetype nextPage = all.indexOf(QRegularExpression("^Page "), i + 1);
                if (row >= 0 && (nextPage < 0 || row < nextPage)) {
                    ASSERT_TRUE(all[row - 4] == " 1|" || all[row - 3] == " 3| 4|") << all[row].toStdString();
                }
            }
        }
        // The fee table stays with its title.
        ASSERT_EQ(textsOf("Total Swims and Fees").first().page, textsOf("Total Fees").first().page);
    }
}
