#include "shell/Dupes.h"

#include "foundation/stroke.h"
#include "foundation/times.h"
#include "platform/ReplacingFile.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

// One swimmer's swims, splits left out, at meets that still exist, in the
// order the comparison walks them. The swim key last keeps the order the
// same run by run.
const char *const SwimmerSwims =
    "SELECT SwimEvents.eventKey, SwimEvents.strokeKey, SwimEvents.Distance, SwimEvents.swimtime, Meets.MeetDate, "
    "(SELECT count(*) FROM SwimEvents s WHERE s.SplitEventKey = SwimEvents.eventKey) AS splits "
    "FROM Kids INNER JOIN SwimEvents ON Kids.KidKey = SwimEvents.kidKey "
    "INNER JOIN Meets ON Meets.Meetkey = SwimEvents.meetKey "
    "WHERE SwimEvents.kidKey = ? AND coalesce(SwimEvents.SplitEventKey, 0) = 0 "
    "ORDER BY SwimEvents.strokeKey DESC, SwimEvents.Distance DESC, SwimEvents.swimtime, SwimEvents.eventKey";

// Relay results that repeat an earlier one (a lower key) of the same meet,
// event, team and time: a meet imported twice stores each relay twice.
const char *const RepeatedRelays =
    "SELECT r.relayKey, r.relayName, r.distance, r.strokeKey, r.SwimTime, m.MeetDate FROM Relays r "
    "LEFT JOIN Meets m ON m.Meetkey = r.Meetkey WHERE r.Meetkey IS NOT NULL AND EXISTS (SELECT 1 FROM Relays o "
    "WHERE o.relayKey < r.relayKey AND o.Meetkey = r.Meetkey AND o.relayName IS r.relayName "
    "AND o.minage IS r.minage AND o.maxage IS r.maxage AND o.Senior IS r.Senior AND o.Sex IS r.Sex "
    "AND o.courseKey IS r.courseKey AND o.strokeKey IS r.strokeKey AND o.distance IS r.distance "
    "AND o.SwimTime IS r.SwimTime) ORDER BY r.relayKey";

// "100 Free 1:05.32 on 04-09-2005", as the question lists a swim or relay.
QString duplicateEvent(const Recordset &row, const char *timeField)
{
    float time = row.value(timeField).toFloat();
    times formatted(4000);
    formatted.setSingle(time);
    return row.value("Distance").toString() + u' ' + stroke().getStrokeName(qint16(row.value("strokeKey").toInt())) +
           u' ' + formatted.getFormatted() + QStringLiteral(" on ") +
           row.value("MeetDate").toDate().toString(QStringLiteral("MM-dd-yyyy"));
}

[[noreturn]] void compactionFailed(const QString &reason)
{
    throw std::runtime_error(reason.toStdString());
}

const char *const DatabaseJournals[] = {"-wal", "-shm", "-journal"};

// Why the engine could not write the compacted copy, in the user's words.
QString compactedCopyFailure(const QString &fresh, const DbError &error)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(fresh).absolutePath());
    switch (error.sqliteCode() & 0xff) {
    case SQLITE_FULL:
        return QStringLiteral("the disk is full: there is no room for a compacted copy in %1").arg(folder);
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return QStringLiteral("you may not write in the folder %1, where the compacted copy is made").arg(folder);
    default:
        return QStringLiteral("the compacted copy could not be written in %1 (%2)").arg(folder, error.message());
    }
}

// Removes a file and its journals; false when one of them stays.
bool removeDatabaseFiles(const QString &path)
{
    bool gone = !QFileInfo::exists(path) || QFile::remove(path);
    for (const char *suffix : DatabaseJournals) {
        const QString journal = path + QLatin1String(suffix);
        if (QFileInfo::exists(journal) && !QFile::remove(journal))
            gone = false;
    }
    return gone;
}

// Writes the file's data and the folder's entry for it to the disk, so a
// rename that follows never puts an empty or half-written file in place.
bool syncToDisk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

void syncFolderOf(const QString &path)
{
    syncToDisk(QFileInfo(path).absolutePath());
}

// A second name for a closed database file: a hard link, else a whole copy
// written under a temporary name first. Nothing may have the file open.
bool keepUnderSecondName(const QString &from, const QString &to)
{
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return ReplacingFile::copy(from, to);
}

} // namespace

void Dupes::setDB(Database &db)
{
    m_db = &db;
    m_swimmers.setDB(db);
    m_swimmers.openTable();
}

QList<Dupes::Duplicate> Dupes::find(const Status &status)
{
    if (!m_db)
        throw std::logic_error("Dupes::find without a database");
    QList<Duplicate> found;
    for (m_swimmers.MoveFirst(); !m_swimmers.eof(); m_swimmers.moveNext()) {
        const QString name = m_swimmers.Nickname() + u' ' + m_swimmers.LastName();
        if (status)
            status(name);
        findSwimmer(m_swimmers.kidkey(), name, found);
    }
    findRepeatedRelays(found);
    m_swimmers.closeTable();
    return found;
}

