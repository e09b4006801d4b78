#include "foundation/windows/AgeRangeValidator.h"

#include "foundation/AgeRangeText.h"

namespace {

// Two ages, an age and what may follow it, or the start of a word. An age
// is at most 120.
const char AgeRangeShapes[] =
    "\\s*(([0-9]{0,2}|1[01][0-9]|120)\\s*([-,]\\s*([0-9]{0,2}|1[01][0-9]|120)|[/&]\\s*(O|OV|OVE|OVER)?"
    "|&\\s*(U|UN|UND|UNDE|UNDER)?|Y|YR|YR |YR O|YR OL)?"
    "|S|SE|SEN|SENI|SENIO|V|VA|VAR|VARS|VARSI|VARSIT|J|JU|JUN|JUNI|JUNIO|JUNIOR|JUNIOR |JUNIOR V|JUNIOR VA"
    "|JUNIOR VAR|JUNIOR VARS|JUNIOR VARSI|JUNIOR VARSIT|O|OP|OPE)\\s*";

} // namespace

AgeRangeValidator::AgeRangeValidator(QObject *parent)
    : KindValidator(parent, [](const QString &text) { return AgeRangeText::value(text).has_value(); },
                    QString::fromLatin1(AgeRangeShapes))
{
}
