#pragma once

#include <QString>

// An enforced relation without cascades: every row of the foreign table
// names an existing row of the primary table in its foreign field, or none
// (Null); a primary row that foreign rows name can be neither deleted nor
// given another key.
struct RelationDef
{
    QString name{};
    QString table{};        // the primary table
    QString foreignTable{};
    QString field{};        // the key field of the primary table
    QString foreignField{}; // empty: the same name as field
};
