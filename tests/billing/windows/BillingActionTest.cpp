#include "billing/windows/BillingAction.h"
#include "support/ScriptedUi.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Prices and minimums typed finer than a cent were billed as typed, and a
// minimum beyond the ledger's range left the Print button's slot as an
// exception.
TEST(BillingAction, TypedAmountsAreWholeCentsAndATooLargeOneIsReported)
{
    ScriptedUi &ui = ScriptedUi::install();
    QLineEdit box;
    struct Case { const char *typed, *shown; };
    for (const Case &c : {Case{"35.555", "35.56"}, Case{" 4.005 each", "4.01"}, Case{"-0.125", "-0.13"}, Case{"abc", "0.00"}}) {
        SCOPED_TRACE(c.typed);
        box.setText(c.typed);
        EXPECT_EQ(BillingAction::typedAmount(&box).toString(2), QString(c.shown));
        EXPECT_EQ(box.text(), QString(c.shown));
    }
    box.setText("1e300");
    EXPECT_FALSE(BillingAction::run("print the balances", [&] { BillingAction::typedAmount(&box); }));
    EXPECT_EQ(ui.messages(), QStringList({"Could not print the balances: the amount 1e300 is too large."}));
    EXPECT_EQ(box.text(), "1e300");
}

} // namespace
