/*
 * Tests the seed-card print window against three squads, Silver, Gold and Blue, of which only
 * Silver and Gold have saved entry files. SetUp writes a team list, builds the squads from it,
 * saves the meet, adds two events and saves one entry each for Silver and Gold. Each test then
 * lists the squads, presses Print and checks the text primitives read back from a recording
 * printer together with what the scripted UI said. The ui reference is installed before SetUp
 * runs, so every message from the window lands in it.
 */
#include "EntryWindowTest.h"
#include "../EntryClub.h"

#include "entries/SquadEntryFile.h"
#include "entries/windows/seedCards.h"
#include "foundation/Setupdata.h"
#include "platform/printer/RecordingPrinter.h"
#include "roster/RosterTables.h"
#include "support/ScriptedUi.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/Settle.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>

using namespace EntryWindowTest;

namespace {

// Squads Silver, Gold and Blue in that table order; Silver and Gold saved
// their entries.
class seedCardsTest : public EntryClub
{
protected:
    seedCardsTest() : ui(ScriptedUi::install()) {}

    void SetUp() override
    {
        EntryClub::SetUp();
        Setupdata().setTeamInitials("DOL");
        QFile teams(folders.path("teamlist.dat"));
        ASSERT_TRUE(teams.open(QIODevice::WriteOnly));
        // The squads are listed in this order, which the list at 146 keeps; Blue drops out only
        // because it gets no saved entry.
        teams.write("Silver,1,2\r\nGold,1,2\r\nBlue,1,2\r\n");
        teams.close();
        RosterTables::createSquadsAndLedger(db, folders.path("teamlist.dat"));
        meet.saveMeet();
        // Both events take the same girls of any age, so a kid's card carries one line for each of
        // the two events.
        addEvent("F", 0, 99, 100, 1);
        addEvent("F", 0, 99, 50, 1);
        saveSquadEntry("Silver", 1, addKid("Ann", "Lee", "F", QDate(2012, 5, 1), 1));
        saveSquadEntry("Gold", 2, addKid("Cal", "Ott", "F", QDate(2012, 5, 1), 2));
    }
    // Only text primitives are kept, in print order, and each call reads the recorder afresh, so a
    // later call also includes whatever printed after an earlier one.
    QStringList printed() const
    {
        QStringList texts;
        for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
            texts << p.text;
        return texts;
    }

    ScriptedUi &ui;
    RecordingPrinter rec;
};

} // namespace

TEST_F(seedCardsTest, ListsSquadsWithEntriesInTableOrderAndPrintsTheChosenOne)
{
    seedCards window;
    window.setDB(db);
    window.setMeet(meet);
    auto *squads = child<QListWidget>(window, "lstSquads");
    // Only squads with a saved entry are listed, and they keep the team table order.
    EXPECT_EQ(items(squads), (QStringList{"Silver", "Gold"}));
    window.show();
    keepScreenshot(window);
    EXPECT_EQ(cutCaptions(window), QStringList());
    // Row 0 is Silver, whose only swimmer is Ann.
    click(squads, 0);
    child<QPushButton>(window, "cmdPrint")->click();
    settle();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    const QStringList texts = printed();
    // Ann's two events give eight texts, with her event line first in each group of four, at
    // indices 0 and 4.
    ASSERT_EQ(texts.size(), 8);
    EXPECT_EQ(texts[0], "Event: 1   Ann Lee   NT");
    EXPECT_EQ(texts[4], "Event: 2   Ann Lee   NT");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("\n").toStdString();
}

TEST_F(seedCardsTest, OmittingEventsAndPrintingWithoutASquad)
{
    {
        seedCards window;
        window.setDB(db);
        window.setMeet(meet);
        // Row 1 is Gold; with events omitted the card opens with the swimmer's name rather than an
        // event line.
        click(child<QListWidget>(window, "lstSquads"), 1);
        child<QCheckBox>(window, "chkOmitEvents")->setChecked(true);
        child<QPushButton>(window, "cmdPrint")->click();
        settle();
        EXPECT_EQ(printed().mid(0, 3), QStringList({"Cal Ott", printed()[1], "Summer Open"}));
    }
    // Without a squad chosen: said, and the window stays for the choice.
    const qsizetype before = printed().size();
    seedCards window;
    window.setDB(db);
    window.setMeet(meet);
    // The window is ready because entries exist; the click finds no squad chosen instead.
    EXPECT_TRUE(window.ready());
    child<QPushButton>(window, "cmdPrint")->click();
    settle();
    EXPECT_EQ(printed().size(), before);
    EXPECT_EQ(ui.messages(), QStringList({"Choose the squad whose seed cards to print."}));
    EXPECT_NE(window.result(), QDialog::Accepted);
}

TEST_F(seedCardsTest, NoSquadWithASavedEntryIsSaidAndTheWindowNeedNotOpen)
{
    // With both entry files gone, no squad qualifies, and the reason is said before any click.
    for (const char *squad : {"Silver", "Gold"})
        ASSERT_TRUE(QFile::remove(SquadEntryFile::pathFor(meet.getPath(), squad)));
    seedCards window;
    window.setDB(db);
    window.setMeet(meet);
    EXPECT_FALSE(window.ready());
    EXPECT_EQ(ui.messages(), QStringList({"No squad has a saved entry in this meet's folder: there are no seed cards to "
                                          "print. Enter the team with Meets > Enter team in meet and save its entry, "
                                          "then print its seed cards."}));
}

TEST_F(seedCardsTest, NoMeetFileIsSaidAndNothingPrints)
{
    Meet noMeet;
    seedCards window;
    window.setDB(db);
    window.setMeet(noMeet);
    EXPECT_FALSE(window.ready()) << "the command does not open the window";
    EXPECT_EQ(items(child<QListWidget>(window, "lstSquads")), QStringList());
    child<QPushButton>(window, "cmdPrint")->click();
    settle();
    const QString said = "No meet selected: open one with File > Open meet, then print its seed cards.";
    // The same text comes twice: once while the window is set up and checked, and again for the
    // Print click.
    EXPECT_EQ(ui.messages(), QStringList({said, said}));
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}
