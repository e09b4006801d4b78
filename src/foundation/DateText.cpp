#include "foundation/DateText.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QLocale &english()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// 1-12 for an English month name or its first three letters or more.
int monthOf(const QString &word)
{
    if (word.size() < 3)
        return 0;
    for (int m = 1; m <= 12; ++m) {
        if (english().monthName(m, QLocale::LongFormat).startsWith(word, Qt::CaseInsensitive))
            return m;
    }
    return 0;
}

bool isWeekday(const QString &word)
{
    if (word.size() < 3)
        return false;
    for (int d = 1; d <= 7; ++d) {
        if (english().dayName(d, QLocale::LongFormat).startsWith(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool isTimeOfDay(const QString &word)
{
    return word.contains(':') || word.compare("AM", Qt::CaseInsensitive) == 0
           || word.compare("PM", Qt::CaseInsensitive) == 0;
}

bool allDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

std::optional<QDate> dateOf(int year, int yearDigits, int month, int day)
{
    const QDate date(DateText::windowYear(year, yearDigits), month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

int DateText::windowYear(int year, int digits)
{
    if (digits > 2 || year < 0 || year > 99)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<QDate> DateText::read(const QString &text)
{
    static const QRegularExpression separators("[-/.,\\s]+");
    QStringList numbers;
    int month = 0;
    int monthPosition = -1;
    for (const QString &word : text.split(separators, Qt::SkipEmptyParts)) {
        if (isTimeOfDay(word))
            continue;
        if (allDigits(word) && word.size() <= 4) {
            numbers << word;
        } else if (month == 0 && monthOf(word) > 0) {
            month = monthOf(word);
            monthPosition = int(numbers.size());
        } else if (!isWeekday(word)) {
            return std::nullopt;
        }
    }
    if (month > 0) {
        // "July 4 2005", "4 July 2005" or "2005 July 4": the year is the
        // number of four digits, or the last one.
        if (numbers.size() != 2)
            return std::nullopt;
        const bool yearFirst = numbers[0].size() > 2 && monthPosition == 1;
        const QString &year = yearFirst ? numbers[0] : numbers[1];
        const QString &day = yearFirst ? numbers[1] : numbers[0];
        return dateOf(year.toInt(), int(year.size()), month, day.toInt());
    }
    if (numbers.size() != 3)
        return std::nullopt;
    if (numbers[0].size() > 2) // 2005-07-04
        return dateOf(numbers[0].toInt(), int(numbers[0].size()), numbers[1].toInt(), numbers[2].toInt());
    return dateOf(numbers[2].toInt(), int(numbers[2].size()), numbers[0].toInt(), numbers[1].toInt());
}

std::optional<QDate> DateText::readDigits(const QString &text, const QString &mask)
{
    if (text.size() != mask.size())
        return std::nullopt;
    auto field = [&](const QString &name) -> std::optional<QString> {
        const qsizetype at = mask.indexOf(name);
        if (at < 0)
            return std::nullopt;
        const QString digits = text.mid(at, name.size());
        if (!allDigits(digits))
            return std::nullopt;
        return digits;
    };
    const auto month = field("mm");
    const auto day = field("dd");
    const auto year = mask.contains("yyyy") ? field("yyyy") : field("yy");
    if (!month || !day || !year)
        return std::nullopt;
    return dateOf(year->toInt(), int(year->size()), month->toInt(), day->toInt());
}

namespace {

// A whole number of at least width digits, zeros before it.
void appendPadded(QString &text, int number, int width)
{
    const QString digits = QString::number(number);
    for (qsizetype i = digits.size(); i < width; ++i)
        text += u'0';
    text += digits;
}

} // namespace

QString DateText::format(const QDate &date, const QString &mask)
{
    QString text;
    text.reserve(mask.size() + 8);
    for (int i = 0; i < mask.size();) {
        const QChar c = mask.at(i).toLower();
        int run = 1;
        while (i + run < mask.size() && mask.at(i + run).toLower() == c)
            ++run;
        if ((c == 'm' || c == 'd') && run <= 2) {
            // Digits, as the English locale writes them, without asking it:
            // imports name dates in their refusals by the thousand.
            appendPadded(text, c == 'm' ? date.month() : date.day(), run);
        } else if (c == 'm') {
            run = std::min(run, 4);
            static const char *const forms[] = {"M", "MM", "MMM", "MMMM"};
            text += english().toString(date, forms[run - 1]);
        } else if (c == 'd') {
            run = std::min(run, 4);
            static const char *const forms[] = {"d", "dd", "ddd", "dddd"};
            text += english().toString(date, forms[run - 1]);
        } else if (c == 'y' && run >= 4 && date.year() >= 0) {
            run = 4;
            appendPadded(text, date.year(), 4);
        } else if (c == 'y' && run >= 4) {
            run = 4;
            text += QStringLiteral("%1").arg(date.year(), 4, 10, QChar('0'));
        } else if (c == 'y' && run >= 2) {
            run = 2;
            text += QStringLiteral("%1").arg(date.year() % 100, 2, 10, QChar('0'));
        } else {
            run = 1;
            text += mask.at(i);
        }
        i += run;
    }
    return text;
}

QString DateText::shortDate(const QDate &date)
{
    // Reports print thousands of these: the common dates without the locale.
    if (!date.isValid() || date.year() < 1000 || date.year() > 9999)
        return format(date, "m/d/yyyy");
    return QString::number(date.month()) + u'/' + QString::number(date.day()) + u'/' + QString::number(date.year());
}

QString DateText::longDate(const QDate &date) { return format(date, "dddd, mmmm d, yyyy"); }
