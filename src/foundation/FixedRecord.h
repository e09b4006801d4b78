#pragma once

#include <QByteArray>
#include <QString>

// One fixed-column record of an exchange file (SDIF, .cl2, registration):
// 160 columns of single Windows-1252 bytes, numbered from 1, blank until
// set; line() adds CR LF. A value longer than its field is cut at the
// field's last column.
class FixedRecord
{
public:
    enum class Justify { Left, Right };
    static constexpr int Width = 160;

    FixedRecord() : m_bytes(Width, ' ') {}
    explicit FixedRecord(const char *code) : FixedRecord() { set(1, 2, QString::fromLatin1(code)); }

    // The text into columns column .. column + width - 1.
    void set(int column, int width, const QString &text, Justify justify = Justify::Left);
    // The number's digits right-justified (blank-padded) into the field.
    void setNumber(int column, int width, qint64 value);
    QByteArray columns(int column, int width) const { return m_bytes.mid(column - 1, width); }
    char at(int column) const { return m_bytes.at(column - 1); }
    const QByteArray &bytes() const { return m_bytes; }
    // The record and CR LF: 162 bytes.
    QByteArray line() const { return m_bytes + "\r\n"; }

private:
    QByteArray m_bytes;
};
