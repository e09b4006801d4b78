#include "shell/SettingsSeed.h"

#include "platform/Folders.h"

#include <QFile>
#include <QFileInfo>

bool SettingsSeed::seed(const QString &dataFolder, const QString &programFolder)
{
    if (dataFolder.isEmpty() || QFileInfo::exists(Folders::findFile(dataFolder, QStringLiteral("Valin6.ini"))))
        return false;
    const QString source = Folders::findFile(programFolder, QStringLiteral("Ledra6.ini"));
    return QFileInfo(source).isFile() && QFile::copy(source, Folders::join(dataFolder, QStringLiteral("Valin6.ini")));
}
