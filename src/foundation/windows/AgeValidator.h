#pragma once

#include "foundation/windows/KindValidator.h"

// An age box: whole years from 0 to 120 (AgeText).
class AgeValidator : public KindValidator
{
public:
    explicit AgeValidator(QObject *parent);
};
