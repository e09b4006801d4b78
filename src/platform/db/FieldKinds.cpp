#include "platform/db/FieldKinds.h"

#include "platform/db/Currency.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldDef.h"
#include "platform/db/FieldWords.h"
#include "platform/db/SqlText.h"
#include "platform/db/Today.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double NoTime = 10000;
constexpr double Disqualified = 20000;
constexpr double Scratch = 30000;
const QString FirstDay = QStringLiteral("1900-01-01");
const QString LastDay = QStringLiteral("2099-12-31");
// A Single's float holds a hundredth within this share of the time.
constexpr double HundredthSlack = 1.2e-7;
const QString KindSuffix = QStringLiteral(" kind");

bool fitsType(const FieldDef &field)
{
    switch (field.kind) {
    case FieldKind::SwimTime: return field.type == FieldType::Single;
    case FieldKind::PastDate: return field.type == FieldType::Date;
    case FieldKind::Day: return field.type == FieldType::Date;
    case FieldKind::Cents: return field.type == FieldType::Currency;
    case FieldKind::Name:
    case FieldKind::RequiredName: return field.type == FieldType::Text;
    case FieldKind::Any: break;
    }
    return false;
}

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

bool isSwimTime(double t)
{
    if (t == 0 || t == NoTime || t == Disqualified || t == Scratch)
        return true;
    // A whole number of hundredths, as near as a Single holds one.
    if (std::abs(t * 100 - std::round(t * 100)) > t * 100 * HundredthSlack)
        return false;
    // The seconds of a packed time: what is left below its whole minutes.
    return t > 0 && t < NoTime && t - 100 * std::trunc(t / 100) < 60;
}

// A stored number as a whole number or a double: the engine hands the
// checks 64-bit wholes and doubles, read where they stand; anything else
// goes through the variant's conversion.
qint64 wholeOf(const QVariant &stored)
{
    if (stored.metaType().id() == QMetaType::LongLong)
        return *static_cast<const qlonglong *>(stored.constData());
    return stored.toLongLong();
}

double realOf(const QVariant &stored)
{
    switch (stored.metaType().id()) {
    case QMetaType::Double: return *static_cast<const double *>(stored.constData());
    case QMetaType::LongLong: return double(*static_cast<const qlonglong *>(stored.constData()));
    default: return stored.toDouble();
    }
}

// Written out once a day, not once a date held: an import holds two
// dates of every swimmer it adds. Kept in place, as text a thread keeps
// needs no clean-up when the thread ends.
QStringView today()
{
    constexpr qsizetype IsoDaySize = 10;
    thread_local QDate day;
    thread_local std::array<char16_t, IsoDaySize> text{};
    thread_local qsizetype size = 0;
    const QDate now = Today::date();
    if (now != day) {
        const QString written = now.toString(Qt::ISODate);
        size = std::min(written.size(), IsoDaySize);
        std::copy_n(written.utf16(), size, text.begin());
        day = now;
    }
    return QStringView(text.data(), size);
}

// The form the engine's CHECK holds: four, two and two digits.
bool isIsoDay(const QString &day)
{
    if (day.size() != 10)
        return false;
    for (qsizetype i = 0; i < day.size(); ++i)
        if (i == 4 || i == 7 ? day[i] != u'-' : !day[i].isDigit() || day[i].unicode() > 0x7f)
            return false;
    return true;
}

// A day the calendar has, from the first day to last.
bool isDayBetween(const QString &stored, QStringView last)
{
    const QString day = stored.left(10);
    return isIsoDay(day) && QDate::fromString(day, Qt::ISODate).isValid() && day >= FirstDay && day <= last;
}

bool isName(const QString &text)
{
    return text == text.trimmed() && std::none_of(text.cbegin(), text.cend(), isControl);
}

// The engine's CHECK of a date kind: the form, a day the calendar has (the
// engine's date() with a modifier moves 02-30 to 03-02), the first day.
QString dayCheck(const QString &c)
{
    return QStringLiteral("%1 GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*' AND date(substr(%1, 1, 10), '+0 days') IS substr(%1, 1, 10) AND "
                          "%1 >= '%2'")
        .arg(c, FirstDay);
}

} // namespace

