#pragma once

#include "foundation/Numbers.h"
#include "platform/db/Currency.h"

#include <QString>

class QLineEdit;

namespace BillingAction {

// The amount typed in the box in whole cents, a half cent away from zero, and
// shown so in the box; a text that is not an amount, or one beyond the
// largest, or one below zero where the sign forbids it, throws, for
// CommandGuard::run to report (what names the box: "the price per event").
Currency typedAmount(QLineEdit *box, const QString &what = QString(),
                     Numbers::AmountSign sign = Numbers::AmountSign::Either);

} // namespace BillingAction