void Dupes::findSwimmer(qint32 kidKey, const QString &name, QList<Duplicate> &found)
{
    const std::unique_ptr<Recordset> swims =
        m_db->openRecordset(QString::fromLatin1(SwimmerSwims), RecordsetType::Snapshot, {kidKey});
    if (swims->eof())
        return;
    // The reference row changes only when the time changes.
    float time = swims->value("swimtime").toFloat();
    QVariant date = swims->value("MeetDate");
    QVariant strokeKey = swims->value("strokeKey");
    QVariant distance = swims->value("Distance");
    for (swims->moveNext(); !swims->eof(); swims->moveNext()) {
        const float rowTime = swims->value("swimtime").toFloat();
        if (rowTime == time) {
            if (swims->value("MeetDate") == date && swims->value("strokeKey") == strokeKey &&
                swims->value("Distance") == distance) {
                const int splits = swims->value("splits").toInt();
                found.append({Duplicate::Kind::Swim, swims->value("eventKey").toInt(),
                              name + QStringLiteral(": ") + duplicateEvent(*swims, "swimtime") +
                                  (splits == 1   ? QStringLiteral(" with its split")
                                   : splits > 1 ? QStringLiteral(" with its %1 splits").arg(splits)
                                                : QString())});
            }
            continue;
        }
        time = rowTime;
        date = swims->value("MeetDate");
        strokeKey = swims->value("strokeKey");
        distance = swims->value("Distance");
    }
}

void Dupes::findRepeatedRelays(QList<Duplicate> &found)
{
    const std::unique_ptr<Recordset> relays =
        m_db->openRecordset(QString::fromLatin1(RepeatedRelays), RecordsetType::Snapshot);
    for (; !relays->eof(); relays->moveNext())
        found.append({Duplicate::Kind::Relay, relays->value("relayKey").toInt(),
                      QStringLiteral("Relay ") + relays->value("relayName").toString().trimmed() + QStringLiteral(": ") +
                          duplicateEvent(*relays, "SwimTime")});
}

int Dupes::remove(const QList<Duplicate> &found)
{
    if (!m_db)
        throw std::logic_error("Dupes::remove without a database");
    Transaction unit(*m_db);
    for (const Duplicate &duplicate : found) {
        if (duplicate.kind == Duplicate::Kind::Swim) {
            m_db->execute(QStringLiteral("DELETE FROM SwimEvents WHERE SplitEventKey = ?"), {duplicate.key});
            m_db->execute(QStringLiteral("DELETE FROM SwimEvents WHERE eventKey = ?"), {duplicate.key});
            continue;
        }
        // Its legs and its lead-off split (named by the negative relay key)
        // go with it.
        m_db->execute(QStringLiteral("DELETE FROM RelayKid WHERE Eventkey = ?"), {duplicate.key});
        m_db->execute(QStringLiteral("DELETE FROM SwimEvents WHERE SplitEventKey = ?"), {-duplicate.key});
        m_db->execute(QStringLiteral("DELETE FROM Relays WHERE relayKey = ?"), {duplicate.key});
    }
    unit.commit();
    return int(found.size());
}

QString Dupes::copyPath(const QString &databasePath)
{
    const QFileInfo info(databasePath);
    const QString name = info.fileName();
    const qsizetype dot = name.indexOf(u'.');
    const QString root = dot < 0 ? name : name.left(dot);
    return info.dir().filePath(root + QStringLiteral(".mdo"));
}

QString Dupes::workPath(const QString &databasePath)
{
    return databasePath + QStringLiteral(".compact");
}

void Dupes::reached(CompactStep step) const
{
    if (m_stepHook)
        m_stepHook(step);
}

void Dupes::compact(const std::function<void()> &closeDatabase)
{
    if (!m_db || !m_db->isOpen())
        throw std::logic_error("Dupes::compact without an open database");
    const QString path = m_db->path();
    const QByteArray pathName = QFile::encodeName(path);
    const QString fresh = workPath(path);
    const QString copy = copyPath(path);
    if (!removeDatabaseFiles(fresh))
        compactionFailed(QStringLiteral("could not remove the old work file %1").arg(fresh));

    // The compacted file is written while the original is still open and whole.
    m_swimmers.closeTable();
    m_db->checkpoint(); // lets go of every pending read, which VACUUM refuses
    try {
        m_db->execute(QStringLiteral("VACUUM INTO ?"), {fresh});
    } catch (const DbError &error) {
        removeDatabaseFiles(fresh);
        compactionFailed(compactedCopyFailure(fresh, error));
    }
    if (!syncToDisk(fresh)) {
        removeDatabaseFiles(fresh);
        compactionFailed(QStringLiteral("could not write %1 to the disk").arg(fresh));
    }
    reached(CompactStep::CopyWritten);
    if (closeDatabase)
        closeDatabase();
    else
        m_db->close();
    m_db = nullptr;
    reached(CompactStep::DatabaseClosed);

    // The last connection to close takes its journal with it: one still there
    // belongs to another program, and would be read into the compacted file.
    if (QFileInfo::exists(path + QStringLiteral("-wal"))) {
        removeDatabaseFiles(fresh);
        compactionFailed(QStringLiteral("another program has the database open"));
    }
    if (!removeDatabaseFiles(copy)) {
        removeDatabaseFiles(fresh);
        compactionFailed(QStringLiteral("could not replace the old copy %1").arg(copy));
    }
    if (!keepUnderSecondName(path, copy)) {
        removeDatabaseFiles(fresh);
        compactionFailed(QStringLiteral("could not keep %1 as %2").arg(path, copy));
    }
    reached(CompactStep::OldFileKept);
    // One rename replaces the old file by the compacted one.
    QFile::remove(path + QStringLiteral("-shm"));
    if (::rename(QFile::encodeName(fresh).constData(), pathName.constData()) != 0) {
        removeDatabaseFiles(fresh);
        compactionFailed(QStringLiteral("could not move the compacted file to %1").arg(path));
    }
    syncFolderOf(path);
    reached(CompactStep::CopyInPlace);
    removeDatabaseFiles(fresh);
}

void Dupes::removeLeftovers(const QString &databasePath)
{
    if (!QFileInfo(databasePath).isFile())
        return;
    removeDatabaseFiles(workPath(databasePath));
    // A copy of the old file stopped before it took its name.
    ReplacingFile::removeTemporariesOf(copyPath(databasePath));
}
