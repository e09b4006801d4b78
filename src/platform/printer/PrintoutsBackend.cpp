#include "platform/printer/PrintoutsBackend.h"

#include "platform/Folders.h"
#include "platform/Ui.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

std::function<QString()> &dataFolderSource()
{
    static std::function<QString()> source;
    return source;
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

void PrintoutsBackend::setDataFolderSource(std::function<QString()> source)
{
    dataFolderSource() = std::move(source);
}

void PrintoutsBackend::setDataFolder(const QString &folder)
{
    if (folder.isEmpty())
        dataFolderSource() = nullptr;
    else
        dataFolderSource() = [folder] { return folder; };
}

QString PrintoutsBackend::dataFolder()
{
    const QString folder = dataFolderSource() ? dataFolderSource()() : QString();
    return folder.isEmpty() ? Folders::dataFolder() : Folders::normalize(folder);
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
