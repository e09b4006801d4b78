/*
 * A box's text is accepted only when TypedTime::value reads a time from it.
 */
#include "foundation/windows/TimeValidator.h"

#include "foundation/TypedTime.h"

TimeValidator::TimeValidator(QObject *parent)
    : KindValidator(parent, [](const QString &text) { return TypedTime::value(text).has_value(); })
{
}
