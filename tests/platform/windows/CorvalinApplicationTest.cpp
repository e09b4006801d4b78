#include "platform/CommandGuard.h"
#include "platform/Ui.h"
#include "platform/db/DatabaseChanges.h"
#include "platform/printer/Printer.h"
#include "platform/printer/RecordingPrinter.h"
#include "platform/windows/CorvalinApplication.h"
#include "support/ScriptedUi.h"
#include "support/windows/NextModal.h"

#include <QAction>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

std::atomic<long> edgeAllocations{0};
std::atomic<bool> countingAllocations{false};

} // namespace

// Every allocation of the process is counted while a test asks.
void *operator new(std::size_t size)
{
    if (countingAllocations)
        ++edgeAllocations;
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

void failStoring()
{
    const CommandGuard::Doing doing(QStringLiteral("store the time"));
    throw std::runtime_error("the database is locked");
}

// The windows' tests run under the program's application object.
TEST(TheEdge, IsTheApplicationOfTheTests)
{
    EXPECT_NE(qobject_cast<CorvalinApplication *>(QCoreApplication::instance()), nullptr);
}

// A button's slot and a menu command that fail are each said once, with
// their what, and the window goes on taking clicks.
TEST(TheEdge, ReportsAFailedButtonAndMenuCommandOnceAndGoesOn)
{
    ScriptedUi &ui = ScriptedUi::install();
    QMainWindow window;
    auto *button = new QPushButton(QStringLiteral("Add"), &window);
    window.setCentralWidget(button);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, &window, [&] {
        ++clicks;
        failStoring();
    });
    QAction *command = window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Compact"));
    command->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    QObject::connect(command, &QAction::triggered, &window, [] {
        const CommandGuard::Doing doing(QStringLiteral("compact the database"));
        throw std::runtime_error("the disk is full");
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ui.messages(), QStringList({"Could not store the time: the database is locked",
                                          "Could not compact the database: the disk is full",
                                          "Could not store the time: the database is locked"}));
    EXPECT_FALSE(button->isDown());
}

// A failure in a dialog opened from a slot is said by the dialog's own loop,
// in the dialog's words, and the dialog goes on until it is closed; the slot
// that opened it then ends well.
TEST(TheEdge, AFailureInANestedDialogIsSaidThereAndTheDialogGoesOn)
{
    ScriptedUi &ui = ScriptedUi::install();
    QPushButton opener(QStringLiteral("Conversions"));
    bool dialogEnded = false;
    QObject::connect(&opener, &QPushButton::clicked, &opener, [&] {
        const CommandGuard::Doing doing(QStringLiteral("show the conversion factors"));
        QDialog dialog(&opener);
        auto *layout = new QVBoxLayout(&dialog);
        auto *failing = new QPushButton(QStringLiteral("Read file"), &dialog);
        failing->setObjectName(QStringLiteral("failing"));
        layout->addWidget(failing);
        QObject::connect(failing, &QPushButton::clicked, &dialog, [] {
            const CommandGuard::Doing inner(QStringLiteral("read the conversion file"));
            throw std::runtime_error("line 3 is no factor");
        });
        dialog.exec();
        dialogEnded = true;
    });
    bool stillOpen = false;
    whenModalOpens([&](QWidget &dialog) {
        auto *failing = dialog.findChild<QPushButton *>(QStringLiteral("failing"));
        ASSERT_NE(failing, nullptr);
        QTest::mouseClick(failing, Qt::LeftButton);
        QTest::mouseClick(failing, Qt::LeftButton);
        stillOpen = dialog.isVisible();
    });
    opener.show();
    QTest::mouseClick(&opener, Qt::LeftButton);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(dialogEnded);
    EXPECT_EQ(ui.messages(), QStringList({"Could not read the conversion file: line 3 is no factor",
                                          "Could not read the conversion file: line 3 is no factor"}));
}

// A slot's busy cursor is put away and its unfinished printout dropped when
// it fails at the edge.
TEST(TheEdge, PutsTheCursorAwayAndDropsTheUnfinishedPrintout)
{
    ScriptedUi &ui = ScriptedUi::install();
    RecordingPrinter rec;
    QPushButton print(QStringLiteral("Print"));
    QObject::connect(&print, &QPushButton::clicked, &print, [] {
        const WaitCursor wait;
        const CommandGuard::Doing doing(QStringLiteral("print the balances"));
        Printer::current().print("half of a page");
        throw std::runtime_error("the disk is full");
    });
    print.show();
    QTest::mouseClick(&print, Qt::LeftButton);
    EXPECT_FALSE(ui.busy());
    EXPECT_FALSE(Printer::current().documentBegun());
    EXPECT_EQ(rec->primitives(PrintPrimitive::KillDoc).size(), 1);
    EXPECT_EQ(ui.messages(), QStringList({"Could not print the balances: the disk is full"}));
}

// Every event passes the edge: it costs no allocation.
TEST(TheEdge, DeliversAnEventWithoutAllocating)
{
    QObject receiver;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
    edgeAllocations = 0;
    countingAllocations = true;
    for (int i = 0; i < 1000; ++i)
        QCoreApplication::sendEvent(&receiver, &event);
    countingAllocations = false;
    EXPECT_EQ(edgeAllocations, 0);
}

// Every window that follows the commits reads again at an edge of its own:
// one whose reading fails is said, and the windows after it still read.
TEST(TheEdge, AFollowerOfTheCommitsThatFailsKeepsNoOtherFromReading)
{
    ScriptedUi &ui = ScriptedUi::install();
    DatabaseChanges changes;
    QObject failing;
    QObject reading;
    int readAgain = 0;
    changes.follow(&failing, [] {
        const CommandGuard::Doing doing(QStringLiteral("read the meets again"));
        throw std::runtime_error("the database is locked");
    });
    changes.follow(&reading, [&readAgain] { ++readAgain; });
    QTimer::singleShot(0, &changes, [&changes] { emit changes.committed(); });
    QTRY_COMPARE_WITH_TIMEOUT(readAgain, 1, 5000);
    EXPECT_EQ(ui.messages(), QStringList({"Could not read the meets again: the database is locked"}));
}

} // namespace
