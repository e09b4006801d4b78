#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <compare>
#include <optional>

// An exact amount of money: a whole number of ten-thousandths in 64 bits, the
// range and precision of the engine's Currency type. Sums never drift, so a
// thousand payments of 0.10 make exactly 100.00. Stored in the database as
// that integer, so SUM over a currency column is exact as well.
class Currency
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;

    static constexpr Currency fromScaled(qint64 tenThousandths) { return Currency(tenThousandths); }
    static Currency fromUnits(qint64 units);
    // The nearest amount to the decimal the double was written as (0.1 is
    // 0.1), a half ten-thousandth going to the even neighbour.
    static Currency fromDouble(double value);
    // A currency column's stored value or a SUM over one: the integer number
    // of ten-thousandths; a Currency passes through; Null is zero.
    static Currency fromStored(const QVariant &stored);

    constexpr qint64 scaled() const { return m_value; }
    double toDouble() const { return double(m_value) / Scale; }
    // Exact digits, trailing zeros dropped but at least minDecimals (0 to 4)
    // decimals: "100", "0.1", "-12.5"; toString(2) gives "100.00".
    QString toString(int minDecimals = 0) const;
    // Rounded to 0 to 4 decimals, a half going to the even neighbour.
    Currency rounded(int decimals) const;
    // In whole cents, a half cent going away from zero (35.555 is 35.56,
    // -0.005 is -0.01): the rule of every amount the user types or reads.
    Currency inCents() const;

    Currency operator-() const;
    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator*(qint64 factor) const;
    Currency &operator+=(Currency other) { return *this = *this + other; }
    Currency &operator-=(Currency other) { return *this = *this - other; }

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr auto operator<=>(Currency, Currency) = default;

    // Lets QVariant turn a Currency into a double or a text.
    static void registerConversions();

private:
    // Amounts written in code: a field's declared default, and the tests.
    // An amount typed or read from a file goes through Numbers::amountValue,
    // the program's one amount reader, and a Currency field refuses text.
    friend class ValueCodec;
    friend struct CurrencyTestAccess;
    // "12", "-0.10", "1234.5678", " 3.5 "; more than four decimals round half
    // to even. Anything else (empty, letters, two points) gives nothing.
    static std::optional<Currency> fromString(const QString &text);

    constexpr explicit Currency(qint64 value) : m_value(value) {}
    qint64 m_value = 0;
};

Q_DECLARE_METATYPE(Currency)
