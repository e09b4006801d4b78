#include "../ResultsFixture.h"

#include "interchange/windows/ImportTimes.h"

#include "roster/RosterTables.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"
#include "support/windows/Controls.h"
#include "support/windows/ListClicks.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

class ImportTimesWindow : public ResultsFixture
{
protected:
    ScriptedUi &ui = ScriptedUi::install();
};

TEST_F(ImportTimesWindow, SwimmersGoIntoTheSquadChosenByItsKey)
{
    writeFile(folders.path("teamlist.dat"), "Gold,1,2\r\nSilver,1,2\r\nBronze,1,2\r\n");
    RosterTables::createSquadsAndLedger(db, folders.path("teamlist.dat"));
    db.execute("DELETE FROM Squads WHERE SquadName = 'Gold'");
    const QString path = folders.path("squad.tea");
    writeFile(path, "Ann\r\nBaker\r\nAB\r\nF\r\n\"\",5,1\r\n**\r\n");

    ImportTimes dialog;
    dialog.setDB(db);
    auto *teams = control<QListWidget>(dialog, "Teams");
    auto *import = control<QPushButton>(dialog, "Import");
    ASSERT_EQ(teams->count(), 2);
    EXPECT_EQ(teams->item(1)->text(), "Bronze");
    EXPECT_FALSE(import->isEnabled());

    ui.answerWith(path);
    control<QPushButton>(dialog, "Command1")->click();
    EXPECT_EQ(control<QLabel>(dialog, "Label2")->text(), path);
    clickLine(teams, 1);
    ASSERT_TRUE(import->isEnabled());
    import->click();
    EXPECT_EQ(rows("SELECT s.SquadName FROM Kids k JOIN Squads s ON s.SquadKey = k.SquadKey"), QStringList({"Bronze"}));
    EXPECT_TRUE(control<QLabel>(dialog, "status")->text().startsWith("Done"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(ImportTimesWindow, NoSquadsNoDialog)
{
    RosterTables::createSquadsAndLedger(db, QString());
    EXPECT_FALSE(ImportTimes::showFor(nullptr, db));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith("You have not declared any squad names"));
}

} // namespace
