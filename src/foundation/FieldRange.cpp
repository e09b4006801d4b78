#include "foundation/FieldRange.h"

#include "foundation/Numbers.h"
#include "foundation/times.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

const FieldRange FieldRange::DivideLimit{"minimum time to divide by 100", Kind::Decimal, 0.01,
                                         double(std::numeric_limits<float>::max())};
const FieldRange FieldRange::Age25s{"maximum age to swim 25s", Kind::Whole, 0, 120};
const FieldRange FieldRange::Place{"place", Kind::Whole, 0, 999};
const FieldRange FieldRange::Points{"points", Kind::Decimal, 0, 9999};
const FieldRange FieldRange::SplitCount{"split count", Kind::Whole, 1, 70};
const FieldRange FieldRange::RelayLeg{"relay leg", Kind::Whole, 1, 4};

const FieldRange FieldRange::CutTime{"cut time", Kind::Time, 0, 9959.99};
const FieldRange FieldRange::RelayTime{"relay time", Kind::Time, 0, 10000};
const FieldRange FieldRange::EntryTime{"entry time", Kind::Time, 0, 30000};
const FieldRange FieldRange::EventAge{"swimmer's age", Kind::Whole, 0, 120};
const FieldRange FieldRange::EventDistance{"distance", Kind::Whole, 0, 32767};
const FieldRange FieldRange::SwimDistance{"distance", Kind::Whole, 1, 32767};
const FieldRange FieldRange::SeniorMinage{"senior minimum age", Kind::Whole, 0, 120};
const FieldRange FieldRange::LeftMargin{"left margin in inches", Kind::Decimal, 0, 3};
const FieldRange FieldRange::NameColumnWidth{"name column width in inches", Kind::Decimal, 1, 4};
const FieldRange FieldRange::FontSize{"font size in points", Kind::Decimal, 4, 72};
const FieldRange FieldRange::ConversionFactor{"conversion factor", Kind::Decimal, 0.5, 2};
const FieldRange FieldRange::CourseKey{"course", Kind::Whole, 1, 3};
const FieldRange FieldRange::StrokeKey{"stroke", Kind::Whole, 1, 8};
const FieldRange FieldRange::KidKey{"kid key", Kind::Whole, 0, std::numeric_limits<qint32>::max()};
const FieldRange FieldRange::RowKey{"key", Kind::Whole, 0, std::numeric_limits<qint32>::max()};

const std::array<const FieldRange *, 21> &FieldRange::declared()
{
    static const std::array<const FieldRange *, 21> fields{
        &DivideLimit, &Age25s,   &Place,        &Points,       &SplitCount, &RelayLeg,        &CutTime,  &RelayTime,
        &EntryTime,   &EventAge, &EventDistance, &SeniorMinage, &LeftMargin, &NameColumnWidth, &FontSize, &ConversionFactor,
        &KidKey,      &CourseKey, &StrokeKey,    &SwimDistance, &RowKey};
    return fields;
}

bool FieldRange::holds(double value) const
{
    if (!std::isfinite(value))
        return false;
    // A time is a Single: its ends are compared as Singles too.
    if (m_kind == Kind::Time)
        return float(value) >= float(m_least) && float(value) <= float(m_most) && times::isEntryTime(float(value));
    if (value < m_least || value > m_most)
        return false;
    switch (m_kind) {
    case Kind::Whole:
        return value == std::floor(value);
    case Kind::Time:
    case Kind::Decimal:
        break;
    }
    return true;
}

std::optional<double> FieldRange::take(double value) const
{
    if (m_kind == Kind::Time && std::isfinite(value)) {
        const float held = times::inHundredths(float(value));
        // Under half a hundredth is no swim, never a time of 0.
        if (value > 0 && held == 0)
            return std::nullopt;
        value = held;
    }
    return holds(value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> FieldRange::read(const QString &text) const
{
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]{1,15}$"));
    static const QRegularExpression packed(QStringLiteral("^(?=\\.?[0-9])[0-9]{0,9}(\\.[0-9]{0,9})?$"));
    const QString trimmed = text.trimmed();
    if (m_kind == Kind::Whole && !digits.match(trimmed).hasMatch())
        return std::nullopt;
    if (m_kind == Kind::Time && !packed.match(trimmed).hasMatch())
        return std::nullopt;
    const std::optional<double> value = Numbers::storedValue(trimmed);
    return value ? take(*value) : std::nullopt;
}

std::optional<double> FieldRange::readRounded(const QString &text) const
{
    std::optional<double> value = Numbers::storedValue(text);
    if (value && m_kind == Kind::Whole)
        value = Numbers::roundHalfEven(*value);
    return value ? take(*value) : std::nullopt;
}

QString FieldRange::refusal(const QString &text) const
{
    if (read(text))
        return {};
    if (m_kind == Kind::Time)
        return QStringLiteral("\"%1\" is not a %2: it is %3a swim time of minutes x 100 and seconds below 60, "
                              "such as 105.32 for 1:05.32")
            .arg(text.trimmed(), what(), m_least > 0 ? QString() : QStringLiteral("0 or "));
    const QString kind = m_kind == Kind::Whole ? QStringLiteral("a whole number") : QStringLiteral("a number");
    const QString most = m_most >= double(std::numeric_limits<float>::max()) ? QString()
                                                                            : QStringLiteral(" to ") + QString::number(m_most);
    const QString from = most.isEmpty() ? QStringLiteral(" of at least ") : QStringLiteral(" from ");
    return QStringLiteral("\"%1\" is not a %2: it is %3%4%5%6")
        .arg(text.trimmed(), what(), kind, from, QString::number(m_least), most);
}
