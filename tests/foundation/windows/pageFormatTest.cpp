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
    EXPECT_EQ(box(dialog, "nameColumn")->text(), " 1.5");
    EXPECT_EQ(box(dialog, "pageMargin")->text(), " .5");
    EXPECT_TRUE(control<QRadioButton>(dialog, "Landscape")->isChecked());
    EXPECT_EQ(control<QRadioButton>(dialog, "Portrait")->toolTip(), "Narrow width");
    EXPECT_EQ(control<QPushButton>(dialog, "OK")->text(), "Save");
}

TEST_F(pageFormatTest, OnlyValuesInsideTheRangesAreStored)
{
    struct Case { const char *typed; const char *width; const char *margin; };
    const Case cases[] = {
        {"1", "(missing)", "1"},
        {"4", "(missing)", "(missing)"},
        {"0.25", "(missing)", "(missing)"},
        {"3", "3", "(missing)"},
        {"wide", "(missing)", "(missing)"},
        {"1.01", "1.01", "1.01"},
        {"2.5in", "2.5", "2.5"},
        {"0.26", "(missing)", ".26"},
        {"3.99", "3.99", "(missing)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        settings("");
        pageFormat dialog;
        typeInto(*box(dialog, "nameColumn"), c.typed);
        typeInto(*box(dialog, "pageMargin"), c.typed);
        click(dialog, "Portrait");
        click(dialog, "OK");
        EXPECT_EQ(stored("Printer", "NameColumnWidth"), c.width);
        EXPECT_EQ(stored("Printer", "LeftMargin"), c.margin);
        EXPECT_EQ(stored("Printer", "EntryLandscape"), "False");
    }
}

TEST_F(pageFormatTest, SaveRewritesTheValuesShownAndCancelWritesNothing)
{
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
    EXPECT_EQ(stored("Printer", "LeftMargin"), "(missing)");
}

TEST_F(pageFormatTest, CaptionsShowWholeAtTheFirstShow)
{
    pageFormat dialog;
    dialog.show();
    keepScreenshot(dialog);
    EXPECT_EQ(cutCaptions(dialog), QStringList());
}
