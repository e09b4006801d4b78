/*
 * Checks the "Kids names" window, which is Kiddata. The window lists the squads and fills a grid
 * with the chosen squad's swimmers. It keeps a current swimmer and passes that swimmer's key to a
 * FamilyBilling object for Show Bills. The fixture adds one family, and addSwimmer fills in last
 * name, nickname, active flag and birthday. rows() reads the grid back as text so that whole
 * contents can be compared. The tests change squads and swimmers behind the window's back and call
 * settle(). They then expect the grid, the current row and the Show Bills button to follow those
 * changes.
 */
#include "RosterWindowFixture.h"

#include "roster/windows/FamilyBilling.h"
#include "roster/windows/Kiddata.h"
#include "support/windows/Settle.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTest>
#include <QPushButton>
#include <QTableView>

namespace {

class KiddataTest : public RosterWindowFixture
{
protected:
    void SetUp() override
    {
        family = RosterTables::addFamily(db, "Smith", "John");
        window.setDB(db);
    }

    // The nickname is the first three letters of the first name: "Ann" gives "Ann", and "Al" stays
    // "Al". A default birthday stores a null.
    qint32 addSwimmer(const QString &frname, const QString &lname, qint32 squad, bool active = true,
                      const QVariant &birthday = {})
    {
        const qint32 key = RosterTables::addKid(db, family, frname, squad);
        db.execute("UPDATE Kids SET Lname = ?, Nickname = ?, Active = ?, Birthday = ? WHERE KidKey = ?",
                   {lname, frname.left(3), active, birthday, key});
        return key;
    }

    QTableView *grid() { return child<QTableView>(window, "kidgrid"); }
    // Each grid row as "first nick last birthday active".
    QStringList rows()
    {
        QStringList shown;
        const QAbstractItemModel *model = grid()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column)
                cells << model->index(row, column).data().toString();
            cells << (model->index(row, 4).data(Qt::CheckStateRole).toInt() == Qt::Checked ? "active" : "inactive");
            shown << cells.join(' ');
        }
        return shown;
    }

    // Records the swimmers whose bills are opened.
    struct BillsRecorder : FamilyBilling
    {
        void showBilling(QWidget *, Database &, const Parents &) override {}
        void printStatement(Database &, const Parents &) override {}
        void showBills(QWidget *, Database &, qint32 kid) override { opened << kid; }
        QList<qint32> opened;
    };

    qint32 family = 0;
    Kiddata window;
};

} // namespace

// No birthday, or the 1-1-1900 that stands for none, shows as no date.
TEST_F(KiddataTest, ASwimmerWithoutABirthdayShowsNoDate)
{
    makeSquads({"Gold"});
    addSwimmer("Zed", "Vale", 1, true, QDate(1900, 1, 1));
    addSwimmer("Ann", "Adams", 1, true, QDate(2011, 2, 3));
    window.show();
    // Zed was added first but comes last, so the grid is sorted by last name. The 1900-01-01
    // birthday shows as empty, the same as a null.
    EXPECT_EQ(rows(), (QStringList{"Ann Ann Adams 02-03-2011 active", "Zed Zed Vale  active"}));
}

TEST_F(KiddataTest, ShowsTheSwimmersOfTheChosenSquad)
{
    // A file from before squad names were held different in any letter case
    // may name two squads alike.
    makeSquads({});
    // Dropping this index is what allows "Gold" to be inserted twice below. The two Gold squads
    // get keys 1 and 3.
    db.execute("DROP INDEX \"Squads.SquadNameOnce\"");
    for (const char *name : {"Gold", "Silver", "Gold", "Empty"})
        db.execute("INSERT INTO Squads (SquadName) VALUES (?)", {QString(name)});
    addSwimmer("Zoe", "Young", 1, true, QDate(2011, 2, 3));
    addSwimmer("Ann", "Adams", 1, true);
    addSwimmer("Al", "Adams", 1, false);
    addSwimmer("Gus", "Grey", 3);  // the other squad named Gold
    addSwimmer("Sid", "Stone", 2);
    // Squad 9 does not exist, so Nat is expected in no squad's grid.
    addSwimmer("Nat", "Nobody", 9); // no such squad
    window.show();
    EXPECT_EQ(window.windowTitle(), "Kids names");
    EXPECT_EQ(entries(window, "Teams"), (QStringList{"Gold", "Silver", "Gold", "Empty"}));
    EXPECT_EQ(child<QListWidget>(window, "Teams")->currentRow(), 0);
    // Gus of squad 3 is in the list of squad 1, so both squads named Gold show the same swimmers.
    // Inactive Al is listed too, ahead of Ann because of first names.
    const QStringList gold = {"Al Al Adams  inactive", "Ann Ann Adams  active", "Gus Gus Grey  active",
                              "Zoe Zoe Young 02-03-2011 active"};
    EXPECT_EQ(rows(), gold);
    pick(window, "Teams", 1);
    EXPECT_EQ(rows(), QStringList{"Sid Sid Stone  active"});
    pick(window, "Teams", 2);
    EXPECT_EQ(rows(), gold);
    pick(window, "Teams", 3);
    EXPECT_TRUE(rows().isEmpty());
    // With the grid empty there is no current swimmer: the key is 0 and Show Bills is off.
    EXPECT_EQ(window.currentKidKey(), 0);
    EXPECT_FALSE(enabled(window, "ShowBills"));
}

