#include "platform/windows/FileNameIconProvider.h"

#include <QFileSystemModel>
#include <QMimeDatabase>

namespace {

QMimeType mimeTypeByName(const QFileInfo &info)
{
    return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

} // namespace

QFileSystemModel *FileNameIconProvider::folderModel(QObject *parent)
{
    auto *model = new QFileSystemModel(parent);
    model->setIconProvider(&shared());
    return model;
}

FileNameIconProvider &FileNameIconProvider::shared()
{
    // Never freed: a model's reading thread may ask it while the program ends.
    static auto *provider = new FileNameIconProvider;
    return *provider;
}

QIcon FileNameIconProvider::icon(const QFileInfo &info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    const QMimeType mime = mimeTypeByName(info);
    for (const QString &name : {mime.iconName(), mime.genericIconName()}) {
        const QIcon themed = QIcon::fromTheme(name);
        if (!themed.isNull())
            return themed;
    }
    return icon(File);
}

QString FileNameIconProvider::type(const QFileInfo &info) const
{
    // Folders, drives and broken links are told apart by the listing alone.
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType mime = mimeTypeByName(info);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}
