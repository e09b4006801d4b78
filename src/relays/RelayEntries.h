#pragma once

#include "entries/RelayListing.h"
#include "meets/AgeGroup.h"
#include "meets/EntryFileOwner.h"
#include "meets/Meet.h"
#include "relays/KidsUsed.h"
#include "relays/RelayEventEntry.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

class Database;
class QIODevice;
class QTextStream;
class clsPrinters;
class clsEvents;
class Squads;
class clsEntries;
class Swimmer;
class file;

// The relay teams of one meet entry: for every relay event that has teams,
// its teams in order. The entry wizard's relay step picks an age group and
// a relay event (the current event), makes its teams, and fills them by
// automatic selection, by hand or from relays.ini; the listings and the
// exporters read them.
class RelayEntries : public RelayListing
{
public:
    RelayEntries();
    ~RelayEntries() override;
    RelayEntries(const RelayEntries &) = delete;
    RelayEntries &operator=(const RelayEntries &) = delete;

    // The chosen squads that limit automatic selection; the object must
    // outlive the selections made with it.
    void setSquads(Squads &squads) { m_squads = &squads; }
    // The current teams; an empty entry when no teams are current.
    RelayEventEntry &getRelayEventEntry();
    // Fills the current event's teams from the swimmers' best times at a
    // quarter of the relay distance (free or medley by the event's stroke).
    // Medley selection takes no swimmer the entry list has as scratched.
    void computeRelays(const clsEntries &entries);
    // After computeRelays: why teams of the current event were left without
    // four swimmers, and so without an entry time; empty when none was.
    QString selectionShortfall() const { return m_shortfall; }
    // Candidate teams the selections have looked at so far.
    long candidateCount() const { return m_candidates; }
    void setDB(Database &db) { m_db = &db; }
    void setMeet(const Meet &meet) { m_meet = &meet; }
    void setEntries(const clsEntries &entries) { m_entrants = &entries; }

    // The relay step. Lists are given as lines for the window to show.
    // Loads the meet's age groups and gives their age texts.
    QStringList fillAgeGroups();
    void loadAgeGroups();
    const std::vector<AgeGroup> &ageGroups() const { return m_ageGroups; }
    // The meet's relay events of age group g (from 1), as lines; they
    // become the listed events.
    QStringList fillAgeRelays(int group);
    // Makes listed event i (from 1) current, with its teams if it has any.
    void setEvent(int position);
    Meet::EventPtr getEvent() const { return m_currentEvent; }
    // Entered swimmers who could swim the current event: of its sex and
    // age, and relay-only or with an unscratched entry.
    qint16 getEntrants() const;
    // Replaces the current event's teams by n new teams A, B ... with NT.
    void createRelays(qint16 teams);
    qint16 getEntryCount();
    // Relay events that have teams.
    qint16 count() const { return qint16(m_eventEntries.size()); }
    RelayEventEntryPtr getRevEntry(int position) const;

    // The team grid of the current event: row r (from 0) is team r + 1;
    // column 0 its letter, column 1 its entry time as shown.
    int rowCount() const;
    QString cellValue(int row, int column) const;
    // Stores a typed entry time for the team of that row, read as a swim
    // time ("1:05.32" and "105.32" are the same time). False, storing
    // nothing, for a row outside the teams or a text that is no time (as
    // step 4's seed cells refuse it).
    bool writeData(int row, const QString &timeText);
    // Removes the team of that row; the others keep their letters.
    void deleteRow(int row);

    // Writes the whole model into relays.ini afresh (nothing of an earlier,
    // larger model stays), saying whose it is (owner; see EntryFileOwner).
    // False when the file could not be written, with the system's reason in
    // `error`; a file of another meet or club is not written over.
    bool saveRelays(const QString &fileName, QString *error = nullptr,
                    const std::optional<EntryFileOwner> &owner = std::nullopt);
    // Before a finalize: takes off the teams every swimmer no longer in the
    // database, or no longer of the event's sex and age; said in words.
    QStringList followRosterNow() { return dropSwimmersNoLongerStored(); }
    // Replaces the whole model by the file's; a missing file gives none.
    // The teams of an event that is no relay event of the meet (one deleted
    // or renumbered since) are left out, and so is every swimmer no longer
    // in the database (deleted since the teams were made) or, in the entry
    // list set, no longer of the event's sex and age: the swimmer's place
    // stays empty (the other legs keep theirs) and the team has no entry
    // time (NT) until it is computed or picked again; what was left out is
    // given back, to be said.
    QStringList readRelays(const file &relaysFile);
    // The meet, its age groups and the teams of its relays.ini.
    QStringList loadRelays(const Meet &meet, const QString &relaysFile) override;

