#include "Ledra6Fixture.h"

#include "platform/db/Database.h"
#include "shell/Ledra6Menus.h"
#include "shell/SwimmersTab.h"
#include "support/windows/NextModal.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>

TEST_F(Ledra6Test, SwimmersTabListsASquadBySexShowsBestTimesAndOpensResultsEntry)
{
    makeClub({{"Miller", "Anne", "", true}});
    recordDatabase(dbPath());
    Database db;
    db.open(dbPath());
    db.execute("DELETE FROM Squads");
    db.execute("INSERT INTO Squads (SquadName) VALUES ('Seniors'), ('Juniors')");
    const qint32 juniors = db.scalar("SELECT SquadKey FROM Squads WHERE SquadName = 'Juniors'").toInt();
    db.execute("INSERT INTO Kids (Frname, Nickname, Lname, Sex, Active, SquadKey) VALUES "
               "('Anne', 'Annie', 'Miller', 'F', -1, ?), ('Tom', 'Tom', 'Miller', 'M', -1, ?)",
               {juniors, juniors});
    db.execute("INSERT INTO Meets (MeetName, MeetDate, ResultCourse) VALUES ('Open', '2024-03-09', 1)");
    db.execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) "
               "SELECT KidKey, (SELECT max(Meetkey) FROM Meets), 1, 50, 31.5, 1 FROM Kids WHERE Nickname = 'Annie'");
    db.close();
    Ledra6 &w = start();
    w.fillSquads();

    SwimmersTab &tab = w.swimmersTab();
    QListWidget *squads = tab.lsSquads();
    ASSERT_EQ(squads->count(), 2);
    // Sorted squad lists must not change which squad a row names.
    QListWidgetItem *juniorRow = squads->findItems("Juniors", Qt::MatchExactly).value(0);
    ASSERT_NE(juniorRow, nullptr);
    squads->setCurrentItem(juniorRow);
    emit squads->itemClicked(juniorRow);
    ASSERT_EQ(tab.lsSwimmers()->count(), 1);
    EXPECT_EQ(tab.lsSwimmers()->item(0)->text(), "Annie Miller");
    tab.findChild<QRadioButton *>("Sex1")->click();
    ASSERT_EQ(tab.lsSwimmers()->count(), 1);
    EXPECT_EQ(tab.lsSwimmers()->item(0)->text(), "Tom Miller");
    tab.findChild<QRadioButton *>("Sex0")->click();

    QListWidgetItem *annie = tab.lsSwimmers()->item(0);
    tab.lsSwimmers()->setCurrentItem(annie);
    emit tab.lsSwimmers()->itemClicked(annie);
    const QAbstractItemModel *times = tab.findChild<QTableView *>("SwmrTimes")->model();
    ASSERT_EQ(times->rowCount(), 1);
    EXPECT_EQ(times->index(0, 2).data().toString(), "31.50");
    ASSERT_TRUE(w.menus().action("Enter results")->isEnabled());

    QStringList titles;
    closeNextModal(titles);
    w.menus().action("Enter results")->trigger();
    EXPECT_EQ(titles, QStringList({"Enter results for: Annie Miller"}));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
}
