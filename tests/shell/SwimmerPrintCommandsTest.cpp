/*
 * Checks that the two per-swimmer print commands are enabled only while a swimmer line is chosen,
 * and that triggering them prints through a recording printer. The club is written straight into
 * the database file before the window starts, so the window reads one squad, one swimmer and one
 * 50 time already stored.
 */
#include "Ledra6Fixture.h"

#include "platform/db/Database.h"
#include "platform/printer/RecordingPrinter.h"
#include "shell/windows/Ledra6Menus.h"
#include "shell/windows/SwimmersTab.h"
#include "support/windows/ListClicks.h"

#include <QAction>
#include <QListWidget>

TEST_F(Ledra6Test, SwimmersPrintCommandsFollowTheChosenSwimmer)
{
    makeClub({{"Miller", "Anne", "", true}});
    recordDatabase(dbPath());
    Database db;
    db.open(dbPath());
    db.execute("DELETE FROM Squads");
    db.execute("INSERT INTO Squads (SquadName) VALUES ('Juniors')");
    db.execute("INSERT INTO Kids (Frname, Nickname, Lname, Sex, Active, SquadKey) "
               "VALUES ('Anne', 'Annie', 'Miller', 'F', -1, (SELECT max(SquadKey) FROM Squads))");
    db.execute("INSERT INTO Meets (MeetName, MeetDate, ResultCourse) VALUES ('Open', '2024-03-09', 1)");
    db.execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) "
               "SELECT KidKey, (SELECT max(Meetkey) FROM Meets), 1, 50, 31.5, 1 FROM Kids WHERE Nickname = 'Annie'");
    db.close();
    Ledra6 &w = start();
    w.fillSquads();
    // Both actions are fetched once, and their enabled state is then watched as list clicks change
    // the choice.
    QAction *best = w.menus().action(Ledra6Menus::Command::BestTimesForSwimmer);
    QAction *all = w.menus().action(Ledra6Menus::Command::AllTimesForSwimmer);

    SwimmersTab &tab = w.swimmersTab();
    QListWidgetItem *squad = tab.lsSquads()->item(0);
    clickLine(squad);
    // A squad click fills the swimmer list but chooses nobody, so the best-times command stays
    // off.
    EXPECT_FALSE(best->isEnabled());
    QListWidgetItem *annie = tab.lsSwimmers()->findItems("Annie Miller", Qt::MatchExactly).value(0);
    ASSERT_NE(annie, nullptr);
    clickLine(annie);
    ASSERT_TRUE(best->isEnabled());
    ASSERT_TRUE(all->isEnabled());

    // The recorder exists only for the two triggers, so it captures just their output; two EndDoc
    // primitives mean each command printed one document.
    RecordingPrinter rec;
    best->trigger();
    all->trigger();
    QStringList texts;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
        texts << p.text.trimmed();
    EXPECT_TRUE(texts.contains("SC Yards"));
    EXPECT_EQ(texts.count("31.50"), 3); // the sheet, then the grid's best and its meet
    EXPECT_TRUE(texts.contains("030924Y"));
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 2);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();

    // Clicking the squad again drops the swimmer choice, which must turn the commands off.
    clickLine(squad);
    EXPECT_FALSE(all->isEnabled());
}
