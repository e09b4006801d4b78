/*
 * Checks how `clsPrinters` takes its printer, fonts and left margin from the [Printer] section of
 * the settings file, what it does with values that are missing or out of range, and which calls
 * write that section back. The page printer reads the section when it is constructed, so each test
 * sets up its recorders and settings first, then builds it. Reading a key back after a call shows
 * what was saved.
 */
#include "PrinterSettingsFixture.h"

#include "foundation/clsPrinters.h"
#include "platform/printer/Printer.h"
#include "platform/printer/Printers.h"
#include "platform/printer/PrintoutsBackend.h"
#include "platform/printer/RecordingPrinter.h"

namespace {

using PagePrinterSetup = PrinterSettingsFixture;

} // namespace

// With no [Printer] section, the page printer keeps the current printer, a 720-twip margin and
// Arial 10 for all three fonts.
TEST_F(PagePrinterSetup, WithoutPrinterSettingsTheCurrentPrinterAndItsFontServe)
{
    RecordingPrinter rec;
    clsPrinters pages;
    EXPECT_EQ(Printer::current().deviceName(), "Recording");
    EXPECT_EQ(pages.pagePrinter().deviceName, "Recording");
    pages.leftSide();
    EXPECT_EQ(pages.X(), 720);
    const PrintFont plain = font("Arial", 10);
    EXPECT_EQ(pages.HeaderFont(), plain);
    EXPECT_EQ(pages.subHeadFont(), plain);
    EXPECT_EQ(pages.PageFont(), plain);
    EXPECT_EQ(PrintoutsBackend::dataFolder(), dataFolder());
    // Another database opened since the page printer was made: its folder
    // is where the next document goes.
    Setupdata().setDatabase(folders.home() + "/second/Corvalin.mdb");
    EXPECT_EQ(PrintoutsBackend::dataFolder(), folders.home() + "/second/");
}

// Key names match in any letter case. A font entry is name, size, bold, italic: an empty name
// becomes Arial, 0 and -1 read as false and true, and a flag that is neither leaves the whole
// default Arial 10, name included.
TEST_F(PagePrinterSetup, FontsAndMarginAreReadFromPrinterSection)
{
    RecordingPrinter rec;
    settings("[Printer]\r\nLeftMargin=1\r\nHeaderFont=Times New Roman, 12,True,False\r\n"
             "SUBHEADFONT=, 14,0,-1\r\nPageFont=Courier, 10,maybe,False\r\n");
    clsPrinters pages;
    pages.leftSide();
    EXPECT_EQ(pages.X(), 1440);
    EXPECT_EQ(pages.HeaderFont(), font("Times New Roman", 12, true));
    EXPECT_EQ(pages.subHeadFont(), font("Arial", 14, false, true));
    EXPECT_EQ(pages.PageFont(), font("Arial", 10));
}

// An empty LeftMargin counts as 0; setLeftMargin takes effect at once and is saved as " .75",
// leading blank and no zero.
TEST_F(PagePrinterSetup, MarginWithoutNumberIsZeroAndSetLeftMarginSavesIt)
{
    RecordingPrinter rec;
    settings("[Printer]\r\nLeftMargin=\r\n");
    clsPrinters pages;
    pages.leftSide();
    EXPECT_EQ(pages.X(), 0);
    pages.setLeftMargin(0.75f);
    pages.leftSide();
    EXPECT_EQ(pages.X(), 1080);
    EXPECT_TRUE(readFile(valin6()).contains("LeftMargin= .75\r\n"));
}

// Margins and font sizes at the ends of their ranges are stored and read
// back; one that leaves no room on the page is none: the margin is neither
// used nor stored, the font is 10 points, and each is named with the file.
TEST_F(PagePrinterSetup, MarginsAndFontSizesBeyondThePageAreNamedAndNeverUsed)
{
    RecordingPrinter rec;
    const auto marginOf = [](clsPrinters &pages) {
        pages.leftSide();
        return pages.X();
    };
    // 0 and 3 inches are the ends of the range: each is saved, and a page printer made afterwards
    // reads it back.
    for (float margin : {0.0f, 3.0f}) {
        clsPrinters pages;
        pages.setLeftMargin(margin);
        clsPrinters again;
        EXPECT_EQ(marginOf(again), margin * 1440);
    }
    // 50, -2 and 3.5 lie outside: the 3 inches saved before stay in effect, here and in a page
    // printer made after, and one message names the key and the file.
    for (float margin : {50.0f, -2.0f, 3.5f}) {
        SCOPED_TRACE(margin);
        clsPrinters pages;
        ui.clear();
        pages.setLeftMargin(margin);
        EXPECT_EQ(marginOf(pages), 3 * 1440);
        clsPrinters again;
        EXPECT_EQ(marginOf(again), 3 * 1440);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().front().contains("[Printer] LeftMargin of " + QDir::toNativeSeparators(valin6())))
            << ui.messages().front().toStdString();
    }
    // Sizes 4 and 72 are kept; 10000 becomes 10 points with bold kept, and a single message names
    // PageFont and the file.
    settings("[Printer]\r\nHeaderFont=Arial,4,0,0\r\nSubHeadFont=Arial, 72,True,False\r\n"
             "PageFont=Arial,10000,True,False\r\n");
    ui.clear();
    clsPrinters pages;
    EXPECT_EQ(pages.HeaderFont(), font("Arial", 4));
    EXPECT_EQ(pages.subHeadFont(), font("Arial", 72, true));
    EXPECT_EQ(pages.PageFont(), font("Arial", 10, true));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().front().contains("PageFont under [Printer]")
                && ui.messages().front().contains(QDir::toNativeSeparators(valin6())))
        << ui.messages().front().toStdString();
}

