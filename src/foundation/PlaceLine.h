#pragma once

#include <QString>

// The line of an address under the street: "Town, ST 12345". The comma
// stands only between a town and what follows it, so a family or a club
// without a town never prints a lone ",".
class PlaceLine
{
public:
    static QString of(const QString &town, const QString &state, const QString &zip);
};
