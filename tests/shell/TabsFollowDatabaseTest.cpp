/*
 * Checks that the families and swimmers tabs reread the database after each commit made outside
 * them, keeping the family, squad and swimmer already chosen and dropping a choice whose row is
 * deleted. The fixture stores a two-family club, opens the window and chooses the first line of
 * each list; each store() then executes SQL through the window's own database and returns to the
 * event loop, where the commit notice makes the tabs refill.
 */
#include "Ledra6Fixture.h"

#include "platform/db/Database.h"
#include "shell/windows/FamiliesTab.h"
#include "shell/windows/Ledra6Menus.h"
#include "shell/windows/SwimmersTab.h"
#include "support/windows/ListClicks.h"
#include "support/windows/Settle.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QListWidget>
#include <QTableView>
#include <QCoreApplication>
#include <QTest>

namespace {

// Gives every line's text in list order, so both contents and sorting are compared.
QStringList lines(const QListWidget &list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

// Returns text only for a line that is current and also selected; a current line left unselected
// counts as no choice and gives an empty string.
QString chosenLine(const QListWidget &list)
{
    const QListWidgetItem *item = list.currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Two families, the squad Juniors with Annie Jones, who swam a 50 free.
class TabsFollow : public Ledra6Test
{
protected:
    Ledra6 &startClub()
    {
        makeClub({{"Jones", "Ann", "", true}, {"Smith", "John", "", true}});
        {
            Database db;
            db.open(dbPath());
            db.execute("DELETE FROM Squads");
            db.execute("INSERT INTO Squads (SquadName) VALUES ('Juniors')");
            db.execute("INSERT INTO Kids (Frname, Nickname, Lname, Sex, Active, SquadKey, ParentKey) "
                       "SELECT 'Anne', 'Annie', 'Jones', 'F', -1, (SELECT SquadKey FROM Squads), "
                       "(SELECT ParentKey FROM Parents WHERE Lname1 = 'Jones')");
            db.execute("INSERT INTO Meets (MeetName, MeetDate, ResultCourse) VALUES ('Open', '2024-03-09', 1)");
            db.execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) "
                       "SELECT KidKey, (SELECT max(Meetkey) FROM Meets), 1, 50, 31.5, 1 FROM Kids");
        }
        recordDatabase(dbPath());
        Ledra6 &w = start();
        // First family, first squad, then first swimmer: the swimmer list is filled only once a
        // squad is chosen.
        clickLine(w.familiesTab().parentList(), 0);
        clickLine(w.swimmersTab().lsSquads(), 0);
        clickLine(w.swimmersTab().lsSwimmers(), 0);
        return w;
    }

    // What a command stores, then back in the event loop, where the notice
    // of the commit arrives.
    void store(Ledra6 &w, const QString &sql)
    {
        w.database()->execute(sql);
        settle();
    }

    // Gives each grid row as distance and best time, from columns 0 and 2.
    QStringList bestTimes(Ledra6 &w)
    {
        const QAbstractItemModel *grid = w.swimmersTab().findChild<QTableView *>("SwmrTimes")->model();
        QStringList rows;
        for (int row = 0; row < grid->rowCount(); ++row)
            rows << grid->index(row, 0).data().toString() + " " + grid->index(row, 2).data().toString();
        return rows;
    }
};

} // namespace

// An import added families and swimmers, Program parameters a squad, Show
// meets a time: the tabs showed the database as it was when it was opened.
TEST_F(TabsFollow, FamiliesAndSwimmersTabsShowWhatCommandsStoreKeepingTheLinesChosen)
{
    Ledra6 &w = startClub();
    FamiliesTab &families = w.familiesTab();
    SwimmersTab &swimmers = w.swimmersTab();
    ASSERT_EQ(chosenLine(*families.parentList()), "Jones, Ann");
    ASSERT_EQ(lines(*families.kidlist()), QStringList({"Annie"}));
    ASSERT_EQ(chosenLine(*swimmers.lsSwimmers()), "Annie Jones");
    ASSERT_EQ(bestTimes(w), QStringList({"50 31.50"}));

    // Adams sorts ahead of Jones, so the chosen line moves down a row but must still be Jones.
    store(w, "INSERT INTO Parents (Lname1, Frname1, Frname2, Active, Memberkey) VALUES ('Adams', 'Eve', '', -1, 1)");
    EXPECT_EQ(lines(*families.parentList()), QStringList({"Adams, Eve", "Jones, Ann", "Smith, John"}));
    EXPECT_EQ(chosenLine(*families.parentList()), "Jones, Ann");

    // Copies Annie's squad and family for Beth, so one insert lands in both the family's kid list
    // and the squad's swimmer list.
    store(w, "INSERT INTO Kids (Frname, Nickname, Lname, Sex, Active, SquadKey, ParentKey) "
             "SELECT 'Beth', 'Beth', 'Jones', 'F', -1, SquadKey, ParentKey FROM Kids");
    EXPECT_EQ(lines(*families.kidlist()), QStringList({"Annie", "Beth"}));
    EXPECT_EQ(lines(*swimmers.lsSwimmers()), QStringList({"Annie Jones", "Beth Jones"}));
    EXPECT_EQ(chosenLine(*swimmers.lsSwimmers()), "Annie Jones");

    store(w, "INSERT INTO Squads (SquadName) VALUES ('Seniors')");
    EXPECT_EQ(lines(*swimmers.lsSquads()), QStringList({"Juniors", "Seniors"}));
    EXPECT_EQ(chosenLine(*swimmers.lsSquads()), "Juniors");

    store(w, "INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) "
             "SELECT KidKey, (SELECT max(Meetkey) FROM Meets), 1, 100, 110.25, 1 FROM Kids WHERE Nickname = 'Annie'");
    EXPECT_EQ(bestTimes(w), QStringList({"50 31.50", "100 110.25"}));

    // Choosing the lines again is no click: the swimmer commands keep their state.
    EXPECT_EQ(swimmers.kidKey(), w.database()->scalar("SELECT KidKey FROM Kids WHERE Nickname = 'Annie'").toInt());
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
}

TEST_F(TabsFollow, AFamilyOrSwimmerDeletedElsewhereIsNoLongerChosen)
{
    Ledra6 &w = startClub();
    FamiliesTab &families = w.familiesTab();
    // Times are removed first, then swimmers, each as its own commit.
    store(w, "DELETE FROM SwimEvents");
    store(w, "DELETE FROM Kids");
    EXPECT_TRUE(lines(*families.kidlist()).isEmpty());
    EXPECT_TRUE(lines(*w.swimmersTab().lsSwimmers()).isEmpty());
    EXPECT_TRUE(bestTimes(w).isEmpty());
    store(w, "DELETE FROM Parents WHERE Lname1 = 'Jones'");
    EXPECT_EQ(lines(*families.parentList()), QStringList({"Smith, John"}));
    // Minus one means no family chosen after Jones was deleted.
    EXPECT_EQ(families.chosenFamily(), -1);
    // The family commands ask for a family again.
    w.menus().action(Ledra6Menus::Command::ParentDetail)->trigger();
    settle();
    // The family command finds no family chosen and shows its prompt in status panel 4.
    EXPECT_EQ(w.panelText(4), "First select a family");
}
