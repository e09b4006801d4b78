#pragma once

#include "interchange/SdifRecord.h"

#include <QString>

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
    // True when the first record is an A0 record (the file is of this kind).
    bool isSdif() const { return !records.empty() && records.front().code() == u"A0"; }
};

class SdifReader
{
public:
    // Reads every line of the file as a record. A shorter line is padded
    // with blanks (trailing blanks are often stripped), but a line longer
    // than 160 columns, a last line cut short without its line end, a byte
    // that is no Windows-1252 text and a first line that is not an A0 record
    // are problems; the records read so far are kept for the caller to look
    // at, never to store.
    static SdifFileContents read(const QString &path);

    // The text of "Not a USS SDI File" for a file of another kind.
    static QString notSdifText() { return QStringLiteral("Not a USS SDI File"); }
};
