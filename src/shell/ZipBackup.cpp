#include "shell/ZipBackup.h"

#include "foundation/SizeLimitedFile.h"
#include "platform/Folders.h"
#include "platform/db/Database.h"
#include "platform/ReplacingFile.h"
#include "platform/Zipper.h"

#include <QDir>
#include <QFileInfo>


#include <cerrno>
#include <cstring>

namespace {

// The entries of the archive: the database first, then the club's files;
// false, with failure naming the file and why, when one cannot be read.
bool backupEntries(Database &db, QList<Zipper::Entry> &entries, QString &failure)
{
    entries.append({QFileInfo(db.path()).fileName(), db.image(), Zipper::modeOf(db.path())});
    for (const QString &path : ZipBackup::clubFiles(db.path())) {
        SizeLimitedFile file(path);
        if (!file.open()) {
            failure = QStringLiteral("could not read ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") +
                      file.errorString();
            return false;
        }
        entries.append({QFileInfo(path).fileName(), file.readAll(), Zipper::modeOf(path)});
    }
    return true;
}

} // namespace

QStringList ZipBackup::clubFiles(const QString &databasePath)
{
    const QString folder = QFileInfo(databasePath).absolutePath();
    QStringList found;
    for (const char *name : {"Valin6.ini", "teamlist.dat"}) {
        const QString path = Folders::findFile(folder, QLatin1String(name));
        if (QFileInfo(path).isFile())
            found << path;
    }
    // The shipped default comes back with the program; only the club's own copy is theirs.
    const QString ages = Folders::findFile(Folders::programFolder(), QStringLiteral("ages.dat"));
    if (QFileInfo(ages).isFile())
        found << ages;
    return found;
}

QString ZipBackup::write(Database &db, const QString &archive)
{
    QList<Zipper::Entry> entries;
    QString failure;
    if (!backupEntries(db, entries, failure))
        return failure;
    const QByteArray zipped = Zipper::zipped(entries, failure);
    if (zipped.isEmpty())
        return failure;
    ReplacingFile file(archive);
    if (!file.open())
        return file.errorString();
    // A write cut short by a full disk leaves Qt's device without an error
    // of its own ("Unknown error"): the system's reason is errno's.
    errno = 0;
    if (file.device().write(zipped) != zipped.size()) {
        const int code = errno;
        const QString why = code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : file.device().errorString();
        file.cancel();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
