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

QString HelpCommands::gettingStartedText(const QString &openDatabase)
{
    QStringList lines;
    if (openDatabase.isEmpty()) {
        lines = {
            QStringLiteral("To get started you must first create a database"),
            QString(),
            QStringLiteral("1. Choose File > Database... > Create database and pick a folder of your own for the "
                           "club's data, for example Swimclub in your home folder. The database is named "
                           "Corvalin.mdb; the team settings (Valin6.ini) are kept beside it."),
            QStringLiteral("2. Choose File > Database... > Open database and pick the Corvalin.mdb you just created."),
        };
    } else {
        // With a database open, telling the user to create one would send them
        // to write a second club file beside their own.
        lines = {
            QStringLiteral("Your database is open: ") + openDatabase,
            QString(),
        };
    }
    const int first = openDatabase.isEmpty() ? 3 : 1;
    lines << QString::number(first) +
                 QStringLiteral(". Enter the club's name, initials, LSC and squads with Setup > Program parameters.")
          << QString::number(first + 1) +
                 QStringLiteral(". Now you can begin by adding Families (Family > Add family).");
    QString text;
    for (const QString &line : lines)
        text += line + u'\r';
    return text;
}
