#include "billing/BillMoney.h"

#include "foundation/FormatMask.h"

QString BillMoney::format(Currency amount, const QString &symbol, const QString &digits)
{
    // Rounded to cents first, so the mask sees an exact two-decimal value.
    return FormatMask::format(amount.rounded(2).toDouble(), symbol + digits);
}
