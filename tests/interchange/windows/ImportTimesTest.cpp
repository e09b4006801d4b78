/*
 * Tests the times-import window. A .tea file's swimmer goes into the squad picked in Teams by its
 * key. Through showFor, each import's outcome reaches both the window's status label and the main
 * window's status sink. With no squads declared, showFor opens no window and shows a message
 * instead. The scripted UI supplies the path the file dialog returns.
 */
#include "../ResultsFixture.h"

#include "interchange/windows/ImportTimes.h"

#include "roster/RosterTables.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"
#include "support/windows/Controls.h"
#include "support/windows/ListClicks.h"
#include "support/windows/NextModal.h"
#include "support/windows/Settle.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

class ImportTimesWindow : public ResultsFixture
{
protected:
    // Installed as a member initializer, so answers and messages are scripted before the test body
    // opens any window.
    ScriptedUi &ui = ScriptedUi::install();
};

TEST_F(ImportTimesWindow, SwimmersGoIntoTheSquadChosenByItsKey)
{
    writeFile(folders.path("teamlist.dat"), "Gold,1,2\r\nSilver,1,2\r\nBronze,1,2\r\n");
    RosterTables::createSquadsAndLedger(db, folders.path("teamlist.dat"));
    // With Gold deleted, Teams lists Silver and Bronze, and row 1 is Bronze. A squad taken by row
    // position rather than by its key would land in another squad.
    db.execute("DELETE FROM Squads WHERE SquadName = 'Gold'");
    const QString path = folders.path("squad.tea");
    // One swimmer record: first name, last name, initials and sex, then a data line and the "**"
    // record end.
    writeFile(path, "Ann\r\nBaker\r\nAB\r\nF\r\n\"\",5,1\r\n**\r\n");

    ImportTimes dialog;
    dialog.setDB(db);
    auto *teams = control<QListWidget>(dialog, "Teams");
    auto *import = control<QPushButton>(dialog, "Import");
    ASSERT_EQ(teams->count(), 2);
    EXPECT_EQ(teams->item(1)->text(), "Bronze");
    // Import stays off until a file is chosen and a team is clicked.
    EXPECT_FALSE(import->isEnabled());

    // Queues the path that the file dialog opened by Command1 returns.
    ui.answerWith(path);
    control<QPushButton>(dialog, "Command1")->click();
    settle();
    EXPECT_EQ(control<QLabel>(dialog, "Label2")->text(), path);
    clickLine(teams, 1);
    ASSERT_TRUE(import->isEnabled());
    import->click();
    settle();
    EXPECT_EQ(rows("SELECT s.SquadName FROM Kids k JOIN Squads s ON s.SquadKey = k.SquadKey"), QStringList({"Bronze"}));
    EXPECT_TRUE(control<QLabel>(dialog, "status")->text().startsWith("Done"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Through the menu command: each import's outcome names the families it
// added and reaches the main window's status panel, where a run that stores
// nothing clears the "Done" of the run before; the file button's caption
// shows whole.
TEST_F(ImportTimesWindow, EachOutcomeNamesTheFamiliesAndReachesTheMainStatusPanel)
{
    writeFile(folders.path("teamlist.dat"), "Gold,1,2\r\n");
    RosterTables::createSquadsAndLedger(db, folders.path("teamlist.dat"));
    const QString good = folders.path("squad.tea");
    writeFile(good, "Ann\r\nBaker\r\nAB\r\nF\r\n\"\",5,1\r\n**\r\n");
    const QString cut = folders.path("cut.tea");
    writeFile(cut, "Ann\r\nBaker\r\n");
    QStringList mainStatus;
    QStringList shown;
    whenModalOpens([&](QWidget &dialog) {
        auto *select = control<QPushButton>(dialog, "Command1");
        EXPECT_GE(select->width(), select->sizeHint().width());
        clickLine(control<QListWidget>(dialog, "Teams"), 0);
        // The good file adds one swimmer and one family. The cut file holds only a name and stores
        // nothing, so its status is empty and clears the earlier "Done".
        for (const QString &path : {good, cut}) {
            ui.answerWith(path);
            select->click();
            control<QPushButton>(dialog, "Import")->click();
            shown << control<QLabel>(dialog, "status")->text();
        }
    });
    EXPECT_TRUE(ImportTimes::showFor(nullptr, db, [&](const QString &text) { mainStatus << text; }));
    EXPECT_EQ(shown, QStringList({"Done: 1 swimmer and 1 family added, 0 times stored", ""}));
    // The main window's panel gets the same texts, in the same order, as the window's label.
    EXPECT_EQ(mainStatus, shown);
}

TEST_F(ImportTimesWindow, NoSquadsNoDialog)
{
    // An empty team-list path declares no squads.
    RosterTables::createSquadsAndLedger(db, QString());
    EXPECT_FALSE(ImportTimes::showFor(nullptr, db));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith("You have not declared any squad names"));
}

} // namespace
