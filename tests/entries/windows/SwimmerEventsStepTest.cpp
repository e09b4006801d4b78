#include "EntryWindowTest.h"
#include "../EntryClub.h"

#include "entries/Swimmer.h"
#include "entries/SwimmerEntriesModel.h"
#include "entries/clsEntries.h"
#include "entries/wizard/SwimmerEventsStep.h"
#include "entries/wizard/addEvents.h"
#include "support/ScriptedUi.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/Controls.h"
#include "support/windows/NextModal.h"
#include "support/windows/OwnWaysOut.h"
#include "support/windows/Settle.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace EntryWindowTest;

namespace {

// Squad 1 ("Sharks"): Ann (an entry in each of the 16 girls' events), Bea
// (no entries), Cal (all scratched), Dan (a boy, 2 entries). Squad 2
// ("Minnows"): Eve.
class SwimmerEventsStepTest : public EntryClub
{
protected:
    SwimmerEventsStepTest() : ui(ScriptedUi::install()) {}

    void SetUp() override
    {
        EntryClub::SetUp();
        for (qint16 stroke = 1; stroke <= 4; ++stroke)
            for (qint16 distance : {25, 50, 100, 200})
                addEvent("F", 0, 99, distance, stroke, stroke == 1 && distance == 25 ? 15.5f : 0);
        addEvent("M", 0, 99, 50, 1);
        addEvent("M", 0, 99, 100, 2);
        entries.setDB(db);
        entries.setMeet(meet);
        add("Ann", "Lee", "F", 1, true);
        add("Bea", "Fox", "F", 1, false);
        add("Cal", "Ray", "F", 1, true);
        entries.getSwimmer(3).scratchAll();
        add("Dan", "Orr", "M", 1, true);
        add("Eve", "Kim", "F", 2, true);

        step.resize(640, 360);
        step.prepareGrid();
        step.setEntries(entries, meet);
        step.setChosenSquads({{"Sharks", 1}, {"Minnows", 2}});
        step.show();
    }

    void add(const QString &first, const QString &last, const QString &sex, qint32 squad, bool withEvents)
    {
        auto swimmer = std::make_unique<Swimmer>();
        swimmer->setDB(db);
        swimmer->setMeet(meet, withEvents);
        swimmer->setKid(addKid(first, last, sex, QDate(2012, 5, 1), squad), since, ageDate);
        swimmer->setSquadkey(squad);
        entries.add(std::move(swimmer));
    }

    QListWidget *swimmers() { return control<QListWidget>(step, "swmrList"); }
    QTableView *grid() { return control<QTableView>(step, "grdentry"); }
    QString cell(int row, int column) { return grid()->model()->index(row, column).data().toString(); }
    // Shows the squad's swimmer at that row of the swimmer list.
    void showSwimmer(int squadRow, int swimmerRow)
    {
        click(control<QListWidget>(step, "subsqdlist"), squadRow);
        click(swimmers(), swimmerRow);
    }
    void typeInCell(int row, int column, Qt::Key key)
    {
        grid()->setCurrentIndex(grid()->model()->index(row, column));
        QTest::keyClick(grid(), key);
    }
    // Opens the cell's editor and returns it.
    template <typename Editor>
    Editor *editCell(int row, int column)
    {
        const QModelIndex index = grid()->model()->index(row, column);
        grid()->setCurrentIndex(index);
        grid()->edit(index);
        return grid()->findChild<Editor *>();
    }

