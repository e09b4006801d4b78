#pragma once

#include "foundation/SwimEvents.h"

#include <QList>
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

// The one way the results imports store swims and splits. Rows are written
// through the bulk insert of SwimEvents: queued rows many at a time, a row
// whose key is needed (a swim whose splits follow) at once.
class SwimRows
{
public:
    explicit SwimRows(Database &db);
    // Stores the rows queued before it and then the row, and gives its
    // eventKey.
    qint32 store(const SwimRow &row);
    // Keeps the row for the next store or flush.
    void queue(const SwimRow &row);
    // Stores the rows queued; needed before the import's transaction ends.
    void flush();

private:
    SwimEvents m_swims;
    QList<SwimEvents::SwimRow> m_queued;
};
