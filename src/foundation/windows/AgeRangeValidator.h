#pragma once

#include "foundation/windows/KindValidator.h"

// An age-range box: 11-12, 15/O, 10&U, 8 yr old, Senior, Varsity, JV,
// Junior Varsity or Open (AgeRangeText).
class AgeRangeValidator : public KindValidator
{
public:
    explicit AgeRangeValidator(QObject *parent);
};
