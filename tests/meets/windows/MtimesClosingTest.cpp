#include "MtimesFixture.h"

namespace {

class MtimesClosingTest : public MtimesFixture
{
};

} // namespace

// Each kind of change is unsaved work until Save, asked about by every way
// the editor closes (default No: the editor and the change stay); an editor
// with nothing changed closes without a word.
TEST_F(MtimesClosingTest, ChangesNotSavedAreAskedAboutByEveryWayTheEditorCloses)
{
    const QString question = "The changes made in the meet editor have not been saved.\rClose the window and drop them?";
    const struct { const char *what; std::function<void()> change; } changes[] = {
        {"nothing", [] {}},
        {"name typed", [this] { QTest::keyClicks(control<QLineEdit>(*editor, "mtName"), "x"); }},
        {"seed course", [this] { click(*editor, "seedCourse2"); }},
        {"event added", [this] { addEvent(0, 1, "Strokes0"); }},
        {"event deleted", [this] { choose(*editor, "eventlst", 0); click(*editor, "Delet"); }},
        {"session ended", [this] { choose(*editor, "evlist", 0); click(*editor, "moveit"); }},
        {"cut typed", [this] { typeIntoCell(*control<QTableWidget>(*editor, "cutGrid"), 0, 4, "35.5"); }},
        {"session name typed without Return",
         [this] {
             control<QTabWidget>(*editor, "SSTab1")->setCurrentIndex(2);
             QTest::keyClicks(control<QLineEdit>(*editor, "sestext"), "Evening");
         }},
    };
    const struct { const char *what; std::function<void()> go; } ways[] = {
        {"Cancel", [this] { click(*editor, "Quit"); }},
        {"Esc", [this] { QTest::keyClick(editor.get(), Qt::Key_Escape); }},
        {"File > Exit", [this] { trigger(*editor, "mnuExit"); }},
        {"close box", [this] { editor->close(); }},
    };
    for (const auto &change : changes) {
        for (const auto &way : ways) {
            SCOPED_TRACE(std::string(change.what) + " / " + way.what);
            Meet meet;
            saveWinter(meet);
            open(meet);
            change.change();
            const int events = meet.eventCount();
            ui.clear();
            ui.answerNo();
            way.go();
            if (QString(change.what) == "nothing") {
                EXPECT_TRUE(ui.questions().isEmpty());
                EXPECT_FALSE(editor->isVisible());
                continue;
            }
            EXPECT_EQ(ui.questions(), QStringList{question});
            ASSERT_FALSE(ui.shown().empty());
            EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(meet.eventCount(), events);
            ui.answerYes();
            way.go();
            EXPECT_FALSE(editor->isVisible());
            EXPECT_EQ(editor->lastMeetFile(), "");
        }
    }
}

// Saved, the changes are no longer unsaved work.
TEST_F(MtimesClosingTest, NothingIsAskedAfterASave)
{
    Meet meet;
    saveWinter(meet);
    open(meet);
    addEvent(0, 1, "Strokes0");
    click(*editor, "Save");
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(editor->unsavedWork().isEmpty());
}

// File > New with changes not saved asks what it does: the editor stays and
// starts a new meet; No keeps the form as it was.
TEST_F(MtimesClosingTest, FileNewAsksToStartANewMeetNotToClose)
{
    Meet meet;
    saveWinter(meet);
    open(meet);
    QTest::keyClicks(control<QLineEdit>(*editor, "mtName"), "x");
    ui.clear();
    ui.answerNo();
    trigger(*editor, "mnuNew");
    EXPECT_EQ(ui.questions(), QStringList{"The changes made in the meet editor have not been saved.\r"
                                          "Start a new meet and drop them?"});
    EXPECT_TRUE(control<QLineEdit>(*editor, "mtName")->text().endsWith("x"));
    ui.answerYes();
    trigger(*editor, "mnuNew");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(control<QLineEdit>(*editor, "mtName")->text(), "");
    // Typing goes into the file name box unlocked for the new meet.
    EXPECT_EQ(editor->focusWidget(), control<QLineEdit>(*editor, "mFileName"));
}
