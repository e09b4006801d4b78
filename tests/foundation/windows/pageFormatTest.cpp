/*
 * Tests the page-format dialog: its defaults, which texts each of its two number boxes accepts and
 * how each is written under [Printer], that Cancel writes nothing, and that Esc or the close box
 * asks before dropping a change. Each test builds the dialog directly. Results are read through
 * the fixture's stored(), which gives "(missing)" for a key never written, and through its
 * scripted messages and questions.
 */
#include "foundation/PrinterSettingsFixture.h"
#include "support/windows/Controls.h"

#include "foundation/windows/pageFormat.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/OwnWaysOut.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class pageFormatTest : public PrinterSettingsFixture
{
protected:
    QLineEdit *box(pageFormat &dialog, const char *name) const
    {
        return control<QLineEdit>(dialog, name);
    }
    void click(pageFormat &dialog, const char *name) const
    {
        control<QAbstractButton>(dialog, name)->click();
    }
};

} // namespace

TEST_F(pageFormatTest, OpensWithTheDefaults)
{
    pageFormat dialog;
    EXPECT_EQ(dialog.windowTitle(), "Page Format");
    // The defaults show a leading space, as " 1.5" and " .5".
    EXPECT_EQ(box(dialog, "nameColumn")->text(), " 1.5");
    EXPECT_EQ(box(dialog, "pageMargin")->text(), " .5");
    EXPECT_TRUE(control<QRadioButton>(dialog, "Landscape")->isChecked());
    EXPECT_EQ(control<QRadioButton>(dialog, "Portrait")->toolTip(), "Narrow width");
    EXPECT_EQ(control<QPushButton>(dialog, "OK")->text(), "Save");
}

// Each box takes its field's whole range and nothing else: a text that is
// no value of it is named, nothing is stored and the window stays open.
TEST_F(pageFormatTest, OnlyValuesOfTheirFieldsAreStoredAndOthersAreNamed)
{
    // One row per box: its control, its key under [Printer], the message text that names its
    // field, the typed texts it accepts with what each stores, and the texts it refuses.
    struct Box
    {
        const char *name, *key, *field;
        QList<std::pair<QString, QString>> taken; // typed, stored
        QStringList refused;
    };
    // The range ends are accepted as shown (1 and 4 for the width, 0 and 3 for the margin), while
    // values just beyond them are refused. "0.26" is stored as ".26", without the leading zero.
    const Box boxes[] = {
        {"nameColumn", "NameColumnWidth", "name column width in inches: it is a number from 1 to 4",
         {{"1", "1"}, {"4", "4"}, {"1.01", "1.01"}}, {"0.99", "wide", "2.5in"}},
        {"pageMargin", "LeftMargin", "left margin in inches: it is a number from 0 to 3",
         {{"0", "0"}, {"3", "3"}, {"0.26", ".26"}}, {"3.01", "50", ""}},
    };
    // The empty settings make any key written show up afterwards. Portrait is clicked so that a
    // save that succeeds writes EntryLandscape=False.
    const auto save = [this](const Box &b, const QString &typed, pageFormat &dialog) {
        settings("");
        ui.clear();
        dialog.show();
        typeInto(*box(dialog, b.name), typed);
        click(dialog, "Portrait");
        click(dialog, "OK");
    };
    for (const Box &b : boxes) {
        for (const auto &[typed, stored] : b.taken) {
            SCOPED_TRACE(typed.toStdString());
            pageFormat dialog;
            save(b, typed, dialog);
            EXPECT_EQ(this->stored("Printer", b.key), stored);
            EXPECT_EQ(this->stored("Printer", "EntryLandscape"), "False");
            EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
        }
        for (const QString &typed : b.refused) {
            SCOPED_TRACE(typed.toStdString());
            pageFormat dialog;
            save(b, typed, dialog);
            EXPECT_EQ(ui.messages(), QStringList{'"' + typed + "\" is not a " + b.field + '.'});
            // A refusal writes neither the box's own key nor the orientation: nothing from the
            // form is stored.
            EXPECT_EQ(stored("Printer", b.key), "(missing)");
            EXPECT_EQ(stored("Printer", "EntryLandscape"), "(missing)");
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(box(dialog, b.name)->text(), typed);
        }
    }
}

TEST_F(pageFormatTest, SaveRewritesTheValuesShownAndCancelWritesNothing)
{
    // Stored as Portrait with a width of " 2", so the dialog opens on Portrait.
    settings("[Printer]\r\nEntryLandscape=False\r\nNameColumnWidth= 2\r\n");
    {
        pageFormat dialog;
        EXPECT_TRUE(control<QRadioButton>(dialog, "Portrait")->isChecked());
        click(dialog, "Landscape");
        click(dialog, "Cancel");
    }
    EXPECT_EQ(stored("Printer", "EntryLandscape"), "False");
    pageFormat dialog;
    click(dialog, "Landscape");
    click(dialog, "OK");
    EXPECT_EQ(stored("Printer", "EntryLandscape"), "True");
    // Save writes back every value shown: " 2" is stored as "2", and LeftMargin, absent before,
    // gets the default ".5".
    EXPECT_EQ(stored("Printer", "NameColumnWidth"), "2");
    EXPECT_EQ(stored("Printer", "LeftMargin"), ".5");
}

// A change not saved is asked about by Esc and the close box, default No;
// Yes closes and stores nothing. A form as it opened closes at once.
TEST_F(pageFormatTest, AChangeNotSavedIsAskedAboutByEscAndTheCloseBox)
{
    {
        pageFormat dialog;
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        settle();
        // A form left as it opened closes on Esc without a question.
        EXPECT_TRUE(ui.questions().isEmpty());
        EXPECT_FALSE(dialog.isVisible());
    }
    pageFormat dialog;
    typeInto(*box(dialog, "pageMargin"), "1");
    EXPECT_EQ(ownWayOutFaults(dialog, ui, "The page format changed has not been saved.\rClose the window and drop it?"),
              QStringList());
    ui.answerYes();
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    // Yes closes the dialog and the typed margin is never written.
    EXPECT_EQ(stored("Printer", "LeftMargin"), "(missing)");
}

TEST_F(pageFormatTest, CaptionsShowWholeAtTheFirstShow)
{
    pageFormat dialog;
    dialog.show();
    keepScreenshot(dialog);
    EXPECT_EQ(cutCaptions(dialog), QStringList());
}
