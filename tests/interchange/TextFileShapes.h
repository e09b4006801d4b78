#pragma once

#include "interchange/SdifRecord.h"

#include <QByteArray>

#include <vector>

// The shapes real software gives a text file written with CR LF line ends:
// the readers take each of them as the same lines.
enum class TextFileShape
{
    CrLf,
    LfOnly,
    CrOnly,
    // A UTF-8 byte-order mark before the lines.
    Bom,
};

inline QByteArray shaped(QByteArray crLfBytes, TextFileShape shape)
{
    switch (shape) {
    case TextFileShape::CrLf:
        return crLfBytes;
    case TextFileShape::LfOnly:
        return crLfBytes.replace("\r\n", "\n");
    case TextFileShape::CrOnly:
        return crLfBytes.replace("\r\n", "\r");
    case TextFileShape::Bom:
        return "\xEF\xBB\xBF" + crLfBytes;
    }
    return crLfBytes;
}

// The records as lines of UTF-8 text ending in CR LF.
inline QByteArray utf8Lines(const std::vector<SdifRecord> &records)
{
    QByteArray bytes;
    for (const SdifRecord &r : records)
        bytes += r.text().toUtf8() + "\r\n";
    return bytes;
}
