#include "foundation/dates.h"

#include "foundation/DateText.h"
#include "foundation/Numbers.h"

void dates::setDDate(const QDate &date) { m_date = date; }

void dates::setCDate(const QString &text)
{
    const QDate fallback(1900, 1, 1);
    if (text.size() < 6) {
        m_date = fallback;
        return;
    }
    const QString mdy = text.left(2) + '-' + text.mid(2, 2) + '-' + text.right(2);
    m_date = DateText::read(mdy).value_or(fallback);
}

void dates::setSDate(float yymmdd) { m_date = fromNumber(yymmdd); }

QDate dates::fromNumber(float yymmdd)
{
    const QDate fallback(1980, 1, 1);
    if (!(yymmdd > 0))
        return fallback;
    const qint32 n = Numbers::toLong(yymmdd);
    const qint32 year = n / 10000;
    const qint32 month = (n - 10000 * year) / 100;
    const qint32 day = n % 100;
    const QString mdy = Numbers::str(int(month)) + '-' + Numbers::str(int(day)) + '-' + Numbers::str(int(year));
    return DateText::read(mdy).value_or(fallback);
}

void dates::setStringDate(const QString &text)
{
    if (const auto date = DateText::read(text))
        m_date = *date;
}

QDate dates::getDate() const { return m_date; }

QString dates::formatDate() const { return DateText::format(m_date, "mm-dd-yyyy"); }

QString dates::getCBirth() const { return DateText::format(m_date, "mmddyy"); }

int dates::yearsIn(qint64 days)
{
    return QDate(1899, 12, 30).addDays(days).year() % 100;
}
