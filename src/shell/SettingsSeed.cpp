#include "shell/SettingsSeed.h"

#include "platform/Folders.h"

#include <QFile>
#include <QFileInfo>

bool SettingsSeed::seed(const QString &dataFolder)
{
    if (dataFolder.isEmpty() || QFileInfo::exists(Folders::findFile(dataFolder, QStringLiteral("Valin6.ini"))))
        return false;
    const QString source = Folders::programFile(QStringLiteral("Ledra6.ini"));
    const QString target = Folders::join(dataFolder, QStringLiteral("Valin6.ini"));
    if (!QFileInfo(source).isFile() || !QFile::copy(source, target))
        return false;
    // An installed Ledra6.ini is read-only; the team's settings must not be.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
