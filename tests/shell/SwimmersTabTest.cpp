/*
 * Drives the swimmers tab of the Ledra6 window against clubs built directly in the database file:
 * squad and sex filters, the best-times grid and its column widths, the progress chart's lifetime
 * across database changes, and the guards shown when no database or no swimmer is chosen. Each
 * test builds its data first, then calls start(); most also call fillSquads() so the squad list
 * reads the rows just stored. Modal windows are handled through closeNextModal and ui answers
 * queued before the command that opens them.
 */
#include "Ledra6Fixture.h"

#include "platform/db/Database.h"
#include "history/windows/myPlot.h"
#include "shell/DatabaseCreator.h"
#include "shell/NewClub.h"
#include "shell/windows/Ledra6Menus.h"
#include "shell/windows/SwimmersTab.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/GrowthCheck.h"
#include "support/windows/ListClicks.h"
#include "support/windows/NextModal.h"
#include "support/windows/Settle.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

TEST_F(Ledra6Test, SwimmersTabListsASquadBySexShowsBestTimesAndOpensResultsEntry)
{
    makeClub({{"Miller", "Anne", "", true}});
    recordDatabase(dbPath());
    Database db;
    db.open(dbPath());
    db.execute("DELETE FROM Squads");
    db.execute("INSERT INTO Squads (SquadName) VALUES ('Seniors'), ('Juniors')");
    // The key is read back rather than assumed, since both swimmers must point at the squad that
    // sorts second.
    const qint32 juniors = db.scalar("SELECT SquadKey FROM Squads WHERE SquadName = 'Juniors'").toInt();
    db.execute("INSERT INTO Kids (Frname, Nickname, Lname, Sex, Active, SquadKey) VALUES "
               "('Anne', 'Annie', 'Miller', 'F', -1, ?), ('Tom', 'Tom', 'Miller', 'M', -1, ?)",
               {juniors, juniors});
    db.execute("INSERT INTO Meets (MeetName, MeetDate, ResultCourse) VALUES ('Open', '2024-03-09', 1)");
    // Two times for Annie: the 1500 row gives the widest distance text, which the column-width
    // check below depends on.
    db.execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) "
               "SELECT KidKey, (SELECT max(Meetkey) FROM Meets), 1, 50, 31.5, 1 FROM Kids WHERE Nickname = 'Annie'");
    db.execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) "
               "SELECT KidKey, (SELECT max(Meetkey) FROM Meets), 1, 1500, 2015.5, 1 FROM Kids WHERE Nickname = 'Annie'");
    db.close();
    Ledra6 &w = start();
    w.fillSquads();

    SwimmersTab &tab = w.swimmersTab();
    QListWidget *squads = tab.lsSquads();
    ASSERT_EQ(squads->count(), 2);
    // Sorted squad lists must not change which squad a row names.
    QListWidgetItem *juniorRow = squads->findItems("Juniors", Qt::MatchExactly).value(0);
    ASSERT_NE(juniorRow, nullptr);
    // Only Annie shows at first because the sex filter starts on female; Sex1 then swaps the list
    // to Tom.
    clickLine(juniorRow);
    ASSERT_EQ(tab.lsSwimmers()->count(), 1);
    EXPECT_EQ(tab.lsSwimmers()->item(0)->text(), "Annie Miller");
    tab.findChild<QRadioButton *>("Sex1")->click();
    settle();
    ASSERT_EQ(tab.lsSwimmers()->count(), 1);
    EXPECT_EQ(tab.lsSwimmers()->item(0)->text(), "Tom Miller");
    tab.findChild<QRadioButton *>("Sex0")->click();

    // The tab in view while a swimmer is chosen: its columns follow the values.
    w.show();
    auto *tabs = w.findChild<QTabWidget *>("SSTab1");
    for (int i = 0; i < tabs->count(); ++i) {
        // The tab may sit inside another page, so the page that is the tab or holds it is made
        // current; column sizes only settle once the view is visible.
        if (tabs->widget(i) == &tab || tabs->widget(i)->isAncestorOf(&tab))
            tabs->setCurrentIndex(i);
    }
    QCoreApplication::processEvents();
    QListWidgetItem *annie = tab.lsSwimmers()->item(0);
    clickLine(annie);
    QCoreApplication::processEvents();
    const QAbstractItemModel *times = tab.findChild<QTableView *>("SwmrTimes")->model();
    ASSERT_EQ(times->rowCount(), 2);
    EXPECT_EQ(times->index(0, 2).data().toString(), "31.50");
    EXPECT_EQ(times->headerData(0, Qt::Horizontal).toString(), "Dist");
    EXPECT_EQ(times->headerData(2, Qt::Horizontal).toString(), "Best time");
    // Every head shows whole ("Best time" was cut).
    const QHeaderView *heads = tab.findChild<QTableView *>("SwmrTimes")->horizontalHeader();
    // ... and every value ("1500" showed as "1...").
    const auto *timesView = tab.findChild<QTableView *>("SwmrTimes");
    // Columns 0 to 2 are checked against both the header's size hint and each cell's text width
    // plus a 6-pixel margin, e.g. "1500" must fit whole rather than being cut.
    for (int column = 0; column < 3; ++column) {
        EXPECT_GE(heads->sectionSize(column), heads->sectionSizeHint(column)) << column;
        for (int row = 0; row < times->rowCount(); ++row) {
            const QString value = times->index(row, column).data().toString();
            EXPECT_GE(heads->sectionSize(column), timesView->fontMetrics().horizontalAdvance(value) + 6) << value.toStdString();
        }
    }
    keepScreenshot(w);
    ASSERT_TRUE(w.menus().action(Ledra6Menus::Command::EnterResults)->isEnabled());

    QStringList titles;
    // The next modal is closed as soon as it opens and its title recorded, so triggering Enter
    // results returns to the test.
    closeNextModal(titles);
    w.menus().action(Ledra6Menus::Command::EnterResults)->trigger();
    settle();
    EXPECT_EQ(titles, QStringList({"Enter results for: Annie Miller"}));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
}

