#include "foundation/TextFileLines.h"

#include "foundation/Windows1252.h"

#include <QStringDecoder>

namespace {

bool hasHighBytes(const QByteArray &line)
{
    for (const char byte : line) {
        if (static_cast<unsigned char>(byte) >= 0x80)
            return true;
    }
    return false;
}

} // namespace

std::vector<TextFileLines::Line> TextFileLines::split(const QByteArray &given)
{
    QByteArrayView bytes(given);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // What follows a DOS end-of-file mark is no part of the file (copies to
    // removable media leave padding there).
    if (const qsizetype eof = bytes.indexOf('\x1A'); eof >= 0)
        bytes.truncate(eof);
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        Line line{bytes.sliced(start, end - start).toByteArray(), end < bytes.size()};
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<QString> TextFileLines::asUtf8(const QByteArray &line)
{
    if (!hasHighBytes(line))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(line);
    if (decoder.hasError())
        return std::nullopt;
    // Control characters of the upper half are no UTF-8 text either.
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
            return std::nullopt;
    }
    return text;
}

QString TextFileLines::decode(const QByteArray &line)
{
    if (std::optional<QString> utf8 = asUtf8(line))
        return *utf8;
    return Windows1252::decode(line);
}

QStringList TextFileLines::decodedLines(const QByteArray &bytes)
{
    QStringList lines;
    for (const Line &line : split(bytes))
        lines << decode(line.bytes);
    return lines;
}