QString FieldKinds::shown(const FieldDef &field, const QVariant &stored)
{
    if (stored.isNull())
        return QStringLiteral("none");
    if (field.type == FieldType::Date) {
        const QDate date = QDate::fromString(stored.toString().left(10), Qt::ISODate);
        return date.isValid() ? date.toString(QStringLiteral("MM-dd-yyyy")) : stored.toString();
    }
    if (field.type == FieldType::Currency)
        return Currency::fromStored(stored).toString(2);
    if (field.type != FieldType::Text)
        return QString::number(stored.toDouble(), 'g', 10);
    QString text;
    for (const QChar c : stored.toString()) {
        if (isControl(c) && c.unicode() < 0x80)
            text += u'^' + QChar(c.unicode() ^ 0x40);
        else
            text += isControl(c) ? QStringLiteral("^?") : QString(c);
    }
    return u'"' + text + u'"';
}

namespace {

bool holdsKind(const FieldDef &field, const QVariant &stored)
{
    if (!fitsType(field))
        return true;
    switch (field.kind) {
    case FieldKind::SwimTime: return isSwimTime(realOf(stored));
    case FieldKind::PastDate: return isDayBetween(stored.toString(), today());
    case FieldKind::Day: return isDayBetween(stored.toString(), LastDay);
    case FieldKind::Cents: return wholeOf(stored) % 100 == 0;
    case FieldKind::Name: return isName(stored.toString());
    case FieldKind::RequiredName: return isName(stored.toString()) && !stored.toString().isEmpty();
    case FieldKind::Any: break;
    }
    return true;
}

bool holdsRange(const FieldDef &field, const QVariant &stored)
{
    if (!field.range || (field.type != FieldType::Integer && field.type != FieldType::Long))
        return true;
    const qint64 value = wholeOf(stored);
    return value >= field.range->first && value <= field.range->second;
}

} // namespace

QString FieldKinds::packedTimeSql(const QString &column)
{
    // CAST truncates toward zero, as the seconds of a packed time are taken.
    return QStringLiteral("(%1 > 0 AND %1 < 10000 AND %1 - 100 * CAST(%1 / 100 AS INTEGER) < 60)").arg(column);
}

QString FieldKinds::checkText(const FieldDef &field)
{
    if (!fitsType(field))
        return {};
    const QString c = SqlText::name(field.name);
    switch (field.kind) {
    case FieldKind::SwimTime:
        return QStringLiteral("%1 IN (0, 10000, 20000, 30000) OR (%2 AND abs(%1 * 100 - round(%1 * 100)) <= %1 * 100 * %3)")
            .arg(c, packedTimeSql(c))
            .arg(HundredthSlack);
    case FieldKind::PastDate: return dayCheck(c);
    case FieldKind::Day: return QStringLiteral("%1 AND %2 < '2100-01-01'").arg(dayCheck(c), c);
    case FieldKind::Cents: return QStringLiteral("%1 % 100 = 0").arg(c);
    case FieldKind::Name:
    case FieldKind::RequiredName: {
        // trim() takes blanks; the class holds C0, DEL and C1 controls.
        const QString name = QStringLiteral("%1 = trim(%1) AND %1 NOT GLOB ('*[' || char(1) || '-' || char(31) || char(127) || '-' "
                                            "|| char(159) || ']*')")
                                 .arg(c);
        return field.kind == FieldKind::Name ? name : QStringLiteral("%1 <> '' AND %2").arg(c, name);
    }
    case FieldKind::Any: break;
    }
    return {};
}

QString FieldKinds::checkName(const QString &table, const QString &field)
{
    return FieldDef::checkName(table, field) + KindSuffix;
}

std::optional<QString> FieldKinds::checkedColumn(const QString &constraintName)
{
    if (!constraintName.endsWith(KindSuffix))
        return std::nullopt;
    return constraintName.chopped(KindSuffix.size());
}

