#include "interchange/SdifReader.h"

#include "foundation/SizeLimitedFile.h"
#include "foundation/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <optional>

namespace {

// Control characters are no text of a results file (tab and form feed
// aside; the line ends are taken off before).
bool isControlByte(unsigned char byte)
{
    if (byte == '\t' || byte == '\f')
        return false;
    return byte < 0x20 || byte == 0x7F;
}

// The five bytes Windows-1252 leaves open.
bool isUnassigned1252(unsigned char byte)
{
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

bool hasHighBytes(const QByteArray &line)
{
    for (const char byte : line) {
        if (static_cast<unsigned char>(byte) >= 0x80)
            return true;
    }
    return false;
}

std::optional<QString> asUtf8(const QByteArray &line)
{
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

// The text of a line: UTF-8 when it holds bytes above 127 that make valid
// UTF-8 (a name such as "é" written as two bytes), else Windows-1252;
// nothing when it is neither.
std::optional<QString> lineText(const QByteArray &line)
{
    for (const char byte : line) {
        if (isControlByte(static_cast<unsigned char>(byte)))
            return std::nullopt;
    }
    if (!hasHighBytes(line))
        return QString::fromLatin1(line);
    if (std::optional<QString> utf8 = asUtf8(line))
        return utf8;
    for (const char byte : line) {
        if (isUnassigned1252(static_cast<unsigned char>(byte)))
            return std::nullopt;
    }
    return Windows1252::decode(line);
}

// The file's bytes without a byte-order mark before them and without a DOS
// end-of-file mark (and the line ends or marks after it) at their end.
QByteArray withoutMarks(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (const qsizetype eof = bytes.indexOf('\x1A'); eof >= 0) {
        bool onlyEnds = true;
        for (qsizetype i = eof; i < bytes.size() && onlyEnds; ++i)
            onlyEnds = bytes[i] == '\x1A' || bytes[i] == '\r' || bytes[i] == '\n';
        if (onlyEnds)
            bytes.truncate(eof);
    }
    return bytes;
}

} // namespace

SdifFileContents SdifReader::read(const QString &path, Lines lines)
{
    SdifFileContents contents;
    const QString shown = QDir::toNativeSeparators(path);
    const auto fail = [&](int line, const QString &what) {
        contents.problemLine = line;
        contents.problem = QStringLiteral("%1: %2").arg(shown, what);
        return contents;
    };

    SizeLimitedFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(0, QStringLiteral("the file cannot be opened (%1)").arg(file.errorString()));
    const QByteArray bytes = withoutMarks(file.readAll());
    if (bytes.isEmpty())
        return fail(1, QStringLiteral("the file is empty"));

    QList<int> replaced;
    int lineNumber = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        ++lineNumber;
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        std::optional<QString> text = lineText(line);
        if (!text)
            return fail(lineNumber,
                        QStringLiteral("line %1 is not text in the Windows-1252 or UTF-8 encoding").arg(lineNumber));
        if (lines == Lines::Trimmed)
            text = text->trimmed();
        if (lineNumber == 1 && !text->startsWith(u"A0"))
            return fail(1, QStringLiteral("line 1 is not an A0 (file description) record"));
        const QString stored = Windows1252::decode(Windows1252::encode(*text));
        if (stored != *text)
            replaced << lineNumber;
        contents.records.emplace_back(stored);
    }
    if (!replaced.isEmpty()) {
        QStringList numbers;
        for (const int n : replaced)
            numbers << QString::number(n);
        contents.notes << QStringLiteral("%1: characters that Windows-1252 does not have were stored as \"?\" "
                                         "(line %2)")
                              .arg(shown, numbers.join(QStringLiteral(", ")));
    }
    return contents;
}
