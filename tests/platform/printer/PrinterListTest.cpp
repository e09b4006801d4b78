#include "PdfInspection.h"

#include "platform/printer/CupsMediaSources.h"
#include "platform/printer/Printer.h"
#include "platform/printer/Printers.h"
#include "platform/printer/PrintoutsBackend.h"
#include "platform/printer/RecordingPrinter.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QPrinterInfo>

#include <gtest/gtest.h>

namespace {

class PrinterList : public ::testing::Test
{
protected:
    void SetUp() override { PrintoutsBackend::setDataFolder(folders.path("data")); }
    void TearDown() override
    {
        Printers::select(Printers::defaultName());
        PrintoutsBackend::setDataFolder(QString());
    }

    TestFolders folders;
};

TEST_F(PrinterList, SystemPrintersThenPdfThenAddedOnes)
{
    RecordingPrinter rec;
    const QStringList names = Printers::names();
    QStringList expected = QPrinterInfo::availablePrinterNames();
    expected.removeAll("PDF");
    expected << "PDF" << "Recording";
    EXPECT_EQ(names, expected);
    EXPECT_EQ(Printers::list().at(names.indexOf("PDF")).port, "FILE:");
}

TEST_F(PrinterList, PdfIsTheDefaultWithoutASystemPrinter)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has system printers";
    EXPECT_EQ(Printers::defaultName(), "PDF");
    EXPECT_EQ(Printer::current().deviceName(), "PDF");
}

TEST_F(PrinterList, APrinterNoLongerInstalledFallsBackToTheDefault)
{
    RecordingPrinter rec;
    EXPECT_EQ(Printer::current().deviceName(), "Recording");
    EXPECT_FALSE(Printers::select("Printer Long Gone"));
    EXPECT_EQ(Printer::current().deviceName(), Printers::defaultName());
    EXPECT_TRUE(Printers::select("Recording"));
    EXPECT_EQ(Printer::current().deviceName(), "Recording");
}

TEST_F(PrinterList, ChoosingTheCurrentPrinterAgainKeepsItsDocument)
{
    RecordingPrinter rec;
    Printer::current().print("first");
    EXPECT_TRUE(Printers::select("Recording"));
    Printer::current().print("second");
    Printer::current().endDoc();
    EXPECT_EQ(rec->pages().size(), 1);
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 1);
}

TEST_F(PrinterList, RemovingTheCurrentPrinterMakesTheDefaultCurrent)
{
    {
        RecordingPrinter rec;
    }
    EXPECT_EQ(Printer::current().deviceName(), Printers::defaultName());
    EXPECT_FALSE(Printers::names().contains("Recording"));
}

TEST_F(PrinterList, PdfWritesIntoPrintoutsAndTellsTheFileName)
{
    ScriptedUi &ui = ScriptedUi::install();
    ASSERT_TRUE(Printers::select("PDF"));
    Printer &printer = Printer::current();
    printer.print("List of active families");
    printer.endDoc();
    printer.print("Second report");
    printer.endDoc();

    const QDir printouts(folders.path("data/Printouts"));
    const QStringList files = printouts.entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2);
    ASSERT_EQ(ui.messages().size(), 2);
    for (const QString &name : files) {
        const QString path = QDir::toNativeSeparators(printouts.filePath(name));
        EXPECT_EQ(ui.messages().filter(path).size(), 1) << path.toStdString();
        EXPECT_TRUE(PdfInspection(printouts.filePath(name)).isPdf());
    }
}

TEST_F(PrinterList, PdfWithNothingPrintedWritesNothing)
{
    ScriptedUi &ui = ScriptedUi::install();
    ASSERT_TRUE(Printers::select("PDF"));
    Printer::current().endDoc();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(QDir(folders.path("data/Printouts")).exists());
}

TEST_F(PrinterList, PdfTellsWhenThePrintoutsFolderCannotBeMade)
{
    writeFile(folders.path("data"), "a file where the folder should be");
    ScriptedUi &ui = ScriptedUi::install();
    ASSERT_TRUE(Printers::select("PDF"));
    Printer::current().print("lost");
    Printer::current().endDoc();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith("Could not write the printout"));
}

TEST_F(PrinterList, OnlyATractorSourceMakesATractorFeed)
{
    EXPECT_EQ(CupsMediaSources::tractorSource({"auto", "manual", "tractor"}), "tractor");
    EXPECT_EQ(CupsMediaSources::tractorSource({"Upper", "TractorFeed"}), "TractorFeed");
    EXPECT_EQ(CupsMediaSources::tractorSource({"auto", "main", "by-pass-tray"}), "");
    EXPECT_EQ(CupsMediaSources::tractorSource({}), "");
    EXPECT_TRUE(CupsMediaSources::of("No Such Queue").isEmpty());

    ASSERT_TRUE(Printers::select("PDF"));
    EXPECT_FALSE(Printer::current().hasTractorFeed());
    EXPECT_FALSE(Printer::current().setPaperBin(Printer::PaperBinTractor));
}

} // namespace
