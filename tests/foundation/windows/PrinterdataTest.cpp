/*
 * Drives the printer-and-font dialog through its own widgets, starting from INI-style settings
 * that the fixture writes, and checks what it shows on opening, what OK, Cancel, Esc and the close
 * box store, and which printer is current afterwards. Each test calls open(), which writes the
 * settings, builds a fresh clsPrinters from them and a fresh dialog handed that object. The
 * helpers find controls by name, pick list rows and click buttons as a user would. Results are
 * read back through stored(), the raw settings file, the fixture's scripted messages and
 * questions, and Printer::current().
 */
#include "foundation/PrinterSettingsFixture.h"
#include "support/windows/Controls.h"
#include "support/windows/OwnWaysOut.h"

#include "foundation/windows/FontPreview.h"
#include "foundation/windows/Printerdata.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/GrowthCheck.h"
#include "foundation/clsPrinters.h"
#include "platform/printer/Printer.h"
#include "platform/printer/RecordingPrinter.h"
#include "support/windows/NextModal.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The settings every test starts from. A [Printer] section names the page printer, a margin and
// three fonts, each written as name, size, bold, italic. A [Labels] section names its own printer,
// one font and a label type. The leading space in " .75" is shown as typed but dropped when
// stored, as the first two tests check.
const QByteArray SavedSettings = "[Printer]\r\nPrintername=Laser\r\nDriver=Recording\r\nPort=TEST:\r\nLeftMargin= .75\r\n"
                                 "HeaderFont=Times New Roman, 12,True,False\r\nSubheadFont=Arial, 9,False,True\r\n"
                                 "PageFont=Courier New, 10,False,False\r\n"
                                 "[Labels]\r\nPrintername=Labels\r\nDriver=Recording\r\nPort=TEST:\r\n"
                                 "Font=Arial, 11,True,False\r\nType=5160\r\n";

// Two printers, a page printer made from the saved settings and the dialog
// opened on it.
class PrinterdataTest : public PrinterSettingsFixture
{
protected:
    // Both recording printers exist before open() runs, so the dialog's lists hold the rows "Laser
    // on TEST: -- Recording" and "Labels on TEST: -- Recording" that the tests choose.
    PrinterdataTest() : labelStock(recorder("Labels")), laser(recorder("Laser")) { }

    // Can be called again within a test. Reassigning the two pointers destroys the previous dialog
    // and clsPrinters, so each round starts from freshly written settings. The settings must be
    // written before clsPrinters is built, because the choices the dialog shows come from them.
    void open(const QByteArray &saved = SavedSettings)
    {
        settings(saved);
        pages = std::make_unique<clsPrinters>();
        dialog = std::make_unique<Printerdata>();
        dialog->setprinters(*pages);
        dialog->show();
    }

    template <typename Widget> Widget *child(const char *name) const
    {
        return control<Widget>(*dialog, name);
    }
    QListWidget *list(const char *name) const { return child<QListWidget>(name); }
    // Returns an empty string when the list has no current row. AFontTheListLacksKeepsItsValue
    // relies on this.
    QString chosen(const char *name) const
    {
        QListWidgetItem *item = list(name)->currentItem();
        return item ? item->text() : QString();
    }
    // Chooses a row as the user's click does.
    void choose(const char *name, const QString &text) const
    {
        QListWidget *rows = list(name);
        const QList<QListWidgetItem *> found = rows->findItems(text, Qt::MatchExactly);
        // An ASSERT inside a void helper ends only this helper, not the test, so a missing row
        // shows as this failure followed by whatever the test checks next.
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        // Setting the current item emits the same change signals as a user's click, so the dialog
        // reacts as it would to a click.
        rows->setCurrentItem(found.first());
    }
    // Works for push buttons, radio buttons and check boxes alike, since all three are
    // QAbstractButton.
    void click(const char *name) const { child<QAbstractButton>(name)->click(); }

    RecordingPrinter labelStock;
    RecordingPrinter laser;
    std::unique_ptr<clsPrinters> pages;
    // Declared after pages, so it is destroyed first and never outlives the clsPrinters it was
    // given by reference.
    std::unique_ptr<Printerdata> dialog;
};

} // namespace