void FieldKinds::hold(const FieldDef &field, const QVariant &stored, const QString &table)
{
    if (!holds(field, stored))
        throw refusal(field, stored, table);
}

bool FieldKinds::holds(const FieldDef &field, const QVariant &stored)
{
    if (stored.isNull())
        return takesNone(field);
    return holdsKind(field, stored) && holdsRange(field, stored);
}

bool FieldKinds::takesNone(const FieldDef &field)
{
    return !(fitsType(field) && field.kind == FieldKind::RequiredName);
}

DbError FieldKinds::refusal(const FieldDef &field, const QVariant &stored, const QString &table)
{
    const QString where = table.isEmpty() ? QString() : table + QStringLiteral(": ");
    return DbError(DbError::ValidationRule,
                   QStringLiteral("%1the %2 cannot be %3; it takes %4.").arg(where, FieldWords::name(field), shown(field, stored), takes(field)),
                   DbError::Kind::Constraint);
}

QString FieldKinds::takes(const FieldDef &field)
{
    QString words;
    if (fitsType(field)) {
        switch (field.kind) {
        case FieldKind::SwimTime:
            words = QStringLiteral("a swim time (minutes x 100 and seconds below 60, such as 105.32 for 1:05.32), NT, DQ, "
                                   "SCR or none");
            break;
        case FieldKind::PastDate:
            words = QStringLiteral("a date from 01-01-1900 to today, or none");
            break;
        case FieldKind::Day:
            words = QStringLiteral("a date from 01-01-1900 to 12-31-2099, or none");
            break;
        case FieldKind::Cents:
            words = QStringLiteral("an amount in whole cents, such as 12.50");
            break;
        case FieldKind::Name:
            words = QStringLiteral("a name with no blank at either end and no control character");
            break;
        case FieldKind::RequiredName:
            words = QStringLiteral("a name, never empty, with no blank at either end and no control character");
            break;
        case FieldKind::Any: break;
        }
    }
    if (words.isEmpty() && field.range)
        words = QStringLiteral("a whole number from %1 to %2").arg(field.range->first).arg(field.range->second);
    return words;
}

QString FieldKinds::outsideSql(const FieldDef &field)
{
    const QString c = SqlText::name(field.name);
    QStringList outside;
    if (const QString rule = checkText(field); !rule.isEmpty())
        outside << QStringLiteral("NOT (%1)").arg(rule);
    if (fitsType(field) && field.kind == FieldKind::PastDate)
        outside << QStringLiteral("substr(%1, 1, 10) > %2").arg(c, SqlText::literal(today().toString()));
    if (field.range && (field.type == FieldType::Integer || field.type == FieldType::Long))
        outside << QStringLiteral("%1 NOT BETWEEN %2 AND %3").arg(c).arg(field.range->first).arg(field.range->second);
    if (outside.isEmpty())
        return {};
    if (!takesNone(field))
        return QStringLiteral("%1 IS NULL OR %2").arg(c, outside.join(QStringLiteral(" OR ")));
    return QStringLiteral("%1 IS NOT NULL AND (%2)").arg(c, outside.join(QStringLiteral(" OR ")));
}

QString FieldKinds::storedName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::SwimTime: return QStringLiteral("swim time");
    case FieldKind::PastDate: return QStringLiteral("past date");
    case FieldKind::Name: return QStringLiteral("name");
    case FieldKind::Day: return QStringLiteral("day");
    case FieldKind::Cents: return QStringLiteral("cents");
    case FieldKind::RequiredName: return QStringLiteral("required name");
    case FieldKind::Any: break;
    }
    return {};
}

FieldKind FieldKinds::fromStoredName(const QString &name)
{
    for (const FieldKind kind :
         {FieldKind::SwimTime, FieldKind::PastDate, FieldKind::Name, FieldKind::Day, FieldKind::Cents, FieldKind::RequiredName})
        if (name == storedName(kind))
            return kind;
    return FieldKind::Any;
}
