#include "foundation/IniSnapshot.h"

#include "foundation/IniLineReader.h"
#include "foundation/RefusedFiles.h"
#include "foundation/SizeLimitedFile.h"

IniSnapshot::IniSnapshot(const QString &path)
{
    SizeLimitedFile file(path);
    if (path.isEmpty() || RefusedFiles::refused(path) || !file.open())
        return;
    IniLineReader(file.bytes()).forEachKey([this](const IniLine::Name &section, const IniLine &line) {
        const IniLine::Name name = entry(section, line.name());
        if (!m_values.count(name)) { // the first one counts
            m_values.emplace(name, line.value());
            m_sections[section].emplace_back(line.storedKey().trimmed(), line.value());
        }
        return false;
    });
}

std::optional<QByteArray> IniSnapshot::value(const QString &section, const QString &key) const
{
    const auto found = m_values.find(entry(IniLine::nameOf(section), IniLine::nameOf(key)));
    if (found == m_values.end())
        return std::nullopt;
    return found->second;
}

std::vector<IniSnapshot::KeyLine> IniSnapshot::keyLines(const QString &section) const
{
    const auto found = m_sections.find(IniLine::nameOf(section));
    return found == m_sections.end() ? std::vector<KeyLine>() : found->second;
}

IniLine::Name IniSnapshot::entry(const IniLine::Name &section, const IniLine::Name &key)
{
    // Beyond every character, so no two pairs of names give one entry.
    constexpr char32_t between = 0x110000;
    IniLine::Name name;
    name.reserve(section.size() + key.size() + 1);
    name.append(section).push_back(between);
    name.append(key);
    return name;
}
