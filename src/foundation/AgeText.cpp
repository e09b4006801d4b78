#include "foundation/AgeText.h"

#include <QRegularExpression>

std::optional<qint16> AgeText::value(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,3}$"));
    const QString digits = text.trimmed();
    if (!whole.match(digits).hasMatch())
        return std::nullopt;
    const int age = digits.toInt();
    if (age > oldest())
        return std::nullopt;
    return qint16(age);
}

QString AgeText::refusal(const QString &text)
{
    if (value(text))
        return {};
    return QStringLiteral("\"%1\" is not an age. Type a whole number of years from 0 to %2, as 12.")
        .arg(text.trimmed())
        .arg(oldest());
}
