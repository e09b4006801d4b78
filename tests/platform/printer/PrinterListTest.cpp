#include "PdfInspection.h"

#include "platform/ReplacingFile.h"
#include "platform/printer/CupsMediaSources.h"
#include "platform/printer/PdfPrintBackend.h"
#include "platform/printer/Printer.h"
#include "platform/printer/Printers.h"
#include "platform/printer/PrintoutsBackend.h"
#include "platform/printer/RecordingPrinter.h"
#include "platform/printer/SystemPrinters.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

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
    // Each file is named after its printout; a document without a title,
    // and the title, last only as long as their document.
    printer.setDocumentTitle("Family balances");
    printer.print("Family balances");
    printer.endDoc();
    EXPECT_EQ(printer.documentTitle(), "");
    printer.print("Second report");
    printer.endDoc();
    printer.setDocumentTitle("Family balances");
    printer.print("Family balances");
    printer.endDoc();

    const QDir printouts(folders.path("data/Printouts"));
    const QStringList files = printouts.entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3);
    const QRegularExpression stamp(" \\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}( \\(2\\))?\\.pdf$");
    EXPECT_EQ(files.filter(QRegularExpression("^Family balances" + stamp.pattern())).size(), 2) << files.join('|').toStdString();
    EXPECT_EQ(files.filter(QRegularExpression("^Printout" + stamp.pattern())).size(), 1) << files.join('|').toStdString();
    ASSERT_EQ(ui.messages().size(), 3);
    for (const QString &name : files) {
        const QString path = QDir::toNativeSeparators(printouts.filePath(name));
        EXPECT_EQ(ui.messages().filter(path).size(), 1) << path.toStdString();
        EXPECT_TRUE(PdfInspection(printouts.filePath(name)).isPdf());
    }
}

// A title holds names the user typed: it stays one file name in the
// Printouts folder.
TEST(PrintoutsFileStem, KeepsToOneFileNameInTheFolder)
{
    const QDateTime at(QDate(2026, 12, 15), QTime(20, 31, 45));
    const struct { const char *title; const char *stem; } cases[] = {
        {"Family balances", "Family balances 2026-12-15 20-31"},
        {"Times of Ann/Lee", "Times of Ann-Lee 2026-12-15 20-31"},
        {"../../etc", "Printout..-..-etc 2026-12-15 20-31"},
        {"A:B*C?\"D<E>F|G\\H\tI", "A-B-C--D-E-F-G-H I 2026-12-15 20-31"},
        {"", "Printout 2026-12-15 20-31"},
        {"   ", "Printout 2026-12-15 20-31"}};
    for (const auto &c : cases)
        EXPECT_EQ(PrintoutsBackend::fileStem(c.title, at), c.stem) << c.title;
    EXPECT_EQ(PrintoutsBackend::fileStem(QString(300, 'x'), at).size(), 80 + 17);
}

TEST_F(PrinterList, PdfWithNothingPrintedWritesNothing)
{
    ScriptedUi &ui = ScriptedUi::install();
    ASSERT_TRUE(Printers::select("PDF"));
    Printer::current().endDoc();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(QDir(folders.path("data/Printouts")).exists());
}

TEST_F(PrinterList, PdfTellsWhyThePrintoutsFolderCannotBeMade)
{
    writeFile(folders.path("data"), "a file where the folder should be");
    ScriptedUi &ui = ScriptedUi::install();
    ASSERT_TRUE(Printers::select("PDF"));
    Printer::current().print("lost");
    Printer::current().print("lost too");
    Printer::current().endDoc();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith("Could not write the printout")) << ui.messages().first().toStdString();
    EXPECT_TRUE(ui.messages().first().endsWith(": Not a directory")) << ui.messages().first().toStdString();
}

// Every file in the Printouts folder.
QStringList printoutsFiles(const TestFolders &folders)
{
    return QDir(folders.path("data/Printouts")).entryList(QDir::Files | QDir::Hidden);
}

