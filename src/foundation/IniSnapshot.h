#pragma once

#include "foundation/IniLine.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// An INI file read once, for many lookups (a meet file has thousands of
// keys): value answers exactly as IniFile::value would have when the file
// was read. Holds the first value of every key below a section (at most the
// head of each line), so it is for files of bounded size.
class IniSnapshot
{
public:
    // A missing or unreadable file answers nothing.
    explicit IniSnapshot(const QString &path);

    std::optional<QByteArray> value(const QString &section, const QString &key) const;
    // The keys of the section (of each section of that name) in file order,
    // each once with the value value() gives: the key as stored, trimmed.
    using KeyLine = std::pair<QByteArray, QByteArray>;
    std::vector<KeyLine> keyLines(const QString &section) const;

private:
    static IniLine::Name entry(const IniLine::Name &section, const IniLine::Name &key);

    std::unordered_map<IniLine::Name, QByteArray> m_values;
    std::unordered_map<IniLine::Name, std::vector<KeyLine>> m_sections;
};
