#pragma once

#include "platform/db/Currency.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The number rules every part of the program shares. Look here before
// writing another number parser or rounding helper.
class Numbers
{
public:
    // The nearest whole number, a half going to the even neighbour.
    static double roundHalfEven(double value);

    // Whole numbers of the stored types: rounded half to even, then held to
    // the type's range (a value beyond it gives the nearest end; nothing
    // overflows). NaN gives 0.
    static qint16 toInteger(double value);
    static qint32 toLong(double value);
    // A double as a single, held to the single's range.
    static float toSingle(double value);

    // A number read back from one of the program's own files (" 12", " 1.5",
    // "-3", " 1.234568E+07"): the whole text, blanks around it, is one finite
    // number; nothing for any other text ("12abc", "", "nan"), never the
    // number at its start.
    static std::optional<double> storedValue(const QString &text);
    // A whole number the program wrote (" 12", "-3"): digits only, as
    // typedWhole takes them ("5.5", "1e1", "+5" are none); nothing beyond
    // least and most.
    static std::optional<qint32> storedWhole(const QString &text, qint32 least, qint32 most);
    // A whole number typed in a box (a count, a number of days): blanks
    // around it, an optional minus sign, digits only; nothing for any other
    // text ("12abc", "2.5", "") or beyond least and most.
    static std::optional<qint32> typedWhole(const QString &text, qint32 least, qint32 most);
    // Whether an amount may be below zero: a payment or a charge may, a
    // price or a fee may not.
    enum class AmountSign { Either, NotBelowZero };
    // The one reader of an amount of money, typed or read from a file, in
    // whole cents (more decimals round half away from zero: "50.005" is
    // 50.01, and *rounded says so): blanks around it, an optional sign,
    // digits with or without US thousands separators ("1,250.00"), a decimal
    // point; leading and trailing zeros are no digits of the amount. Blank
    // text is 0. Nothing when the text is not wholly such an amount, when it
    // is beyond largestAmount() either way, or below zero where the sign
    // forbids it; amountRefusal then says why. Nothing else in the program
    // turns a text into money.
    static std::optional<Currency> amountValue(const QString &text, AmountSign sign = AmountSign::Either,
                                               bool *rounded = nullptr);
    // Why amountValue refuses the text, naming it ("\"12,50\" is not an
    // amount of money such as 1,250.00 or 12.50"); empty when it does not.
    static QString amountRefusal(const QString &text, AmountSign sign = AmountSign::Either);
    // The same for an amount read from a field of a comma-separated file,
    // which holds no thousands separators: "such as 1250.00 or 12.50".
    static QString fileAmountRefusal(const QString &text);
    // 999,999.99: the largest amount a statement prints in its column.
    static Currency largestAmount() { return Currency::fromScaled(9'999'999'900); }

    // A number as the program writes it into INI files and texts: a blank in
    // front when not negative and no 0 before the point (" 10", " .5", "-3",
    // " 1.5"). A float keeps 7 significant digits, a double 15; beyond that
    // the exponent form (" 1.234568E+07").
    static QString str(int value);
    static QString str(float value);
    static QString str(double value);
    // An amount in the same form, exact to the cent (" 12345.67", " .5").
    static QString str(Currency amount);
};
