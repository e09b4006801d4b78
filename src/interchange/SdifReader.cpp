#include "interchange/SdifReader.h"

#include "foundation/SizeLimitedFile.h"
#include "foundation/Windows1252.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Bytes that are no text of a results file: the five the code page leaves
// open and the control characters other than tab, line feed, form feed and
// carriage return.
bool isForeignSdifByte(unsigned char byte)
{
    switch (byte) {
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D:
        return true;
    case '\t':
    case '\n':
    case '\f':
    case '\r':
        return false;
    default:
        return byte < 0x20 || byte == 0x7F;
    }
}

QString sdifReadProblem(const QString &path, int line, const QString &what)
{
    const QString name = QFileInfo(path).fileName();
    if (line == 0)
        return QStringLiteral("%1: %2").arg(name, what);
    return QStringLiteral("%1, line %2: %3").arg(name).arg(line).arg(what);
}

} // namespace

SdifFileContents SdifReader::read(const QString &path)
{
    SdifFileContents contents;
    const auto fail = [&](int line, const QString &what) {
        contents.problemLine = line;
        contents.problem = sdifReadProblem(path, line, what);
        return contents;
    };

    SizeLimitedFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(0, QStringLiteral("the file cannot be opened (%1)").arg(file.errorString()));
    QByteArray bytes = file.readAll();
    // A DOS end-of-file mark ends the text.
    if (const qsizetype eof = bytes.indexOf('\x1A'); eof >= 0 && bytes.mid(eof).count('\x1A') == bytes.size() - eof)
        bytes.truncate(eof);
    if (bytes.isEmpty())
        return fail(1, QStringLiteral("the file is empty"));

    int lineNumber = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        ++lineNumber;
        qsizetype end = bytes.indexOf('\n', start);
        const bool ended = end >= 0;
        if (!ended)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        for (const char byte : line) {
            const auto code = static_cast<unsigned char>(byte);
            if (isForeignSdifByte(code))
                return fail(lineNumber, QStringLiteral("a byte (hex %1) that is not Windows-1252 text")
                                            .arg(QString::number(code, 16).toUpper().rightJustified(2, u'0')));
        }
        if (line.size() > SdifRecord::Width)
            return fail(lineNumber, QStringLiteral("the record is %1 characters long, not %2")
                                        .arg(line.size()).arg(SdifRecord::Width));
        if (!ended && line.size() < SdifRecord::Width && !line.trimmed().isEmpty())
            return fail(lineNumber, QStringLiteral("the record is cut short (the file ends inside it)"));
        if (lineNumber == 1 && !line.startsWith("A0"))
            return fail(1, QStringLiteral("the first record is not an A0 (file description) record"));
        contents.records.emplace_back(Windows1252::decode(line));
    }
    return contents;
}
