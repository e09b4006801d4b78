#pragma once

#include "foundation/windows/KindValidator.h"

// A distance box: whole yards or metres from 1 to 32767 (stroke::distanceValue).
class DistanceValidator : public KindValidator
{
public:
    explicit DistanceValidator(QObject *parent);
};
