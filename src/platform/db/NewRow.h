#pragma once

#include <QVariantList>

#include <vector>

// A row being added, as a recordset holds it: a value per column in stored
// form (the defaults a new row shows where nothing was set), and which
// columns were set.
struct NewRow
{
    QVariantList values;
    std::vector<bool> set;
};
