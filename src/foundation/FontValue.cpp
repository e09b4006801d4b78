#include "foundation/FontValue.h"

#include "foundation/FieldRange.h"
#include "foundation/Numbers.h"

#include <QLocale>

#include <optional>

namespace {

QString nameOf(const QString &token, const QString &printerFontName)
{
    const QString name = token.trimmed();
    return name.isEmpty() ? printerFontName : name;
}

// "True" or "False" in any letter case, or a number: 0 is false, any other
// number true. Nothing for any other text.
std::optional<bool> truthOf(const QString &token)
{
    const QString text = token.trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = QLocale::c().toDouble(text, &isNumber);
    if (!isNumber)
        return std::nullopt;
    return number != 0;
}

// A number here is the whole token ("1x" is none), never its first digits.
bool labelFlagOf(const QString &token)
{
    const std::optional<double> number = Numbers::storedValue(token);
    return token.trimmed() == QLatin1String("True") || (number && *number != 0);
}

// Font sizes are kept to four decimal places, in the range of the Windows
// Currency type that held them; a size beyond it cannot be read. A size that
// is no number ("12abc" too) is 10, as one without a number; so is one that
// leaves no room on a page (FieldRange::FontSize), and refused says so.
std::optional<double> sizeOf(const QString &token, bool *refused)
{
    constexpr double largest = 922337203685477.0;
    const double size = Numbers::roundHalfEven(Numbers::storedValue(token).value_or(0) * 10000) / 10000;
    if (size > largest)
        return std::nullopt;
    if (size <= 0)
        return 10;
    if (FieldRange::FontSize.holds(size))
        return size;
    if (refused)
        *refused = true;
    return 10;
}

PrintFont arialFallback(PrintFont font)
{
    font.name = QStringLiteral("Arial");
    font.size = 10;
    return font;
}

} // namespace

QString FontValue::takeToken(QString &text)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return text;
    const QString token = text.left(comma);
    text.remove(0, comma + 1);
    return token;
}

PrintFont FontValue::parse(const QString &value, const QString &printerFontName, bool *sizeRefused)
{
    QString rest = value;
    PrintFont font;
    font.name = nameOf(takeToken(rest), printerFontName);
    font.bold = false;
    font.italic = false;
    const std::optional<double> size = sizeOf(takeToken(rest), sizeRefused);
    if (!size)
        return arialFallback(font);
    font.size = *size;
    const std::optional<bool> bold = truthOf(takeToken(rest));
    if (!bold)
        return arialFallback(font);
    font.bold = *bold;
    const std::optional<bool> italic = truthOf(rest);
    if (!italic)
        return arialFallback(font);
    font.italic = *italic;
    return font;
}

PrintFont FontValue::parseLabel(const QString &value, const QString &printerFontName)
{
    QString rest = value;
    PrintFont font;
    font.name = nameOf(takeToken(rest), printerFontName);
    const qint16 size = Numbers::toInteger(Numbers::storedValue(takeToken(rest)).value_or(0));
    font.size = FieldRange::FontSize.holds(size) ? size : 10;
    font.bold = labelFlagOf(takeToken(rest));
    font.italic = labelFlagOf(rest);
    return font;
}

QString FontValue::write(const PrintFont &font)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    return font.name.trimmed() + QLatin1Char(',') + Numbers::str(font.size) + QLatin1Char(',') + flag(font.bold)
           + QLatin1Char(',') + flag(font.italic);
}