    void typeSeed(int row, const QString &text)
    {
        auto *seed = editCell<QLineEdit>(row, SwimmerEntriesModel::SeedColumn);
        ASSERT_NE(seed, nullptr);
        typeInto(*seed, text);
        commitEditor(seed);
    }
    // Enter in the editor: the grid takes the value once the event loop runs.
    static void commitEditor(QWidget *editor)
    {
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    ScriptedUi &ui;
    clsEntries entries;
    SwimmerEventsStep step;
};

} // namespace

TEST_F(SwimmerEventsStepTest, ListsTheSquadsSwimmersOfOneSexWithEntriesOrAll)
{
    // The step opens on the first squad, its swimmers listed and the first shown.
    EXPECT_EQ(control<QListWidget>(step, "subsqdlist")->currentRow(), 0);
    EXPECT_EQ(items(swimmers()), (QStringList{"Lee, Ann", "Ray, Cal"}));
    EXPECT_TRUE(control<QPushButton>(step, "Addevent")->isEnabled());

    click(control<QListWidget>(step, "subsqdlist"), 0);
    // Cal's entries are all scratched: still listed. Bea has none.
    EXPECT_EQ(items(swimmers()), (QStringList{"Lee, Ann", "Ray, Cal"}));
    EXPECT_EQ(swimmers()->currentRow(), 0);
    EXPECT_EQ(grid()->model()->rowCount(), 16); // Ann, the first, is shown
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(0, 2), "Free");
    EXPECT_EQ(cell(0, 3), "NT");
    EXPECT_EQ(cell(0, 4), "YDS");
    EXPECT_EQ(cell(0, 7), "(15.50)");

    control<QCheckBox>(step, "Showall")->click();
    settle();
    EXPECT_EQ(items(swimmers()), (QStringList{"Lee, Ann", "Fox, Bea", "Ray, Cal"}));
    control<QRadioButton>(step, "opsex1")->click();
    settle();
    EXPECT_EQ(items(swimmers()), QStringList{"Orr, Dan"});
    EXPECT_EQ(grid()->model()->rowCount(), 2);

    // No boy in the second squad: the list is empty, Dan stays shown.
    click(control<QListWidget>(step, "subsqdlist"), 1);
    EXPECT_TRUE(items(swimmers()).isEmpty());
    EXPECT_EQ(grid()->model()->rowCount(), 2);
    control<QRadioButton>(step, "opsex0")->click();
    settle();
    EXPECT_EQ(items(swimmers()), QStringList{"Kim, Eve"});

    // A new build: the swimmer shown is gone with the old list.
    step.setChosenSquads({});
    EXPECT_EQ(grid()->model()->rowCount(), 0);
    EXPECT_TRUE(items(swimmers()).isEmpty());
    EXPECT_EQ(control<QListWidget>(step, "subsqdlist")->count(), 0);
}

