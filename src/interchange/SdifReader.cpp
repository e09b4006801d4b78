#include "interchange/SdifReader.h"

#include "foundation/SizeLimitedFile.h"
#include "foundation/TextFileLines.h"
#include "foundation/Windows1252.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <optional>
#include <utility>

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

// Makes what stopped the reading the file's problem, at its line.
void stopReading(SdifFileContents &contents, int line, const QString &what)
{
    contents.problemLine = line;
    contents.problem = QStringLiteral("%1: %2").arg(contents.shownPath, what);
    // The line that failed may be listed before its record was kept.
    contents.unreadable.clear();
}

// The text a line's record holds, a line that is no text listed as
// unreadable; nothing when the line stops the reading.
std::optional<QString> recordText(SdifFileContents &contents, const QByteArray &line, int lineNumber,
                                  SdifReader::Lines lines, bool mustBeA0)
{
    std::optional<QString> text = TextFileLines::strictDecode(line);
    if (!text) {
        text = unreadableText(line);
        const qsizetype blanks = lines == SdifReader::Lines::Trimmed ? blanksBefore(*text) : 0;
        std::vector<int> columns = unreadableColumns(line, blanks);
        // The record code tells what the file is: it must be text.
        if (mustBeA0 && !columns.empty() && columns.front() <= 2) {
            stopReading(contents, lineNumber, unreadableLineText(lineNumber));
            return std::nullopt;
        }
        contents.unreadable.push_back({contents.records.size(), lineNumber, std::move(columns)});
    }
    if (lines == SdifReader::Lines::Trimmed)
        text = text->mid(blanksBefore(*text));
    if (mustBeA0 && !text->startsWith(u"A0")) {
        stopReading(contents, 1, QStringLiteral("line 1 is not an A0 (file description) record"));
        return std::nullopt;
    }
    return text;
}

// How far the lines were read as records.
struct SdifLinesRead
{
    bool stopped = false;
    int lastLine = 0;
    bool endedByZ0 = false;
    // The columns the last record's line holds, before padding, its
    // trailing blanks included.
    int lastColumns = 0;
    // The last line ends in a blank: no line trimmed of its blanks does.
    bool lastEndsInBlank = false;
    // A line before the last was shorter than a record: the writer trims
    // its lines, so a short last line is one more trimmed line.
    bool trimmedLines = false;
    qsizetype lastBytes = 0;
    QList<int> replaced{}; // lines with characters Windows-1252 does not have
};

// Each line's bytes are given back once its record is made: held to the
// end, they doubled what a large file took in memory, and the records reuse
// their room.
SdifLinesRead readSdifRecords(SdifFileContents &contents, std::vector<TextFileLines::Line> &fileLines,
                          SdifReader::Lines lines, SdifReader::FirstLine first)
{
    SdifLinesRead read;
    contents.records.reserve(fileLines.size());
    contents.lines.reserve(fileLines.size());
    for (TextFileLines::Line &fileLine : fileLines) {
        const QByteArray bytes = std::exchange(fileLine.bytes, {});
        const int lineNumber = ++read.lastLine;
        // A blank line between records (blanks, tabs or NUL bytes) is no record.
        if (lineNumber > 1 && RecordFileEnd::isPadding(bytes))
            continue;
        std::optional<QString> text = recordText(contents, bytes, lineNumber, lines,
                                                 lineNumber == 1 && first == SdifReader::FirstLine::MustBeA0);
        if (!text) {
            read.stopped = true;
            return read;
        }
        read.trimmedLines = read.trimmedLines || (lineNumber > 2 && read.lastBytes < SdifRecord::Width);
        read.lastBytes = bytes.size();
        read.lastColumns = int(text->size());
        read.lastEndsInBlank = !text->isEmpty() && text->back().isSpace();
        if (lines == SdifReader::Lines::Trimmed)
            text = text->trimmed();
        const QString stored = Windows1252::decode(Windows1252::encode(*text));
        if (stored != *text)
            read.replaced << lineNumber;
        contents.records.emplace_back(stored);
        contents.lines.push_back(lineNumber);
        const bool skipped = lineNumber == 1 && first == SdifReader::FirstLine::Skipped;
        if (!skipped && contents.records.back().code() == u"Z0") {
            read.endedByZ0 = true;
            return read;
        }
    }
    return read;
}

