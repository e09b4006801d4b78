/*
 * Drives the EditConversions dialog, with ScriptedUi answering its messages and questions. The
 * dialog reads factors from Ledra6.ini in the program folder and writes the user's copy in the
 * data folder only when Closit is clicked. The grid's columns are course, sex, distance, stroke
 * and factor, and only the factor is typed into. The reciprocal box makes the grid show 1/factor;
 * a value typed in that mode is inverted before it is stored.
 */
#include "EntryWindowTest.h"
#include "entries/windows/EditConversions.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"
#include "support/windows/Settle.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace EntryWindowTest;

namespace {

class EditConversionsTest : public ::testing::Test
{
protected:
    // The scripted UI is installed before any window exists, so every prompt the dialog raises is
    // answered by the script.
    EditConversionsTest() : ui(ScriptedUi::install()) {}

    static QAbstractItemModel &grid(EditConversions &window) { return *child<QTableView>(window, "tgrid")->model(); }
    static QString cell(EditConversions &window, int row, int column)
    {
        return grid(window).index(row, column).data().toString();
    }
    static void type(EditConversions &window, int row, const QString &text)
    {
        // Column 4 holds the factor. This goes through the model, as an edit committed in the view
        // would.
        grid(window).setData(grid(window).index(row, 4), text);
    }
    // The user's copy, where the program writes.
    QByteArray ledra() const { return readFile(folders.data() + "/Ledra6.ini"); }

    TestFolders folders;
    ScriptedUi &ui;
};

} // namespace

TEST_F(EditConversionsTest, ShowsWomensLongCourseFirst)
{
    writeFile(folders.program() + "/Ledra6.ini", "[F LCM]\r\n50 Free= 1.25\r\n50 Back=0\r\n[M SCM]\r\n400 IM= .95\r\n");
    EditConversions window;
    EXPECT_EQ(window.windowTitle(), "Edit time conversions");
    EXPECT_TRUE(child<QRadioButton>(window, "opF")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(window, "opLCM")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(window, "reciprocal")->isChecked());
    ASSERT_EQ(grid(window).rowCount(), 17);
    const QStringList first{"LCM", "F", "50", "Free", "1.250"};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(cell(window, 0, column), first[column]) << column;
    // Row 6 is the 50 Back with a factor of 0, shown as ".000".
    EXPECT_EQ(cell(window, 6, 4), ".000");
    EXPECT_EQ(cell(window, 16, 2) + " " + cell(window, 16, 3), "400 IM");
    EXPECT_FALSE(grid(window).flags(grid(window).index(0, 3)) & Qt::ItemIsEditable);

    child<QCheckBox>(window, "reciprocal")->click();
    settle();
    // With reciprocal on, 1/1.25 shows as ".800", and a 0 factor shows blank.
    EXPECT_EQ(cell(window, 0, 4), ".800");
    EXPECT_EQ(cell(window, 6, 4), "");
    EXPECT_EQ(child<QLabel>(window, "Label1")->text(), "Conversion factors from Short Course Yards to LCM");
    child<QRadioButton>(window, "opM")->click();
    child<QRadioButton>(window, "opSCM")->click();
    settle();
    // The 400 IM factor .95 shows as 1/.95 ≈ 1.0526, rounded to "1.053". The label does not change
    // until reciprocal is toggled.
    EXPECT_EQ(cell(window, 16, 4), "1.053");
    EXPECT_EQ(cell(window, 16, 0), "SCM");
    EXPECT_EQ(child<QLabel>(window, "Label1")->text(), "Conversion factors from Short Course Yards to LCM");
    child<QCheckBox>(window, "reciprocal")->click();
    settle();
    EXPECT_EQ(child<QLabel>(window, "Label1")->text(), "Conversion factors from SCM to Short Course Yards");
}

TEST_F(EditConversionsTest, TypedFactorsAreSavedOnCloseOnly)
{
    {
        EditConversions window;
        type(window, 1, "1.1");
        child<QCheckBox>(window, "reciprocal")->click();
        type(window, 2, ".8");  // a reciprocal: stores 1.25
        type(window, 3, "0");   // no reciprocal of 0: refused in words, nothing stored
        EXPECT_EQ(ui.messages(), QStringList{"\"0\" is not a reciprocal of a conversion factor: type a number from 0.5 "
                                             "to 2, such as .900."});
        ui.clear();
        window.show();
        // Esc and the close box ask first; No keeps the window, Yes writes
        // nothing.
        for (const auto &leave : std::initializer_list<std::function<void()>>{
                 [&] { QTest::keyClick(&window, Qt::Key_Escape); }, [&] { window.close(); }}) {
            // The No answer is queued before each way of leaving, so both Esc and close are asked
            // about and refused.
            ui.answerNo();
            leave();
            EXPECT_TRUE(window.isVisible());
        }
        EXPECT_EQ(ui.questions(), QStringList(2, "The conversion factors changed have not been saved.\rClose the window and drop them?"));
        ui.answerYes();
        window.close();
        EXPECT_FALSE(window.isVisible());
    }
    // Yes drops the typed factors, so the user's copy is never written.
    EXPECT_TRUE(ledra().isEmpty());
    {
        // Nothing was saved, so this window starts again from the defaults.
        EditConversions window;
        type(window, 1, "1.1");
        child<QCheckBox>(window, "reciprocal")->click();
        type(window, 2, ".8");
        type(window, 3, "0");
        child<QCheckBox>(window, "reciprocal")->click();
        ui.clear();
        // A factor that is no number, or none a factor can be (a negative
        // one converts times below zero, 0.001 to nothing), is refused and
        // said, never stored as 0 or as the digits at its start.
        const QStringList refused = {"abc", "1.2x", "NaN", "1e39", "-5", "70000", "0.001", "1e-30"};
        QStringList said;
        for (const QString &typed : refused) {
            type(window, 4, typed);
            said << QStringLiteral("\"%1\" is not a conversion factor: type a number from 0.5 to 2, such as 1.110, or 0 "
                                   "for none.").arg(typed);
        }
        EXPECT_EQ(ui.messages(), said);
        // An empty entry is accepted and stored as 0, which gives "800 Free= 0" below.
        type(window, 4, "");
        child<QPushButton>(window, "Closit")->click();
        settle();
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
    const QByteArray saved = ledra();
    // Row 1 holds 1.1, the reciprocal .8 became 1.25, row 3 kept 1 after 0 was refused, and row 4
    // was emptied to 0.
    EXPECT_TRUE(saved.contains("[F LCM]\r\n50 Free= 1\r\n100 Free= 1.1\r\n200 Free= 1.25\r\n400 Free= 1\r\n800 Free= 0\r\n"));
    EXPECT_EQ(saved.count("="), 72);
}

TEST_F(EditConversionsTest, AConversionFileReadInReachesTheSettings)
{
    writeFile(folders.path("club.cnv"), "[M LCM]\r\ndefault=1.2\r\n");
    EditConversions window;
    // An empty answer to the file prompt reads nothing, so the factor stays 1.000.
    ui.answerWith("");
    child<QPushButton>(window, "readFile")->click();
    settle();
    EXPECT_EQ(cell(window, 0, 4), "1.000");
    ui.answerWith(folders.path("club.cnv"));
    child<QPushButton>(window, "readFile")->click();
    child<QRadioButton>(window, "opM")->click();
    settle();
    // The file's default factor is applied to each men's LCM row.
    EXPECT_EQ(cell(window, 5, 4), "1.200");
    child<QPushButton>(window, "Closit")->click();
    settle();
    EXPECT_TRUE(ledra().contains("[M LCM]\r\n50 Free= 1.2\r\n"));
}
