#include "Ledra6Fixture.h"

#include "platform/db/Database.h"
#include "shell/windows/RelaysTab.h"
#include "support/windows/Controls.h"
#include "support/windows/Settle.h"
#include "support/windows/NextModal.h"
#include "support/windows/Typing.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

QStringList relayGridRows(const RelaysTab &tab)
{
    const QAbstractItemModel &rows = *tab.relayGrid()->model();
    QStringList texts;
    for (int row = 0; row < rows.rowCount(); ++row)
        texts << rows.index(row, 0).data().toString() + '|' + rows.index(row, 1).data().toString() + '|'
                     + rows.index(row, 2).data().toString();
    return texts;
}

} // namespace

TEST_F(Ledra6Test, RelaysTabShowsTheBestOfEachRelayAndOpensAllRelays)
{
    makeClub({}, {{11, 12}, {0, 10}, {0, 10}});
    Ledra6 &w = start();
    RelaysTab &tab = w.relaysTab();
    // The first age group's relays show at once, without a click.
    EXPECT_EQ(relayGridRows(tab), QStringList({"200|Free Relay|1:30.50"}));
    control<QRadioButton>(tab, "opM")->click();
    settle();
    EXPECT_TRUE(relayGridRows(tab).isEmpty());
    control<QRadioButton>(tab, "opF")->click();
    control<QRadioButton>(tab, "op_Course1")->click();
    settle();
    EXPECT_TRUE(relayGridRows(tab).isEmpty());

    QStringList titles;
    closeNextModal(titles);
    control<QPushButton>(tab, "rlShowMeets")->click();
    settle();
    EXPECT_EQ(titles, QStringList({"Show all relays"}));

    // Coming back to the tab reads the grid again: a relay stored meanwhile shows.
    control<QRadioButton>(tab, "op_Course0")->click();
    w.database()->execute("UPDATE Relays SET SwimTime = 125.25");
    w.tabs().setCurrentIndex(Ledra6::FamiliesPage);
    w.tabs().setCurrentIndex(Ledra6::RelaysPage);
    EXPECT_EQ(relayGridRows(tab), QStringList({"200|Free Relay|1:25.25"}));
}

// The age-group list follows every commit to the relay results: a relay
// added under a group not listed yet shows at once, the group chosen stays
// chosen, and a group whose last relay goes leaves the list.
TEST_F(Ledra6Test, RelaysTabAgeGroupsFollowTheRelaysStored)
{
    makeClub({}, {{11, 12}, {0, 10}});
    Ledra6 &w = start();
    Database &db = *w.database();
    db.execute("INSERT INTO Meets (MeetName, MeetDate) VALUES ('Spring', ?)", {QDate(2024, 4, 1)});
    settle();
    RelaysTab &tab = w.relaysTab();
    QListWidget *ages = tab.lsRelayAges();
    ASSERT_EQ(ages->count(), 2);
    ages->setCurrentRow(1);
    const QString chosen = ages->item(1)->text();

    whenModalOpens([](QWidget &window) {
        window.findChild<QListWidget *>("lsMeets")->setCurrentRow(0);
        window.findChild<QListWidget *>("lsDist")->setCurrentRow(1);
        for (const char *group : {"15-16", "Senior"}) {
            // Each relay's own time: Add stores a time typed once.
            typeInto(*window.findChild<QLineEdit *>("txTime"), "2:05.00");
            auto *typed = window.findChild<QLineEdit *>("txRelayAges");
            typed->clear();
            QTest::keyClicks(typed, group);
            window.findChild<QPushButton *>("AddRelay")->click();
        }
    });
    control<QPushButton>(tab, "rlShowMeets")->click();
    settle();
    QStringList listed;
    for (int row = 0; row < ages->count(); ++row)
        listed << ages->item(row)->text();
    EXPECT_EQ(listed.size(), 4) << listed.join('|').toStdString();
    EXPECT_EQ(listed.filter("15").size(), 1) << listed.join('|').toStdString();
    EXPECT_EQ(listed.filter("Senior").size(), 1) << listed.join('|').toStdString();
    ASSERT_NE(ages->currentItem(), nullptr);
    EXPECT_EQ(ages->currentItem()->text(), chosen);
    EXPECT_EQ(relayGridRows(tab), QStringList({"200|Free Relay|1:30.50"}));

    db.execute("DELETE FROM Relays WHERE minage = 11");
    settle();
    EXPECT_EQ(ages->count(), 3);
    EXPECT_EQ(ages->currentRow(), 0);
}
