#pragma once

#include "foundation/windows/KindValidator.h"

// A swim-time box: 1:05.32, 32.10, NT, DQ, S, SCR or Scratch (times::textValue).
class TimeValidator : public KindValidator
{
public:
    explicit TimeValidator(QObject *parent);
};