namespace {

// The squad Juniors with Annie Miller, who swam a 100 free at one meet; gives
// her key.
class SwimmersTabClub : public Ledra6Test
{
protected:
    // Builds the club with one squad, one female swimmer and a single 100 time of 105.32, and
    // returns her KidKey for later checks.
    qint32 makeJuniorsClub()
    {
        makeClub({{"Miller", "Anne", "", true}});
        Database db;
        db.open(dbPath());
        db.execute("DELETE FROM Squads");
        db.execute("INSERT INTO Squads (SquadName) VALUES ('Juniors')");
        db.execute("INSERT INTO Kids (Frname, Nickname, Lname, Sex, Active, SquadKey) "
                   "SELECT 'Anne', 'Annie', 'Miller', 'F', -1, SquadKey FROM Squads");
        db.execute("INSERT INTO Meets (MeetName, MeetDate, ResultCourse) VALUES ('Open', '2024-03-09', 1)");
        db.execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) "
                   "SELECT KidKey, (SELECT max(Meetkey) FROM Meets), 1, 100, 105.32, 1 FROM Kids");
        return db.scalar("SELECT KidKey FROM Kids").toInt();
    }
};

} // namespace

// The chart of a swimmer of the database left stayed open, and its Print
// wrote into the next club's folder.
TEST_F(SwimmersTabClub, TheProgressChartClosesWithItsDatabase)
{
    makeJuniorsClub();
    Ledra6 &w = start();
    SwimmersTab &tab = w.swimmersTab();
    const QString other = folders.path("other/Corvalin.mdb");
    QDir().mkpath(folders.path("other"));
    // A second club file is made beforehand so that Open and Create both have a real target.
    NewClub::at(other);
    // Each pass first reopens the test club through the file dialog answer, chooses the first
    // squad, swimmer and grid row, and opens the chart; then it switches to the other file with
    // the command under test.
    for (const Ledra6Menus::Command command : {Ledra6Menus::Command::OpenDatabase, Ledra6Menus::Command::CreateDatabase}) {
        SCOPED_TRACE(command);
        ui.answerWith(dbPath());
        w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
        w.fillSquads();
        for (QListWidget *list : {tab.lsSquads(), tab.lsSwimmers()})
            clickLine(list, 0);
        auto *times = tab.findChild<QTableView *>("SwmrTimes");
        times->setCurrentIndex(times->model()->index(0, 0));
        tab.findChild<QPushButton *>("Plot")->click();
        settle();
        ASSERT_EQ(w.findChildren<myPlot *>().size(), 1);
        EXPECT_TRUE(w.findChildren<myPlot *>().first()->isVisible());

        ui.answerWith(other);
        if (command == Ledra6Menus::Command::CreateDatabase)
            ui.answerYes(); // "Overwrite database?"
        w.menus().action(command)->trigger();
        settle();
        // After the switch no myPlot child may remain, open or hidden.
        EXPECT_TRUE(w.findChildren<myPlot *>().isEmpty());
    }
}

