#include "MeetWindowFixture.h"

#include "meets/Meet.h"
#include "meets/windows/Mtimes.h"
#include "platform/windows/WindowAction.h"
#include "support/windows/ActionWays.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Settle.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

class MtimesCommandsTest : public MeetWindowFixture
{
protected:
    // The editor on the meet "Winter" of three events of 10 & under and one
    // of 11-12, its cuts page shown and the first slow cut open holding the
    // text typed key by key.
    void openWithACutTyped(const QString &typed)
    {
        openWinter();
        tabs->setCurrentIndex(4);
        grid = control<QTableWidget>(*editor, "cutGrid");
        const QModelIndex cell = grid->model()->index(0, 4);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QLineEdit *box = openCellBox(*grid);
        ASSERT_NE(box, nullptr);
        typeInto(*box, typed);
    }
    void openWinter()
    {
        for (qint16 distance : {50, 100, 200})
            meet.Addevent("F", 0, 10, distance, 1, 0, 0, false);
        meet.Addevent("F", 11, 12, 50, 1, 0, 0, false);
        meet.resetFilename("Winter");
        ASSERT_TRUE(meet.saveMeet());
        ASSERT_TRUE(meet.readMeet(Meet::meetsFolder() + "/Winter/Winter.vs6"));
        editor = std::make_unique<Mtimes>();
        editor->setMeet(meet);
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        tabs = control<QTabWidget>(*editor, "SSTab1");
    }

    // File > Save, and the first slow cut as the editor shows it on the
    // meet read back.
    QString savedFirstCut()
    {
        control<QAction>(*editor, "mnuSave")->trigger();
        settle();
        EXPECT_EQ(editor->result(), QDialog::Accepted);
        Meet saved;
        EXPECT_TRUE(saved.readMeet(Meet::meetsFolder() + "/Winter/Winter.vs6"));
        editor = std::make_unique<Mtimes>();
        editor->setMeet(saved);
        editor->show();
        return control<QTableWidget>(*editor, "cutGrid")->item(0, 4)->text();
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
    EXPECT_EQ(savedFirstCut(), "35.50");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
}

namespace {

// The choices of the cuts page: the age group whose events the grid shows,
// and the grid's own line, each run one of its ways, with a cut typed.
class MtimesChoiceTest : public MtimesCommandsTest,
                         public ::testing::WithParamInterface<std::tuple<const char *, WindowAction::Way, const char *>>
{
protected:
    WindowAction *commandOf(const char *chooser)
    {
        for (WindowAction *command : WindowAction::of(*editor)) {
            if (command->source().objectName() == QLatin1String(chooser))
                return command;
        }
        return nullptr;
    }
};

} // namespace

// With a cut the grid refuses still open, choosing an age group (clicked or
// arrowed to) or another line of the grid is said naming the text, the
// choice stays where it was, and the cell opens again holding the text: the
// grid was refilled under it, or the filter's guess missed the keys. A good
// cut is stored as typed before the choice shows what it chose.
TEST_P(MtimesChoiceTest, AChoiceTakesTheCutFirstAndARefusedOneStaysPut)
{
    const auto [chooser, way, typed] = GetParam();
    openWithACutTyped(typed);
    auto *ages = control<QListWidget>(*editor, "cutAgeList");
    ASSERT_EQ(ages->count(), 2);
    WindowAction *command = commandOf(chooser);
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->ways().contains(way));
    const QString cut = grid->item(0, 4)->text();
    ui.clear();
    runBy(*command, way);
    settle();
    if (QString(typed) == "35.5") {
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
        // The choice went where it was sent (the arrow from the line the
        // focus made current), the cut stored once.
        if (QString(chooser) == "cutAgeList")
            EXPECT_NE(ages->currentRow(), -1);
        else
            EXPECT_EQ(grid->currentIndex().row(), 1);
        EXPECT_EQ(savedFirstCut(), "35.50");
        return;
    }
    ASSERT_FALSE(ui.messages().isEmpty());
    for (const QString &said : ui.messages())
        EXPECT_TRUE(said.contains("\"abc\"")) << said.toStdString();
    EXPECT_EQ(ages->currentRow(), -1);
    EXPECT_TRUE(ages->selectedItems().isEmpty());
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->item(0, 4)->text(), cut);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 4));
    QLineEdit *open = openCellBox(*grid);
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isVisible());
    EXPECT_EQ(open->text(), "abc");
}

INSTANTIATE_TEST_SUITE_P(EveryWay, MtimesChoiceTest,
                         ::testing::Combine(::testing::Values("cutAgeList", "cutGrid"),
                                            ::testing::Values(WindowAction::Way::Click, WindowAction::Way::Arrows),
                                            ::testing::Values("abc", "35.5")));

// A session's name still being typed when another session is chosen by a
// call (an accessibility client's) is the name of the session it was typed
// for; the choice showed the other name over it, and the name typed was gone.
TEST_F(MtimesCommandsTest, ASessionChosenByACallTakesTheNameStillBeingTyped)
{
    openWinter();
    tabs->setCurrentIndex(2);
    click(*editor, "Command1");
    for (int event : {0, 1}) {
        choose(*editor, "evlist", event);
        click(*editor, "moveit");
    }
    ASSERT_EQ(lines(*editor, "sesnames"), QStringList({"Session 1", "Session 2"}));
    choose(*editor, "sesnames", 0);
    auto *name = control<QLineEdit>(*editor, "sestext");
    name->setFocus(Qt::MouseFocusReason);
    typeInto(*name, "Morning");
    auto *sessions = control<QListWidget>(*editor, "sesnames");
    WindowAction *command = nullptr;
    for (WindowAction *each : WindowAction::of(*editor))
        command = &each->source() == sessions ? each : command;
    ASSERT_NE(command, nullptr);
    runBy(*command, WindowAction::Way::Trigger);
    settle();
    EXPECT_EQ(lines(*editor, "sesnames"), QStringList({"Morning", "Session 2"}));
    EXPECT_EQ(sessions->currentRow(), 1);
    EXPECT_EQ(name->text(), "Session 2");
}
