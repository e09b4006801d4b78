#include "foundation/FixedRecord.h"

#include "foundation/Windows1252.h"

#include <algorithm>

void FixedRecord::set(int column, int width, const QString &text, Justify justify)
{
    if (column < 1 || width <= 0 || column > Width)
        return;
    width = std::min(width, Width - column + 1);
    QByteArray value = Windows1252::encode(text);
    if (justify == Justify::Right && value.size() < width)
        value.prepend(QByteArray(width - value.size(), ' '));
    value.truncate(width);
    m_bytes.replace(column - 1, value.size(), value);
}

void FixedRecord::setNumber(int column, int width, qint64 value)
{
    set(column, width, QString::number(value), Justify::Right);
}
