#include "platform/CommandGuard.h"
#include "platform/ErrorResult.h"
#include "platform/Ui.h"
#include "platform/printer/Printer.h"
#include "platform/printer/RecordingPrinter.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Runs work at the edge, as every event is.
bool atTheEdge(const std::function<void()> &work)
{
    return CommandGuard::atEdge([](void *context) { (*static_cast<const std::function<void()> *>(context))(); },
                                const_cast<std::function<void()> *>(&work));
}

void storeTheTime()
{
    const CommandGuard::Doing doing(QStringLiteral("store the time"));
    throw std::runtime_error("the database is locked");
}

} // namespace

// A failure is said once, in the words of the innermost work it left, and
// nothing leaves the edge: not even what is no std::exception.
TEST(CommandGuard, NamesTheFailureByTheInnermostWorkItLeft)
{
    ScriptedUi &ui = ScriptedUi::install();
    EXPECT_TRUE(atTheEdge([] { const CommandGuard::Doing doing(QStringLiteral("list the families")); }));
    EXPECT_FALSE(atTheEdge([] {
        const CommandGuard::Doing doing(QStringLiteral("add the meet"));
        storeTheTime();
    }));
    EXPECT_FALSE(atTheEdge([] { throw std::runtime_error("no database is open"); }));
    EXPECT_FALSE(atTheEdge([] {
        const CommandGuard::Doing doing(QStringLiteral("print the labels"));
        throw 42;
    }));
    EXPECT_FALSE(CommandGuard::run(QStringLiteral("list the families"), [] { throw std::runtime_error("disk I/O error"); }));
    EXPECT_EQ(ui.messages(), QStringList({"Could not store the time: the database is locked",
                                          "Could not finish what was asked: no database is open",
                                          "Could not print the labels: unexpected error",
                                          "Could not list the families: disk I/O error"}));
}

// A named failure turned into a result of the work's own, or one that ended
// well, leaves no name for the next failure; a scope left normally names
// nothing.
TEST(CommandGuard, AFailureTurnedIntoAResultLeavesNoName)
{
    ScriptedUi &ui = ScriptedUi::install();
    EXPECT_FALSE(atTheEdge([] {
        const bool stored = ErrorResult::orElse([] {
            storeTheTime();
            return true;
        }, [](const std::exception &) { return false; });
        EXPECT_FALSE(stored);
        { const CommandGuard::Doing doing(QStringLiteral("read the meet")); }
        throw std::runtime_error("the file is gone");
    }));
    EXPECT_EQ(ui.messages(), QStringList({"Could not finish what was asked: the file is gone"}));
}

// The busy cursor is WaitCursor's: it is put away as the failure leaves its
// scope, nested or not, and the edge never touches it.
TEST(CommandGuard, TheBusyCursorIsPutAwayOnTheWayOut)
{
    ScriptedUi &ui = ScriptedUi::install();
    EXPECT_FALSE(atTheEdge([&] {
        const WaitCursor outer;
        const WaitCursor inner;
        EXPECT_TRUE(ui.busy());
        storeTheTime();
    }));
    EXPECT_FALSE(ui.busy());
    ui.setBusy(true);
    EXPECT_FALSE(atTheEdge([] { storeTheTime(); }));
    EXPECT_TRUE(ui.busy());
}

// A printout the failed work began is dropped and the printer is back at its
// set-up; one begun outside the failed edge (a nested event failed) goes on.
TEST(CommandGuard, DropsOnlyThePrintoutTheFailedWorkBegan)
{
    ScriptedUi::install();
    RecordingPrinter rec;
    Printer &printer = Printer::current();
    const auto failing = [&] {
        printer.setOrientation(Printer::Landscape);
        printer.setFont({"Courier New", 14, true, false});
        printer.print("half of a page");
        throw std::runtime_error("the disk is full");
    };
    EXPECT_FALSE(atTheEdge(failing));
    EXPECT_EQ(rec->primitives().last().kind, PrintPrimitive::KillDoc);
    EXPECT_FALSE(printer.documentBegun());
    EXPECT_EQ(printer.orientation(), Printer::Portrait);
    EXPECT_EQ(printer.font(), PrintFont());

    // Set up, nothing printed yet: the next printout starts afresh all the same.
    EXPECT_FALSE(atTheEdge([&] {
        printer.setOrientation(Printer::Landscape);
        throw std::runtime_error("no squad is chosen");
    }));
    EXPECT_EQ(printer.orientation(), Printer::Portrait);

    EXPECT_FALSE(atTheEdge([&] {
        printer.print("a report in progress");
        const quint64 document = printer.documentNumber();
        EXPECT_FALSE(atTheEdge([] { throw std::runtime_error("a nested event failed"); }));
        EXPECT_TRUE(printer.documentBegun());
        EXPECT_EQ(printer.documentNumber(), document);
        printer.print("its last line");
        throw std::runtime_error("then the report failed");
    }));
    EXPECT_FALSE(printer.documentBegun());
    EXPECT_EQ(rec->primitives(PrintPrimitive::KillDoc).size(), 2);
}
