#include "foundation/windows/AgeValidator.h"

#include "foundation/AgeText.h"

AgeValidator::AgeValidator(QObject *parent)
    : KindValidator(parent, [](const QString &text) { return AgeText::value(text).has_value(); },
                    QStringLiteral("\\s*([0-9]{0,2}|1[01][0-9]|120)\\s*"))
{
}
