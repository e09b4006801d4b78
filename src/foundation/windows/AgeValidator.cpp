#include "foundation/windows/AgeValidator.h"

#include "foundation/AgeText.h"

AgeValidator::AgeValidator(QObject *parent)
    : KindValidator(parent, [](const QString &text) { return AgeText::value(text).has_value(); })
{
}