TEST_F(SwimmerEventsStepTest, GridEditsGoStraightIntoTheEntries)
{
    showSwimmer(0, 0);
    Swimmer &ann = entries.getSwimmer(1);

    typeSeed(0, "1:05.32");
    EXPECT_FLOAT_EQ(ann.getEntry(1).getTime(), 105.32f);
    EXPECT_EQ(cell(0, 3), "1:05.32");

    auto *course = editCell<QComboBox>(1, SwimmerEntriesModel::CourseColumn);
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(course->currentText(), "YDS");
    course->setCurrentIndex(2);
    commitEditor(course);
    EXPECT_EQ(ann.getEntry(2).getCourseKey(), 3);
    EXPECT_EQ(cell(1, 4), "SCM");

    // Typed keys: X scratches, anything else unscratches; B marks a bonus.
    const struct
    {
        int column;
        Qt::Key key;
        bool scratched;
        bool bonus;
    } typed[] = {
        {SwimmerEntriesModel::ScratchColumn, Qt::Key_X, true, false},
        {SwimmerEntriesModel::ScratchColumn, Qt::Key_X, true, false}, // the cell's X scratches again
        {SwimmerEntriesModel::ScratchColumn, Qt::Key_Space, false, false},
        {SwimmerEntriesModel::BonusColumn, Qt::Key_B, false, true},
        {SwimmerEntriesModel::BonusColumn, Qt::Key_Q, false, false},
        {SwimmerEntriesModel::DistColumn, Qt::Key_X, false, false}, // a locked column takes nothing
    };
    for (const auto &c : typed) {
        typeInCell(2, c.column, c.key);
        EXPECT_EQ(ann.getEntry(3).isScratched(), c.scratched) << c.column << " " << c.key;
        EXPECT_EQ(ann.getEntry(3).getBonus(), c.bonus) << c.column << " " << c.key;
    }
    EXPECT_EQ(cell(2, 1), "100");

    // A click in "sc" or "bon " turns the flag over.
    const auto clickCell = [this](int row, int column) {
        const QRect cellRect = grid()->visualRect(grid()->model()->index(row, column));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cellRect.center());
    };
    clickCell(0, SwimmerEntriesModel::ScratchColumn);
    EXPECT_TRUE(ann.getEntry(1).isScratched());
    EXPECT_EQ(cell(0, 5), "X");
    clickCell(0, SwimmerEntriesModel::BonusColumn);
    EXPECT_TRUE(ann.getEntry(1).getBonus());
    EXPECT_EQ(cell(0, 6), "B");
    clickCell(0, SwimmerEntriesModel::ScratchColumn);
    EXPECT_FALSE(ann.getEntry(1).isScratched());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(SwimmerEventsStepTest, AScrolledGridChangesTheEntryOfTheRowTyped)
{
    showSwimmer(0, 0);
    step.resize(640, 220);
    grid()->scrollToBottom();
    ASSERT_GT(grid()->rowAt(0), 0); // the grid is scrolled
    const int topShown = grid()->rowAt(0);
    typeInCell(15, SwimmerEntriesModel::ScratchColumn, Qt::Key_X);
    typeInCell(14, SwimmerEntriesModel::BonusColumn, Qt::Key_B);
    Swimmer &ann = entries.getSwimmer(1);
    EXPECT_TRUE(ann.getEntry(16).isScratched());
    EXPECT_TRUE(ann.getEntry(15).getBonus());
    for (int position = 1; position <= 14; ++position)
        EXPECT_FALSE(ann.getEntry(position).isScratched() || ann.getEntry(position).getBonus()) << position;
    EXPECT_EQ(grid()->rowAt(0), topShown);
}

TEST_F(SwimmerEventsStepTest, ScratchAllAndAttachedActOnTheSwimmerShown)
{
    showSwimmer(0, 0);
    Swimmer &ann = entries.getSwimmer(1);
    auto *scratchAll = control<QCheckBox>(step, "scratchAll");
    auto *attached = control<QCheckBox>(step, "ckAttached");
    EXPECT_TRUE(attached->isChecked());

    scratchAll->click();
    settle();
    EXPECT_FALSE(ann.hasUnscratchedEvents());
    EXPECT_EQ(cell(15, 5), "X");
    scratchAll->click();
    for (int position = 1; position <= 16; ++position)
        EXPECT_FALSE(ann.getEntry(position).isScratched()) << position;

    attached->click();
    settle();
    EXPECT_FALSE(ann.isAttached());

    // Another swimmer clears the box without unscratching anything.
    scratchAll->click();
    click(swimmers(), 1);
    EXPECT_FALSE(scratchAll->isChecked());
    EXPECT_FALSE(ann.hasUnscratchedEvents());
    EXPECT_TRUE(attached->isChecked()); // Cal's own flag
    EXPECT_FALSE(ann.isAttached());
}

