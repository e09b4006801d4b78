#pragma once

#include "platform/db/FieldKind.h"
#include "platform/db/FieldType.h"

#include <QString>

#include <optional>
#include <utility>

// One field of a table definition, as DAO's Field object describes it.
// Build one with designated initializers:
//   FieldDef{.name = "Frname", .type = FieldType::Text, .size = 15,
//            .defaultValue = "", .allowZeroLength = true}
struct FieldDef
{
    QString name{};
    FieldType type = FieldType::Text;
    // Text: the most characters (1 to 255). Read back, other types give
    // DAO's byte size (Boolean 1, Integer 2, Long 4, Single 4, Date 8,
    // Currency 8).
    int size = 0;
    // The value a new row gets when it does not set the field, written as
    // DAO writes it: the text itself for Text, "-1" for a True Boolean.
    std::optional<QString> defaultValue{};
    bool allowZeroLength = false;
    // DAO attribute 16: the engine numbers new rows 1, 2, 3 ... and never
    // reuses a number. Long only; it makes the field the table's key.
    bool autoIncrement = false;
    // The words a message names the field by ("last name" for Lname); empty:
    // its name read as words. Kept with the table's definition in the file.
    QString caption{};
    // What the field holds beyond its type (a swim time, a date up to today,
    // a name): the engine's CHECK holds its fixed rule, the layer's write all of it.
    FieldKind kind = FieldKind::Any;
    // The whole numbers an Integer or Long takes where its declaration is
    // narrower than the type (an age from 0 to 120).
    std::optional<std::pair<qint64, qint64>> range{};
    // Why a field of no kind and no range takes any value of its type (a
    // code the program only passes on): every field says what it holds.
    QString takesAnyBecause{};

    static FieldDef autoIncrementKey(const QString &name)
    {
        return FieldDef{.name = name, .type = FieldType::Long, .autoIncrement = true};
    }

    // DAO's Attributes: 16 for an auto-increment field, else 0.
    int attributes() const { return autoIncrement ? 16 : 0; }

    // The column definition in CREATE TABLE or ADD COLUMN of table. Its
    // CHECK is named checkName(table, name), so the engine reports which
    // field refused a value. Throws DbError for a definition the engine would
    // refuse (no name, a bad text size, a default that is not a value of the
    // type).
    QString declaration(const QString &table) const;
    static QString checkName(const QString &table, const QString &field) { return table + u'.' + field; }
    // The rule of that CHECK as the file holds it and the engine quotes it
    // back ("length(\"Lname\") <= 16 AND ..."); empty for a field with none.
    QString checkText() const;
    // The whole numbers the field takes (its declared range, else its
    // type's); {0, 0} for another type.
    std::pair<qint64, qint64> wholeRange() const;

    // A stored column read back from its declared type and default.
    static FieldDef fromColumn(const QString &name, const QString &declaredType, const QString &defaultSql,
                               bool hasDefault, bool autoIncrement);

private:
    // " DEFAULT <value>" of the declaration; empty for a field without one.
    QString defaultClause() const;
};
