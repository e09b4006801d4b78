#include "Ledra6Fixture.h"

#include "platform/db/Database.h"
#include "shell/windows/RelaysTab.h"
#include "support/windows/Controls.h"
#include "support/windows/NextModal.h"
#include "support/windows/Settle.h"

#include <QAbstractItemModel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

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
