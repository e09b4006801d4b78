#pragma once

#include <QtGlobal>

#include <vector>

// One valid swim of an entered swimmer, as the swims query gives it: rows
// ordered by stroke key, distance, course key and swim time (fastest first).
struct SwimRow
{
    qint32 strokeKey = 0;
    qint32 distance = 0;
    qint32 courseKey = 0;
    float swimtime = 0;
    qint32 meetKey = 0;
};

using SwimRows = std::vector<SwimRow>;
