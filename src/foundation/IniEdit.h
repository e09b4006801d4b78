#pragma once

#include "foundation/IniLine.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// One write to an INI file, made while the file's lines pass by, one at a
// time: key=value replaces the first line of the key in the section (keeping
// the key's stored spelling) and drops later ones; a missing key is added
// after the section's last line, before the blank lines that end it; a
// missing section is added at the end of the file. No value drops every line
// of the key; no key and no value drop the whole section, as the Windows call
// did. Several edits in a row, each taking the lines the one before
// passes on, leave a file exactly as the same writes made one after another.
class IniEdit
{
public:
    using Lines = std::vector<IniLine>;

    IniEdit(const QString &section, const QString &key, const std::optional<QByteArray> &value);

    const IniLine::Name &section() const { return m_section; }
    // True between a line of this edit's section and the next section line.
    bool inSection() const { return m_inSection; }
    // False for a line that this edit passes on unchanged, whatever it is.
    bool wants(const IniLine &line) const
    {
        return m_inSection || (line.isSection() && line.name() == m_section);
    }
    // Takes the next line and appends what goes on in its place to out.
    void take(IniLine line, Lines &out);
    // The file has ended: appends what the edit adds there.
    void finish(Lines &out);
    // True when the edit changes the file.
    bool changed() const { return m_changed; }

private:
    void addKey(Lines &out);
    void flushBlanks(Lines &out);

    IniLine::Name m_section;
    IniLine::Name m_key;
    QByteArray m_sectionLine;
    QByteArray m_stored; // the value as written
    QByteArray m_keyLine;
    bool m_inSection = false;
    bool m_written;
    bool m_changed;
    bool m_dropsSection;
    Lines m_blanks; // blank lines at the end of the section seen so far
};
