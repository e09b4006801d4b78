#pragma once

#include <QString>
#include <QtGlobal>

// What the fee counters of an age group need of an entered swimmer. The
// swimmer and its entries carry "counted" marks, so that each is counted once
// however many groups are given it.
class FeeCounted
{
public:
    virtual ~FeeCounted() = default;
    // "F", "M" or "N" count; any other code counts nowhere.
    virtual QString Sex() const = 0;
    // True when counted before; otherwise marks the swimmer counted.
    virtual bool isCounted() = 0;
    // Unscratched splashes (500 or less) and distance swims (over 500) not
    // counted before, each marked counted.
    virtual qint16 scratchedEntrycount() = 0;
    virtual qint16 scratchedDistanceCount() = 0;
};
