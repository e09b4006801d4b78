#pragma once

#include "entries/SquadEntryFile.h"
#include "foundation/Profile.h"
#include "foundation/file.h"
#include "platform/db/Currency.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

class Database;
class EntrySheets;
class Meet;
class clsPrinters;
class Swimmer;
class kidEntry;

// The club's entry in one meet, in memory: one entered swimmer per swimmer
// in the order added (positions from 1), each under its kid key's number
// text (" 1234"); a key is held at most once. Filled by the entry wizard or
// from the squad entry files; read by the exporters, the relay choice and
// the printouts, whose settings (fees, name column, orientation, message,
// squads line) it keeps.
class clsEntries
{
public:
    clsEntries();
    ~clsEntries();
    clsEntries(const clsEntries &) = delete;
    clsEntries &operator=(const clsEntries &) = delete;

    // Keeps the width and stores it as [Printer] NameColumnWidth.
    void setNameColWidth(float inches);
    float nameColWidth() const { return m_nameColWidth; }
    void setSplashFee(Currency fee) { m_splashFee = fee; }
    void setDistanceFee(Currency fee) { m_distanceFee = fee; }
    void setRelayFee(Currency fee) { m_relayFee = fee; }
    void setSwimmerFee(Currency fee) { m_swimmerFee = fee; }
    Currency splashFee() const { return m_splashFee; }
    Currency distanceFee() const { return m_distanceFee; }
    Currency relayFee() const { return m_relayFee; }
    Currency swimmerFee() const { return m_swimmerFee; }
    void setDB(Database &db) { m_db = &db; }
    void setMeet(const Meet &meet) { m_meet = &meet; }
    const Meet *meet() const { return m_meet; }
    Database *database() const { return m_db; }
    // Positions 1 to count; std::out_of_range otherwise.
    Swimmer &getSwimmer(int position) const;
    // Appends the swimmer unless its key is held already (the one held
    // stays). True when added.
    bool add(std::unique_ptr<Swimmer> swimmer);
    // The swimmer of that key, or none.
    Swimmer *find(qint32 kidKey) const;
    // True when the swimmer has no unscratched entry or is not in the list.
    bool isScratched(qint32 kidKey) const;
    // Reads one squad entry file into the list; false when it does not
    // exist. A swimmer already in the list, or one whose section could not be
    // read, is left out and said in problems(); an unreadable section is kept
    // for the saves (keptSections). An entry of an event the meet no longer
    // has is left out alone, and said. With a database, each swimmer is who
    // the swimmer record says now (Swimmer::takeStoredIdentity): a swimmer no
    // longer stored is left out, entries the swimmer no longer fits are left
    // out, and an inactive swimmer is named; all of it said. A swimmer whose
    // key the roster gives to someone else (neither the name nor the
    // birthday of the file) is left out, named, and kept in the file. A file
    // of another meet or club (EntryFileOwner) is named and not read.
    bool readEntry(const file &squadFile);
    // The club the list's files are written for (ClubIdentity of the
    // database); empty without a database.
    QString club() const;
    // The date ages are taken at when a swimmer's birthday changed since the
    // entry was made; none (the meet date) until set. clear() forgets it.
    void setAgeDate(const QDate &date) { m_ageDate = date; }
    // The swimmer sections of that file the list could not read, as they
    // stood: every save of the file writes them back.
    std::vector<SquadEntryFile::KeptSection> keptSections(const QString &path) const
    {
        return m_kept.value(path);
    }
    int count() const { return int(m_swimmers.size()); }
    // For each swimmer in list order with an entry in that event: the
    // swimmer and its (last) entry there. A new collection each call.
    std::vector<std::pair<Swimmer *, kidEntry *>> getEntries(qint16 eventNumber) const;
    void setLandscape() { m_landscape = true; }
    void setPortrait() { m_landscape = false; }
    bool isLandscape() const { return m_landscape; }
    void setPMessage(const QString &message) { m_message = message; }
    QString pMessage() const { return m_message; }
    void setSquads(const QString &squads) { m_squads = squads; }
    QString squads() const { return m_squads; }
    void clear();

    // The entry sheets, or the entries web page after sheets().setHtml. The
    // age groups and the collected proofs of time stay with the list.
    bool printEntry(clsPrinters &printer, bool idNumbers, bool timesOmitted, bool proofs, bool pagePerGroup,
                    bool relayNames);
    // The long form: squad by squad; the same arguments, of which ID numbers
    // and times omitted do not apply.
    bool printLongForm(clsPrinters &printer, bool idNumbers, bool timesOmitted, bool proofs, bool pagePerGroup,
                       bool relayNames);
    EntrySheets &sheets();
    // One seed-card label of four lines per unscratched entry, in list and
    // entry order, on the label printer; without events the cards carry
    // no event numbers or times.
    void printLabels(bool showEvents);

    // Writes every squad entry file the list was read from, each whole, with
    // the swimmers read from it (whatever squad key they carry now). Gives
    // each file that could not be written with the reason ("path: reason").
    QStringList saveReadFiles() const;
    // Takes every swimmer no longer in the database (deleted since the list
    // was read) out of the list, to be named by takeProblems. The pointers
    // to swimmers given out before are then no longer good.
    void dropSwimmersNoLongerStored();
    // A finalize sends what the database holds at that moment: each swimmer
    // takes the swimmer record as it stands now (a swimmer no longer stored,
    // or whose key is someone else now, is taken out of the list; entries
    // the swimmer no longer fits are left out). Gives who changed, in words
    // ("Ann Lee is Anne Lee in the roster now."), none when nobody did. The
    // pointers to swimmers given out before are then no longer good.
    QStringList followRosterNow();
    // The files read, in the order read.
    QStringList readFiles() const { return m_readFiles; }
    // Messages of the readers since the last takeProblems.
    QStringList takeProblems();

    static QString keyText(qint32 kidKey);

private:
    // Says why swimmer n of the file was left out, and keeps its section.
    void keepUnread(const Profile::Snapshot &snapshot, const QString &path, int n, const QString &reason);
    // Brings a swimmer read back up to the swimmer record and says what
    // changed the entry; false when the swimmer is no longer stored.
    bool followRoster(Swimmer &swimmer, const Profile::Snapshot &snapshot, const QString &path, int n);
    // A seed card's four lines; the entry time that ends the first line with
    // events is the label's kept end, printed after it.
    QStringList seedCardLines(const Swimmer &swimmer, const kidEntry &entry, bool showEvents) const;

    Database *m_db = nullptr;
    const Meet *m_meet = nullptr;
    std::vector<std::unique_ptr<Swimmer>> m_swimmers;
    QHash<QString, std::size_t> m_byKey;
    QStringList m_readFiles;
    QHash<QString, std::vector<SquadEntryFile::KeptSection>> m_kept;
    // The squad each file read says it is, by path.
    QHash<QString, std::optional<qint32>> m_readSquads;
    QStringList m_problems;
    QStringList m_noLongerStored;
    QDate m_ageDate;
    Currency m_splashFee;
    Currency m_distanceFee;
    Currency m_relayFee;
    Currency m_swimmerFee;
    float m_nameColWidth = 0;
    bool m_landscape = false;
    QString m_message;
    QString m_squads;
    std::unique_ptr<EntrySheets> m_sheets;
};
