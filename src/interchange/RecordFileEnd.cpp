#include "interchange/RecordFileEnd.h"

#include "foundation/TextLineReader.h"

namespace {

const char CtrlZ = TextLineReader::EndMarkByte;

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

RecordFileEnd::Lines RecordFileEnd::lines(const QByteArray &bytes)
{
    // A Ctrl-Z inside a line with text after it (another club's damaged
    // name) ends nothing: it is a byte no text holds, decided by the columns
    // it stands in.
    bool endMark = false;
    Lines read{TextFileLines::split(bytes, &endMark, TextFileLines::CtrlZ::EndsTextAtALineStartOrTheEnd)};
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
