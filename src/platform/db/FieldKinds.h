#pragma once

#include "platform/db/FieldKind.h"

#include <QString>
#include <QVariant>

#include <optional>

class DbError;
struct FieldDef;

// The rules of each field kind, in one place for the engine and the layer:
// the CHECK the engine holds (the part of the rule that never changes), the
// layer's test of a value on its way to the file (all of it, today's date
// included), the words that say what a field takes, and the condition that
// finds the rows a file already holds outside its fields' kinds.
class FieldKinds
{
public:
    // The CHECK of the field's kind; empty for a field of none.
    static QString checkText(const FieldDef &field);
    // That CHECK's name: "<table>.<field> kind", beside the field's own
    // "<table>.<field>" of its size or range.
    static QString checkName(const QString &table, const QString &field);
    // The "<table>.<field>" a kind's CHECK name stands for; nothing for
    // another name.
    static std::optional<QString> checkedColumn(const QString &constraintName);

    // Throws DbError 3317 naming the table, the field and the value when the
    // stored form of a value is outside the field's kind or declared range;
    // Null passes but for a required name.
    static void hold(const FieldDef &field, const QVariant &stored, const QString &table);
    // Whether hold would take it.
    static bool holds(const FieldDef &field, const QVariant &stored);
    // Whether the field takes none (Null): all but a required name.
    static bool takesNone(const FieldDef &field);
    // The refusal hold throws.
    static DbError refusal(const FieldDef &field, const QVariant &stored, const QString &table);
    // The value as a message shows it: a date as the windows show it, a
    // text in quotes with each control character in caret form (^I a tab).
    static QString shown(const FieldDef &field, const QVariant &stored);
    // What the field takes, for a message: "a date from 01-01-1900 to
    // today, or none"; empty for a field of no kind and no declared range.
    static QString takes(const FieldDef &field);
    // An SQL condition true for a row whose value of the field is outside
    // its kind or declared range (today as it is now); empty for none.
    static QString outsideSql(const FieldDef &field);

    // A swim's packed time as a condition on a column: above 0, below NT,
    // and the seconds below 60.
    static QString packedTimeSql(const QString &column);

    // The kind as the file keeps it, and back (Any for a name not known).
    static QString storedName(FieldKind kind);
    static FieldKind fromStoredName(const QString &name);
};
