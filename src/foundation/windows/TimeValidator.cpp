#include "foundation/windows/TimeValidator.h"

#include "foundation/times.h"

TimeValidator::TimeValidator(QObject *parent)
    : KindValidator(parent, [](const QString &text) { return times::textValue(text).has_value(); })
{
}
