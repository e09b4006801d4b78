#include "shell/Dupes.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// Rows of one swimmer's swims at meets that still exist, in the order the
// comparison walks them. The swim key last keeps the order the same run by run.
const char *const SwimmerSwims =
    "SELECT SwimEvents.eventKey, SwimEvents.strokeKey, SwimEvents.Distance, SwimEvents.swimtime, Meets.MeetDate "
    "FROM Kids INNER JOIN SwimEvents ON Kids.KidKey = SwimEvents.kidKey "
    "INNER JOIN Meets ON Meets.Meetkey = SwimEvents.meetKey "
    "WHERE SwimEvents.kidKey = ? "
    "ORDER BY SwimEvents.strokeKey DESC, SwimEvents.Distance DESC, SwimEvents.swimtime, SwimEvents.eventKey";

[[noreturn]] void compactionFailed(const QString &reason)
{
    throw std::runtime_error(reason.toStdString());
}

// Removes a file and its journal; false when one of them stays.
bool removeDatabaseFiles(const QString &path)
{
    bool gone = true;
    for (const QString &file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
        if (QFileInfo::exists(file) && !QFile::remove(file))
            gone = false;
    }
    return gone;
}

} // namespace

void Dupes::setDB(Database &db)
{
    m_db = &db;
    m_swimmers.setDB(db);
    m_swimmers.openTable();
}

int Dupes::remove(const Status &status)
{
    if (!m_db)
        throw std::logic_error("Dupes::remove without a database");
    Transaction unit(*m_db);
    int removed = 0;
    for (m_swimmers.MoveFirst(); !m_swimmers.eof(); m_swimmers.moveNext()) {
        if (status)
            status(m_swimmers.Nickname() + u' ' + m_swimmers.LastName());
        removed += removeSwimmer(m_swimmers.kidkey());
    }
    unit.commit();
    m_swimmers.closeTable();
    return removed;
}

int Dupes::removeSwimmer(qint32 kidKey)
{
    QList<qint32> doomed;
    {
        const std::unique_ptr<Recordset> swims =
            m_db->openRecordset(QString::fromLatin1(SwimmerSwims), RecordsetType::Snapshot, {kidKey});
        if (swims->eof())
            return 0;
        // The reference row changes only when the time changes.
        float time = swims->value("swimtime").toFloat();
        QVariant date = swims->value("MeetDate");
        QVariant stroke = swims->value("strokeKey");
        QVariant distance = swims->value("Distance");
        for (swims->moveNext(); !swims->eof(); swims->moveNext()) {
            const float rowTime = swims->value("swimtime").toFloat();
            if (rowTime == time) {
                if (swims->value("MeetDate") == date && swims->value("strokeKey") == stroke &&
                    swims->value("Distance") == distance)
                    doomed << swims->value("eventKey").toInt();
                continue;
            }
            time = rowTime;
            date = swims->value("MeetDate");
            stroke = swims->value("strokeKey");
            distance = swims->value("Distance");
        }
    }
    for (qint32 key : doomed)
        m_db->execute(QStringLiteral("DELETE FROM SwimEvents WHERE eventKey = ?"), {key});
    return int(doomed.size());
}

QString Dupes::copyPath(const QString &databasePath)
{
    const QFileInfo info(databasePath);
    const QString name = info.fileName();
    const qsizetype dot = name.indexOf(u'.');
    const QString root = dot < 0 ? name : name.left(dot);
    return info.dir().filePath(root + QStringLiteral(".mdo"));
}

void Dupes::compact()
{
    if (!m_db || !m_db->isOpen())
        throw std::logic_error("Dupes::compact without an open database");
    const QString path = m_db->path();
    const QString fresh = path + QStringLiteral(".compact");
    const QString copy = copyPath(path);
    if (!removeDatabaseFiles(fresh))
        compactionFailed(QStringLiteral("could not remove the old work file %1").arg(fresh));

    // The compacted file is written while the original is still open and whole.
    m_swimmers.closeTable();
    m_db->checkpoint(); // lets go of every pending read, which VACUUM refuses
    m_db->execute(QStringLiteral("VACUUM INTO ?"), {fresh});
    m_db->close();

    if (QFileInfo::exists(copy) && !QFile::remove(copy)) {
        removeDatabaseFiles(fresh);
        compactionFailed(QStringLiteral("could not replace the old copy %1").arg(copy));
    }
    if (!QFile::rename(path, copy)) {
        removeDatabaseFiles(fresh);
        compactionFailed(QStringLiteral("could not rename %1 to %2").arg(path, copy));
    }
    if (!QFile::rename(fresh, path)) {
        // Put the original back where it was.
        QFile::rename(copy, path);
        removeDatabaseFiles(fresh);
        compactionFailed(QStringLiteral("could not move the compacted file to %1").arg(path));
    }
    // A journal of the old file must not be read into the new one.
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
}
