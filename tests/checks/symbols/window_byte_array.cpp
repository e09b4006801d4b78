// refused: QByteArray::toInt\(
// checked as: corvalin_meets_windows
#include <QByteArray>

int snippetReadsTheBytes(const QByteArray &typed)
{
    bool whole = false;
    const int value = typed.toInt(&whole);
    return whole ? value : -1;
}
