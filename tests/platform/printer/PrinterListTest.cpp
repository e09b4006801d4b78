#include "PdfInspection.h"

#include "platform/printer/CupsMediaSources.h"
#include "platform/printer/Printer.h"
#include "platform/printer/Printers.h"
#include "platform/printer/PrintoutsBackend.h"
#include "platform/printer/RecordingPrinter.h"
#include "platform/printer/SystemPrinters.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QScopeGuard>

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

// System queues as the registered source reports them; each prints to a
// recording backend of its name.
class StubQueues : public SystemPrinters
{
public:
    StubQueues(QStringList names, QString fallback) : m_names(std::move(names)), m_default(std::move(fallback)) {}

    QList<PrinterInfo> list() const override
    {
        QList<PrinterInfo> printers;
        for (const QString &name : m_names)
            printers.append({name, "CUPS", "CUPS"});
        return printers;
    }
    QString defaultName() const override { return m_default; }
    std::shared_ptr<PrintBackend> create(const QString &deviceName) const override
    {
        if (!m_names.contains(deviceName))
            return nullptr;
        RecordingPrintBackend::Options options;
        options.name = deviceName;
        return std::make_shared<RecordingPrintBackend>(options);
    }

private:
    QStringList m_names;
    QString m_default;
};

TEST_F(PrinterList, SystemQueuesThenPdfThenAddedOnes)
{
    RecordingPrinter rec;
    EXPECT_EQ(Printers::names(), QStringList({"PDF", "Recording"}));
    EXPECT_EQ(Printers::list().at(0).port, "FILE:");

    // A queue named "PDF" (cups-pdf) gives way to our own.
    Printers::setSystemPrinters(std::make_shared<StubQueues>(QStringList{"Laser", "PDF", "Office"}, "Office"));
    const auto noQueues = qScopeGuard([] { Printers::setSystemPrinters(nullptr); });
    EXPECT_EQ(Printers::names(), QStringList({"Laser", "Office", "PDF", "Recording"}));
    EXPECT_TRUE(Printers::select("Laser"));
    EXPECT_EQ(Printer::current().deviceName(), "Laser");
}

TEST_F(PrinterList, TheDefaultIsTheSystemsThenItsFirstQueueThenPdf)
{
    EXPECT_EQ(Printers::defaultName(), "PDF");
    EXPECT_EQ(Printer::current().deviceName(), "PDF");
    struct Case
    {
        QStringList queues;
        QString systemDefault;
        QString expected;
    };
    const Case cases[] = {
        {{"Laser", "Office"}, "Office", "Office"},
        {{"Laser", "Office"}, "", "Laser"},
        {{"Laser", "Office"}, "Removed", "Laser"},
        {{"Laser"}, "PDF", "PDF"},
        {{"PDF"}, "", "PDF"},
    };
    const auto noQueues = qScopeGuard([] { Printers::setSystemPrinters(nullptr); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.queues.join(',').toStdString() + " / " + c.systemDefault.toStdString());
        Printers::setSystemPrinters(std::make_shared<StubQueues>(c.queues, c.systemDefault));
        EXPECT_EQ(Printers::defaultName(), c.expected);
    }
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