TEST_F(SwimmerEventsStepTest, AddEventPutsTheEventLastAndCancelAddsNothing)
{
    control<QCheckBox>(step, "Showall")->click();
    showSwimmer(0, 1); // Bea, no entries
    Swimmer &bea = entries.getSwimmer(2);
    ASSERT_EQ(bea.entryCount(), 0);
    auto *add = control<QPushButton>(step, "Addevent");

    QStringList titles;
    QStringList offered;
    QString cutShown;
    whenModalOpens(
        [&](QWidget &dialog) {
            auto *list = control<QListWidget>(dialog, "evlist");
            offered = items(list);
            click(list, 0);
            cutShown = control<QLineEdit>(dialog, "seedTime")->text();
            typeInto(*control<QLineEdit>(dialog, "seedTime"), "14.90");
            control<QPushButton>(dialog, "Addit")->click();
        },
        &titles);
    add->click();
    settle();
    EXPECT_EQ(titles, QStringList{"Add new  event for Swimmer"});
    ASSERT_EQ(offered.size(), 16);
    EXPECT_EQ(offered[0], " 1\t" + meet.getEvent(1)->eventName());
    EXPECT_EQ(cutShown, "15.50");
    ASSERT_EQ(bea.entryCount(), 1);
    EXPECT_EQ(bea.getEntry(1).Eventnum(), 1);
    EXPECT_FLOAT_EQ(bea.getEntry(1).getTime(), 14.90f);
    EXPECT_EQ(grid()->model()->rowCount(), 1);

    // Only the 15 events left are offered; a seed time that is no time is
    // refused and the dialog stays; a blank one leaves 0.
    ui.clear();
    whenModalOpens([&](QWidget &dialog) {
        auto *list = control<QListWidget>(dialog, "evlist");
        offered = items(list);
        click(list, 2);
        typeInto(*control<QLineEdit>(dialog, "seedTime"), "fast");
        control<QPushButton>(dialog, "Addit")->click();
        settle();
        EXPECT_TRUE(dialog.isVisible());
        typeInto(*control<QLineEdit>(dialog, "seedTime"), "");
        control<QPushButton>(dialog, "Addit")->click();
    });
    add->click();
    settle();
    EXPECT_EQ(ui.messages(), QStringList({"\"fast\" is not a swim time. Type minutes and seconds as 1:05.32, or seconds "
                                          "below a minute as 32.10."}));
    EXPECT_EQ(offered.size(), 15);
    ASSERT_EQ(bea.entryCount(), 2);
    EXPECT_EQ(bea.getEntry(2).Eventnum(), 4);
    EXPECT_FLOAT_EQ(bea.getEntry(2).getTime(), 0);
    EXPECT_EQ(cell(1, 0), "4");

    // Cancel, and "Add" with no event chosen, add nothing.
    whenModalOpens([](QWidget &dialog) {
        click(control<QListWidget>(dialog, "evlist"), 0);
        control<QPushButton>(dialog, "Cancel")->click();
    });
    add->click();
    whenModalOpens([](QWidget &dialog) { control<QPushButton>(dialog, "Addit")->click(); });
    add->click();
    settle();
    EXPECT_EQ(bea.entryCount(), 2);
    EXPECT_EQ(grid()->model()->rowCount(), 2);

    // A seed time typed before the event is chosen stays.
    whenModalOpens([](QWidget &dialog) {
        auto *seed = control<QLineEdit>(dialog, "seedTime");
        seed->selectAll();
        QTest::keyClicks(seed, "1:02.50");
        click(control<QListWidget>(dialog, "evlist"), 0);
        EXPECT_EQ(seed->text(), "1:02.50");
        control<QPushButton>(dialog, "Addit")->click();
    });
    add->click();
    settle();
    ASSERT_EQ(bea.entryCount(), 3);
    EXPECT_FLOAT_EQ(bea.getEntry(3).getTime(), 102.5f);
}

// The seed box reads as every time box: a seed the divide limit would read
// back as another (45:00.00 as 45.00) is refused naming it, and no entry is
// made of it.
TEST_F(SwimmerEventsStepTest, AddEventRefusesASeedThatWouldShowAsAnother)
{
    control<QCheckBox>(step, "Showall")->click();
    showSwimmer(0, 1); // Bea, no entries
    Swimmer &bea = entries.getSwimmer(2);
    QStringList visible;
    whenModalOpens([&](QWidget &dialog) {
        click(control<QListWidget>(dialog, "evlist"), 0);
        auto *seed = control<QLineEdit>(dialog, "seedTime");
        for (const char *typed : {"45:00.00", "59:59.99"}) {
            typeInto(*seed, typed);
            QTest::keyClick(seed, Qt::Key_Return);
            settle();
            visible << (dialog.isVisible() ? "open" : "closed");
        }
        control<QPushButton>(dialog, "Cancel")->click();
    });
    control<QPushButton>(step, "Addevent")->click();
    settle();
    EXPECT_EQ(visible, QStringList({"open", "open"}));
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_TRUE(ui.messages()[0].startsWith("\"45:00.00\" cannot be kept as typed")) << ui.messages()[0].toStdString();
    EXPECT_TRUE(ui.messages()[1].startsWith("\"59:59.99\" cannot be kept as typed")) << ui.messages()[1].toStdString();
    EXPECT_EQ(bea.entryCount(), 0);
}

