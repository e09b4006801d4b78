#include "foundation/TextFileLines.h"

#include "foundation/TextLineReader.h"
#include "foundation/Windows1252.h"

#include <QBuffer>

#include <QStringDecoder>

#include <algorithm>
#include <array>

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

namespace {

bool isPaddingOrMark(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\0' || byte == '\r' || byte == '\n' || byte == TextLineReader::EndMarkByte;
}

} // namespace

// The first Ctrl-Z that stands where a line begins or that only padding
// follows; -1 when none does.
qsizetype TextFileLines::endMarkAtALineStartOrTheEnd(const QByteArray &bytes)
{
    qsizetype tail = bytes.size();
    while (tail > 0 && isPaddingOrMark(bytes[tail - 1]))
        --tail;
    const char mark = TextLineReader::EndMarkByte;
    for (qsizetype at = bytes.indexOf(mark); at >= 0; at = bytes.indexOf(mark, at + 1)) {
        if (at == 0 || bytes[at - 1] == '\n' || bytes[at - 1] == '\r' || at >= tail)
            return at;
    }
    return -1;
}

std::vector<TextFileLines::Line> TextFileLines::split(const QByteArray &given, bool *endMark, CtrlZ ctrlZ)
{
    const qsizetype mark = ctrlZ == CtrlZ::EndsText ? -1 : endMarkAtALineStartOrTheEnd(given);
    QByteArray bytes = mark >= 0 ? given.left(mark) : given;
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TextLineReader reader(in, ctrlZ == CtrlZ::EndsText ? TextLineReader::EndMark::EndsText : TextLineReader::EndMark::IsText);
    std::vector<Line> lines;
    // The whole file fits in a line's head: every line is read whole.
    while (const std::optional<QByteArray> line = reader.next(bytes.size() + 1))
        lines.push_back({*line, reader.lineEnded()});
    if (endMark)
        *endMark = ctrlZ == CtrlZ::EndsText ? reader.endMarkRead() : mark >= 0;
    return lines;
}

namespace {
// Control bytes but the tab and the form feed, and the five bytes
// Windows-1252 leaves open; a table, since every byte read is asked.
constexpr std::array<bool, 256> NoTextBytes = [] {
    std::array<bool, 256> table{};
    for (int byte = 0; byte < 0x20; ++byte)
        table[byte] = byte != '\t' && byte != '\f';
    for (const int byte : {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D})
        table[byte] = true;
    return table;
}();
}

bool TextFileLines::isNoTextByte(unsigned char byte)
{
    return NoTextBytes[byte];
}

std::optional<QString> TextFileLines::strictDecode(const QByteArray &line)
{
    const auto holds = [&line](auto noText) {
        return std::any_of(line.begin(), line.end(), [&noText](char byte) { return noText(static_cast<unsigned char>(byte)); });
    };
    if (holds([](unsigned char byte) { return byte < 0x80 && isNoTextByte(byte); }))
        return std::nullopt;
    // An open byte of Windows-1252 may be part of a UTF-8 letter ("Ý" is C3 9D).
    if (std::optional<QString> utf8 = asUtf8(line))
        return utf8;
    if (holds(isNoTextByte))
        return std::nullopt;
    return Windows1252::decode(line);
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
