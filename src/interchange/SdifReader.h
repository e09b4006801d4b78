#pragma once

#include "interchange/SdifRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

// The records of an SDIF or .cl2 file, read whole and checked before any of
// them is used, so that a damaged file stores nothing.
struct SdifFileContents
{
    std::vector<SdifRecord> records;
    // Empty when the file was read whole; otherwise what stopped the reading,
    // naming the file and the line.
    QString problem;
    // The line (from 1) where reading stopped; 0 when it did not.
    int problemLine = 0;
    // What the reading changed in a file it read whole (characters that
    // Windows-1252 does not have), naming the file and the lines.
    QStringList notes;
    // True when the first record is an A0 record (the file is of this kind).
    bool isSdif() const { return !records.empty() && records.front().code() == u"A0"; }
};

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

    // Reads every line of the file as a record of 160 columns: a shorter
    // line (trailing blanks stripped, the last line without its line end) is
    // padded with blanks, a longer one cut after column 160. A byte-order
    // mark and a DOS end-of-file mark are no text. A line is read as UTF-8
    // when it is that, else as Windows-1252; characters Windows-1252 does not
    // have become "?" (noted). A line that is neither, or holds control
    // characters, and a first line that is not an A0 record are problems; the
    // records read so far are kept for the caller to look at, never to store.
    static SdifFileContents read(const QString &path, Lines lines = Lines::AsWritten);

    // The text of "Not a USS SDI File" for a file of another kind.
    static QString notSdifText() { return QStringLiteral("Not a USS SDI File"); }
};