TEST_F(SwimmerEventsStepTest, ShowsItsCaptionsWhole)
{
    showSwimmer(0, 0);
    keepScreenshot(step);
    EXPECT_EQ(cutCaptions(step), QStringList());

    addEvents dialog;
    dialog.setEvents(entries.getSwimmer(1).getEvents());
    dialog.show();
    keepScreenshot(dialog);
    EXPECT_EQ(cutCaptions(dialog), QStringList());
}

// Add new event: a seed typed, or an event chosen, is asked about by Esc and
// the close box, default No; Cancel drops it, as the user asks.
TEST_F(SwimmerEventsStepTest, AddNewEventAsksBeforeDroppingASeedTyped)
{
    addEvents dialog;
    dialog.setEvents(entries.getSwimmer(1).getEvents());
    dialog.setMeet(meet);
    dialog.show();
    EXPECT_EQ(dialog.unsavedWork(), "");
    QTest::keyClicks(control<QLineEdit>(dialog, "seedTime"), "1");
    const QString question = "The event chosen for the swimmer has not been added.\rClose the window and drop it?";
    EXPECT_EQ(ownWayOutFaults(dialog, ui, question), QStringList());

    // Chosen from the list, nothing typed.
    dialog.setEvents(entries.getSwimmer(1).getEvents());
    click(control<QListWidget>(dialog, "evlist"), 0);
    EXPECT_EQ(ownWayOutFaults(dialog, ui, question), QStringList());

    ui.clear();
    control<QPushButton>(dialog, "Cancel")->click();
    settle();
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.isEvent());
}

// A stray key in a Seed cell turned a 40.00 entry time into NT without a word.
TEST_F(SwimmerEventsStepTest, ASeedThatIsNotATimeIsRefusedAndAClearedOneIsNT)
{
    step.show();
    showSwimmer(0, 0);
    Swimmer &ann = entries.getSwimmer(1);
    typeSeed(0, "40.00");
    ASSERT_FLOAT_EQ(ann.getEntry(1).getTime(), 40.0f);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the editor of 40.00
    typeInCell(0, SwimmerEntriesModel::SeedColumn, Qt::Key_Q);
    auto *seed = grid()->findChild<QLineEdit *>();
    ASSERT_NE(seed, nullptr);
    EXPECT_EQ(seed->text(), "q");
    commitEditor(seed);
    EXPECT_EQ(ui.messages(), QStringList({"\"q\" is not a seed time: type a swim time as 1:05.32 or 32.10, or NT for none."}));
    EXPECT_FLOAT_EQ(ann.getEntry(1).getTime(), 40.0f);
    // The cell opens again holding the text, to be mended; Esc drops it.
    settle();
    QLineEdit *again = openCellBox(*grid());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text(), "q");
    QTest::keyClick(again, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(0, SwimmerEntriesModel::SeedColumn), "40.00");

    // A seed cleared and left is NT, as "NT" typed is: never the old seed
    // kept without a word.
    ui.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    typeSeed(0, "");
    settle();
    EXPECT_FLOAT_EQ(ann.getEntry(1).getTime(), 0);
    EXPECT_EQ(cell(0, SwimmerEntriesModel::SeedColumn), "NT");
    EXPECT_EQ(ui.messages(), QStringList());
}
