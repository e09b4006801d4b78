#pragma once

#include "foundation/IniLine.h"

#include <QByteArray>
#include <QIODevice>

#include <functional>
#include <optional>

// Reads an INI file one line at a time, holding at most the head of a line
// (IniLine::headSize bytes): a garbage, binary or huge file costs one line of
// memory. A line ends at LF; a CR right before it, or before the end of the
// file, is part of the line end. What lies beyond the head of a longer line is
// copied on request, or passed over.
class IniLineReader
{
public:
    explicit IniLineReader(QIODevice &in) : m_in(in) {}

    // The next line; nothing at the end of the file. The rest of the line
    // before, when not copied, is passed over.
    std::optional<IniLine> next();
    // Writes what lies beyond the head of the line just read (nothing for a
    // complete line).
    void copyRest(QIODevice &out);
    // True once the file could not be read on: what was read is not all of it.
    bool failed() const { return m_failed; }

    // Calls visit for every key line below a section line, in file order,
    // with the name of its section, until visit returns true.
    void forEachKey(const std::function<bool(const IniLine::Name &section, const IniLine &key)> &visit);

private:
    // Reads up to size bytes of the current line; notes whether the line has
    // more to come.
    QByteArray readPart(int size);
    void skipRest();

    QIODevice &m_in;
    QByteArray m_rest;      // read beyond the head, not yet copied
    bool m_lineOpen = false; // the line end is still ahead in the file
    bool m_failed = false;
};
