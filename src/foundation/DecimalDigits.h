#pragma once

#include <QByteArray>

// A finite number as its significant decimal digits, the way the Windows
// version printed numbers: a Single keeps 7 significant digits, a Double 15.
// Printing from these digits (not from the binary value) is what makes the
// single 59.995 print as 60.00 with two decimals.
class DecimalDigits
{
public:
    static constexpr int singleDigits = 7;
    static constexpr int doubleDigits = 15;

    // Non-finite values are taken as 0; callers keep their values finite.
    DecimalDigits(double value, int significant);

    bool negative() const { return m_negative; }
    bool isZero() const { return m_digits == "0"; }
    // Significant digits without trailing zeros ("0" for zero).
    const QByteArray &digits() const { return m_digits; }
    // Power of ten of the first digit: 1.5 has 0, 150 has 2, .05 has -2.
    int exponent() const { return m_exponent; }

    // The digits before the point (empty when the number is below 1) and
    // exactly `decimals` digits after it, rounded half away from zero.
    struct Fixed
    {
        QByteArray whole;
        QByteArray fraction;
    };
    Fixed fixed(int decimals) const;

private:
    bool m_negative = false;
    QByteArray m_digits = "0";
    int m_exponent = 0;
};
