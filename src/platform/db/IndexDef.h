#pragma once

#include <QString>

// A single-field index of a table. Its name belongs to its table: two tables
// may each have an index of the same name.
struct IndexDef
{
    QString name{};
    QString field{};
    bool primary = false; // a primary index is unique as well
    bool unique = false;
};
