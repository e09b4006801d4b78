#pragma once

#include "foundation/FixedRecord.h"
#include "foundation/Windows1252.h"
#include "entries/ExportRelays.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Database;
class Meet;
class Swimmer;
class clsEntries;
class clsEvents;
class kids;

// Writes a club's meet entry as an SDIF entry file (<LSC><initials>.sd3) or,
// with setHytek(true), as Hy-Tek's cfile01.cl2 (its own header and trailer,
// the LSC in columns 4-11, check characters), into the meet folder. The
// file is built whole in memory and written in one step.
class SDIEntry
{
public:
    void setDB(Database &db) { m_db = &db; }
    void setEntry(clsEntries &entries) { m_entries = &entries; }
    void setMeet(const Meet &meet) { m_meet = &meet; }
    void setHytek(bool flag) { m_hytek = flag; }
    void setRelayEntries(const ExportRelays &relays) { m_relays = &relays; }
    // The date written as today's (tests fix it).
    void setToday(const QDate &date) { m_today = date; }

    // Writes the file; fileName receives its name (without folder). With
    // noEvents every swimmer is marked relay-only and written without
    // events. False when the file could not be written: error() says why.
    bool writeEntry(QString &fileName, bool noEvents);
    // The file's bytes, as writeEntry writes them.
    QByteArray buildEntry(bool noEvents);
    // The files are written whole, so there is nothing left open.
    void closeFile() {}
    QString error() const { return m_error; }
    // The texts the last build's fields changed (FixedRecord::changes),
    // each once.
    QStringList notes() const { return m_notes; }
    // E0 records of the last build.
    qint16 relayTeamCount() const { return m_relayTeams; }

    QString fileName() const;
    static QString intstring(qint16 number, qint16 width);
    // Columns 157-160 of a Hy-Tek record from columns 1-156.
    static void setCheckDigits(FixedRecord &record);
    // "01:05.32", or "NT" for 0 and NT.
    static QString timeText(float time);
    static QString courseLetter(const QString &course);

private:
    void appendHeader(QByteArray &out);
    // The fifth team initial, in column 150 of a team record (C1, C2).
    void putFifthInitial(FixedRecord &team) const;
    void appendIndividual(QByteArray &out, Swimmer &swimmer);
    void appendRelayOnly(QByteArray &out, Swimmer &swimmer);
    void writeRelayEntries(QByteArray &out);
    void appendRelayTeam(QByteArray &out, const ExportRelayEvent &event, int k);
    FixedRecord swimmerRecord(Swimmer &swimmer, const QString &name, const QString &id);
    FixedRecord idRecord(Swimmer &swimmer, const QString &id);
    void appendRecord(QByteArray &out, FixedRecord &record, bool checked = true);
    FixedRecord trailer(int entryCount);
    QString lscCode() const;
    Swimmer *listedSwimmer(qint32 kidKey) const;

    Database *m_db = nullptr;
    clsEntries *m_entries = nullptr;
    const Meet *m_meet = nullptr;
    const ExportRelays *m_relays = nullptr;
    bool m_hytek = false;
    qint16 m_relayTeams = 0;
    qint16 m_entryRecords = 0;
    QDate m_today = QDate::currentDate();
    QString m_lsc;
    QString m_initials;
    QString m_error;
    QStringList m_notes;
    kids *m_kids = nullptr;  // the swimmer table, while a file is built
};
