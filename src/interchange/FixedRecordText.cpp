#include "interchange/FixedRecordText.h"

#include "foundation/Windows1252.h"

#include <QByteArray>

QString FixedRecordText::field(const char *record, int offset, int length)
{
    QByteArray bytes(record + offset, length);
    bytes.replace('\0', QByteArray());
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return Windows1252::decode(bytes);
}

QString FixedRecordText::withoutNul(QString text)
{
    return text.remove(QChar(0));
}
