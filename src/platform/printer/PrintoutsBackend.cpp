#include "platform/printer/PrintoutsBackend.h"

#include "platform/Folders.h"
#include "platform/Ui.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

QString &storedDataFolder()
{
    static QString folder;
    return folder;
}

// "Printout 2024-03-01 14.05.09.pdf", with " (2)" and so on when a document
// of the same second is there already.
QString freeFileName(const QString &folder)
{
    const QString stem = QStringLiteral("Printout ")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    QString path = Folders::join(folder, stem + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = Folders::join(folder, QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
    return path;
}

} // namespace

PrintoutsBackend::PrintoutsBackend()
    : PdfPrintBackend(QString(), letterLayout(), {Name, Name, QStringLiteral("FILE:")})
{
}

void PrintoutsBackend::setDataFolder(const QString &folder)
{
    storedDataFolder() = folder;
}

QString PrintoutsBackend::dataFolder()
{
    if (!storedDataFolder().isEmpty())
        return Folders::normalize(storedDataFolder());
    return Folders::fromWindowsPath(QStringLiteral("c:\\corv4\\bills"));
}

QString PrintoutsBackend::printoutsFolder()
{
    return Folders::join(dataFolder(), QStringLiteral("Printouts"));
}

QString PrintoutsBackend::documentPath()
{
    // The folder is made when the document begins.
    return freeFileName(printoutsFolder());
}

void PrintoutsBackend::documentWritten(const QString &path)
{
    Ui::instance().message(QObject::tr("The printout was saved as %1.").arg(QDir::toNativeSeparators(path)));
}
