/*
 * Each pass of the loop builds a fresh Setupform over one new club database and settings file,
 * opens the page holding one grid, adds a row, and types an over-long text into the new row's
 * cell. It then clicks the first tab with the mouse. The messages recorded by ScriptedUi, the
 * current tab and the grid's open editor are checked afterwards. settle() lets queued events run
 * after the add and after the click, so the checks see their results.
 */
#include "foundation/Setupdata.h"
#include "platform/db/Database.h"
#include "shell/windows/Setupform.h"
#include "shell/NewClub.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

// A name refused in the squad or fee grid, left by a click on another tab, is
// said naming it and its page stays with the cell open holding it (the tab
// changed and the text was gone).
TEST(SetupformTabs, ATabClickedWithARefusedNameKeepsThePageAndTheText)
{
    ScriptedUi &ui = ScriptedUi::install();
    TestFolders folders;
    const QString folder = folders.path("club");
    writeFile(folder + "/teamlist.dat", "\"Gold\",8,10\r\n");
    const std::unique_ptr<Database> db = NewClub::at(folder + "/Corvalin.mdb");
    Setupdata setup;
    setup.setDatabase(folder + "/Corvalin.mdb");
    writeFile(folder + "/Valin6.ini", "[Team]\r\nTeamName=Blue Fins\r\n");
    const QString tooLong = QStringLiteral("A name far longer than any squad or fee name the club can keep");
    // Each pair joins a grid's object name to the button that adds a row to it; the whole form is
    // rebuilt per pass, so the squad grid's refused cell cannot carry into the fee grid's pass.
    for (const auto &[gridName, addName] : {std::pair{"squadgrid", "cmdAddSquad"}, std::pair{"feeGrid", "cmdAddFee"}}) {
        SCOPED_TRACE(gridName);
        Setupform form;
        form.setSetup(setup);
        form.setDB(*db);
        form.Load();
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        auto *tabs = form.findChild<QTabWidget *>("SSTab1");
        auto *grid = form.findChild<QTableView *>(gridName);
        ASSERT_TRUE(tabs && grid);
        int page = 0;
        // The grid's page is found by walking tab pages from 0 until one contains it, so the test
        // does not rely on the tab order.
        while (!tabs->widget(page)->isAncestorOf(grid))
            ++page;
        tabs->setCurrentIndex(page);
        form.findChild<QPushButton *>(addName)->click();
        settle();
        // The added row is taken to be the last one, and column 1 is the cell the text is typed
        // into.
        const QModelIndex cell = grid->model()->index(grid->model()->rowCount() - 1, 1);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QLineEdit *box = openCellBox(*grid);
        ASSERT_NE(box, nullptr);
        typeInto(*box, tooLong);
        // Messages are cleared only after the typing, so anything recorded from here on comes from
        // leaving the cell through the tab click.
        ui.clear();
        // A real mouse click at the centre of tab 0 on the tab bar, not setCurrentIndex, so the
        // change of page goes through the tab bar's own handling.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
        settle();
        ASSERT_FALSE(ui.messages().isEmpty());
        EXPECT_TRUE(ui.messages().first().contains(tooLong)) << ui.messages().first().toStdString();
        EXPECT_EQ(tabs->currentIndex(), page);
        QLineEdit *open = openCellBox(*grid);
        ASSERT_NE(open, nullptr);
        EXPECT_TRUE(open->isVisible());
        EXPECT_EQ(open->text(), tooLong);
        EXPECT_EQ(grid->currentIndex().row(), cell.row());
        form.closeDropping();
    }
}