// A document that fails at any step of writing its file leaves nothing in the
// folder and says why; until the last step no file carries a printout's name,
// so a kill at any of them leaves no printout that is not whole.
TEST_F(PrinterList, PdfFailingAtAnyStepLeavesNoFileAndSaysWhy)
{
    using Step = ReplacingFile::Step;
    struct Case
    {
        Step step;
        int error;
        QString reason;
    };
    const Case cases[] = {
        {Step::MakeFolder, EROFS, "Read-only file system"},
        {Step::Create, EACCES, "Permission denied"},
        {Step::Sync, ENOSPC, "No space left on device"},
        {Step::Rename, EIO, "Input/output error"},
    };
    const auto noHook = qScopeGuard([] { ReplacingFile::setStepHook(nullptr); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        QStringList seenAtRename;
        ReplacingFile::setStepHook([&](Step step, const QString &) {
            const QStringList files = printoutsFiles(folders);
            EXPECT_TRUE(files.filter(QRegularExpression("\\.pdf$")).isEmpty()) << files.join(", ").toStdString();
            if (step == Step::Rename)
                seenAtRename = files;
            return step == c.step ? c.error : 0;
        });
        ScriptedUi &ui = ScriptedUi::install();
        ASSERT_TRUE(Printers::select("PDF"));
        Printer::current().print("Accounts in arrears");
        Printer::current().newPage();
        Printer::current().print("Page 2");
        Printer::current().endDoc();

        ASSERT_EQ(ui.messages().size(), 1);
        const QString message = ui.messages().first();
        EXPECT_TRUE(message.startsWith("Could not write the printout " + QDir::toNativeSeparators(folders.path("data/Printouts/Printout "))))
            << message.toStdString();
        EXPECT_TRUE(message.endsWith(".pdf: " + c.reason)) << message.toStdString();
        EXPECT_TRUE(printoutsFiles(folders).isEmpty()) << printoutsFiles(folders).join(", ").toStdString();
        if (c.step == Step::Rename) {
            // Just before the rename the whole document lies under its temporary name.
            ASSERT_EQ(seenAtRename.size(), 1);
            EXPECT_TRUE(seenAtRename.first().contains(".pdf" + ReplacingFile::temporaryMarker()));
        }
    }
}

// A disk that takes no more bytes in the middle of a document (here a file
// size limit, which fails the writes as a full disk does).
TEST_F(PrinterList, PdfOnADiskThatRefusesMoreBytesLeavesNoFile)
{
    ScriptedUi &ui = ScriptedUi::install();
    ASSERT_TRUE(Printers::select("PDF"));
    Printer &printer = Printer::current();
    for (int page = 1; page <= 40; ++page) {
        for (int line = 0; line < 50; ++line)
            printer.print(QStringLiteral("Page %1 line %2 of a long report that does not fit").arg(page).arg(line));
        printer.newPage();
    }
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 8192;
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    printer.endDoc();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousSignal);

    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().endsWith(".pdf: File too large")) << ui.messages().first().toStdString();
    EXPECT_TRUE(printoutsFiles(folders).isEmpty()) << printoutsFiles(folders).join(", ").toStdString();
}

// What a kill left behind is cleared by the next printout once it is stale;
// a fresh one may be another copy of the program printing.
TEST_F(PrinterList, PdfClearsTheTemporaryFilesOfDocumentsCutShort)
{
    const QString stale = folders.path("data/Printouts/Printout 2026-12-01 10.00.00.pdf") + ReplacingFile::temporaryMarker() + "AbC123";
    const QString fresh = folders.path("data/Printouts/Printout 2026-12-01 10.00.01.pdf") + ReplacingFile::temporaryMarker() + "XyZ789";
    writeFile(stale, "%PDF-1.4 cut short");
    writeFile(fresh, "%PDF-1.4 being written");
    QFile old(stale);
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-2 * ReplacingFile::staleSeconds),
                                QFileDevice::FileModificationTime));
    old.close();
    ScriptedUi::install();
    ASSERT_TRUE(Printers::select("PDF"));
    Printer::current().print("Family list");
    Printer::current().endDoc();
    const QStringList files = printoutsFiles(folders);
    EXPECT_FALSE(files.contains(QFileInfo(stale).fileName()));
    EXPECT_TRUE(files.contains(QFileInfo(fresh).fileName()));
    EXPECT_EQ(files.filter(QRegularExpression("\\.pdf$")).size(), 1);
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
