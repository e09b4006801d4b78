#pragma once

#include "platform/db/Currency.h"

#include <QString>

// Amounts on statements and the balance report: the currency symbol and
// "####.00" (or a wider mask), "-$25.00" for a negative amount, "$.00" for 0.
namespace BillMoney {

QString format(Currency amount, const QString &symbol, const QString &digits = QStringLiteral("####.00"));

} // namespace BillMoney
