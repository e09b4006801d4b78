#include "MeetWindowFixture.h"

#include "meets/Meet.h"
#include "meets/windows/Mtimes.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Settle.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

class MtimesCommandsTest : public MeetWindowFixture
{
protected:
    // The editor on the meet "Winter" of three events, its cuts page shown
    // and the first slow cut open holding the text typed key by key.
    void openWithACutTyped(const QString &typed)
    {
        for (qint16 distance : {50, 100, 200})
            meet.Addevent("F", 0, 10, distance, 1, 0, 0, false);
        meet.resetFilename("Winter");
        ASSERT_TRUE(meet.saveMeet());
        ASSERT_TRUE(meet.readMeet(Meet::meetsFolder() + "/Winter/Winter.vs6"));
        editor = std::make_unique<Mtimes>();
        editor->setMeet(meet);
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        tabs = control<QTabWidget>(*editor, "SSTab1");
        tabs->setCurrentIndex(4);
        grid = control<QTableWidget>(*editor, "cutGrid");
        const QModelIndex cell = grid->model()->index(0, 4);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QLineEdit *box = openCellBox(*grid);
        ASSERT_NE(box, nullptr);
        typeInto(*box, typed);
    }

    Meet meet;
    std::unique_ptr<Mtimes> editor;
    QTabWidget *tabs = nullptr;
    QTableWidget *grid = nullptr;
};

} // namespace

// A cut the grid refuses, left by a click on another tab, is said naming it
// and the cuts page stays with the cell open holding it (the tab changed and
// the text was gone).
TEST_F(MtimesCommandsTest, ATabClickedWithARefusedCutKeepsThePageAndTheText)
{
    openWithACutTyped("abc");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    settle();
    ASSERT_FALSE(ui.messages().isEmpty());
    EXPECT_TRUE(ui.messages().first().contains("\"abc\"")) << ui.messages().first().toStdString();
    EXPECT_EQ(tabs->currentIndex(), 4);
    QLineEdit *open = openCellBox(*grid);
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isVisible());
    EXPECT_EQ(open->text(), "abc");
    // Mended, the click shows the other page.
    typeInto(*open, "35.5");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    settle();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(grid->item(0, 4)->text(), "35.50");
}

// File > Save run by a call (an accessibility client's trigger()) with a cut
// still being typed saves the cut as typed; it saved the cut before it.
TEST_F(MtimesCommandsTest, SaveByACallTakesTheCutStillBeingTyped)
{
    openWithACutTyped("35.5");
    control<QAction>(*editor, "mnuSave")->trigger();
    settle();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    Meet saved;
    ASSERT_TRUE(saved.readMeet(Meet::meetsFolder() + "/Winter/Winter.vs6"));
    editor = std::make_unique<Mtimes>();
    editor->setMeet(saved);
    editor->show();
    EXPECT_EQ(control<QTableWidget>(*editor, "cutGrid")->item(0, 4)->text(), "35.50");
}
