#include "platform/db/ValueCodec.h"
#include "platform/WholeCharacters.h"

#include "platform/db/FieldWords.h"
#include "platform/db/Currency.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldKinds.h"
#include "platform/db/RawRow.h"
#include "platform/db/StoredValue.h"

#include <QDate>
#include <QDateTime>

#include <sqlite3.h>

#include <cfloat>
#include <cmath>

using namespace StoredValue;

namespace {

const QString DateFormat = QStringLiteral("yyyy-MM-dd");
const QString DateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Numbers with leading zeros to their widths, joined by the separator.
void appendNumbers(QString &text, std::initializer_list<std::pair<int, int>> numbers, char16_t separator)
{
    bool first = true;
    for (auto [value, width] : numbers) {
        if (!first)
            text.append(QChar(separator));
        first = false;
        char16_t digits[4];
        for (int i = width - 1; i >= 0; --i, value /= 10)
            digits[i] = char16_t(u'0' + value % 10);
        text.append(reinterpret_cast<const QChar *>(digits), width);
    }
}

bool isNoValue(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

bool isText(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QString;
}

bool isCurrency(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<Currency>();
}

bool isWholeNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

[[noreturn]] void conversionError(const FieldDef &field, const QVariant &value)
{
    throw DbError(DbError::ConversionError,
                  QStringLiteral("Data type conversion error: '%1' is not a value for field '%2'.").arg(value.toString(), field.name));
}

[[noreturn]] void overflow(const FieldDef &field, const QVariant &value)
{
    throw DbError(DbError::NumericOverflow,
                  QStringLiteral("Numeric field overflow: %1 does not fit field '%2'.").arg(value.toString(), field.name));
}

// The number a value stands for; texts are read as numbers.
double numberOf(const FieldDef &field, const QVariant &value)
{
    if (isCurrency(value))
        return value.value<Currency>().toDouble();
    if (value.metaType().id() == QMetaType::Bool)
        return double(ValueCodec::truth(value.toBool()));
    bool ok = false;
    const double number = isText(value) ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        conversionError(field, value);
    return number;
}

QVariant storedWhole(const FieldDef &field, const QVariant &value, qint64 min, qint64 max)
{
    qint64 whole = 0;
    if (isWholeNumber(value)) {
        bool ok = false;
        whole = value.toLongLong(&ok);
        if (!ok || (value.metaType().id() == QMetaType::ULongLong && value.toULongLong() > quint64(max)))
            overflow(field, value);
    } else {
        const double rounded = std::nearbyint(numberOf(field, value)); // a half to the even neighbour
        if (rounded < double(min) || rounded > double(max))
            overflow(field, value);
        whole = qint64(rounded);
    }
    if (whole < min || whole > max)
        overflow(field, value);
    return qlonglong(whole);
}

QVariant storedBoolean(const FieldDef &field, const QVariant &value)
{
    if (isText(value)) {
        const QString text = value.toString().trimmed().toLower();
        if (text == u"true" || text == u"yes" || text == u"on")
            return qlonglong(-1);
        if (text == u"false" || text == u"no" || text == u"off")
            return qlonglong(0);
    }
    return qlonglong(numberOf(field, value) != 0 ? -1 : 0);
}

QVariant storedSingle(const FieldDef &field, const QVariant &value)
{
    const double number = numberOf(field, value);
    if (std::fabs(number) > FLT_MAX)
        overflow(field, value);
    return double(float(number));
}

QVariant storedCurrency(const FieldDef &field, const QVariant &value)
{
    if (isCurrency(value))
        return qlonglong(value.value<Currency>().scaled());
    if (isWholeNumber(value))
        return qlonglong(Currency::fromUnits(value.toLongLong()).scaled());
    // Money typed or read from a file is read by the one amount reader
    // before it comes here: text is no amount of this layer's.
    if (isText(value))
        conversionError(field, value);
    return qlonglong(Currency::fromDouble(numberOf(field, value)).scaled());
}

QDateTime parseDateTime(const QString &text)
{
    const QString t = text.trimmed();
    for (const QString &format : {DateFormat, QStringLiteral("M/d/yyyy"), QStringLiteral("M-d-yyyy")}) {
        const QDate date = QDate::fromString(t, format);
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
    }
    for (const QString &format : {DateTimeFormat, QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("M/d/yyyy H:mm:ss"),
                                  QStringLiteral("M/d/yyyy H:mm")}) {
        const QDateTime dateTime = QDateTime::fromString(t, format);
        if (dateTime.isValid())
            return dateTime;
    }
    return {};
}

QString storedDateText(const QDateTime &dateTime)
{
    return dateTime.time() == QTime(0, 0) ? ValueCodec::dateText(dateTime.date()) : ValueCodec::dateTimeText(dateTime);
}

QVariant storedDate(const FieldDef &field, const QVariant &value)
{
    QDateTime dateTime;
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        if (!value.toDate().isValid())
            conversionError(field, value);
        return ValueCodec::dateText(value.toDate());
    case QMetaType::QDateTime:
        dateTime = value.toDateTime();
        break;
    case QMetaType::QString:
        dateTime = parseDateTime(value.toString());
        break;
    default:
        break;
    }
    if (!dateTime.isValid())
        conversionError(field, value);
    return storedDateText(dateTime);
}

QString textOf(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return ValueCodec::dateText(value.toDate());
    case QMetaType::QDateTime:
        return storedDateText(value.toDateTime());
    default:
        return isCurrency(value) ? value.value<Currency>().toString() : value.toString();
    }
}

