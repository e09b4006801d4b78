#include "interchange/RecordFileEnd.h"

#include "foundation/TextLineReader.h"

namespace {

const char CtrlZ = TextLineReader::EndMarkByte;

// What pads a record: a line's blanks and NUL bytes, a fixed record's too,
// and the form feed a printout's last page break leaves.
bool isPaddingByte(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\0' || byte == '\r' || byte == '\n' || byte == '\f';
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
    if (const qsizetype mark = endMark ? TextFileLines::endMarkAtALineStartOrTheEnd(bytes) : -1; mark >= 0)
        read.noText = std::any_of(bytes.begin() + mark + 1, bytes.end(), [](char byte) {
            return TextFileLines::isNoTextByte(static_cast<unsigned char>(byte)) && !isPaddingByte(byte) && byte != CtrlZ;
        });
    return read;
}

bool RecordFileEnd::endsInsideField(int present, const RecordColumnList &taken)
{
    return std::any_of(taken.begin(), taken.end(),
                       [present](const RecordColumns &field) { return present >= field.first && present < field.last; });
}

RecordFileEnd::FixedRecords RecordFileEnd::fixedRecords(const QByteArray &bytes, int length)
{
    // Whole records of nothing but padding at the end are none.
    FixedRecords records{bytes.size() / length, false, 0};
    while (records.count > 0 && isPadding(bytes.mid((records.count - 1) * length, length)))
        --records.count;
    // After the last record: padding (NUL bytes of a copy to its block),
    // then the end, or a Ctrl-Z a DOS copy appends, whatever follows it.
    // Anything else there is a record cut short.
    qsizetype at = records.count * length;
    while (at < bytes.size() && isPaddingByte(bytes[at]))
        ++at;
    records.cut = at < bytes.size() && bytes[at] != CtrlZ;
    records.cutRecord = at / length + 1;
    return records;
}
