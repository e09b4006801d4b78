#include "billing/windows/BillingAction.h"
#include "platform/CommandGuard.h"
#include "support/ScriptedUi.h"
#include "support/windows/Typing.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Prices and minimums typed finer than a cent were billed as typed, a
// minimum beyond the ledger's range left the Print button's slot as an
// exception, and "12,50" was read as 12.
TEST(BillingAction, TypedAmountsAreWholeCentsAndARefusedOneIsReported)
{
    ScriptedUi &ui = ScriptedUi::install();
    QLineEdit box;
    struct Case { const char *typed, *shown; };
    for (const Case &c : {Case{"35.555", "35.56"}, Case{" 1,004.005 ", "1004.01"}, Case{"-0.125", "-0.13"}}) {
        SCOPED_TRACE(c.typed);
        typeInto(box, c.typed);
        EXPECT_EQ(BillingAction::typedAmount(&box).toString(2), QString(c.shown));
        EXPECT_EQ(box.text(), QString(c.shown));
    }
    typeInto(box, "12,50");
    EXPECT_FALSE(CommandGuard::run("bill the meet entries", [&] { BillingAction::typedAmount(&box, "the price per event"); }));
    EXPECT_EQ(ui.messages(), QStringList({"Could not bill the meet entries: the price per event \"12,50\" is not an amount of money "
                                          "such as 1,250.00 or 12.50."}));
    EXPECT_EQ(box.text(), "12,50");
    // A price takes no sign; a payment's amount does (above).
    typeInto(box, "-2");
    EXPECT_FALSE(CommandGuard::run("bill the meet entries", [&] {
        BillingAction::typedAmount(&box, "the price per event", Numbers::AmountSign::NotBelowZero);
    }));
    EXPECT_EQ(ui.messages().value(1), "Could not bill the meet entries: the price per event \"-2\" is below zero, and a price "
                                      "or fee is 0.00 or more.");
}

} // namespace
