#include "foundation/IniEdit.h"

namespace {

// Blank lines held back at most; beyond, they are passed on as they come.
constexpr std::size_t heldBlanks = 256;

} // namespace

IniEdit::IniEdit(const QString &section, const QString &key, const std::optional<QByteArray> &value)
    : m_section(IniLine::nameOf(section)), m_key(IniLine::nameOf(key)),
      m_sectionLine('[' + IniLine::storedName(section) + ']'),
      m_stored(value ? IniLine::oneLine(*value) : QByteArray()),
      m_keyLine(IniLine::storedName(key) + '=' + m_stored),
      m_written(!value), m_changed(bool(value)), m_dropsSection(key.isEmpty() && !value)
{
}

void IniEdit::take(IniLine line, Lines &out)
{
    if (m_dropsSection) {
        if (line.isSection())
            m_inSection = line.name() == m_section;
        if (m_inSection)
            m_changed = true;
        else
            out.push_back(std::move(line));
        return;
    }
    if (line.isSection()) {
        if (m_inSection && !m_written)
            addKey(out);
        flushBlanks(out);
        m_inSection = line.name() == m_section;
    } else if (m_inSection && line.isKey() && line.name() == m_key) {
        m_changed = true;
        if (!m_written) {
            flushBlanks(out);
            out.emplace_back(line.storedKey() + '=' + m_stored);
            m_written = true;
        }
        return; // the old line goes, and so does a second one
    } else if (m_inSection && line.kind() == IniLine::Kind::Blank && m_blanks.size() < heldBlanks) {
        m_blanks.push_back(std::move(line));
        return;
    } else {
        flushBlanks(out);
    }
    out.push_back(std::move(line));
}

void IniEdit::finish(Lines &out)
{
    if (m_inSection && !m_written)
        addKey(out);
    flushBlanks(out);
    if (!m_written) {
        out.emplace_back(m_sectionLine);
        addKey(out);
    }
}

void IniEdit::addKey(Lines &out)
{
    out.emplace_back(m_keyLine);
    m_written = true;
}

void IniEdit::flushBlanks(Lines &out)
{
    for (IniLine &blank : m_blanks)
        out.push_back(std::move(blank));
    m_blanks.clear();
}
