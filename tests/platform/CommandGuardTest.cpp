#include "platform/CommandGuard.h"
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
