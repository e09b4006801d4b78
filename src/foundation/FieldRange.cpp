#include "foundation/FieldRange.h"

#include "foundation/Numbers.h"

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

const std::array<const FieldRange *, 6> &FieldRange::declared()
{
    static const std::array<const FieldRange *, 6> fields{&DivideLimit, &Age25s,     &Place,
                                                          &Points,      &SplitCount, &RelayLeg};
    return fields;
}

bool FieldRange::holds(double value) const
{
    return std::isfinite(value) && value >= m_least && value <= m_most
           && (m_kind == Kind::Decimal || value == std::floor(value));
}

std::optional<double> FieldRange::read(const QString &text) const
{
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]{1,15}$"));
    const QString trimmed = text.trimmed();
    if (m_kind == Kind::Whole && !digits.match(trimmed).hasMatch())
        return std::nullopt;
    const std::optional<double> value = Numbers::storedValue(trimmed);
    return value && holds(*value) ? value : std::nullopt;
}

std::optional<double> FieldRange::readRounded(const QString &text) const
{
    std::optional<double> value = Numbers::storedValue(text);
    if (value && m_kind == Kind::Whole)
        value = Numbers::roundHalfEven(*value);
    return value && holds(*value) ? value : std::nullopt;
}

QString FieldRange::refusal(const QString &text) const
{
    if (read(text))
        return {};
    const QString kind = m_kind == Kind::Whole ? QStringLiteral("a whole number") : QStringLiteral("a number");
    const QString most = m_most >= double(std::numeric_limits<float>::max()) ? QString()
                                                                            : QStringLiteral(" to ") + QString::number(m_most);
    const QString from = most.isEmpty() ? QStringLiteral(" of at least ") : QStringLiteral(" from ");
    return QStringLiteral("\"%1\" is not a %2: it is %3%4%5%6")
        .arg(text.trimmed(), what(), kind, from, QString::number(m_least), most);
}