TEST_F(SwimmersTabClub, SwimmersTabKeepsTheSwimmerLastChosenWhenTheListIsRefilled)
{
    const qint32 annie = makeJuniorsClub();
    Ledra6 &w = start();
    w.fillSquads();
    SwimmersTab &tab = w.swimmersTab();
    QListWidget *squads = tab.lsSquads();
    QListWidget *swimmers = tab.lsSwimmers();
    QPushButton *showMeetsButton = tab.findChild<QPushButton *>("btShowMeets");
    QAction *printMenu = w.menus().menu(Ledra6Menus::Menu::SwimmersPrint)->menuAction();
    // Clicks the first line of a list, as a user would.
    const auto click = [](QListWidget *list) {
        clickLine(list, 0);
    };

    click(squads);
    click(swimmers);
    EXPECT_EQ(tab.kidKey(), annie);
    w.show();
    w.tabs().setCurrentWidget(&tab);
    keepScreenshot(w);
    EXPECT_EQ(cutCaptions(tab), QStringList());
    EXPECT_TRUE(printMenu->isEnabled());
    EXPECT_TRUE(w.menus().button(Ledra6Menus::Button::Results)->isEnabled());

    // Showing males empties the list, which turns off Show meets until a squad is clicked again.
    tab.findChild<QRadioButton *>("Sex1")->click();
    settle();
    EXPECT_FALSE(showMeetsButton->isEnabled());
    EXPECT_EQ(swimmers->count(), 0);
    click(squads);
    // The squad click leaves the swimmer printouts off and "Show meets" on.
    EXPECT_FALSE(printMenu->isEnabled());
    EXPECT_FALSE(w.menus().action(Ledra6Menus::Command::EnterResults)->isEnabled());
    EXPECT_TRUE(showMeetsButton->isEnabled());
    // The results button and the commands keep the swimmer last chosen, and
    // the grid keeps the swimmer's times.
    EXPECT_TRUE(w.menus().button(Ledra6Menus::Button::Results)->isEnabled());
    // The squad click refills the list without Annie chosen, yet the tab's KidKey and the grid
    // still hold her.
    EXPECT_EQ(tab.kidKey(), annie);
    const QAbstractItemModel *times = tab.findChild<QTableView *>("SwmrTimes")->model();
    ASSERT_EQ(times->rowCount(), 1);
    EXPECT_EQ(times->index(0, 2).data().toString(), "105.32");

    QStringList titles;
    closeNextModal(titles);
    showMeetsButton->click();
    settle();
    // The Show meets title uses her first name, not her nickname.
    EXPECT_EQ(titles, QStringList({"Times by meet for -- Anne Miller"}));

    // Plot wants a swimmer chosen in the list and a row of the grid.
    tab.findChild<QPushButton *>("Plot")->click();
    settle();
    EXPECT_EQ(ui.messages(), QStringList({"Select a swimmer and a row of the best times to plot."}));

    // Another database: Annie is no swimmer of it, so Results waits for a new choice.
    const QString other = folders.path("other/Corvalin.mdb");
    QDir().mkpath(folders.path("other"));
    NewClub::at(other);
    ui.answerWith(other);
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    ASSERT_TRUE(w.dbOpen());
    // Opening another database resets the kept swimmer to key 0 and turns Results off.
    EXPECT_EQ(tab.kidKey(), 0);
    EXPECT_FALSE(w.menus().button(Ledra6Menus::Button::Results)->isEnabled());
    EXPECT_FALSE(w.menus().action(Ledra6Menus::Command::EnterResults)->isEnabled());
    titles.clear();
    ui.clear();
    // Triggering the disabled Results action must open no window.
    w.menus().button(Ledra6Menus::Button::Results)->trigger();
    settle();
    EXPECT_TRUE(titles.isEmpty());
}