TEST_F(PrinterdataTest, OpeningShowsTheSavedChoices)
{
    open();
    EXPECT_EQ(dialog->windowTitle(), "Set Fonts for Printers");
    EXPECT_EQ(chosen("prlist"), "Laser on TEST: -- Recording");
    EXPECT_EQ(chosen("lblprinters"), "Labels on TEST: -- Recording");
    EXPECT_TRUE(child<QRadioButton>("opHeader")->isChecked());
    EXPECT_EQ(chosen("prfonts"), "Times New Roman");
    EXPECT_EQ(chosen("prfontsize"), "12");
    EXPECT_EQ(child<FontPreview>("prnPict")->shownFont(), font("Times New Roman", 12, true));
    EXPECT_EQ(chosen("lbfonts"), "Arial");
    EXPECT_TRUE(child<QCheckBox>("lblBold")->isChecked());
    EXPECT_EQ(child<FontPreview>("lblPict")->shownFont(), font("Arial", 11, true));
    EXPECT_TRUE(child<QRadioButton>("op5160")->isChecked());
    EXPECT_EQ(child<QLineEdit>("txLmargin")->text(), " .75");
    // The page font size list holds nine rows, whatever the saved size is.
    EXPECT_EQ(list("prfontsize")->count(), 9);
    // The font rows come from the current printer, which after opening is the saved page printer.
    EXPECT_EQ(list("prfonts")->count(), Printer::current().fonts().size());
}

TEST_F(PrinterdataTest, OkAtOnceStoresWhatWasThere)
{
    open();
    click("OK");
    const QStringList keys = {"Printername", "Driver", "Port", "HeaderFont", "SubheadFont", "PageFont"};
    const QStringList printer = {"Laser", "Recording", "TEST:", "Times New Roman, 12,True,False",
                                 "Arial, 9,False,True", "Courier New, 10,False,False"};
    for (int k = 0; k < keys.size(); ++k)
        EXPECT_EQ(stored("Printer", keys[k]), printer[k]) << keys[k].toStdString();
    // Only the margin changes on a save with no edits: " .75" is written back without its leading
    // space.
    EXPECT_EQ(stored("Printer", "LeftMargin"), ".75");
    EXPECT_EQ(stored("Labels", "Printername"), "Labels");
    EXPECT_EQ(stored("Labels", "Font"), "Arial, 11,True,False");
    EXPECT_EQ(stored("Labels", "Type"), "5160");
    // OK leaves the stored page printer current.
    EXPECT_EQ(Printer::current().deviceName(), "Laser");
}

TEST_F(PrinterdataTest, EachFontKindKeepsWhatWasChosenForIt)
{
    open();
    choose("prfontsize", "14");
    // Switching the font kind to Subhead shows that kind's own saved font, Arial 9 italic. The
    // size 14 just chosen applied only to Header.
    click("opSubhead");
    EXPECT_EQ(chosen("prfonts"), "Arial");
    EXPECT_TRUE(child<QCheckBox>("chkItalic")->isChecked());
    click("chkBold");
    EXPECT_EQ(child<FontPreview>("prnPict")->shownFont(), font("Arial", 9, true, true));
    click("opHeader");
    EXPECT_EQ(chosen("prfontsize"), "14");
    click("opPage");
    choose("prfonts", "Arial");
    typeInto(*child<QLineEdit>("txLmargin"), "1");
    click("OK");
    // Traced: Header kept its size change to 14; Subhead gained bold, giving True,True; Page kept
    // size 10 with Arial as its new name. pages reads the same Header font back after OK.
    EXPECT_EQ(stored("Printer", "HeaderFont"), "Times New Roman, 14,True,False");
    EXPECT_EQ(stored("Printer", "SubheadFont"), "Arial, 9,True,True");
    EXPECT_EQ(stored("Printer", "PageFont"), "Arial, 10,False,False");
    EXPECT_EQ(stored("Printer", "LeftMargin"), "1");
    EXPECT_EQ(pages->HeaderFont(), font("Times New Roman", 14, true));
}

// OK stores every setting or none: a margin off the page is refused in
// words, and the fonts, printers and label stock chosen with it stay as
// they were stored, the window open on them.
TEST_F(PrinterdataTest, AMarginRefusedStoresNothing)
{
    open();
    // The whole file is kept as bytes, so any key written at all, not just the margin, would fail
    // the comparison.
    const QByteArray before = readFile(valin6());
    choose("prfontsize", "14");
    click("op5161");
    typeInto(*child<QLineEdit>("txLmargin"), "9");
    click("OK");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first(), "\"9\" is not a left margin in inches: it is a number from 0 to 3.");
    EXPECT_EQ(readFile(valin6()), before);
    EXPECT_TRUE(dialog->isVisible());
}

