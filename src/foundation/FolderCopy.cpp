#include "foundation/FolderCopy.h"

#include "platform/Folders.h"
#include "platform/Ui.h"

#include <QFile>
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
    Result result;
    for (const QString &file : files) {
        const QString target = Folders::join(folder, QFileInfo(file).fileName());
        // Copying a file onto itself would delete it first.
        if (QFileInfo::exists(target) && QFileInfo(target).canonicalFilePath() == QFileInfo(file).canonicalFilePath()) {
            result.copied << target;
            continue;
        }
        QFile source(file);
        if (QFile::exists(target) && !QFile::remove(target)) {
            result.failure = target + QStringLiteral(": could not be replaced");
            break;
        }
        if (!source.copy(target)) {
            result.failure = file + QStringLiteral(": ") + source.errorString();
            break;
        }
        result.copied << target;
    }
    return result;
}
