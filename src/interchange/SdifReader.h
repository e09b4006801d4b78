#pragma once

#include "interchange/RecordFileEnd.h"
#include "interchange/SdifRecord.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

// The records of an SDIF or .cl2 file, read whole and checked before any of
// them is used, so that a damaged file stores nothing.
struct SdifFileContents
{
    std::vector<SdifRecord> records;
    // The line (from 1) of each record: blank lines between records are no
    // record, so a record's index is not its line.
    std::vector<int> lines;
    int lineOf(std::size_t record) const { return record < lines.size() ? lines[record] : int(record) + 1; }
    // Empty when the file was read whole; otherwise what stopped the reading,
    // naming the file and the line.
    QString problem;
    // The line (from 1) where reading stopped; 0 when it did not.
    int problemLine = 0;
    // What the reading changed in a file it read whole (characters that
    // Windows-1252 does not have), naming the file and the lines.
    QStringList notes;
    // Lines that are not text (control characters, or neither UTF-8 nor
    // Windows-1252): the record's index and the line. Such a record holds its
    // line with "?" for each byte that is no text; a reader that needs it
    // refuses the file (refuseUnreadable), one that skips it reads on.
    struct UnreadableLine
    {
        std::size_t record;
        int line;
        // The record's columns (from 1) that hold such bytes.
        std::vector<int> columns;
    };
    std::vector<UnreadableLine> unreadable;
    // The line (from 1) of the last record, cut by the end of the file inside
    // a field the reader takes: left out of the records, and named in the
    // notes; 0 when none was. Blank and padding lines at the end are no
    // records (RecordFileEnd).
    int cutLine = 0;
    // The code (columns 1-2) of that record, as far as it stands.
    QString cutCode;
    // The bytes stop in the last record (no Z0, no line end or Ctrl-Z after
    // it): a last record of the file that a reader finds too short to be
    // whole is cut, though it stops at a character.
    bool lastOpen = false;
    // The file's name as problems show it.
    QString shownPath;

    // True when the first record is an A0 record (the file is of this kind).
    bool isSdif() const { return !records.empty() && records.front().code() == u"A0"; }
    // Makes the first unreadable line whose bad bytes stand in a column the
    // reader takes the problem; true when there was one.
    bool refuseUnreadable(const std::vector<const RecordColumnList *> &taken);
};

// Columns first to last of a record, both included: what a reader takes of
// a record, so that bytes elsewhere in it neither refuse the file nor, when
// the file ends there, make the record a cut one.
using SdifColumns = RecordColumns;
using SdifColumnList = RecordColumnList;

// What a reader takes of each record of the file, given all of them (a
// record's columns may depend on the records before it, as the club's own
// do): one list per record, in their order.
using SdifTaken = std::function<std::vector<const SdifColumnList *>(const std::vector<SdifRecord> &records)>;

class SdifReader
{
public:
    enum class Lines
    {
        // Columns count from the first character of the line (results files).
        AsWritten,
        // Each line is trimmed of its blanks first (contacts files).
        Trimmed,
    };

    enum class FirstLine
    {
        // A first line that is not an A0 record refuses the file.
        MustBeA0,
        // The first line is read and skipped, whatever it holds: a Z0 there
        // does not end the file.
        Skipped,
    };

    // Reads the lines of the file (TextFileLines: CR LF, LF or CR line ends)
    // as records of 160 columns, up to and with the Z0 (file terminator)
    // record; a blank line after the first is no record. A shorter line (trailing blanks
    // stripped, the last line without its line end) is padded with blanks,
    // a longer one cut after column 160. A byte-order mark is no text; a DOS
    // end-of-file mark (Ctrl-Z) ends the file, and nothing after it or after
    // Z0 is read (copies to removable media leave padding there). A line is
    // read as UTF-8 when it is that, else as Windows-1252; characters
    // Windows-1252 does not have become "?" (noted). A line that is neither,
    // or holds control characters, is listed as unreadable for the caller to
    // refuse when it reads the columns of those bytes. A first line that is
    // not an A0 record (when one must be; its code must be text) is a
    // problem; the records read so far are kept for the caller to look at,
    // never to store. Only the columns the reader takes decide: a byte that
    // is no text refuses the file there alone, and a last record the file
    // ends in is cut (left out, and named in the notes) only when it stops
    // on a blank inside a field taken (RecordFileEnd): one that stops at a
    // character may be a trimmed line, and is whole.
    static SdifFileContents read(const QString &path, const SdifTaken &taken, Lines lines = Lines::AsWritten,
                                 FirstLine first = FirstLine::MustBeA0);

    // Every column of every record: for a reader that takes whole records.
    static std::vector<const SdifColumnList *> everyColumn(const std::vector<SdifRecord> &records);

    // The text of "Not a USS SDI File" for a file of another kind.
    static QString notSdifText() { return QStringLiteral("Not a USS SDI File"); }
};
