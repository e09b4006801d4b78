/*
 * Tests the window that sorts swimmers into relay-only: the fixture enters four girls in three
 * events, then the test moves Ann to the relay-only list and back and checks both lists and the
 * flags and scratches on her Swimmer. A second window built from the same entries shows that the
 * changes are kept in clsEntries, not just in the lists.
 */
#include "EntryWindowTest.h"
#include "../EntryClub.h"

#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "entries/windows/chooseRelayOnly.h"
#include "support/windows/Settle.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

using namespace EntryWindowTest;

namespace {

// Ann has three entries, Bea none, Cal three scratched ones, Dee is relay-only.
class ChooseRelayOnlyTest : public EntryClub
{
protected:
    void SetUp() override
    {
        EntryClub::SetUp();
        addEvent("F", 0, 99, 50, 1);
        addEvent("F", 0, 99, 100, 2);
        addEvent("F", 0, 99, 200, 3);
        entries.setDB(db);
        entries.setMeet(meet);
        add("Ann", true);
        add("Bea", false);
        add("Cal", true);
        // getSwimmer counts from 1 in the order added, so 3 is Cal; she keeps three entries, all
        // scratched.
        entries.getSwimmer(3).scratchAll();
        add("Dee", false);
        // Dee has no entries, so she starts on the right-hand list rather than the left.
        entries.getSwimmer(4).setRelayOnly(true);
    }
    void add(const QString &name, bool withEvents)
    {
        auto swimmer = std::make_unique<Swimmer>();
        swimmer->setDB(db);
        swimmer->setMeet(meet, withEvents);
        swimmer->setKid(addKid(name, "Lee", "F", QDate(2012, 5, 1)), since, ageDate);
        entries.add(std::move(swimmer));
    }

    clsEntries entries;
};

} // namespace

TEST_F(ChooseRelayOnlyTest, MovingMarksAndScratches)
{
    chooseRelayOnly window;
    window.setEntries(entries);
    QListWidget *left = child<QListWidget>(window, "lsNoEvents");
    QListWidget *right = child<QListWidget>(window, "lsRelayOnly");
    EXPECT_EQ(items(left), QStringList{"Bea Lee"});
    EXPECT_EQ(items(right), QStringList{"Dee Lee"});
    EXPECT_FALSE(child<QPushButton>(window, "cmdAdd")->isEnabled());

    // With "chkAll" on, swimmers with entries are listed too, so Ann and Cal join Bea.
    child<QCheckBox>(window, "chkAll")->click();
    settle();
    EXPECT_EQ(items(left), (QStringList{"Ann Lee", "Bea Lee", "Cal Lee"}));
    click(left, 0);
    child<QPushButton>(window, "cmdAdd")->click();
    Swimmer &ann = entries.getSwimmer(1);
    EXPECT_TRUE(ann.relayOnly());
    EXPECT_FALSE(ann.hasUnscratchedEvents());
    EXPECT_EQ(items(right), (QStringList{"Dee Lee", "Ann Lee"}));
    child<QPushButton>(window, "cmdAdd")->click(); // nothing selected: nothing happens
    EXPECT_EQ(items(left), (QStringList{"Bea Lee", "Cal Lee"}));

    click(right, 1);
    child<QPushButton>(window, "cmdRemove")->click();
    settle();
    EXPECT_FALSE(ann.relayOnly());
    // Leaving relay-only keeps her three entries, still scratched.
    EXPECT_EQ(ann.entryCount(), 3);
    EXPECT_FALSE(ann.hasUnscratchedEvents());
    // With the box off again only Bea, who has no entries at all, is listed; Ann and Cal hold
    // scratched entries and drop out.
    child<QCheckBox>(window, "chkAll")->click();
    settle();
    EXPECT_EQ(items(left), QStringList{"Bea Lee"});

    // A fresh window built from the same entries lists only Dee, so Ann's flag was really cleared.
    chooseRelayOnly again;
    again.setEntries(entries);
    EXPECT_EQ(items(child<QListWidget>(again, "lsRelayOnly")), QStringList{"Dee Lee"});
}
