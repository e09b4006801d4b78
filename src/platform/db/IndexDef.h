#pragma once

#include <QString>
#include <QStringList>

// An index of a table, on one field or on several in order. Its name belongs
// to its table: two tables may each have an index of the same name.
struct IndexDef
{
    QString name{};
    QString field{};
    bool primary = false; // a primary index is unique as well
    bool unique = false;
    // The fields after the first of an index on several, in order.
    QStringList moreFields{};
    // On one text field's text case-folded (CaseFold): unique, it holds
    // the field's texts different in any letter case, not only A to Z.
    bool caseFolded = false;

    QStringList fields() const { return QStringList{field} + moreFields; }
};
