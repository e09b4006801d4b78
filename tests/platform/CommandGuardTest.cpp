#include "platform/CommandGuard.h"
#include "platform/printer/Printer.h"
#include "platform/printer/RecordingPrinter.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <stdexcept>

// What escapes is said in the user's words, the hourglass is put away, and
// nothing leaves the guard: not even what is no std::exception.
TEST(CommandGuard, ReportsWhatEscapesResetsTheHourglassAndGoesOn)
{
    ScriptedUi &ui = ScriptedUi::install();
    EXPECT_TRUE(CommandGuard::run("list the families", [] {}));
    ui.setBusy(true);
    EXPECT_FALSE(CommandGuard::run("list the families", [] { throw std::runtime_error("no database is open"); }));
    EXPECT_FALSE(ui.busy());
    ui.setBusy(true);
    EXPECT_FALSE(CommandGuard::run("finish what was asked", [] { throw 42; }));
    EXPECT_FALSE(ui.busy());
    EXPECT_EQ(ui.messages(), QStringList({"Could not list the families: no database is open",
                                          "Could not finish what was asked: unexpected error"}));
}

// A printout the failed work began is dropped and the printer is back at its
// set-up; one that was open before the work (a nested event failed) goes on.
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
    CommandGuard::run("print", failing);
    EXPECT_EQ(rec->primitives().last().kind, PrintPrimitive::KillDoc);
    EXPECT_FALSE(printer.documentBegun());
    EXPECT_EQ(printer.orientation(), Printer::Portrait);
    EXPECT_EQ(printer.font(), PrintFont());

    printer.print("a report in progress");
    const quint64 document = printer.documentNumber();
    CommandGuard::run("finish what was asked", [] { throw std::runtime_error("a nested event failed"); });
    EXPECT_TRUE(printer.documentBegun());
    EXPECT_EQ(printer.documentNumber(), document);
    printer.endDoc();
    EXPECT_EQ(rec->primitives(PrintPrimitive::KillDoc).size(), 1);
}
