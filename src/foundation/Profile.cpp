#include "foundation/Profile.h"

#include "foundation/IniFile.h"
#include "foundation/Windows1252.h"
#include "platform/Folders.h"

#include <QDir>

void Profile::setFilename(const QString &name) { m_filename = name; }

QString Profile::getProfile(const QString &section, const QString &key, const QString &defaultValue) const
{
    const auto stored = IniFile(pathOf(m_filename)).value(section, key);
    const QString text = stored ? Windows1252::decode(*stored) : defaultValue;
    return stripend(text).left(valueLength);
}

bool Profile::putProfile(const QString &section, const QString &key, const std::optional<QString> &value) const
{
    const bool bare = !m_filename.contains('/') && !m_filename.contains('\\');
    if (bare && !m_filename.isEmpty())
        QDir().mkpath(Folders::configFolder()); // the Windows folder always exists
    std::optional<QByteArray> bytes;
    if (value)
        bytes = Windows1252::encode(*value);
    return IniFile(pathOf(m_filename)).write(section, key, bytes);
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