// The saved printer is found by device and driver name, over the one selected and despite a
// different port.
TEST_F(PagePrinterSetup, TheSavedPrinterIsFoundByDeviceAndDriverName)
{
    RecordingPrinter labels(recorder("Labels"));
    RecordingPrinter laser(recorder("Laser"));
    Printers::select("Labels");
    settings("[Printer]\r\nPrintername=Laser\r\nDriver=Recording\r\nPort=elsewhere\r\n");
    clsPrinters pages;
    EXPECT_EQ(Printer::current().deviceName(), "Laser");
    EXPECT_EQ(pages.pagePrinter().deviceName, "Laser");
}

// A saved name or driver that matches no installed printer leaves the current one printing and the
// stored keys unchanged.
TEST_F(PagePrinterSetup, APrinterNoLongerInstalledLeavesTheCurrentOneAndTheKeys)
{
    RecordingPrinter rec;
    for (const char *saved : {"Printername=Gone\r\nDriver=Recording", "Printername=Recording\r\nDriver=winspool"}) {
        SCOPED_TRACE(saved);
        settings("[Printer]\r\n" + QByteArray(saved) + "\r\n");
        clsPrinters pages;
        EXPECT_EQ(Printer::current().deviceName(), "Recording");
        EXPECT_EQ(pages.pagePrinter().deviceName, "Recording");
        pages.lPrint("still prints");
        EXPECT_EQ(rec->texts().last(), "still prints");
    }
    EXPECT_EQ(stored("Printer", "Printername"), "Recording");
    EXPECT_EQ(stored("Printer", "Driver"), "winspool");
}

// setDevice selects by device and driver name but writes nothing to the section.
TEST_F(PagePrinterSetup, SetDeviceChoosesWithoutSaving)
{
    RecordingPrinter labels(recorder("Labels"));
    RecordingPrinter laser(recorder("Laser"));
    clsPrinters pages;
    pages.setDevice("Labels", "Recording", "x");
    EXPECT_EQ(Printer::current().deviceName(), "Labels");
    EXPECT_EQ(pages.pagePrinter().deviceName, "Labels");
    pages.setDevice("Labels", "CUPS", "x");
    EXPECT_EQ(Printer::current().deviceName(), "Labels");
    EXPECT_EQ(stored("Printer", "Printername"), "(missing)");
}

// setPagePrinter selects and saves name, driver and port; setHeaderFont saves at once as "name,
// size,bold,italic". saveProfile writes the printer current now and every font, the sub-header key
// spelled SubheadFont, and a new page printer reads them back.
TEST_F(PagePrinterSetup, PagePrinterSetAndSaveProfileWriteThePrinterAndFonts)
{
    RecordingPrinter labels(recorder("Labels"));
    RecordingPrinter laser(recorder("Laser"));
    clsPrinters pages;
    pages.setPagePrinter({"Labels", "Recording", "TEST:"});
    EXPECT_EQ(Printer::current().deviceName(), "Labels");
    EXPECT_EQ(stored("Printer", "Printername"), "Labels");
    EXPECT_EQ(stored("Printer", "Driver"), "Recording");
    EXPECT_EQ(stored("Printer", "Port"), "TEST:");

    pages.setHeaderFont(font("Times New Roman", 12, true));
    EXPECT_EQ(stored("Printer", "HeaderFont"), "Times New Roman, 12,True,False");
    Printers::select("Laser");
    pages.saveProfile();
    EXPECT_EQ(stored("Printer", "Printername"), "Laser");
    EXPECT_EQ(stored("Printer", "PageFont"), "Arial, 10,False,False");
    EXPECT_TRUE(readFile(valin6()).contains("SubheadFont=Arial, 10,False,False\r\n"));

    clsPrinters again;
    EXPECT_EQ(again.HeaderFont(), font("Times New Roman", 12, true));
}
