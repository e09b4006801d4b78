#include "foundation/file.h"
#include "platform/FileRemoval.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Where the file's name starts in the path.
qsizetype nameStart(const QString &path) { return std::max(path.lastIndexOf('\\'), path.lastIndexOf('/')) + 1; }

} // namespace

QString file::withExtension(const QString &path, const QString &extension)
{
    return path.indexOf('.', nameStart(path)) < 0 ? path + u'.' + extension : path;
}

QString file::changeExtension(const QString &path, const QString &extension)
{
    const qsizetype dot = path.indexOf('.', nameStart(path));
    return (dot < 0 ? path : path.left(dot)) + u'.' + extension;
}

void file::setFile(const QString &path)
{
    m_path = path;
    const qsizetype separator = nameStart(path) - 1;
    m_folder = path.left(separator + 1);
    m_name = path.mid(separator + 1);
    const qsizetype dot = m_name.indexOf('.');
    if (dot < 0)
        return;
    m_root = m_name.left(dot);
    m_extension = m_name.mid(dot + 1);
}

QString file::getFile() const { return m_path; }
QString file::Extension() const { return m_extension; }
QString file::rootName() const { return m_root; }
QString file::pathName() const { return m_folder; }

bool file::exists() const
{
    if (m_path.isEmpty())
        return false;
    const QString path = Folders::fromWindowsPath(m_path);
    const qsizetype slash = path.lastIndexOf('/');
    const QString folder = slash < 0 ? QStringLiteral(".") : path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    if (name.isEmpty())
        return false;
    if (name.contains('*') || name.contains('?'))
        return !QDir(folder).entryList({name}, QDir::Files).isEmpty();
    const QFileInfo info(Folders::findFile(folder, name));
    return info.isFile() && !info.isHidden();
}

bool file::deleteFile() const
{
    if (!exists())
        return true;
    const QString path = Folders::fromWindowsPath(m_path);
    return FileRemoval::remove(Folders::findPath(path)).isEmpty();
}
