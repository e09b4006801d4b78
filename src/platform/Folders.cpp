#include "platform/Folders.h"

#include "platform/ReplacingFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// Where an installed copy keeps its shipped files, seen from its executable's
// folder; the build passes the same path the install rules use.
#ifndef CORVALIN_SHIPPED_FROM_BIN
#define CORVALIN_SHIPPED_FROM_BIN "../share/corvalin"
#endif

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

QString &dataOverride()
{
    static QString folder;
    return folder;
}

// The program's folder under an XDG base folder: the override when set, else
// the variable's folder, else its default under the home folder.
QString xdgFolder(const QString &override, const char *variable, const char *underHome)
{
    if (!override.isEmpty())
        return override;
    QString base = qEnvironmentVariable(variable);
    if (base.isEmpty())
        base = Folders::join(Folders::homeFolder(), QString::fromLatin1(underHome));
    return Folders::join(base, QStringLiteral("corvalin"));
}

} // namespace

QString Folders::shippedFolder()
{
    if (!programOverride().isEmpty())
        return programOverride();
    const QString executable = QCoreApplication::applicationDirPath();
    const QString installed = QDir::cleanPath(join(executable, QStringLiteral(CORVALIN_SHIPPED_FROM_BIN)));
    return QFileInfo(installed).isDir() ? installed : executable;
}

QString Folders::programFolder()
{
    // Never beside the executable, even where that folder is writable: two
    // users of one copy would share their settings.
    const QString data = dataFolder();
    QDir().mkpath(data);
    return data;
}

QString Folders::dataFolder()
{
    return xdgFolder(dataOverride(), "XDG_DATA_HOME", ".local/share");
}

QString Folders::programFile(const QString &name)
{
    const QString own = findPath(join(programFolder(), name));
    if (QFileInfo::exists(own))
        return own;
    const QString shipped = findPath(join(shippedFolder(), name));
    return QFileInfo::exists(shipped) ? shipped : own;
}

QString Folders::writableProgramFile(const QString &name)
{
    const QString path = programFile(name);
    const QString own = findPath(join(programFolder(), name));
    if (path == own)
        return own;
    // Only the shipped default exists: the user's copy starts from it, a new
    // file the user may write (an installed file is read-only).
    QDir().mkpath(QFileInfo(own).absolutePath());
    ReplacingFile::copy(path, own);
    return own;
}

QString Folders::configFolder()
{
    return xdgFolder(configOverride(), "XDG_CONFIG_HOME", ".config");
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
void Folders::setDataFolder(const QString &folder) { dataOverride() = normalize(folder); }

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
