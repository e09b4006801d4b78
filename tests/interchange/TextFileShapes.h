#pragma once

#include "foundation/Windows1252.h"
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
    // The Windows-1252 text written as UTF-8 (a text editor's save).
    Utf8,
    // A DOS end-of-file mark after the last line, and padding after it.
    CtrlZ,
};

inline constexpr TextFileShape allTextFileShapes[] = {TextFileShape::CrLf, TextFileShape::LfOnly, TextFileShape::CrOnly,
                                                      TextFileShape::Bom,  TextFileShape::Utf8,   TextFileShape::CtrlZ};

inline const char *shapeName(TextFileShape shape)
{
    static const char *const names[] = {"CR LF", "LF only", "CR only", "byte-order mark", "UTF-8", "Ctrl-Z"};
    return names[int(shape)];
}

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
    case TextFileShape::Utf8:
        return Windows1252::decode(crLfBytes).toUtf8();
    case TextFileShape::CtrlZ:
        return crLfBytes + "\x1A\x1A\x1A" + QByteArray(13, '\0');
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
