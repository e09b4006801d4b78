#include "entries/MeetEntryFiles.h"

#include "entries/SDIEntry.h"
#include "entries/Vessa4Entry.h"
#include "foundation/Setupdata.h"
#include "meets/Meet.h"

#include <QDir>
#include <QFile>

MeetEntryFiles::MeetEntryFiles(Database &db, clsEntries &entries, const Meet &meet, const ExportRelays &relays)
    : m_db(db), m_entries(entries), m_meet(meet), m_relays(relays)
{
}

bool MeetEntryFiles::finalize(bool noEvents)
{
    m_errors.clear();
    m_written.clear();
    const QString initials = Setupdata().TeamInitials();
    Vessa4Entry sibling;
    sibling.setDB(m_db);
    sibling.setEntry(m_entries);
    sibling.setMeet(m_meet);
    sibling.setRelayEntries(m_relays);
    if (sibling.writeEntry(initials))
        m_written << sibling.getEntryFileName();
    else
        m_errors << sibling.error();
    SDIEntry sdif;
    sdif.setDB(m_db);
    sdif.setEntry(m_entries);
    sdif.setMeet(m_meet);
    sdif.setRelayEntries(m_relays);
    for (bool hytek : {true, false}) {
        sdif.setHytek(hytek);
        QString name = initials;
        if (sdif.writeEntry(name, noEvents))
            m_written << name;
        else
            m_errors << sdif.error();
    }
    return m_errors.isEmpty();
}

QString MeetEntryFiles::copyTo(const QString &folder) const
{
    SDIEntry sdif;
    QStringList names = {sdif.fileName()};
    if (QFile::exists(m_meet.getPath() + QStringLiteral("cfile01.cl2")))
        names << QStringLiteral("cfile01.cl2");
    const QDir target(folder);
    for (const QString &name : names) {
        const QString to = target.filePath(name);
        QFile source(m_meet.getPath() + name);
        if (QFile::exists(to))
            QFile::remove(to);
        if (!source.copy(to))
            return QStringLiteral("Could not copy the entry files to %1: %2")
                .arg(QDir::toNativeSeparators(folder), source.errorString());
    }
    return {};
}
