#pragma once

#include "foundation/SwimEvents.h"

#include <QtGlobal>

#include <optional>

class Database;

// One row of SwimEvents as the results imports write it: a swim, or a split
// of one (splitOf names the swim's eventKey).
struct SwimRow
{
    qint32 kidKey = 0;
    qint32 meetKey = 0;
    qint32 strokeKey = 0;
    qint16 distance = 0;
    float time = 0;
    qint16 courseKey = 1;
    bool attached = false;
    std::optional<qint16> place;
    std::optional<float> points;
    qint32 splitOf = 0;
    std::optional<qint32> swimType;
};

// The one way the results imports store swims and splits.
class SwimRows
{
public:
    explicit SwimRows(Database &db);
    // Appends the row and gives its eventKey.
    qint32 store(const SwimRow &row);

private:
    Database &m_db;
    SwimEvents m_swims;
};
