#pragma once

#include "foundation/Numbers.h"
#include "foundation/windows/KindValidator.h"

// An amount box: whole cents, as 1,250.00 or -12.50 (Numbers::amountValue),
// not below zero where the sign forbids it.
class AmountValidator : public KindValidator
{
public:
    AmountValidator(QObject *parent, Numbers::AmountSign sign);
};
