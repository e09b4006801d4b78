/*
 * Accepts exactly the texts stroke::distanceValue reads as a distance.
 */
#include "foundation/windows/DistanceValidator.h"

#include "foundation/stroke.h"

DistanceValidator::DistanceValidator(QObject *parent)
    : KindValidator(parent, [](const QString &text) { return stroke::distanceValue(text).has_value(); })
{
}
