#include "foundation/FolderCopy.h"

#include "platform/Folders.h"
#include "platform/ReplacingFile.h"
#include "platform/SaveTarget.h"
#include "platform/Ui.h"

#include <QFileInfo>

FolderCopy::Result FolderCopy::copyToChosenFolder(const QStringList &files, const QString &title,
                                                  const QString &initialFolder)
{
    const QString folder = Ui::instance().chooseFolder(title, initialFolder);
    if (folder.isEmpty())
        return {};
    return copyToFolder(files, folder);
}

FolderCopy::Result FolderCopy::copyToFolder(const QStringList &files, const QString &folder)
{
    std::vector<Named> named;
    for (const QString &file : files)
        named.emplace_back(file, QFileInfo(file).fileName());
    return copyToFolder(named, folder);
}

FolderCopy::Result FolderCopy::copyToFolder(const std::vector<Named> &files, const QString &folder)
{
    Result result;
    for (const auto &[file, name] : files) {
        const QString target = Folders::join(folder, name);
        // A file onto itself: nothing to copy.
        if (QFileInfo::exists(target) && QFileInfo(target).canonicalFilePath() == QFileInfo(file).canonicalFilePath()) {
            result.copied << target;
            continue;
        }
        // The open database is read by its own connection alone.
        if (SaveTarget::isOpenDatabaseFile(file)) {
            result.failure = file + QStringLiteral(": a file of the open database is not copied (Make zip backup file copies it)");
            break;
        }
        if (!SaveTarget::mayWrite(target, QStringLiteral("Copy"))) {
            result.kept << target;
            continue;
        }
        if (const QString failed = copyWhole(file, target); !failed.isEmpty()) {
            result.failure = failed;
            break;
        }
        result.copied << target;
    }
    return result;
}

QString FolderCopy::copyWhole(const QString &from, const QString &to)
{
    QString error;
    if (!ReplacingFile::copy(from, to, &error))
        return error;
    return {};
}
