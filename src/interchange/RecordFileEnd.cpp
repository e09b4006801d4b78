#include "interchange/RecordFileEnd.h"

namespace {

constexpr char CtrlZ = '\x1A';

// What pads a record: a line's blanks and NUL bytes, a fixed record's too.
bool isPaddingByte(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\0' || byte == '\r' || byte == '\n';
}

} // namespace

bool RecordFileEnd::isPadding(const QByteArray &bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), isPaddingByte);
}

namespace {

// Where a Ctrl-Z ends a line file's text: the first one that stands where a
// line begins, or that only Ctrl-Z and padding follow (a DOS copy's mark;
// what a block holds after it is not read). A Ctrl-Z inside a line with
// text after it (another club's damaged name) ends nothing: it is a byte no
// text holds, decided by the columns it stands in. -1 when none ends it.
qsizetype textEndMark(const QByteArray &bytes)
{
    // Where the bytes of nothing but Ctrl-Z and padding at the end begin.
    qsizetype tail = bytes.size();
    while (tail > 0 && (isPaddingByte(bytes[tail - 1]) || bytes[tail - 1] == CtrlZ))
        --tail;
    for (qsizetype at = bytes.indexOf(CtrlZ); at >= 0; at = bytes.indexOf(CtrlZ, at + 1)) {
        const bool lineStart = at == 0 || bytes[at - 1] == '\n' || bytes[at - 1] == '\r';
        if (lineStart || at >= tail)
            return at;
    }
    return -1;
}

} // namespace

RecordFileEnd::Lines RecordFileEnd::lines(const QByteArray &bytes)
{
    const qsizetype mark = textEndMark(bytes);
    const bool endMark = mark >= 0;
    Lines read{TextFileLines::split(endMark ? bytes.left(mark) : bytes, nullptr, false)};
    std::vector<TextFileLines::Line> &lines = read.lines;
    // NUL bytes after the text pad a copy: the text ends where they begin.
    if (!lines.empty()) {
        QByteArray &last = lines.back().bytes;
        while (last.endsWith('\0'))
            last.chop(1);
    }
    while (!lines.empty() && isPadding(lines.back().bytes))
        lines.pop_back();
    // A Ctrl-Z is written on purpose after whole text; lines after the last
    // one mean it had its line end.
    read.lastOpen = !lines.empty() && !lines.back().ended && !endMark;
    return read;
}

bool RecordFileEnd::endsInsideField(int present, const RecordColumnList &taken)
{
    return std::any_of(taken.begin(), taken.end(),
                       [present](const RecordColumns &field) { return present >= field.first && present < field.last; });
}

RecordFileEnd::FixedRecords RecordFileEnd::fixedRecords(const QByteArray &bytes, int length)
{
    const qsizetype whole = bytes.size() / length;
    // A DOS copy appends a Ctrl-Z after the last whole record: the file ends
    // there, as a line file does, whatever pads it after.
    const QByteArray rest = bytes.mid(whole * length);
    const bool endMark = rest.startsWith(CtrlZ);
    FixedRecords records{whole, !endMark && !isPadding(rest), whole + 1};
    while (!records.cut && records.count > 0 && isPadding(bytes.mid((records.count - 1) * length, length)))
        --records.count;
    return records;
}
