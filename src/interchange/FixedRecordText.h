#pragma once

#include <QString>

// The one reader of the text fields of the fixed-length records the former
// version and the sibling meet program write (Parents5.rec, the .rc5 record
// files), and of the text values of the former version's line files (bill
// and team files). A field is Windows-1252 bytes padded with blanks, or NUL
// bytes where the program never wrote it (an empty swimmer slot, a padded
// record), or a C string: its text, a NUL, then whatever the buffer held
// before (a longer former name). So a field ends at its first NUL, as the
// settings file's values do, and the pad blanks after the text are taken off.
// An empty slot reads as empty; no stored text holds a NUL.
class FixedRecordText
{
public:
    // The field of `length` bytes at `offset` of the record.
    static QString field(const char *record, int offset, int length);
    // A text value read from a line file, its NUL bytes dropped.
    static QString withoutNul(QString text);
};
