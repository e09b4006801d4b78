#include "platform/db/DatabaseFile.h"

#include "platform/ErrorResult.h"
#include "platform/OnFailure.h"
#include "platform/ReplacingFile.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace DatabaseFile {

namespace {

constexpr int HeaderSize = 100;
const char Magic[] = "SQLite format 3";

quint32 bigEndian32(const QByteArray &header, int offset)
{
    return qFromBigEndian<quint32>(header.constData() + offset);
}

} // namespace

Fault fault(const QByteArray &header, qint64 size)
{
    if (header.size() < HeaderSize || size < HeaderSize || !header.startsWith(QByteArray(Magic, sizeof(Magic))))
        return Fault::NotADatabase;
    const quint32 rawPageSize = qFromBigEndian<quint16>(header.constData() + 16);
    const qint64 pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return Fault::NotADatabase;
    if (size < pageSize || size % pageSize != 0)
        return Fault::CutShort;
    // The page count in the header holds when it was written with the change counter.
    const quint32 changeCounter = bigEndian32(header, 24);
    const quint32 pages = bigEndian32(header, 28);
    if (bigEndian32(header, 92) == changeCounter && pages > 0 && qint64(pages) * pageSize > size)
        return Fault::CutShort;
    return Fault::None;
}

Fault fault(sqlite3 *db)
{
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return Fault::Unreadable;
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return Fault::Unreadable;
    QByteArray header(HeaderSize, '\0');
    const int rc = file->pMethods->xRead(file, header.data(), HeaderSize, 0);
    if (rc == SQLITE_IOERR_SHORT_READ)
        header.truncate(int(std::clamp<sqlite3_int64>(size, 0, HeaderSize)));
    else if (rc != SQLITE_OK)
        return Fault::Unreadable;
    return fault(header, size);
}

QString describe(Fault fault)
{
    switch (fault) {
    case Fault::None:
        break;
    case Fault::Unreadable:
        return QStringLiteral("the file cannot be read");
    case Fault::NotADatabase:
        return QStringLiteral("the file is not a database");
    case Fault::CutShort:
        return QStringLiteral("the database file is cut short");
    }
    return {};
}

QStringList journals(const QString &databasePath)
{
    return {wal(databasePath), databasePath + QStringLiteral("-shm"), databasePath + QStringLiteral("-journal")};
}

QString wal(const QString &databasePath)
{
    return databasePath + QStringLiteral("-wal");
}

QString compactionCopy(const QString &databasePath)
{
    // Only the last ending goes: club.v1.mdb and club.v2.mdb keep copies of their own.
    const QFileInfo info(databasePath);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return info.dir().filePath((dot <= 0 ? name : name.left(dot)) + QStringLiteral(".mdo"));
}

bool removeWithJournals(const QString &databasePath)
{
    bool gone = true;
    for (const QString &file : QStringList{databasePath} + journals(databasePath))
        if (QFileInfo::exists(file) && !QFile::remove(file))
            gone = false;
    return gone;
}

void putInPlace(const QString &built, const QString &path)
{
    QString why;
    if (!ReplacingFile::sync(built, &why)) {
        removeWithJournals(built);
        throw DbError(DbError::NotFromDao, QStringLiteral("the new database could not be written to the disk: %1").arg(why));
    }
    // A journal left of the file replaced must not meet the new one; a file
    // this program holds keeps its journals and its place.
    if (Database::openFiles().contains(QFileInfo(path).absoluteFilePath())) {
        removeWithJournals(built);
        throw DbError(DbError::NotFromDao, QStringLiteral("%1 is open in this program; close it and try again").arg(QDir::toNativeSeparators(path)));
    }
    for (const QString &journal : journals(path))
        QFile::remove(journal);
    if (!ReplacingFile::putInPlace(built, path, &why)) {
        removeWithJournals(built);
        throw DbError(DbError::NotFromDao, QStringLiteral("the new database could not be named %1: %2").arg(path, why));
    }
}

void buildBeside(const QString &built, const QString &path, const std::function<void()> &build)
{
    removeWithJournals(built);
    {
        // The build's connection is closed by now: the half-made file goes,
        // so that nothing is left to be taken for a whole one.
        const OnFailure removeBuilt([&] { removeWithJournals(built); });
        // The engine's error, of the same kind, names the file the user knows.
        ErrorResult::orElse<DbError>(build, [&](const DbError &error) { throw DbError(error, QString(error.message()).replace(built, path)); });
    }
    putInPlace(built, path);
}

} // namespace DatabaseFile
