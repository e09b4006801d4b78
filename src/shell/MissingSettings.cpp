#include "shell/MissingSettings.h"

#include "platform/Folders.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFileInfo>

bool MissingSettings::tell(const QString &databasePath)
{
    const QString folder = QFileInfo(databasePath).absolutePath();
    if (QFileInfo(Folders::findFile(folder, QStringLiteral("Valin6.ini"))).isFile())
        return false;
    Ui::instance().message(
        QDir::toNativeSeparators(folder) +
            QStringLiteral(" holds no team settings (Valin6.ini), so the club's name, initials, LSC and current meet "
                           "are not known for this database.") +
            u'\r' +
            QStringLiteral("If it was restored from a zip backup, put the backup's Valin6.ini beside Corvalin.mdb and "
                           "open the database again; otherwise enter them with Setup > Program parameters."),
        QStringLiteral("No team settings"));
    return true;
}

bool MissingSettings::holdsClub(Database &db)
{
    return db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Parents) OR EXISTS (SELECT 1 FROM Kids)")).toBool();
}