// The margin box takes what Page Format's box of the same setting takes: a
// text that is no margin (no number, a number with more after it, one off
// the page) is refused in words naming it, with the box shown to mend, and
// nothing is stored; never read as 0 or as the number it starts with.
TEST_F(PrinterdataTest, AMarginThatIsNoNumberIsNamedAndNothingStored)
{
    open();
    const QByteArray before = readFile(valin6());
    // Starts on the labels tab so the check below can see that a refusal brings back tab 0, which
    // holds the margin box.
    child<QTabWidget>("SSTab1")->setCurrentIndex(1);
    // Each text is refused: not a number, empty, a number with more after it, below 0, written as
    // an exponent, and above 3.
    for (const char *typed : {"abc", "", "1in", "-0.5", "1e3", "3.5"}) {
        // Cleared each round, so the message count covers only this round's OK.
        ui.clear();
        typeInto(*child<QLineEdit>("txLmargin"), typed);
        click("OK");
        settle();
        ASSERT_EQ(ui.messages().size(), 1) << typed;
        EXPECT_EQ(ui.messages().first(),
                  QStringLiteral("\"%1\" is not a left margin in inches: it is a number from 0 to 3.").arg(typed));
        EXPECT_EQ(readFile(valin6()), before) << typed;
        EXPECT_TRUE(dialog->isVisible()) << typed;
        EXPECT_EQ(child<QTabWidget>("SSTab1")->currentIndex(), 0) << typed;
        // The refused text stays in the box as typed, to be corrected.
        EXPECT_EQ(child<QLineEdit>("txLmargin")->text(), QString::fromLatin1(typed));
    }
    // Spaces around a valid number are accepted and trimmed, so "1.25" is stored and the dialog
    // closes.
    typeInto(*child<QLineEdit>("txLmargin"), " 1.25 ");
    click("OK");
    EXPECT_EQ(stored("Printer", "LeftMargin"), "1.25");
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PrinterdataTest, ASizeBetweenRowsShowsTheNextLargerRow)
{
    QByteArray saved = SavedSettings;
    // 10.5 falls between the 10 and 11 rows and so shows row 11. The label font's 30 is expected
    // to show row 24.
    saved.replace("Times New Roman, 12", "Times New Roman, 10.5");
    saved.replace("Arial, 11", "Arial, 30");
    open(saved);
    EXPECT_EQ(chosen("prfontsize"), "11");
    EXPECT_EQ(chosen("lblfontsize"), "24");
    click("OK");
    // OK stores the sizes shown (11 and 24), not the sizes that were saved.
    EXPECT_EQ(stored("Printer", "HeaderFont"), "Times New Roman, 11,True,False");
    EXPECT_EQ(stored("Labels", "Font"), "Arial, 24,True,False");
}

TEST_F(PrinterdataTest, AFontTheListLacksKeepsItsValue)
{
    QByteArray saved = SavedSettings;
    saved.replace("HeaderFont=Times New Roman", "HeaderFont=No Such Font");
    // A saved font name missing from the list selects no row and leaves the preview without a
    // font, yet OK writes the name back unchanged.
    open(saved);
    EXPECT_EQ(chosen("prfonts"), "");
    EXPECT_FALSE(child<FontPreview>("prnPict")->shownFont());
    click("OK");
    EXPECT_EQ(stored("Printer", "HeaderFont"), "No Such Font, 12,True,False");
}

TEST_F(PrinterdataTest, ALabelPrinterRowChosenIsStoredAtOk)
{
    open();
    choose("lblprinters", "Laser on TEST: -- Recording");
    // Choosing a label printer refills the label font list from that printer, which has become
    // current.
    EXPECT_EQ(list("lbfonts")->count(), Printer::current().fonts().size());
    click("op5161");
    click("OK");
    EXPECT_EQ(stored("Labels", "Printername"), "Laser");
    EXPECT_EQ(stored("Labels", "Type"), "5161");
}

TEST_F(PrinterdataTest, TryingALabelFontStoresItEvenOnCancel)
{
    open();
    // The saved label font is bold, so this click clears bold. The font then chosen is stored at
    // once with size 11 kept, and Cancel does not undo it, while the page-printer settings stay as
    // saved.
    click("lblBold");
    choose("lbfonts", "Courier New");
    click("Cancel");
    EXPECT_EQ(stored("Labels", "Font"), "Courier New, 11,False,False");
    EXPECT_EQ(stored("Printer", "HeaderFont"), "Times New Roman, 12,True,False");
    EXPECT_EQ(stored("Printer", "LeftMargin"), ".75");
}

