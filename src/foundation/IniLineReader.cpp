#include "foundation/IniLineReader.h"

std::optional<IniLine> IniLineReader::next()
{
    std::optional<QByteArray> head = m_lines.next(IniLine::headSize);
    if (!head || m_lines.failed())
        return std::nullopt;
    return IniLine(std::move(*head), m_lines.lineGoesOn());
}

void IniLineReader::copyRest(QIODevice &out)
{
    while (m_lines.lineGoesOn())
        out.write(m_lines.rest(65536));
}

void IniLineReader::forEachKey(const std::function<bool(const IniLine::Name &, const IniLine &)> &visit)
{
    std::optional<IniLine::Name> section; // none before the first section line
    while (const auto line = next()) {
        if (line->isSection())
            section = line->name();
        else if (section && line->isKey() && visit(*section, *line))
            return;
    }
}
