#include "foundation/Profile.h"
#include "platform/WholeCharacters.h"

#include "foundation/IniFile.h"
#include "foundation/TextFileLines.h"
#include "foundation/Windows1252.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>

void Profile::setFilename(const QString &name) { m_filename = name; }

QString Profile::getProfile(const QString &section, const QString &key, const QString &defaultValue) const
{
    return valueText(IniFile(pathOf(m_filename)).value(section, key), defaultValue);
}

QString Profile::getWholeProfile(const QString &section, const QString &key, const QString &defaultValue) const
{
    return valueText(IniFile(pathOf(m_filename)).value(section, key), defaultValue, -1);
}

QString Profile::Snapshot::getProfile(const QString &section, const QString &key, const QString &defaultValue) const
{
    return valueText(m_ini.value(section, key), defaultValue);
}

QString Profile::Snapshot::getWholeProfile(const QString &section, const QString &key, const QString &defaultValue) const
{
    return valueText(m_ini.value(section, key), defaultValue, -1);
}

std::optional<QString> Profile::Snapshot::findProfile(const QString &section, const QString &key) const
{
    const std::optional<QByteArray> stored = m_ini.value(section, key);
    return stored ? std::optional<QString>(valueText(stored, QString())) : std::nullopt;
}

std::vector<std::pair<QString, QString>> Profile::Snapshot::sectionKeys(const QString &section) const
{
    std::vector<std::pair<QString, QString>> keys;
    for (const IniSnapshot::KeyLine &line : m_ini.keyLines(section))
        keys.emplace_back(Windows1252::decode(line.first), TextFileLines::decode(line.second));
    return keys;
}

Profile::Snapshot Profile::snapshot() const { return Snapshot(pathOf(m_filename)); }

QString Profile::valueText(const std::optional<QByteArray> &stored, const QString &defaultValue, int length)
{
    // Names stay Windows-1252, the one form they are compared in; a value a
    // UTF-8 text editor wrote reads as that.
    const QString text = stored ? TextFileLines::decode(*stored) : defaultValue;
    return length < 0 ? stripend(text) : WholeCharacters::left(stripend(text), length);
}

std::vector<IniFile::Write> Profile::bytesOf(const std::vector<Write> &writes)
{
    std::vector<IniFile::Write> bytes;
    bytes.reserve(writes.size());
    for (const Write &write : writes) {
        std::optional<QByteArray> value;
        if (write.value)
            value = Windows1252::encode(*write.value);
        bytes.push_back({write.section, write.key, std::move(value)});
    }
    return bytes;
}

bool Profile::putProfile(const QString &section, const QString &key, const std::optional<QString> &value) const
{
    return putProfiles({{section, key, value}});
}

bool Profile::putProfiles(const std::vector<Write> &writes, ReplacingFileSet *set) const
{
    const bool bare = !m_filename.contains('/') && !m_filename.contains('\\');
    if (bare && !m_filename.isEmpty())
        QDir().mkpath(Folders::configFolder()); // the Windows folder always exists
    const IniFile file(pathOf(m_filename), set);
    if (file.write(bytesOf(writes))) {
        m_error.clear();
        return true;
    }
    m_error = file.errorString();
    return false;
}

QString Profile::stripend(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

QString Profile::pathOf(const QString &name)
{
    if (name.isEmpty())
        return {};
    if (!name.contains('/') && !name.contains('\\'))
        return Folders::findFile(Folders::configFolder(), name);
    return Folders::findPath(Folders::fromWindowsPath(name));
}

bool Profile::replaceFile(const QString &name, const std::vector<Write> &writes, QString *error,
                          ReplacingFileSet *set)
{
    const IniFile file(pathOf(name), set);
    if (file.writeAfresh(bytesOf(writes)))
        return true;
    if (error)
        *error = file.reason();
    return false;
}
