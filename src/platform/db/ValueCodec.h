#pragma once

#include "platform/db/FieldDef.h"

#include <QVariant>

class RawRow;

// Turns values between the program's form and the form stored in the file.
// Stored values are Null, qlonglong, double, QString or QByteArray:
// Boolean -1/0, Integer and Long whole numbers, Single a double holding a
// float, Currency ten-thousandths, Date ISO text ("2024-03-09" or
// "2024-03-09 17:30:00"), Text as text.
class ValueCodec
{
public:
    // The stored form of a value for the field of table; throws DbError when
    // the value does not fit (too long, out of range, not a value of the
    // type, outside the field's kind: 3317 naming table, field and value).
    static QVariant toStored(const FieldDef &field, const QVariant &value, const QString &table = {});
    // The program's form: bool, int, float, Currency, QDate (QDateTime when
    // a time is stored), QString; Null as a null QVariant, except an unset
    // Boolean, which reads False.
    static QVariant fromStored(FieldType type, const QVariant &stored);
    // The same for a column of a row copied out of the engine.
    static QVariant fromRaw(FieldType type, const RawRow &row, int column);
    // A value bound into SQL text where no field says its type: the same
    // stored forms (true is -1, a date its ISO text, Currency its
    // ten-thousandths).
    static QVariant parameter(const QVariant &value);

    // A Boolean as stored: true is -1, false 0.
    static qint64 truth(bool value) { return value ? -1 : 0; }
    static QString dateText(const QDate &date);
    static QString dateTimeText(const QDateTime &dateTime);

private:
    // A field's default is declared in code: its table's SQL and a new row
    // read it, and nothing typed or filed reaches them.
    friend struct FieldDef;
    friend class Recordset;
    // A field's declared default (text, as the table definition holds it)
    // as stored: a currency default is an exact decimal written in code
    // ("2.5"), which toStored, refusing text for money, would not take.
    static QVariant defaultStored(const FieldDef &field, const QString &text);
    // toStored without the kind's rule.
    static QVariant storedForm(const FieldDef &field, const QVariant &value);
};
