#include "foundation/windows/DistanceValidator.h"

#include "foundation/stroke.h"

// Up to 32767: four digits, or five beginning 1 to 3.
DistanceValidator::DistanceValidator(QObject *parent)
    : KindValidator(parent, [](const QString &text) { return stroke::distanceValue(text).has_value(); },
                    QStringLiteral("\\s*([0-9]{0,4}|[0-3][0-9]{4})\\s*"))
{
}
