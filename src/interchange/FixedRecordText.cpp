#include "interchange/FixedRecordText.h"

#include "foundation/Windows1252.h"

#include <QByteArray>

#include <cstring>

QString FixedRecordText::field(const char *record, int offset, int length)
{
    const char *begin = record + offset;
    const char *end = static_cast<const char *>(std::memchr(begin, '\0', size_t(length)));
    QByteArray bytes(begin, end ? end - begin : length);
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return Windows1252::decode(bytes);
}

QString FixedRecordText::withoutNul(QString text)
{
    return text.remove(QChar(0));
}
