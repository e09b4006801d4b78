#include "MtimesFixture.h"

namespace {

class MtimesCutsTest : public MtimesFixture
{
};

} // namespace

// A cut of ten minutes and more shows whole in the Cutoff times grid.
TEST_F(MtimesCutsTest, CutsOfTenMinutesAndMoreShowWhole)
{
    Meet meet;
    meet.Addevent("F", 0, 10, 1650, 1, 0, 0, false);
    meet.getEvent(1)->setSlowCut(1, 1200.0f);
    meet.getEvent(1)->setSlowCut(2, 1234.56f);
    meet.resetFilename("Long");
    ASSERT_TRUE(meet.saveMeet());
    ASSERT_TRUE(meet.readMeet(meetFile("Long")));
    open(meet);
    auto *grid = control<QTableWidget>(*editor, "cutGrid");
    // In a screen font wider than the form was drawn in, too.
    QFont wide = grid->font();
    wide.setPixelSize(16);
    grid->setFont(wide);
    control<QTabWidget>(*editor, "SSTab1")->setCurrentIndex(4);
    QCoreApplication::processEvents();
    ASSERT_GE(grid->rowCount(), 1);
    for (int column : {4, 5}) {
        const QString cut = grid->item(0, column)->text();
        EXPECT_TRUE(cut.startsWith("12:") || cut.startsWith("20:")) << cut.toStdString();
        // As wide as the cell's own text and margins ask, so nothing is elided.
        EXPECT_GE(grid->columnWidth(column), static_cast<QAbstractItemView *>(grid)->sizeHintForColumn(column)) << cut.toStdString();
    }
}

// File > Save chosen from the menu with a cut still being typed saves the
// cut as typed, as the Save button does: the menu takes no focus, so the
// cell is taken by the window's base before the item runs.
TEST_F(MtimesCutsTest, FileSaveFromTheMenuTakesTheCutStillBeingTyped)
{
    Meet meet;
    saveWinter(meet);
    open(meet);
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    control<QTabWidget>(*editor, "SSTab1")->setCurrentIndex(4);
    auto *grid = control<QTableWidget>(*editor, "cutGrid");
    const QModelIndex cell = grid->model()->index(0, 4);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    QLineEdit *box = openCellBox(*grid);
    ASSERT_NE(box, nullptr);
    typeInto(*box, "35.5");
    auto *bar = control<QMenuBar>(*editor, "menuBar");
    auto *file = control<QMenu>(*editor, "mnuFile");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }));
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(control<QAction>(*editor, "mnuSave")).center());
    settle();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();

    Meet saved;
    ASSERT_TRUE(saved.readMeet(meetFile("Winter")));
    open(saved);
    EXPECT_EQ(control<QTableWidget>(*editor, "cutGrid")->item(0, 4)->text(), "35.50");
}

// The heads of the row chosen in the cuts grid are drawn in bold: every head
// still shows whole then, also in a screen font wider than the form was
// drawn in (a desktop's font for grid heads).
TEST_F(MtimesCutsTest, TheCutGridsHeadsShowWholeInBoldWhenARowIsChosen)
{
    Meet meet;
    saveWinter(meet);
    open(meet);
    auto *grid = control<QTableWidget>(*editor, "cutGrid");
    QHeaderView *heads = grid->horizontalHeader();
    QFont wide = heads->font();
    wide.setPixelSize(16);
    heads->setFont(wide);
    control<QTabWidget>(*editor, "SSTab1")->setCurrentIndex(4);
    settle();
    ASSERT_GE(grid->rowCount(), 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 4)).center());
    settle();
    QFont bold = heads->font();
    bold.setBold(true);
    const int margins = 2 * heads->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, heads);
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QString head = grid->horizontalHeaderItem(column)->text();
        EXPECT_GE(heads->sectionSize(column), QFontMetrics(bold).horizontalAdvance(head) + margins) << head.toStdString();
    }
}
