#include "foundation/windows/AgeRangeValidator.h"

#include "foundation/AgeRangeText.h"

AgeRangeValidator::AgeRangeValidator(QObject *parent)
    : KindValidator(parent, [](const QString &text) { return AgeRangeText::value(text).has_value(); })
{
}
