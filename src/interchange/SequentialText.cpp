/*
 * Reads a decoded text file through a cursor of line and column. line() takes the rest of the
 * current line, value() takes the next comma-separated or quoted value, and number(),
 * numberText(), shortNumber() and amount() build on value(). beginRecord() skips blank lines only
 * at a line start and remembers the record's first line, so needMore() can name it when the file
 * ends inside that record. Any damage is thrown as SequentialTextDamaged with a line number.
 */
#include "interchange/SequentialText.h"

#include "interchange/FixedRecordText.h"
#include "interchange/RecordFileEnd.h"

#include "foundation/Numbers.h"
#include "foundation/TextFileLines.h"

SequentialText::SequentialText(const QByteArray &bytes)
{
    // Blank lines and padding after the last record are no record.
    const RecordFileEnd::Lines read = RecordFileEnd::lines(bytes);
    // Each line is decoded on its own, so one file may mix UTF-8 and Windows-1252 lines.
    for (const TextFileLines::Line &line : read.lines)
        m_lines << TextFileLines::decode(line.bytes);
    m_noText = read.noText;
}

void SequentialText::beginRecord(const RecordShape &beginsAt)
{
    // Blank lines are only skipped at a line start; in the middle of a line the record begins at
    // the current column.
    if (m_column == 0) {
        while (!atEnd() && FixedRecordText::withoutNul(m_lines[m_line]).trimmed().isEmpty() &&
               !(beginsAt && beginsAt(m_lines, m_line)))
            ++m_line;
    }
    m_recordLine = m_line;
}

void SequentialText::damaged(const QString &what) const
{
    throw SequentialTextDamaged(QStringLiteral("%1 at line %2").arg(what).arg(lineNumber()).toStdString());
}

void SequentialText::needMore() const
{
    // m_recordLine is counted from 0, so the message adds 1.
    if (atEnd())
        throw SequentialTextDamaged(QStringLiteral("The file ends inside the record that begins at line %1")
                                        .arg(m_recordLine + 1)
                                        .toStdString());
}

QString SequentialText::line()
{
    needMore();
    // After a value() on the same line, this gives what follows that value's comma.
    const QString rest = FixedRecordText::withoutNul(m_lines[m_line].mid(m_column));
    ++m_line;
    m_column = 0;
    return rest;
}

QString SequentialText::value()
{
    needMore();
    const QString &text = m_lines[m_line];
    qsizetype at = m_column;
    while (at < text.size() && text[at] == u' ')
        ++at;
    QString result;
    // A quoted value runs to the closing quote, or to the line end when there is none; text
    // between the quote and the next comma is dropped.
    if (at < text.size() && text[at] == u'"') {
        const qsizetype close = text.indexOf(u'"', at + 1);
        const qsizetype end = close < 0 ? text.size() : close;
        result = text.mid(at + 1, end - at - 1);
        at = close < 0 ? text.size() : close + 1;
        while (at < text.size() && text[at] != u',')
            ++at;
    } else {
        qsizetype comma = text.indexOf(u',', at);
        if (comma < 0)
            comma = text.size();
        result = text.mid(at, comma - at).trimmed();
        at = comma;
    }
    // A comma leaves the rest of the line for the next value; the line end
    // moves on to the next line.
    if (at < text.size() && at + 1 < text.size()) {
        m_column = at + 1;
    } else {
        ++m_line;
        m_column = 0;
    }
    return FixedRecordText::withoutNul(result);
}

float SequentialText::number()
{
    const QString text = numberText();
    // An empty value reads as 0; numberText() has already thrown for any other text that is no
    // number.
    return text.isEmpty() ? 0.0f : text.toFloat();
}

QString SequentialText::numberText()
{
    // Taken before value(), which may move to the next line, so the message names the value's own
    // line.
    const int line = lineNumber();
    const QString text = value();
    bool ok = false;
    (void)text.toFloat(&ok);
    if (!text.isEmpty() && !ok)
        throw SequentialTextDamaged(QStringLiteral("\"%1\" is no number at line %2").arg(text).arg(line).toStdString());
    return text;
}

qint16 SequentialText::shortNumber()
{
    const int line = lineNumber();
    const QString text = value();
    bool ok = false;
    const int result = text.isEmpty() ? 0 : text.toInt(&ok);
    // An int that parses but leaves the qint16 range, such as "40000", is damage too.
    if ((!text.isEmpty() && !ok) || result < -32768 || result > 32767)
        throw SequentialTextDamaged(QStringLiteral("\"%1\" is no whole number at line %2").arg(text).arg(line).toStdString());
    return qint16(result);
}

std::optional<Currency> SequentialText::amount(QString &refusal, bool *rounded)
{
    const QString text = value();
    const std::optional<Currency> result = Numbers::amountValue(text, Numbers::AmountSign::Either, rounded);
    // On success the refusal is cleared, so the caller can test it instead of the result.
    refusal = result ? QString() : Numbers::fileAmountRefusal(text);
    return result;
}
