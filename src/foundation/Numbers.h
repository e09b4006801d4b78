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
    // The number value of a text: the number at its start (optional sign,
    // digits, at most one decimal point, optional exponent E or D). Blanks,
    // tabs and line feeds inside it are skipped ("1 0" is 10), reading stops at
    // the first other character, a text without a number gives 0, and the
    // decimal separator is always the point. Never infinite: a number beyond
    // the range of a double gives the largest double of its sign.
    static double val(const QString &text);

    // The nearest whole number, a half going to the even neighbour.
    static double roundHalfEven(double value);

    // Whole numbers of the stored types: rounded half to even, then held to
    // the type's range (a value beyond it gives the nearest end; nothing
    // overflows). NaN gives 0.
    static qint16 toInteger(double value);
    static qint32 toLong(double value);
    // A double as a single, held to the single's range.
    static float toSingle(double value);

    // The value of a text as an Integer (16-bit) and as a Single.
    static qint16 integerValue(const QString &text) { return toInteger(val(text)); }
    static float singleValue(const QString &text) { return toSingle(val(text)); }

    // A typed amount of money: the number value of the text in whole cents, a
    // half cent going away from zero ("50.005" is 50.01, "12.5abc" 12.50, a
    // text without a number 0). Nothing when the amount is beyond what a
    // currency column holds.
    static std::optional<Currency> amountValue(const QString &text);
    // A typed price kept as a Single: amountValue's cents; a number beyond
    // a currency's range as singleValue reads it.
    static float priceValue(const QString &text);

    // A number as the program writes it into INI files and texts: a blank in
    // front when not negative and no 0 before the point (" 10", " .5", "-3",
    // " 1.5"). A float keeps 7 significant digits, a double 15; beyond that
    // the exponent form (" 1.234568E+07").
    static QString str(int value);
    static QString str(float value);
    static QString str(double value);
};
