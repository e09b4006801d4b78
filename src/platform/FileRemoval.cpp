#include "platform/FileRemoval.h"

#include "platform/SaveTarget.h"

#include <QDir>
#include <QFile>

QString FileRemoval::remove(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (SaveTarget::isOpenDatabaseFile(path))
        return shown + QStringLiteral(" belongs to the open database and was not removed.");
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.remove())
        return QStringLiteral("Could not remove %1: %2").arg(shown, file.errorString());
    return {};
}