QVariant storedText(const FieldDef &field, const QVariant &value)
{
    const QString text = textOf(value);
    if (field.size > 0 && WholeCharacters::count(text) > field.size) {
        throw DbError(DbError::FieldTooSmall, FieldWords::tooLong(field));
    }
    if (!WholeCharacters::valid(text)) {
        throw DbError(DbError::ConversionError,
                      QStringLiteral("The field '%1' cannot take text that holds half a character.").arg(field.name));
    }
    if (text.isEmpty() && !field.allowZeroLength)
        throw DbError(DbError::ZeroLengthNotAllowed, FieldWords::empty(field));
    return text;
}

} // namespace

QVariant ValueCodec::defaultStored(const FieldDef &field, const QString &text)
{
    if (field.type != FieldType::Currency)
        return storedForm(field, text);
    const std::optional<Currency> amount = Currency::fromString(text);
    if (!amount)
        conversionError(field, text);
    return qlonglong(amount->scaled());
}

QVariant ValueCodec::toStored(const FieldDef &field, const QVariant &value, const QString &table)
{
    const QVariant stored = storedForm(field, value);
    FieldKinds::hold(field, stored, table);
    return stored;
}

QVariant ValueCodec::storedForm(const FieldDef &field, const QVariant &value)
{
    if (isNoValue(value))
        return {};
    switch (field.type) {
    case FieldType::Boolean:
        return storedBoolean(field, value);
    case FieldType::Integer:
        return storedWhole(field, value, -32768, 32767);
    case FieldType::Long:
        return storedWhole(field, value, -2147483648LL, 2147483647LL);
    case FieldType::Single:
        return storedSingle(field, value);
    case FieldType::Currency:
        return storedCurrency(field, value);
    case FieldType::Date:
        return storedDate(field, value);
    case FieldType::Text:
        return storedText(field, value);
    case FieldType::Other:
        break;
    }
    return parameter(value);
}

QVariant ValueCodec::fromStored(FieldType type, const QVariant &stored)
{
    return convert(type, VariantCell{stored});
}

QVariant ValueCodec::fromRaw(FieldType type, const RawRow &row, int column)
{
    return convert(type, RawCell{row, column});
}


QVariant ValueCodec::parameter(const QVariant &value)
{
    if (isNoValue(value))
        return {};
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return qlonglong(truth(value.toBool()));
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QDate:
        // No date is none, never an empty text.
        return value.toDate().isValid() ? QVariant(dateText(value.toDate())) : QVariant();
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? QVariant(storedDateText(value.toDateTime())) : QVariant();
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return value;
    default:
        break;
    }
    if (isWholeNumber(value))
        return value.toLongLong();
    if (isCurrency(value))
        return qlonglong(value.value<Currency>().scaled());
    return value.toString();
}

QString ValueCodec::dateText(const QDate &date)
{
    if (date.year() < 1 || date.year() > 9999)
        return date.toString(DateFormat);
    QString text;
    text.reserve(19);
    appendNumbers(text, {{date.year(), 4}, {date.month(), 2}, {date.day(), 2}}, u'-');
    return text;
}

QString ValueCodec::dateTimeText(const QDateTime &dateTime)
{
    QString text = dateText(dateTime.date());
    const QTime time = dateTime.time();
    text.append(u' ');
    appendNumbers(text, {{time.hour(), 2}, {time.minute(), 2}, {time.second(), 2}}, u':');
    return text;
}
