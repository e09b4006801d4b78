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

// With " (2)" and so on when a document of the same name and minute is
// there already.
QString freeFileName(const QString &folder, const QString &title)
{
    const QString stem = PrintoutsBackend::fileStem(title, QDateTime::currentDateTime());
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

QString PrintoutsBackend::fileStem(const QString &title, const QDateTime &time)
{
    // A title holds names typed by the user (a squad's, a swimmer's): it
    // never reaches another folder, nor makes a name too long for the disk.
    QString name = title.simplified();
    for (QChar &c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>'
            || c == u'|' || c.category() == QChar::Other_Control)
            c = u'-';
    }
    name = name.left(80).trimmed();
    if (name.isEmpty() || name.startsWith(u'.'))
        name.prepend(QStringLiteral("Printout"));
    return name + u' ' + time.toString(QStringLiteral("yyyy-MM-dd hh-mm"));
}

QString PrintoutsBackend::documentPath(const QString &title)
{
    // The folder is made when the document begins.
    return freeFileName(printoutsFolder(), title);
}

void PrintoutsBackend::documentWritten(const QString &path)
{
    Ui::instance().message(QObject::tr("The printout was saved as %1.").arg(QDir::toNativeSeparators(path)));
}
