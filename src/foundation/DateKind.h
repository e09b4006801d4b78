#pragma once

#include <QDate>
#include <QString>

#include <optional>

// One kind of date and its range, declared once: the box that takes it typed
// and the reader of every file that holds it take it through here, so a day
// no such date can be (a birthday after today, a meet in the year 1) is
// refused in words naming the text, never stored as it stood.
class DateKind
{
public:
    // What a file's date field gave: a day of the kind, none (blank, zeros,
    // the stored 1-1-1900 of no birthday), or the refusal naming the text.
    struct Taken
    {
        std::optional<QDate> day;
        QString refusal;
        bool refused() const { return !refusal.isEmpty(); }
    };

    // A kind from its first day to its last; a last year of 0 is today.
    constexpr DateKind(const char *what, int firstYear, int firstMonth, int firstDay, int lastYear)
        : m_what(what), m_firstYear(firstYear), m_firstMonth(firstMonth), m_firstDay(firstDay), m_lastYear(lastYear)
    {
    }

    // What the date is, as a message names it ("birthday").
    QString what() const { return QString::fromLatin1(m_what); }
    QDate first() const { return {m_firstYear, m_firstMonth, m_firstDay}; }
    QDate last() const;
    bool holds(const QDate &date) const;

    // A typed text (any form DateText::read takes): nothing for a text that
    // is no date or a day outside the kind. A birthday typed 1-1-1900 is
    // the stored none, as the swimmer editor shows a new swimmer.
    std::optional<QDate> read(const QString &text) const;
    // Why read refuses the text, naming it, as a sentence: "\"abc\" is not a
    // date.", "\"1-1-2099\" is not a birthday: a birthday is a day from
    // 01-02-1900 to today."; empty when it does not.
    QString refusal(const QString &text) const;

    // A day a file's own reader made of the text (nothing: it is no date),
    // held to the kind.
    Taken take(const QString &text, const std::optional<QDate> &read) const;
    // A date of fixed-place digits (DateText::readDigits); blanks or zeros
    // are none given.
    Taken takeDigits(const QString &text, const QString &mask) const;

    // A swimmer's birthday: from 1-2-1900 (1-1-1900 is stored for none) to
    // today.
    static const DateKind Birthday;
    // The day a swimmer was registered and joined the club: up to today.
    static const DateKind Registered;
    static const DateKind Joined;
    // A meet's date and the first day of swims a printout lists.
    static const DateKind MeetDate;
    static const DateKind SwimsSince;
    // The first day of a squad's attendance sheets.
    static const DateKind AttendanceStart;

private:
    bool isNoBirthday(const QDate &date) const;
    // "\"<text>\" is not a <what>: a <what> is a day from <first> to <last>",
    // or "\"<text>\" is not a date".
    QString refused(const QString &text, bool isDate) const;

    const char *m_what;
    int m_firstYear;
    int m_firstMonth;
    int m_firstDay;
    int m_lastYear;
};
