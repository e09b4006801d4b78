#pragma once

#include "platform/db/Currency.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <stdexcept>

// A text file that cannot be read as its records say: it ends inside a
// record or holds no number where one belongs.
struct SequentialTextDamaged : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Sequential reading of the former program's text files (team files, bill
// files): whole lines, and values separated by commas or line ends (a text
// value may stand between double quotes).
class SequentialText
{
public:
    // The Windows-1252 lines of the bytes, without their line ends.
    explicit SequentialText(const QByteArray &bytes);

    bool atEnd() const { return m_line >= m_lines.size(); }
    // The rest of the current line.
    QString line();
    QString value();
    float number();
    // The next value as written, when it is a number (or empty); damaged
    // otherwise, as number() is.
    QString numberText();
    // A decimal value read as written ("1234.56", "-.5") into whole cents, a
    // half cent away from zero: amounts of money never pass through a float.
    // *rounded says whether the text held more than the cents.
    Currency amount(bool *rounded = nullptr);
    qint16 shortNumber();
    // The line being read (from 1), for messages.
    int lineNumber() const { return int(m_line) + 1; }

private:
    [[noreturn]] void damaged(const QString &what) const;
    void needMore() const;

    QStringList m_lines;
    qsizetype m_line = 0;
    qsizetype m_column = 0;
};
