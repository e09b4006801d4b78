#pragma once

#include "platform/db/FieldDef.h"

#include <QString>

// One column of a recordset: the name it shows, the stored field behind it
// (its type rules conversions), and which stored table keeps it.
struct ColumnInfo
{
    QString name{};
    FieldDef field{};  // field.name is the stored column's name
    int source = -1; // the recordset's stored table holding it; -1: computed
    bool hidden = false;
};
