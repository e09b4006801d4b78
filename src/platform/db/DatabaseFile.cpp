#include "platform/db/DatabaseFile.h"

#include <QFile>
#include <QtEndian>

namespace DatabaseFile {

namespace {

constexpr int HeaderSize = 100;
const char Magic[] = "SQLite format 3";

quint32 bigEndian32(const QByteArray &header, int offset)
{
    return qFromBigEndian<quint32>(header.constData() + offset);
}

} // namespace

QString problem(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the file cannot be read");
    const qint64 size = file.size();
    const QByteArray header = file.read(HeaderSize);
    if (header.size() < HeaderSize || !header.startsWith(QByteArray(Magic, sizeof(Magic))))
        return QStringLiteral("the file is not a database");
    const quint32 rawPageSize = qFromBigEndian<quint16>(header.constData() + 16);
    const qint64 pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return QStringLiteral("the file is not a database");
    if (size < pageSize || size % pageSize != 0)
        return QStringLiteral("the database file is cut short");
    // The page count in the header holds when it was written with the change counter.
    const quint32 changeCounter = bigEndian32(header, 24);
    const quint32 pages = bigEndian32(header, 28);
    if (bigEndian32(header, 92) == changeCounter && pages > 0 && qint64(pages) * pageSize > size)
        return QStringLiteral("the database file is cut short");
    return {};
}

} // namespace DatabaseFile