    // The listings. The web page is written into a device the caller opened
    // and closes; the printed listing and the proofs go to the page printer.
    void setHtml(QIODevice &page);
    // The printed entry's web page, written through its stream.
    void setHtml(QTextStream &page) override;
    void setPrintmode() override
    {
        m_page = nullptr;
        m_pageStream = nullptr;
    }
    // Named swimmers' ages are taken at the age date.
    void printEntry(clsPrinters &printer, const QDate &ageDate, bool showNames) override;
    void HTprintEntry();
    void pprintEntry(clsPrinters &printer, bool showNames);
    // "Proofs of computed relays": each team of four computed legs.
    void printProof(clsPrinters &printer) override;
    qint16 getGirlRelayCount() const override { return countTeamsOfSex(QStringLiteral("F")); }
    qint16 getBoyRelayCount() const override { return countTeamsOfSex(QStringLiteral("M")); }
    qint16 getNeuterRelayCount() const { return countTeamsOfSex(QStringLiteral("N")); }

private:
    class BestTimes;
    struct ListingBlock;
    struct ListingColumns;

    std::vector<ListingBlock> listingBlocks();
    static QString columnHeader(const clsEvents &event);
    static QString teamText(const RelayEntry &team);
    void writeHtml(const QString &text);
    void printListingHeads(clsPrinters &printer, const ListingBlock &block, const ListingColumns &layout);
    void printListingRow(clsPrinters &printer, const ListingBlock &block, int k, bool showNames,
                         const ListingColumns &layout);
    // The printed lines of row k's tallest cell: the team and its named legs.
    int rowLines(clsPrinters &printer, const ListingBlock &block, int k, bool showNames, const ListingColumns &layout);
    // A team's named legs as printed in a column of that width: name, age and
    // ID on one line, or the name and, below it, the age and ID.
    QStringList namedLegLines(clsPrinters &printer, const RelayEntry &team, qint32 width);
    qint16 countTeamsOfSex(const QString &sex) const;

    RelayEventEntryPtr findEventEntry(qint16 eventNumber) const;
    // Takes off the teams every swimmer no longer in the database or no
    // longer of the event's sex and age, each leaving an empty place.
    QStringList dropSwimmersNoLongerStored();
    // Takes the times off every team when they are of another course than
    // the meet's; what was taken off, to be said.
    QStringList dropTimesOfAnotherCourse(const QString &timesCourse);
    std::vector<const Swimmer *> dropUnfitSwimmers(qint16 eventNumber, RelayEntry &team) const;
    void removeEventEntry(qint16 eventNumber);
    const Meet &meet() const;
    BestTimes openBestTimes(qint16 strokeKey, bool attachedOnly = true) const;
    QSet<qint32> qualifiers(bool attachedOnly) const;
    QString describeShortfall() const;
    void computeFreeRelays(BestTimes &free);
    void computeMedleyRelays(std::vector<BestTimes> &lists);
    RelayEntryPtr medleyCandidate(std::vector<BestTimes> &lists, int first);
    bool tryStroke(BestTimes &list, RelayEntry &candidate);

    Database *m_db = nullptr;
    const Meet *m_meet = nullptr;
    const clsEntries *m_entrants = nullptr;
    const clsEntries *m_selection = nullptr;
    Squads *m_squads = nullptr;
    std::vector<AgeGroup> m_ageGroups;
    std::vector<Meet::EventPtr> m_listedEvents;
    std::vector<RelayEventEntryPtr> m_eventEntries;
    Meet::EventPtr m_currentEvent;
    RelayEventEntryPtr m_currentTeams;
    bool m_hasTeams = false;
    RelayEventEntry m_noTeams;
    KidsUsed m_used;
    long m_candidates = 0;
    QString m_shortfall;
    QIODevice *m_page = nullptr;
    QTextStream *m_pageStream = nullptr;
    QDate m_ageDate;
};
