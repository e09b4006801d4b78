#include "interchange/SdifRecord.h"

#include "foundation/Numbers.h"

#include <QLocale>

SdifRecord::SdifRecord(const QString &line)
    : m_text(line.left(Width).leftJustified(Width, u' '))
{
}

double SdifRecord::number(int first, int last) const
{
    return Numbers::val(columns(first, last));
}

std::optional<double> SdifRecord::time(int first, int last) const
{
    QString text = columns(first, last);
    const qsizetype colon = text.indexOf(u':');
    if (colon >= 0)
        text = text.left(colon) + text.mid(colon + 1);
    text = text.trimmed();
    // The whole text when it is a number ("nan" and "inf" too, as a program
    // writes a broken value), else the number at its start; codes read as 0.
    bool whole = false;
    const double number = QLocale::c().toDouble(text, &whole);
    const double value = whole ? number : Numbers::val(text);
    if (value == 0)
        return std::nullopt;
    return value;
}

qint16 SdifRecord::courseCode(int n) const
{
    switch (column(n).unicode()) {
    case 'Y':
    case '2':
        return 1;
    case 'L':
    case '3':
        return 2;
    case 'S':
    case '1':
        return 3;
    default:
        return 0;
    }
}

void SdifRecord::setText(int first, int last, const QString &text)
{
    const int width = last - first + 1;
    m_text.replace(first - 1, width, text.left(width).leftJustified(width, u' '));
}

void SdifRecord::setNumber(int first, int last, qint64 value)
{
    const int width = last - first + 1;
    m_text.replace(first - 1, width, QString::number(value).right(width).rightJustified(width, u' '));
}
