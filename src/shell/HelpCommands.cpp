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
        QStringLiteral("1. Select File | Create database"),
        QStringLiteral("2. Save corvalin.mdb in a convenient folder, usually c:\\corv4\\bills"),
        QStringLiteral("3. Exit from Valin 6 and restart"),
        QStringLiteral("4. Select File | Open database, and select the file you just created"),
        QStringLiteral("5. Exit from Valin 6 and restart"),
        QStringLiteral("6. Now you can begin by adding Families"),
    };
    QString text;
    for (const QString &line : lines)
        text += line + u'\r';
    return text;
}
