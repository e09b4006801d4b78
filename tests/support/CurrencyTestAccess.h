#pragma once

#include "platform/db/Currency.h"

// Amounts written in tests and benchmarks as their digits ("12.50").
struct CurrencyTestAccess
{
    static std::optional<Currency> fromString(const QString &text) { return Currency::fromString(text); }
};
