#include "foundation/windows/AmountValidator.h"

AmountValidator::AmountValidator(QObject *parent, Numbers::AmountSign sign)
    : KindValidator(parent, [sign](const QString &text) { return Numbers::amountValue(text, sign).has_value(); },
                    sign == Numbers::AmountSign::NotBelowZero ? QStringLiteral("\\s*\\+?[0-9,]*\\.?[0-9]*\\s*")
                                                              : QStringLiteral("\\s*[+-]?[0-9,]*\\.?[0-9]*\\s*"))
{
}
