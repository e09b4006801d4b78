#include "shell/ZipBackup.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ReplacingFile.h"
#include "platform/Zipper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

// The whole database file as the engine reads it in one read transaction:
// every committed row, and nothing of another program's transaction.
QByteArray imageOf(Database &db)
{
    if (db.transactionLevel() > 0)
        throw DbError(DbError::InvalidOperation, QStringLiteral("A database cannot be copied inside a transaction."));
    sqlite3_int64 size = 0;
    unsigned char *data = sqlite3_serialize(db.handle(), "main", &size, 0);
    if (!data)
        throw DbError(DbError::NotFromDao,
                      QStringLiteral("Could not read '%1' whole: %2").arg(QDir::toNativeSeparators(db.path()), QString::fromUtf8(sqlite3_errmsg(db.handle()))),
                      sqlite3_extended_errcode(db.handle()));
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    sqlite3_free(data);
    return bytes;
}

} // namespace

QString ZipBackup::write(Database &db, const QString &archive)
{
    QString failure;
    const QByteArray zipped = Zipper::zipped(QFileInfo(db.path()).fileName(), imageOf(db), failure);
    if (zipped.isEmpty())
        return failure;
    clearLeftArchives(archive);
    ReplacingFile file(archive);
    if (!file.open())
        return file.errorString();
    if (file.device().write(zipped) != zipped.size()) {
        const QString why = file.device().errorString();
        file.cancel();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

void ZipBackup::clearLeftArchives(const QString &archive)
{
    const QFileInfo target(archive);
    const QRegularExpression leftName(QStringLiteral("^") + QRegularExpression::escape(target.fileName()) +
                                      QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-ReplacingFile::staleSeconds);
    const QFileInfoList entries = target.dir().entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        if (!leftName.match(entry.fileName()).hasMatch() || entry.lastModified().toUTC() >= before)
            continue;
        // Only what libzip wrote: empty, or a zip file's own start.
        QFile left(entry.absoluteFilePath());
        if (entry.size() == 0 || (left.open(QIODevice::ReadOnly) && left.read(4) == QByteArrayLiteral("PK\x03\x04"))) {
            left.close();
            left.remove();
        }
    }
}
