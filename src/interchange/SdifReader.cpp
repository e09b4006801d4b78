#include "interchange/SdifReader.h"

#include "foundation/SizeLimitedFile.h"
#include "foundation/TextFileLines.h"
#include "foundation/Windows1252.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <optional>

namespace {

// A line that is no text, with "?" for each byte that makes it so.
QString unreadableText(QByteArray line)
{
    for (char &byte : line) {
        const auto value = static_cast<unsigned char>(byte);
        if (TextFileLines::isNoTextByte(value) || value >= 0x80)
            byte = '?';
    }
    return QString::fromLatin1(line);
}

// The columns (from 1) of a line's bytes that are no text, once the blanks
// before the record are taken off.
std::vector<int> unreadableColumns(const QByteArray &line, qsizetype blanksBefore)
{
    std::vector<int> columns;
    for (qsizetype i = blanksBefore; i < line.size(); ++i) {
        const auto value = static_cast<unsigned char>(line[i]);
        if (TextFileLines::isNoTextByte(value) || value >= 0x80)
            columns.push_back(int(i - blanksBefore + 1));
    }
    return columns;
}

qsizetype blanksBefore(const QString &text)
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks].isSpace())
        ++blanks;
    return blanks;
}

QString unreadableLineText(int line)
{
    return QStringLiteral("line %1 is not text in the Windows-1252 or UTF-8 encoding").arg(line);
}

} // namespace

bool SdifFileContents::refuseUnreadable(const NeededColumn &needed)
{
    for (const UnreadableLine &unread : unreadable) {
        const bool used = !needed || std::any_of(unread.columns.begin(), unread.columns.end(),
                                                 [&](int column) { return needed(unread.record, column); });
        if (used) {
            problemLine = unread.line;
            problem = QStringLiteral("%1: %2").arg(shownPath, unreadableLineText(unread.line));
            return true;
        }
    }
    return false;
}

SdifFileContents SdifReader::read(const QString &path, Lines lines, FirstLine first)
{
    SdifFileContents contents;
    const QString shown = QDir::toNativeSeparators(path);
    contents.shownPath = shown;
    const auto fail = [&](int line, const QString &what) {
        contents.problemLine = line;
        contents.problem = QStringLiteral("%1: %2").arg(shown, what);
        // The line that failed may be listed before its record was kept.
        contents.unreadable.clear();
        return contents;
    };

    SizeLimitedFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(0, QStringLiteral("the file cannot be opened (%1)").arg(file.errorString()));
    const std::vector<TextFileLines::Line> fileLines = TextFileLines::split(file.readAll());
    if (fileLines.empty())
        return fail(1, QStringLiteral("the file is empty"));

    QList<int> replaced;
    int lineNumber = 0;
    bool endedByZ0 = false;
    for (const TextFileLines::Line &read : fileLines) {
        ++lineNumber;
        const QByteArray &line = read.bytes;
        std::optional<QString> text = TextFileLines::strictDecode(line);
        const bool mustBeA0 = lineNumber == 1 && first == FirstLine::MustBeA0;
        if (!text) {
            text = unreadableText(line);
            const qsizetype blanks = lines == Lines::Trimmed ? blanksBefore(*text) : 0;
            std::vector<int> columns = unreadableColumns(line, blanks);
            // The record code tells what the file is: it must be text.
            if (mustBeA0 && !columns.empty() && columns.front() <= 2)
                return fail(lineNumber, unreadableLineText(lineNumber));
            contents.unreadable.push_back({contents.records.size(), lineNumber, std::move(columns)});
        }
        if (lines == Lines::Trimmed)
            text = text->trimmed();
        if (mustBeA0 && !text->startsWith(u"A0"))
            return fail(1, QStringLiteral("line 1 is not an A0 (file description) record"));
        const QString stored = Windows1252::decode(Windows1252::encode(*text));
        if (stored != *text)
            replaced << lineNumber;
        contents.records.emplace_back(stored);
        const bool skipped = lineNumber == 1 && first == FirstLine::Skipped;
        if (!skipped && contents.records.back().code() == u"Z0") {
            endedByZ0 = true;
            break;
        }
    }
    // A copy cut short ends inside its last record: no Z0, and fewer columns
    // than a record, whether a line end follows or not. Blank lines after it
    // are no records.
    if (!endedByZ0) {
        while (contents.records.size() > 1 && contents.records.back().text().trimmed().isEmpty()) {
            contents.records.pop_back();
            --lineNumber;
        }
        contents.lastRecordCut = lineNumber > 1 && fileLines[std::size_t(lineNumber - 1)].bytes.size() < 160;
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
