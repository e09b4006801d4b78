/*
 * Keeps a table that pairs each target file with the temporary file written to replace it. record
 * creates the table on first use and stores the pair inside the caller's transaction. putInPlace
 * and finishAll both go through finish, which renames the file and deletes the row only when the
 * rename worked, so a failed rename leaves the row for the next finishAll. finishAll does nothing
 * on a read-only database or one that never got the table.
 */
#include "registration/PendingFiles.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/ReplacingFile.h"

#include <QFileInfo>
#include <QStringList>

#include <utility>
#include <vector>

namespace {

// The layer keeps tables whose names begin "corvalin_" out of every list.
const QString Table = QStringLiteral("corvalin_pending_files");

} // namespace

// Counts the rows of SQLite's schema table naming the table; more than zero means it exists, so
// record and finishAll never query a missing table.
bool PendingFiles::hasTable(Database &db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table' AND name = ?"), {Table})
               .toInt()
           > 0;
}

void PendingFiles::record(Database &db, const QString &target, const QString &temporary)
{
    // target is the primary key, so INSERT OR REPLACE keeps one pair per target: recording the
    // same target twice leaves only the later temporary.
    if (!hasTable(db))
        db.execute(QStringLiteral("CREATE TABLE %1 (target TEXT PRIMARY KEY, temporary TEXT NOT NULL)").arg(Table));
    db.execute(QStringLiteral("INSERT OR REPLACE INTO %1 (target, temporary) VALUES (?, ?)").arg(Table),
               {target, temporary});
}

QString PendingFiles::putInPlace(Database &db, const QString &target)
{
    const QVariant temporary =
        db.scalar(QStringLiteral("SELECT temporary FROM %1 WHERE target = ?").arg(Table), {target});
    // No row for the target means nothing waits to be put in place, and "" is returned.
    if (temporary.isNull())
        return {};
    const QString problem = finish(db, target, temporary.toString());
    if (problem.isEmpty())
        return {};
    return problem + QStringLiteral(" (the file written is kept as ") + temporary.toString()
           + QStringLiteral(" and takes its place when the database is next opened)");
}

QString PendingFiles::finishAll(Database &db)
{
    if (db.isReadOnly() || !hasTable(db))
        return {};
    // All pairs are read before any is finished, so finish's DELETE never runs while the SELECT is
    // still stepping over the same table.
    std::vector<std::pair<QString, QString>> pending;
    db.readRows(QStringLiteral("SELECT target, temporary FROM %1").arg(Table), {}, [&](const Statement &row) {
        pending.emplace_back(row.column(0).toString(), row.column(1).toString());
    });
    QStringList problems;
    for (const auto &[target, temporary] : pending) {
        if (const QString problem = finish(db, target, temporary); !problem.isEmpty())
            problems << target + QStringLiteral(": ") + problem;
    }
    return problems.join(u'\n');
}

QString PendingFiles::finish(Database &db, const QString &target, const QString &temporary)
{
    // No temporary file: the rename was made before the record could go.
    QString error;
    // A missing temporary skips the rename and only drops the row; a failed rename returns its
    // error before the DELETE, so the row stays.
    if (QFileInfo::exists(temporary) && !ReplacingFile::putInPlace(temporary, target, &error))
        return error;
    db.execute(QStringLiteral("DELETE FROM %1 WHERE target = ?").arg(Table), {target});
    return {};
}
