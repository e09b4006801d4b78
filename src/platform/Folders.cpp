#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString &programOverride()
{
    static QString folder;
    return folder;
}

QString &configOverride()
{
    static QString folder;
    return folder;
}

QString &homeOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString Folders::programFolder()
{
    if (!programOverride().isEmpty())
        return programOverride();
    return QCoreApplication::applicationDirPath();
}

QString Folders::configFolder()
{
    if (!configOverride().isEmpty())
        return configOverride();
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = join(homeFolder(), ".config");
    return join(base, "corvalin");
}

QString Folders::homeFolder()
{
    if (!homeOverride().isEmpty())
        return homeOverride();
    return QDir::homePath();
}

void Folders::setProgramFolder(const QString &folder) { programOverride() = normalize(folder); }
void Folders::setConfigFolder(const QString &folder) { configOverride() = normalize(folder); }
void Folders::setHomeFolder(const QString &folder) { homeOverride() = normalize(folder); }

QString Folders::normalize(const QString &path)
{
    QString result = path;
    result.replace('\\', '/');
    return result;
}

QString Folders::join(const QString &folder, const QString &name)
{
    const QString base = normalize(folder);
    QString tail = normalize(name);
    if (base.isEmpty())
        return tail;
    while (tail.startsWith('/'))
        tail.remove(0, 1);
    return base.endsWith('/') ? base + tail : base + '/' + tail;
}

QString Folders::findFile(const QString &folder, const QString &name)
{
    const QString exact = join(folder, name);
    if (QFileInfo::exists(exact))
        return exact;
    const QDir dir(normalize(folder));
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return join(folder, entry);
    }
    return exact;
}

QString Folders::findPath(const QString &path)
{
    const QString p = normalize(path);
    const int slash = p.lastIndexOf('/');
    if (slash < 0)
        return findFile(".", p).mid(2);
    return findFile(p.left(slash + 1), p.mid(slash + 1));
}

QString Folders::fromWindowsPath(const QString &path)
{
    static const QRegularExpression drive("^[A-Za-z]:[\\\\/]?");
    const QRegularExpressionMatch m = drive.match(path);
    if (!m.hasMatch())
        return normalize(path);
    return join(homeFolder(), path.mid(m.capturedLength()));
}

QString Folders::existingOrHome(const QString &folder)
{
    const QString path = normalize(folder);
    if (!path.isEmpty() && QFileInfo(path).isDir())
        return path;
    return homeFolder();
}
