#include "foundation/ClubIdentity.h"

#include "platform/db/Database.h"

#include <QUuid>

namespace {

// The layer keeps tables whose names begin "corvalin_" out of every list.
const QString Table = QStringLiteral("corvalin_club");

bool hasTable(Database &db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table' AND name = ?"), {Table})
               .toInt()
           > 0;
}

QString stored(Database &db)
{
    return hasTable(db) ? db.scalar(QStringLiteral("SELECT identity FROM %1").arg(Table)).toString() : QString();
}

} // namespace

QString ClubIdentity::of(Database &db)
{
    if (const QString identity = stored(db); !identity.isEmpty() || db.isReadOnly())
        return identity;
    make(db);
    return stored(db);
}

void ClubIdentity::make(Database &db)
{
    if (!hasTable(db))
        db.execute(QStringLiteral("CREATE TABLE %1 (identity TEXT NOT NULL)").arg(Table));
    // Another program may have made one since the read: the first one stays.
    db.execute(QStringLiteral("INSERT INTO %1 (identity) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM %1)").arg(Table),
               {QUuid::createUuid().toString(QUuid::WithoutBraces)});
}
