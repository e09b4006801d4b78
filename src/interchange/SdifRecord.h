#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One record of an SDIF or .cl2 file: 160 columns, the record code in
// columns 1-2. Columns are numbered from 1, as the format counts them. The
// results import reads records through this class, and the entry and
// registration files build theirs from the same column rules.
class SdifRecord
{
public:
    static constexpr int Width = 160;

    SdifRecord() : m_text(Width, u' ') {}
    // A line of a file: padded with blanks or cut to 160 columns.
    explicit SdifRecord(const QString &line);

    QString code() const { return m_text.left(2); }
    // Columns 1-2 hold a record code: a capital letter and a digit ("A0",
    // "D1"), as no line of an image or an archive does.
    bool hasRecordCode() const
    {
        return m_text[0] >= u'A' && m_text[0] <= u'Z' && m_text[1] >= u'0' && m_text[1] <= u'9';
    }
    // Columns first to last, as they stand.
    QString columns(int first, int last) const { return m_text.mid(first - 1, last - first + 1); }
    // The same without leading and trailing blanks.
    QString trimmed(int first, int last) const { return columns(first, last).trimmed(); }
    QChar column(int n) const { return m_text.at(n - 1); }
    bool isBlank(int n) const { return column(n) == u' '; }
    const QString &text() const { return m_text; }

    // The number the columns hold: digits and at most one point, blanks
    // around them (blanks give 0); NaN when they hold anything else ("12ab",
    // "1e2", "+5"), never the digits at its start.
    double number(int first, int last) const;
    // A whole-number column (a distance, a stroke, a place, a count): digits
    // only, blanks around them (blanks give 0); NaN for anything else, a sign,
    // "1e2" and "50.0" too, so the caller names it.
    double whole(int first, int last) const;
    // A time field through the swim time reader (times::textValue): "1:05.32"
    // gives 105.32, "59.99" 59.99; nothing for blanks, 0 and codes ("NT",
    // "DQ", "NS", "SCR"). A text no swim time can be ("-5", "1:00:00.0",
    // "nan", "0.001") gives NaN, which SkippedValues::isSwimTime refuses, so
    // the caller names it.
    std::optional<float> time(int first, int last) const;
    // The course key of the SDIF course code in column n: "Y" or "2" yards
    // (1), "L" or "3" long-course metres (2), "S" or "1" short-course metres
    // (3), a letter in either case; 0 for "X" and anything else.
    qint16 courseCode(int n) const;

private:
    QString m_text;
};
