#pragma once

#include "platform/db/Currency.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <stdexcept>

// A text file that cannot be read as its records say: it ends inside a
// record or holds no number where one belongs.
struct SequentialTextDamaged : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Sequential reading of the former program's text files (team files, bill
// files): whole lines, and values separated by commas or line ends (a text
// value may stand between double quotes). NUL bytes are no text
// (FixedRecordText): dropped from every line and value. Where the file ends
// is RecordFileEnd's rule: blank lines and padding at the end are no record,
// nor are blank lines between records;
// a record the file ends inside is damaged, named by its first line.
class SequentialText
{
public:
    // The lines of the bytes as TextFileLines splits and decodes them
    // (UTF-8 or Windows-1252 by line), without their line ends.
    explicit SequentialText(const QByteArray &bytes);

    bool atEnd() const { return m_line >= m_lines.size(); }
    // Nothing but padding, or nothing at all.
    bool isEmpty() const { return m_lines.isEmpty(); }
    // The bytes are of no text file (RecordFileEnd::Lines::noText).
    bool isNoText() const { return m_noText; }
    // A record begins at the current line (for the message of a cut one).
    // Blank lines before it (blanks, tabs or NUL bytes only) are no record:
    // editors leave them between records; the next record begins after them,
    // unless beginsAt says a record of the file's shape begins at the blank
    // line (a swimmer whose first name is empty).
    using RecordShape = std::function<bool(const QStringList &lines, qsizetype at)>;
    void beginRecord(const RecordShape &beginsAt = {});
    // The rest of the current line.
    QString line();
    QString value();
    float number();
    // The next value as an amount of money through the program's one
    // amount reader (Numbers::amountValue): whole cents, never through a
    // float. Nothing when it is none, and refusal then says why.
    std::optional<Currency> amount(QString &refusal, bool *rounded = nullptr);
    // The next value as written, when it is a number (or empty); damaged
    // otherwise, as number() is.
    QString numberText();
    qint16 shortNumber();
    // The line being read (from 1), for messages.
    int lineNumber() const { return int(m_line) + 1; }

private:
    [[noreturn]] void damaged(const QString &what) const;
    void needMore() const;

    QStringList m_lines;
    qsizetype m_line = 0;
    qsizetype m_column = 0;
    qsizetype m_recordLine = 0;
    bool m_noText = false;
};
