#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The one reader of the dates the former program wrote as yymmdd numbers
// (Parents5.rec, bill files, team files). 0 is no date given, which the
// former program read as 1 January 1980; a number that makes no day is no
// date, and every import names it where it stands.
class FormerVersionDate
{
public:
    // 1 January 1980: the date of 0.
    static QDate noDate() { return QDate(1980, 1, 1); }
    // The day of the number (rounded to whole); 1 January 1980 for 0;
    // nothing when it makes no day (negative, 240399, 1e30, not a number).
    static std::optional<QDate> read(double yymmdd);
    // The same of the number as a file writes it; empty text is 0.
    static std::optional<QDate> read(const QString &text);
    // The day of six digits mmddyy ("031585"); nothing for anything else.
    static std::optional<QDate> readMmddyy(const QString &digits);
    // How a value that is no date is named: "<where>: <what> \"<shown>\"
    // is no date written as <form>".
    static QString noDateText(const QString &where, const QString &what, const QString &shown,
                              const QString &form = QStringLiteral("yymmdd"));
};
