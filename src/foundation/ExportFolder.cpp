#include "foundation/ExportFolder.h"

#include "foundation/Setupdata.h"
#include "platform/Ui.h"

#include <QDir>

QString chooseExportFolder(const QString &title)
{
    const Setupdata setup;
    const QString last = setup.getProfile(QStringLiteral("Export"), QStringLiteral("Folder"), QDir::homePath());
    const QString chosen = Ui::instance().chooseFolder(title, last);
    if (!chosen.isEmpty())
        setup.putProfile(QStringLiteral("Export"), QStringLiteral("Folder"), chosen);
    return chosen;
}