// A copy cut short ends inside its last record: the bytes stop in it (no Z0,
// no line end or Ctrl-Z after it) on a blank inside a field the reader
// takes, and the lines before it are whole. A last line without its line end
// is otherwise a whole line: one that stops at a character may have been
// trimmed of its blanks, and one that stops between fields, or after lines
// trimmed of their blanks, is a trimmed one; each is padded as every line is.
void leaveOutCutRecord(SdifFileContents &contents, const SdifLinesRead &read, bool lastOpen,
                       const std::vector<const SdifColumnList *> &taken)
{
    if (read.endedByZ0 || !lastOpen || read.trimmedLines || !read.lastEndsInBlank || read.lastLine <= 1 ||
        taken.size() != contents.records.size())
        return;
    if (!RecordFileEnd::endsInsideField(read.lastColumns, *taken.back()))
        return;
    contents.cutCode = contents.records.back().code().trimmed();
    contents.records.pop_back();
    contents.lines.pop_back();
    contents.cutLine = read.lastLine;
    contents.notes << RecordFileEnd::cutText(QStringLiteral("%1, line %2").arg(contents.shownPath).arg(read.lastLine));
}

void noteReplaced(SdifFileContents &contents, const QList<int> &replaced)
{
    if (replaced.isEmpty())
        return;
    QStringList numbers;
    for (const int n : replaced)
        numbers << QString::number(n);
    contents.notes << QStringLiteral("%1: characters that Windows-1252 does not have were stored as \"?\" "
                                     "(line %2)")
                          .arg(contents.shownPath, numbers.join(QStringLiteral(", ")));
}

} // namespace

bool SdifFileContents::refuseUnreadable(const std::vector<const RecordColumnList *> &taken)
{
    for (const UnreadableLine &unread : unreadable) {
        const RecordColumnList *columns = unread.record < taken.size() ? taken[unread.record] : nullptr;
        const bool used = !columns || std::any_of(unread.columns.begin(), unread.columns.end(),
                                                  [&](int column) { return holdsColumn(*columns, column); });
        if (used) {
            problemLine = unread.line;
            problem = QStringLiteral("%1: %2").arg(shownPath, unreadableLineText(unread.line));
            return true;
        }
    }
    return false;
}

SdifFileContents SdifReader::read(const QString &path, const SdifTaken &taken, Lines lines, FirstLine first)
{
    SdifFileContents contents;
    contents.shownPath = QDir::toNativeSeparators(path);
    SizeLimitedFile file(path);
    if (!file.open()) {
        stopReading(contents, 0, QStringLiteral("the file cannot be opened (%1)").arg(file.errorString()));
        return contents;
    }
    RecordFileEnd::Lines fileLines = RecordFileEnd::lines(file.readAll());
    if (fileLines.lines.empty()) {
        stopReading(contents, 1, RecordFileEnd::emptyText());
        return contents;
    }
    const SdifLinesRead read = readSdifRecords(contents, fileLines.lines, lines, first);
    if (read.stopped)
        return contents;
    const std::vector<const SdifColumnList *> used = taken(contents.records);
    if (contents.refuseUnreadable(used))
        return contents;
    contents.lastOpen = fileLines.lastOpen && !read.endedByZ0;
    leaveOutCutRecord(contents, read, fileLines.lastOpen, used);
    noteReplaced(contents, read.replaced);
    return contents;
}

std::vector<const SdifColumnList *> SdifReader::everyColumn(const std::vector<SdifRecord> &records)
{
    static const SdifColumnList whole = {{1, SdifRecord::Width}};
    return std::vector<const SdifColumnList *>(records.size(), &whole);
}
