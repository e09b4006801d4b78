#include "foundation/Windows1252.h"

#include <QHash>
#include <QStringDecoder>

namespace {

// The characters of the bytes 128-255, for encoding.
const QHash<char16_t, char> &upperHalf()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        QByteArray bytes;
        for (int b = 0x80; b <= 0xFF; ++b)
            bytes.append(char(b));
        const QString chars = Windows1252::decode(bytes);
        for (int i = 0; i < chars.size(); ++i)
            t.insert(chars.at(i).unicode(), bytes.at(i));
        return t;
    }();
    return table;
}

} // namespace

QString Windows1252::decode(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QByteArray Windows1252::encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            bytes.append(char(c));
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // one character, one "?"
        bytes.append(upperHalf().value(c, '?'));
    }
    return bytes;
}