TEST_F(KiddataTest, TheCurrentRowNamesItsOwnSwimmer)
{
    makeSquads({"Gold"});
    const qint32 first = addSwimmer("Pat", "O'Neil", 1);
    const qint32 second = addSwimmer("Pat", "O'Neil", 1);
    window.show();
    // The two swimmers have identical names, so the only way to tell them apart is currentKidKey.
    // Last moves to row 1, which is the second key.
    click(window, "Last");
    EXPECT_EQ(grid()->currentIndex().row(), 1);
    EXPECT_EQ(window.currentKidKey(), second);
    click(window, "Previous");
    EXPECT_EQ(window.currentKidKey(), first);
    // Previous on the first row stays on the first row.
    click(window, "Previous");
    EXPECT_EQ(window.currentKidKey(), first);
}

TEST_F(KiddataTest, WithoutSquadsEverythingStaysEmpty)
{
    makeSquads({});
    addSwimmer("Zoe", "Young", 1);
    window.show();
    EXPECT_TRUE(entries(window, "Teams").isEmpty());
    EXPECT_TRUE(rows().isEmpty());
    click(window, "Cancel");
    EXPECT_FALSE(window.isVisible());
}

// A renamed squad showed its old name and an empty grid; swimmers of a
// deleted family stayed listed.
TEST_F(KiddataTest, FollowsSquadsAndSwimmersChangedWhileOpen)
{
    makeSquads({"Gold", "Silver"});
    addSwimmer("Zoe", "Young", 1);
    const qint32 ann = addSwimmer("Ann", "Adams", 1);
    addSwimmer("Sid", "Stone", 2);
    window.show();
    pick(window, "Teams", 1);
    // The rename goes straight to the database. settle() lets the window notice it, and the chosen
    // squad stays chosen under its new name.
    db.execute("UPDATE Squads SET SquadName = 'Platinum' WHERE SquadKey = 2");
    settle();
    EXPECT_EQ(entries(window, "Teams"), (QStringList{"Gold", "Platinum"}));
    EXPECT_EQ(child<QListWidget>(window, "Teams")->currentRow(), 1);
    EXPECT_EQ(rows(), QStringList{"Sid Sid Stone  active"});

    pick(window, "Teams", 0);
    // Row 1 of Gold is Zoe, because Adams sorts before Young.
    grid()->setCurrentIndex(grid()->model()->index(1, 0));
    const qint32 zoe = window.currentKidKey();
    db.execute("DELETE FROM Kids WHERE KidKey = ?", {ann});
    settle();
    EXPECT_EQ(rows(), QStringList{"Zoe Zoe Young  active"});
    // Ann was deleted from row 0, which moves Zoe up a row, yet Zoe stays the current swimmer.
    EXPECT_EQ(window.currentKidKey(), zoe) << "the swimmer chosen stays chosen";
}

// Show Bills on a swimmer deleted since opened an empty, nameless bill window.
TEST_F(KiddataTest, ShowBillsOnASwimmerNoLongerStoredSaysSoAndOpensNothing)
{
    makeSquads({"Gold"});
    const qint32 ann = addSwimmer("Ann", "Adams", 1);
    BillsRecorder bills;
    const QList<qint32> &opened = bills.opened;
    {
        Kiddata own;
        own.setDB(db);
        own.setBilling(bills);
        own.show();
        auto *ownGrid = child<QTableView>(own, "kidgrid");
        ownGrid->setCurrentIndex(ownGrid->model()->index(0, 0));
        emit child<QPushButton>(own, "ShowBills")->clicked();
        EXPECT_EQ(opened, QList<qint32>{ann});
        db.execute("DELETE FROM Kids WHERE KidKey = ?", {ann});
        // Before the window has been told.
        emit child<QPushButton>(own, "ShowBills")->clicked();
        EXPECT_EQ(opened, QList<qint32>{ann});
        EXPECT_EQ(ui.messages(), QStringList{"This swimmer is no longer in the database."});
        EXPECT_EQ(ownGrid->model()->rowCount(), 0);
    }
}

// "Show Bills" waits for a row, however it is chosen; a double click on a row
// opens that swimmer's bills.
TEST_F(KiddataTest, ShowBillsFollowsTheCurrentRowAndADoubleClickOpensTheBills)
{
    makeSquads({"Gold", "Empty"});
    addSwimmer("Ann", "Adams", 1);
    const qint32 bob = addSwimmer("Bob", "Brown", 1);
    BillsRecorder bills;
    const QList<qint32> &opened = bills.opened;
    {
        Kiddata own;
        own.setDB(db);
        own.setBilling(bills);
        own.show();
        auto *showBills = child<QPushButton>(own, "ShowBills");
        auto *ownGrid = child<QTableView>(own, "kidgrid");
        EXPECT_FALSE(showBills->isEnabled());
        ownGrid->setFocus();
        QTest::keyClick(ownGrid, Qt::Key_Down);
        // The grid starts with no current row, and two Down presses end on row 1, as the ASSERT
        // below checks. settle() then lets Show Bills become enabled.
        QTest::keyClick(ownGrid, Qt::Key_Down);
        settle();
        EXPECT_TRUE(showBills->isEnabled());
        const QModelIndex bobRow = ownGrid->model()->index(1, 0);
        ASSERT_EQ(ownGrid->currentIndex().row(), 1);
        emit ownGrid->doubleClicked(bobRow);
        EXPECT_EQ(opened.value(0), bob);
        // Choosing the empty squad leaves no current row, so Show Bills turns off again.
        child<QListWidget>(own, "Teams")->setCurrentRow(1);
        EXPECT_FALSE(showBills->isEnabled());
    }
}
