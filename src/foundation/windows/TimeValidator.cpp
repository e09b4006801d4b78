#include "foundation/windows/TimeValidator.h"

#include "foundation/times.h"

namespace {

// Minutes and seconds, seconds alone, or the start of a code.
const char TimeShapes[] = "\\s*([0-9]{0,2}(:[0-9]{0,2}(\\.[0-9]{0,3})?)?|[0-9]{0,4}(\\.[0-9]{0,3})?"
                          "|N|NT|D|DQ|S|SC|SCR|SCRA|SCRAT|SCRATC)\\s*";

} // namespace

TimeValidator::TimeValidator(QObject *parent)
    : KindValidator(parent, [](const QString &text) { return times::textValue(text).has_value(); },
                    QString::fromLatin1(TimeShapes))
{
}
