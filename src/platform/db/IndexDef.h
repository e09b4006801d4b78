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
    // Read back only: an index of an earlier release on one text field's
    // fold_case, a function no other SQLite tool has. None is made any more
    // (a text field's own index ignores letter case); the opener replaces it.
    bool caseFolded = false;

    QStringList fields() const { return QStringList{field} + moreFields; }
};
