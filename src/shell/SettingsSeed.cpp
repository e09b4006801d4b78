#include "shell/SettingsSeed.h"

#include "platform/Folders.h"
#include "platform/ReplacingFile.h"

#include <QFile>
#include <QFileInfo>

bool SettingsSeed::seed(const QString &dataFolder)
{
    if (dataFolder.isEmpty() || QFileInfo::exists(Folders::findFile(dataFolder, QStringLiteral("Valin6.ini"))))
        return false;
    const QString source = Folders::programFile(QStringLiteral("Ledra6.ini"));
    const QString target = Folders::join(dataFolder, QStringLiteral("Valin6.ini"));
    // A new file the user may write, though an installed Ledra6.ini is read-only.
    return QFileInfo(source).isFile() && ReplacingFile::copy(source, target);
}
