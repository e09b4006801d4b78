#include "foundation/windows/AmountValidator.h"

AmountValidator::AmountValidator(QObject *parent, Numbers::AmountSign sign)
    : KindValidator(parent, [sign](const QString &text) { return Numbers::amountValue(text, sign).has_value(); })
{
}