// A margin, font or printer changed and not stored by OK is asked about by
// Esc and the close box, default No; Yes, like Cancel, stores nothing and
// makes the page printer current again. A dialog as it opened closes at once.
TEST_F(PrinterdataTest, AChangeNotStoredIsAskedAboutByEscAndTheCloseBox)
{
    open();
    // An unchanged dialog closes on Esc without asking anything.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_FALSE(dialog->isVisible());

    // \r separates the two lines of the question.
    const QString question = "The printers, fonts or margin changed have not been saved.\rClose the window and drop them?";
    // One change of each kind the question covers: the margin, a font style, the page printer and
    // the label type.
    const std::vector<std::function<void()>> changes{
        [&] { typeInto(*control<QLineEdit>(*dialog, "txLmargin"), "1"); },
        [&] { click("chkBold"); },
        [&] { choose("prlist", "Labels on TEST: -- Recording"); },
        [&] { click("op5161"); }};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        open();
        changes[i]();
        // An empty list means the helper found nothing wrong in how the dialog asks this question.
        EXPECT_EQ(ownWayOutFaults(*dialog, ui, question), QStringList());
        // Yes is scripted before close(), so the question the close box raises is answered with
        // dropping the change.
        ui.answerYes();
        dialog->close();
        EXPECT_FALSE(dialog->isVisible());
        ui.clear();
    }
    // Although one round chose Labels as the page printer, dropping the change leaves Laser
    // current and the stored values untouched.
    EXPECT_EQ(Printer::current().deviceName(), "Laser");
    EXPECT_EQ(stored("Printer", "LeftMargin"), ".75");
    EXPECT_EQ(stored("Printer", "HeaderFont"), "Times New Roman, 12,True,False");
}

TEST_F(PrinterdataTest, ThePagePrinterIsCurrentAgainAfterTheDialog)
{
    for (const char *button : {"Cancel", "OK"}) {
        SCOPED_TRACE(button);
        open();
        // Choosing a label printer makes it current while the dialog is open. Both Cancel and OK
        // make the page printer current again.
        choose("lblprinters", "PDF on FILE: -- PDF");
        EXPECT_EQ(Printer::current().deviceName(), "PDF");
        click(button);
        EXPECT_EQ(Printer::current().deviceName(), "Laser");
    }
    open();
    choose("prlist", "Labels on TEST: -- Recording");
    choose("lblprinters", "Laser on TEST: -- Recording");
    click("OK");
    // When the page printer itself is changed and OK is pressed, the new page printer stays
    // current and both sections store the swapped names.
    EXPECT_EQ(Printer::current().deviceName(), "Labels");
    EXPECT_EQ(stored("Printer", "Printername"), "Labels");
    EXPECT_EQ(stored("Labels", "Printername"), "Laser");
}

TEST_F(PrinterdataTest, SetFontsOpensTheDialogModal)
{
    settings(SavedSettings);
    clsPrinters pagePrinter;
    QString caption;
    // The modal loop blocks setFonts() until the dialog closes, so the callback reads the caption
    // and presses Cancel to let the call return.
    whenModalOpens([&caption](QWidget &modal) {
        caption = modal.windowTitle();
        control<QPushButton>(modal, "Cancel")->click();
    });
    pagePrinter.setFonts();
    EXPECT_EQ(caption, "Set Fonts for Printers");
}

TEST_F(PrinterdataTest, CaptionsShowWholeAtTheFirstShow)
{
    open();
    keepScreenshot(*dialog);
    EXPECT_EQ(cutCaptions(*dialog), QStringList());
}

TEST_F(PrinterdataTest, ThePrinterAndFontListsGrowWithTheWindow)
{
    open();
    // On the first tab only the page font list is checked for growth with the window.
    EXPECT_EQ(growthFaults(*dialog, {"prfonts"}), QStringList());
    open();
    control<QTabWidget>(*dialog, "SSTab1")->setCurrentIndex(1);
    // The label-tab run gets its own object name before the same check is made on the label font
    // list.
    dialog->setObjectName("Printerdata_labels");
    EXPECT_EQ(growthFaults(*dialog, {"lbfonts"}), QStringList());
}
