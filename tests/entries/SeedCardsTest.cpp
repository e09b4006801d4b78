#include "EntryPrintClub.h"

#include "foundation/Setupdata.h"

namespace {

class SeedCardsTest : public EntryPrintClub
{
protected:
    // The labels printed: the texts of each label, with its page.
    struct Card
    {
        int page;
        QStringList lines;
    };
    QList<Card> cards() const
    {
        QList<Card> printed;
        const QList<PrintPrimitive> texts = rec->record().primitives(PrintPrimitive::Text);
        for (qsizetype i = 0; i + 3 < texts.size(); i += 4)
            printed.append({texts[i].page, {texts[i].text, texts[i + 1].text, texts[i + 2].text, texts[i + 3].text}});
        EXPECT_EQ(texts.size() % 4, 0);
        return printed;
    }
};

} // namespace

TEST_F(SeedCardsTest, OneCardOfFourLinesPerUnscratchedEntry)
{
    enterClub();
    entries.getSwimmer(1).getEntry(2).setScratch(true);
    entries.printLabels(true);
    const QList<Card> printed = cards();
    // Ann's scratched mile, Cal (relay only) and Dan (scratched) get none.
    ASSERT_EQ(printed.size(), 4);
    const QString ages = meet.getEvent(3)->AgeString();
    EXPECT_EQ(printed[0].lines, QStringList({"Event: 3   Ann Lee   1:10.50", ages + "    12   DOL",
                                             " 100 Back   Summer Open", "IDANN   Town Pool"}));
    EXPECT_EQ(printed[1].lines[0], "Event: 7   Ann Lee   65.00");
    EXPECT_EQ(printed[2].lines[0], "Event: 1   Bea Adams   35.00");
    EXPECT_EQ(printed[3].lines[3], "IDEVE   Town Pool");
    EXPECT_EQ(rec->record().primitives(PrintPrimitive::EndDoc).size(), 1);

    // Without events: the names alone on line 1, the meet name alone on line 3.
    freshPrinter();
    entries.printLabels(false);
    EXPECT_EQ(cards()[0].lines, QStringList({"Ann Lee", ages + "    12   DOL", "Summer Open", "IDANN   Town Pool"}));
}

TEST_F(SeedCardsTest, AFullSheetStartsANewPage)
{
    std::vector<EntryRow> rows;
    for (qint16 event : {1, 2, 3, 4, 7})
        rows.push_back({event, 60});
    for (int i = 0; i < 5; ++i)
        enter("Girl", QString("Swimmer%1").arg(i), "F", {2013, 5, 1}, rows);
    entries.printLabels(true);
    const QList<Card> printed = cards();
    ASSERT_EQ(printed.size(), 25);
    EXPECT_EQ(printed[19].page, 1);
    EXPECT_EQ(printed[20].page, 2);
}

// Names as wide as their columns fill the first line of a narrow card: the
// name gives way and the entry time stays whole, in every column of the sheet.
TEST_F(SeedCardsTest, ALongNameGivesWayToTheWholeEntryTime)
{
    Setupdata().setLabelColumns(3);
    for (int i = 0; i < 3; ++i)
        enter("WWWWWWWWWWWWWW", QString("Wolfeschlegel-2%1").arg(i), "F", {2013, 5, 1}, {{3, 120.57f}});
    entries.printLabels(true);
    const QList<Card> printed = cards();
    ASSERT_EQ(printed.size(), 3);
    for (const Card &card : printed) {
        EXPECT_TRUE(card.lines[0].startsWith("Event: 3   WWW")) << card.lines[0].toStdString();
        EXPECT_TRUE(card.lines[0].endsWith("   1:20.57")) << card.lines[0].toStdString();
    }
}
