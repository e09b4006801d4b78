#pragma once

#include "foundation/TextFileLines.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <vector>

// Columns (or bytes) first to last of a record, both included, counted from
// 1: a field a reader takes of a record.
struct RecordColumns
{
    int first;
    int last;
};
using RecordColumnList = std::vector<RecordColumns>;

inline bool holdsColumn(const RecordColumnList &read, int column)
{
    return std::any_of(read.begin(), read.end(),
                       [column](const RecordColumns &span) { return column >= span.first && column <= span.last; });
}

// The one rule of where a record file ends, for every importer (SDIF and
// .cl2 files, contacts, ID numbers, team and bill files, Parents5.rec, the
// sibling program's record files). Other programs and editors leave blanks,
// blank lines, a form feed, NUL bytes (copies to removable media) or a
// Ctrl-Z after the last record, and trim a line's trailing blanks: none of
// that is a record or a cut one. A record is cut only when the bytes stop inside a field the
// reader takes; it is then named and nothing of it is stored. An empty file
// is refused as empty.
class RecordFileEnd
{
public:
    // The lines of a line file as TextFileLines splits them, the padding at
    // the end taken off: NUL bytes ending the last line, then lines of
    // nothing but blanks, tabs or NUL bytes. A Ctrl-Z ends the text where a
    // line begins or where only padding follows it; one inside a line with
    // text after it is a byte of that line, no text.
    struct Lines
    {
        std::vector<TextFileLines::Line> lines;
        // The bytes stop in the last line: no line end and no Ctrl-Z after it.
        bool lastOpen = false;
        // Bytes no text holds (control bytes, not padding) follow the Ctrl-Z
        // that ended the text: the file is no text file (an image renamed,
        // whose header holds a line end and a Ctrl-Z).
        bool noText = false;
    };
    static Lines lines(const QByteArray &bytes);

    // Bytes that are only padding: blanks, tabs, NUL bytes, form feeds, line
    // ends (a Ctrl-Z ends a line file's text before this is asked).
    static bool isPadding(const QByteArray &bytes);

    // Whether a last record `present` columns long that the file ends in
    // stops inside one of the fields taken (its first column there, its last
    // missing). A record stopping between fields is a trimmed one, padded.
    static bool endsInsideField(int present, const RecordColumnList &taken);

    // The records of a fixed-length record file: how many there are (whole
    // records of nothing but padding at the end are none), and whether the
    // bytes after the whole records are a record cut short: neither padding
    // nor a Ctrl-Z (what a DOS copy appends, after padding or none) with
    // anything after it.
    struct FixedRecords
    {
        qsizetype count = 0;
        bool cut = false;
        // The number (from 1) of the record cut short.
        qsizetype cutRecord = 0;
    };
    static FixedRecords fixedRecords(const QByteArray &bytes, int length);

    // What a reader says of an empty file, and of a record cut by the end.
    static QString emptyText() { return QStringLiteral("the file is empty"); }
    static QString cutText(const QString &where)
    {
        return QStringLiteral("%1: the file ends inside this record: nothing of it was stored.").arg(where);
    }
};
