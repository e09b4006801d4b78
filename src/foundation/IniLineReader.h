#pragma once

#include "foundation/IniLine.h"
#include "foundation/TextLineReader.h"

#include <QByteArray>
#include <QIODevice>

#include <functional>
#include <optional>

// Reads an INI file one line at a time, holding at most the head of a line
// (IniLine::headSize bytes): a garbage, binary or huge file costs one line of
// memory. Lines are split as TextLineReader splits every line file (CR LF,
// LF or CR alone; a byte-order mark skipped), but a Ctrl-Z is text. What lies
// beyond the head of a longer line is copied on request, or passed over.
class IniLineReader
{
public:
    // A Ctrl-Z is text here: the rewrite copies every byte it cannot read.
    explicit IniLineReader(QIODevice &in) : m_lines(in, TextLineReader::EndMark::IsText) {}

    // The next line; nothing at the end of the file. The rest of the line
    // before, when not copied, is passed over.
    std::optional<IniLine> next();
    // Writes what lies beyond the head of the line just read (nothing for a
    // complete line).
    void copyRest(QIODevice &out);
    // True once the file could not be read on: what was read is not all of it.
    bool failed() const { return m_lines.failed(); }

    // Calls visit for every key line below a section line, in file order,
    // with the name of its section, until visit returns true.
    void forEachKey(const std::function<bool(const IniLine::Name &section, const IniLine &key)> &visit);

private:
    TextLineReader m_lines;
};