TEST_F(Ledra6Test, SwimmersTabClicksWithoutADatabaseGiveTheGuard)
{
    Ledra6 &w = start();
    SwimmersTab &tab = w.swimmersTab();
    // Each sex button and Plot, clicked with no database, writes the guard into status panel 4 and
    // raises no message box.
    for (const char *button : {"Sex1", "Sex0"}) {
        // Clearing the status first proves that each click wrote the guard itself.
        w.setStatus("");
        tab.findChild<QRadioButton *>(button)->click();
        settle();
        EXPECT_EQ(w.panelText(4), "Must open a database first") << button;
    }
    w.setStatus("");
    tab.findChild<QPushButton *>("Plot")->click();
    settle();
    EXPECT_EQ(w.panelText(4), "Must open a database first");
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Ledra6Test, TheFamilySwimmerAndRelayListsGrowWithTheWindow)
{
    makeClub({{"Miller", "Anne", "", true}}, {{11, 12}});
    recordDatabase(dbPath());
    Ledra6 &w = start();
    auto *tabs = w.findChild<QTabWidget *>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    // Per tab, the widgets that must grow with the window: families, then swimmers, then relays.
    const QStringList grids[] = {{"parentList"}, {"lsSwimmers", "SwmrTimes"}, {"relayGrid"}};
    const QSize designed = w.size();
    for (int tab = 0; tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        // The object name differs per tab, keeping what growthFaults records for each tab apart.
        w.setObjectName(QStringLiteral("Ledra6_tab%1").arg(tab));
        EXPECT_EQ(growthFaults(w, grids[tab]), QStringList()) << "tab " << tab;
        // The window goes back to its designed size so each tab starts from the same geometry.
        w.resize(designed);
    }
}

// The only squad of the list is chosen with an arrow key as any squad of a
// longer list is: the focus makes it current without choosing it.
TEST_F(SwimmersTabClub, TheOnlySquadIsChosenWithAnArrowKey)
{
    makeJuniorsClub();
    Ledra6 &w = start();
    w.fillSquads();
    QListWidget *squads = w.swimmersTab().lsSquads();
    ASSERT_EQ(squads->count(), 1);
    // The squad becomes current without being selected, as focus alone would leave it, so no
    // swimmers load yet.
    squads->clearSelection();
    squads->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    settle();
    ASSERT_EQ(w.swimmersTab().lsSwimmers()->count(), 0);
    // The down arrow on the only row must still select it and load its swimmer.
    QTest::keyClick(squads, Qt::Key_Down);
    settle();
    ASSERT_EQ(w.swimmersTab().lsSwimmers()->count(), 1);
    EXPECT_EQ(w.swimmersTab().lsSwimmers()->item(0)->text(), "Annie Miller");
}
