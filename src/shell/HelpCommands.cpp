#include "shell/HelpCommands.h"

#include "platform/Folders.h"

#include <QFileInfo>
#include <QStringList>

QString HelpCommands::helpPage()
{
    QString folder = Folders::shippedFolder();
    // A copy run from the developers' project folders reads the installed help.
    if (folder.contains(QLatin1String("Projects")))
        folder = Folders::fromWindowsPath(QStringLiteral("c:\\corv4"));
    const QString page = Folders::findPath(Folders::join(folder, QStringLiteral("Help/index.htm")));
    return QFileInfo(page).isFile() ? page : QString();
}

QString HelpCommands::gettingStartedText()
{
    const QStringList lines = {
        QStringLiteral("To get started you must first create a database"),
        QString(),
        QStringLiteral("1. Choose File > Database... > Create database and pick a folder of your own for the club's "
                       "data, for example Swimclub in your home folder. The database is named Corvalin.mdb; the team "
                       "settings (Valin6.ini) are kept beside it."),
        QStringLiteral("2. Choose File > Database... > Open database and pick the Corvalin.mdb you just created."),
        QStringLiteral("3. Enter the club's name, initials, LSC and squads with Setup > Program parameters."),
        QStringLiteral("4. Now you can begin by adding Families (Family > Add family)."),
    };
    QString text;
    for (const QString &line : lines)
        text += line + u'\r';
    return text;
}
