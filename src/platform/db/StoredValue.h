#pragma once

// Reading stored values into the program's form, shared by ValueCodec and
// the table-type recordset, which reads its current row straight from the
// engine. Inline: it runs for every value of every row read.

#include "platform/db/Currency.h"
#include "platform/db/FieldType.h"
#include "platform/db/RawRow.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QStringView>
#include <QVariant>

#include <sqlite3.h>

#include <cmath>

namespace StoredValue {

// Stored values are mostly qlonglong: read them without QVariant's conversion machinery.
inline qint64 wholeOf(const QVariant &stored)
{
    return stored.metaType().id() == QMetaType::LongLong ? *static_cast<const qlonglong *>(stored.constData()) : stored.toLongLong();
}

inline double realOf(const QVariant &stored)
{
    return stored.metaType().id() == QMetaType::Double ? *static_cast<const double *>(stored.constData()) : stored.toDouble();
}

inline char16_t codeOf(QChar c)
{
    return c.unicode();
}

inline char16_t codeOf(char c)
{
    return char16_t(static_cast<unsigned char>(c));
}

// The digits of text[from, from + count) as a number; -1 when one is not a digit.
template<typename View>
int digitsAt(View text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = codeOf(text[i]);
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss", the stored forms, read by hand:
// they are read for every date of every row.
template<typename View>
QDate isoDate(View text)
{
    if (text.size() < 10 || codeOf(text[4]) != u'-' || codeOf(text[7]) != u'-')
        return {};
    const int y = digitsAt(text, 0, 4), m = digitsAt(text, 5, 2), d = digitsAt(text, 8, 2);
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > 31 || (d > 28 && !QDate::isValid(y, m, d)))
        return {};
    // The Julian day of a Gregorian date (Fliegel and van Flandern), faster
    // than the calendar's general road.
    const qint64 a = (14 - m) / 12;
    const qint64 yy = y + 4800 - a;
    const qint64 mm = m + 12 * a - 3;
    return QDate::fromJulianDay(d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045);
}

template<typename View>
QTime isoTime(View text)
{
    if (text.size() != 19 || codeOf(text[10]) != u' ' || codeOf(text[13]) != u':' || codeOf(text[16]) != u':')
        return {};
    const int h = digitsAt(text, 11, 2), m = digitsAt(text, 14, 2), s = digitsAt(text, 17, 2);
    return h < 0 || m < 0 || s < 0 ? QTime() : QTime(h, m, s);
}

// A stored date text as a date (a date and time when it has a time); null
// when it is not in the stored form.
template<typename View>
QVariant isoDateValue(View text)
{
    const QDate date = isoDate(text);
    if (date.isValid() && text.size() == 10)
        return date;
    const QTime time = isoTime(text);
    return date.isValid() && time.isValid() ? QVariant(QDateTime(date, time)) : QVariant();
}

// A stored value held in a QVariant, as the converter reads it.
struct VariantCell
{
    const QVariant &value;
    bool isNull() const { return !value.isValid() || value.isNull(); }
    bool isReal() const { return value.metaType().id() == QMetaType::Double; }
    qint64 whole() const { return wholeOf(value); }
    double real() const { return realOf(value); }
    QVariant text() const { return (value.metaType().id() == QMetaType::QString) ? value : QVariant(value.toString()); }
    QVariant stored() const { return value; }
    QVariant date() const
    {
        const QVariant date = (value.metaType().id() == QMetaType::QString) ? isoDateValue(QStringView(*static_cast<const QString *>(value.constData()))) : QVariant();
        return date.isValid() ? date : value;
    }
};

// A stored value of a RawRow.
struct RawCell
{
    const RawRow &row;
    int column;
    RawRow::Kind kind() const { return row.kind(column); }
    bool isNull() const { return kind() == RawRow::Kind::Null; }
    bool isReal() const { return kind() == RawRow::Kind::Real; }
    qint64 whole() const
    {
        return kind() == RawRow::Kind::Integer ? row.integer(column) : isReal() ? qint64(std::llround(row.real(column))) : stored().toLongLong();
    }
    double real() const { return isReal() ? row.real(column) : kind() == RawRow::Kind::Integer ? double(row.integer(column)) : stored().toDouble(); }
    QVariant text() const { return kind() == RawRow::Kind::Text ? QVariant(QString::fromUtf8(row.bytes(column))) : QVariant(stored().toString()); }
    QVariant stored() const { return row.stored(column); }
    QVariant date() const
    {
        const QVariant date = kind() == RawRow::Kind::Text ? isoDateValue(row.bytes(column)) : QVariant();
        return date.isValid() ? date : stored();
    }
};

// A column of a statement standing on a row, read through one
// sqlite3_value: the column calls each do more work.
struct ColumnCell
{
    explicit ColumnCell(sqlite3_value *v) : value(v), kind(sqlite3_value_type(v)) {}
    sqlite3_value *value;
    int kind;
    bool isNull() const { return kind == SQLITE_NULL; }
    bool isReal() const { return kind == SQLITE_FLOAT; }
    qint64 whole() const { return kind == SQLITE_FLOAT ? qint64(std::llround(real())) : sqlite3_value_int64(value); }
    double real() const { return sqlite3_value_double(value); }
    QByteArrayView bytes() const
    {
        const char *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
        return QByteArrayView(text, sqlite3_value_bytes(value));
    }
    QVariant text() const { return QString::fromUtf8(bytes()); }
    QVariant stored() const
    {
        switch (kind) {
        case SQLITE_INTEGER: return qlonglong(sqlite3_value_int64(value));
        case SQLITE_FLOAT: return real();
        case SQLITE_TEXT: return text();
        case SQLITE_BLOB: return QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
        default: return {};
        }
    }
    QVariant date() const
    {
        const QVariant date = kind == SQLITE_TEXT ? isoDateValue(bytes()) : QVariant();
        return date.isValid() ? date : stored();
    }
};

template<typename Cell>
inline QVariant convert(FieldType type, const Cell &cell)
{
    if (cell.isNull())
        return type == FieldType::Boolean ? QVariant(false) : QVariant();
    switch (type) {
    case FieldType::Boolean:
        return cell.whole() != 0;
    case FieldType::Integer:
    case FieldType::Long:
        return int(cell.whole());
    case FieldType::Single:
        return float(cell.real());
    case FieldType::Currency:
        return QVariant::fromValue(cell.isReal() ? Currency::fromScaled(std::llround(cell.real())) : Currency::fromScaled(cell.whole()));
    case FieldType::Date:
        return cell.date();
    case FieldType::Text:
        return cell.text();
    case FieldType::Other:
        break;
    }
    return cell.stored();
}

} // namespace StoredValue
