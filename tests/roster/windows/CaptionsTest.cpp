/*
 * Opens each roster form with the fixture's database, one family and a single squad named Gold,
 * and checks three things. Every caption must show whole, every list or grid must grow with its
 * window without overlapping, and every button must have its own access key. RosterCaptions builds
 * the shared tables and objects, and each form is wired to them through its setters before it is
 * shown. RosterCaptionsTable gives the growth and access-key checks a factory for each window,
 * paired with the names of the widgets that must grow. A last test presses Alt+K in "Kids names"
 * and expects the keyboard focus to land on the swimmers' grid.
 */
#include "RosterWindowFixture.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/AccessKeyCheck.h"
#include "support/windows/GrowthCheck.h"

#include "billing/feetype.h"
#include "foundation/Categories.h"
#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "roster/windows/Kiddata.h"
#include "roster/windows/MoveSqds.h"
#include "roster/windows/MoveSwim.h"
#include "roster/Parents.h"
#include "roster/windows/kDetails.h"
#include "roster/kids.h"
#include "roster/windows/pDetails.h"
#include "roster/windows/prRoster.h"
#include "roster/windows/printLabels.h"
#include "roster/windows/teamlistDialog.h"
#include "support/windows/Settle.h"

#include <QDialog>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

class RosterCaptions : public RosterWindowFixture
{
protected:
    RosterCaptions()
    {
        // The squad, fee and family rows are all written before the forms open, so each form has
        // data to show.
        makeSquads({"Gold"});
        feetype fees;
        fees.setDB(db);
        fees.createTable();
        family = RosterTables::addFamily(db, "Smith", "John");
        squads.setDB(db);
        families.setDB(db);
        families.openTable();
        // Makes the Smith family the current row of families before any form is handed families.
        families.find(family);
        categories.setDB(db);
    }

    // The form at its first show.
    void expectWholeCaptions(QDialog &form)
    {
        form.show();
        keepScreenshot(form);
        EXPECT_EQ(cutCaptions(form), QStringList()) << form.windowTitle().toStdString();
        form.close();
    }

    // The Smith family's key, from addFamily.
    qint32 family = 0;
    Squads squads;
    Parents families;
    Categories categories;
    Setupdata setup;
    clsPrinters printer;
};

} // namespace

TEST_F(RosterCaptions, EveryRosterFormShowsItsCaptionsWhole)
{
    // This local pDetails hides the member family, which is why the MoveSwim form below uses
    // this->family for the key.
    pDetails family;
    // Kept for the whole test so that the object given to the swimmer form through setKids stays
    // alive while that form is open.
    std::unique_ptr<kids> swimmers = families.kiddies();
    family.setDB(db);
    family.setParents(families);
    family.setSquads(squads);
    family.setCategories(categories);
    family.setSetupdata(setup);
    expectWholeCaptions(family);

    kDetails swimmer;
    swimmer.setSquads(squads);
    swimmer.setAdding(true);
    swimmer.setKids(*swimmers);
    swimmer.setParents(families);
    expectWholeCaptions(swimmer);

    MoveSwim move;
    move.setParentkey(families, this->family);
    expectWholeCaptions(move);
    MoveSqds squadMove;
    squadMove.setDB(db);
    expectWholeCaptions(squadMove);
    Kiddata bySquad;
    bySquad.setDB(db);
    expectWholeCaptions(bySquad);

    prRoster roster;
    roster.setprinters(printer);
    roster.setParents(families);
    roster.setDB(db);
    expectWholeCaptions(roster);
    // The roster is shown again and the attendance option clicked. settle() lets the form update,
    // and then its captions are checked a second time.
    roster.show();
    roster.findChild<QRadioButton *>("opAttendance")->click();
    settle();
    EXPECT_EQ(cutCaptions(roster), QStringList());
    roster.close();

    printLabels labels;
    labels.setDB(db);
    labels.setSquads(squads);
    expectWholeCaptions(labels);
    teamlist squadLists;
    squadLists.setDB(db);
    squadLists.setprinters(printer);
    expectWholeCaptions(squadLists);
}

// The suite's windows, each opened as a user finds it.
class RosterCaptionsTable : public RosterCaptions
{
protected:
    // Each entry pairs a factory that makes a fresh, wired form with the object names of the lists
    // or grids that must grow with it.
    std::vector<GrowingWindow> windows()
    {
        // Stored in the member so that the kDetails factory, which takes *swimmers, still has it
        // when the checks call the factories later.
        swimmers = families.kiddies();
        return {
            {[this] {
                 auto form = std::make_unique<Kiddata>();
                 form->setDB(db);
                 return form;
             },
             {"Teams", "kidgrid"}},
            {[this] {
                 auto form = std::make_unique<pDetails>();
                 form->setDB(db);
                 form->setParents(families);
                 form->setSquads(squads);
                 form->setCategories(categories);
                 form->setSetupdata(setup);
                 return form;
             },
             {"kidlist"}},
            {[this] {
                 auto form = std::make_unique<kDetails>();
                 form->setSquads(squads);
                 form->setAdding(true);
                 form->setKids(*swimmers);
                 form->setParents(families);
                 return form;
             },
             {"KidList"}},
            {[this] {
                 auto form = std::make_unique<MoveSwim>();
                 form->setParentkey(families, family);
                 return form;
             },
             {"kidnames", "families"}},
            {[this] {
                 auto form = std::make_unique<MoveSqds>();
                 form->setDB(db);
                 return form;
             },
             {"lsFrom", "lsSwimmers", "lsTo", "toSwimmers"}},
            {[this] {
                 auto form = std::make_unique<teamlist>();
                 form->setDB(db);
                 form->setprinters(printer);
                 return form;
             },
             {"tlist"}},
            {[this] {
                 auto form = std::make_unique<printLabels>();
                 form->setDB(db);
                 form->setSquads(squads);
                 return form;
             },
             {"squadlist", "catlist"}},
            {[this] {
                 auto form = std::make_unique<prRoster>();
                 form->setprinters(printer);
                 form->setParents(families);
                 form->setDB(db);
                 return form;
             },
             {"lsSquads"}},
        };
    }

    std::unique_ptr<kids> swimmers;
};

TEST_F(RosterCaptionsTable, ListsAndGridsGrowWithTheWindowAndNothingOverlaps)
{
    // growthFaults opens each window from its factory and returns one entry per problem, so an
    // empty list passes.
    EXPECT_EQ(growthFaults(windows()), QStringList());
}

TEST_F(RosterCaptionsTable, EveryButtonHasItsOwnAccessKey)
{
    // accessKeyFaults takes the same windows and reports buttons without an access key of their
    // own.
    EXPECT_EQ(accessKeyFaults(windows()), QStringList());
}

// The caption of the swimmers' grid in "Kids names" has a key that takes the
// keyboard to the grid.
TEST_F(RosterCaptions, KidsNamesGridIsReachedByTheKeyOfItsCaption)
{
    Kiddata bySquad;
    bySquad.setDB(db);
    bySquad.show();
    bySquad.activateWindow();
    // The window must be active before the key press, otherwise Alt+K would not reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bySquad));
    auto *grid = bySquad.findChild<QTableView *>("kidgrid");
    // The grid starts without focus, so focus afterwards can only have come from Alt+K.
    ASSERT_FALSE(grid->hasFocus());
    QTest::keyClick(&bySquad, Qt::Key_K, Qt::AltModifier);
    settle();
    EXPECT_TRUE(grid->hasFocus());
    bySquad.close();
}
