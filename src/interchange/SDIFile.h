#pragma once

#include "interchange/ImportReport.h"
#include "interchange/SdifReader.h"
#include "interchange/SdifRecord.h"
#include "interchange/SkippedValues.h"
#include "interchange/TimeChoice.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

struct SdifFileContents;

class Database;
class ImportHost;
class Parents;
class RelayKid;
class Relays;
class SwimRows;
class kids;
struct SdifIdentity;
struct SdifName;

// Reads the results of a meet from an SDIF (.sd3) or Hy-Tek (.cl2) results
// file and stores the club's swims, splits and relays. The whole run is one
// transaction: a file that cannot be read whole, a cancel or a failure
// stores nothing. Runs without a window: questions and progress go to the
// ImportHost, problems come back in the report.
class SDIFile
{
public:
    // The columns the import takes of each record (SdifReader).
    static std::vector<const SdifColumnList *> takenColumns(const std::vector<SdifRecord> &records);
    SDIFile();
    ~SDIFile();
    SDIFile(const SDIFile &) = delete;
    SDIFile &operator=(const SDIFile &) = delete;

    // True: swimmers without a match are added as new families and swimmers,
    // in squad 1 or else the club's first squad; a club without squads refuses
    // the run when the file has a swimmer to add.
    void addUnmatched(bool add) { m_addUnmatched = add; }
    void setDB(Database &db) { m_db = &db; }
    void importBetter() { m_choice = TimeChoice::Better; }
    void importBothTimes() { m_choice = TimeChoice::Both; }
    void importPrelims() { m_choice = TimeChoice::Prelims; }
    void importFinals() { m_choice = TimeChoice::Finals; }
    void setSplits(bool include) { m_includeSplits = include; }
    // Only swimmers registered in this LSC are stored (off for a new importer).
    void setLSC(const QString &lsc);

    // The import run. The meet name, location and date are those the user
    // confirmed; the swims keep the course the file gives them (the window
    // says when the course chosen is another), and the meet is stored with
    // the file's course (its first D0's), as its swims are. Times and distances no swim can
    // be are skipped and named in the report; a run that stores no swim and
    // no relay stores nothing, the meet included.
    ImportReport import(const QString &path, const QString &meetName, const QString &location, const QDate &date,
                        const QString &courseText, bool includeSplits, bool useSeed, ImportHost &host);
    // The assignments of the unmatched-swimmers dialog (" 12 - Smith, John A -
    // ABC"): the kept records of each named swimmer are stored for that key.
    void setMatched(const QStringList &assignments);

    // The meet header of a file: false when the file could not be read whole
    // (headerProblem says why; what was read before is shown all the same).
    bool readMeet(const QString &path);
    QString headerProblem() const { return m_headerProblem; }
    QString Meetname() const { return m_meetName; }
    QString meetlocation() const { return m_location; }
    QDate getDate() const { return m_date; }
    qint16 meetCourseKey() const { return m_fileCourseKey; }

private:
    struct Round
    {
        int first;
        int last;
        int courseColumn;
        // The time's name in the report ("finals", "relay prelim").
        const char *what;
    };
    // A record kept with the line of the file it came from.
    struct SdifLine
    {
        SdifRecord record;
        int line;
    };
    // One split field of a G0 group: its value as read (0 for none) and
    // where it stands.
    struct SdifSplit
    {
        float time;
        int line;
        QString text;
    };
    struct TakenTime
    {
        float time;
        qint16 courseKey;
    };
    struct LastSwim
    {
        qint32 eventKey;
        float time;
        qint16 distance;
        qint32 strokeKey;
        qint16 courseKey;
        bool attached;
    };
    void readHeader(const std::vector<SdifRecord> &records);
    void startRun(Database &db);
    void recordLoop(ImportHost &host);
    std::optional<SdifRecord> getRec();
    std::optional<SdifRecord> peekRec() const;
    void pushBack(const SdifRecord &record);
    bool ownClub() const;

    void enterSwimmer(const SdifRecord &d0, int line, const QString &id, ImportHost &host);
    bool addable(const SdifName &parts, int line, const QString &name);
    qint32 addSwimmer(const SdifRecord &d0, const SdifName &name, int line, const SdifIdentity &who);
    void storeSwims(const SdifRecord &d0, int line, qint32 kidKey, bool forSplits);
    // A D0's place and points: left empty when none a result can have.
    struct Standing
    {
        std::optional<double> place;
        std::optional<double> points;
    };
    void storeSwim(const SdifRecord &d0, qint32 kidKey, const TakenTime &taken, const Standing &standing,
                   bool forSplits);
    // The place or points of the columns when a result can have it; named
    // with its line when not.
    std::optional<double> standingValue(const SdifRecord &d0, int line, int first, int last, SkippedKind kind);
    // The time of the columns when a swim can take it; a value no swim can
    // be is skipped and named with its line.
    std::optional<float> swimTime(const SdifRecord &record, int line, int first, int last, const char *what);
    // Whether the D0's distance is one a swim of its stroke can be; named
    // with its line when not.
    bool swimDistance(const SdifRecord &d0, int line);
    std::optional<TakenTime> roundTime(const SdifRecord &record, int line, const Round &round);
    std::optional<TakenTime> chooseTime(const std::optional<TakenTime> &prelim,
                                        const std::optional<TakenTime> &finals) const;
    qint16 courseOr(const SdifRecord &record, int column, qint16 fallback) const;
    QString where(int line) const;

    // Splits and relays (SDIFileRelays.cpp).
    void readSplits(const SdifRecord &g0);
    // The G0 split count, 1 to 70; 0 for any other, named when the swim it
    // follows was stored.
    int splitCount(const SdifRecord &g0);
    void addSplit(qint16 distance, const SdifSplit &split, qint32 strokeKey, bool butterfly);
    void nameAddedWithoutBirthday();
    // Names a split no swim can have, with its line.
    void skipSplit(const SdifSplit &split);
    void enter_relay(const SdifRecord &e0);
    void enter_relayname(const SdifRecord &f0);
    // Whether the E0's distance and age code are ones a relay can have;
    // named with its line when not.
    bool relayDistance(const SdifRecord &e0);
    bool relayAges(const SdifRecord &e0);

    Database *m_db = nullptr;
    TimeChoice m_choice = TimeChoice::Better;
    bool m_includeSplits = false;
    bool m_useSeed = false;
    bool m_addUnmatched = false;
    // The squad of the swimmers this run adds, found at the first.
    std::optional<qint32> m_addedSquad;
    // Their country, read from the settings at the first.
    std::optional<QString> m_addedCountry;
    std::optional<QString> m_lsc;

    QString m_meetName;
    QString m_location;
    QDate m_date;
    qint16 m_fileCourseKey = 1;
    QString m_headerProblem;

    // One run.
    const std::vector<SdifRecord> *m_records = nullptr;
    // The line of each record (blank lines are none).
    const std::vector<int> *m_lines = nullptr;
    size_t m_next = 0;
    // The line of the record getRec gave last.
    int m_line = 0;
    std::vector<SdifLine> m_pushedBack;
    // The file as the report names it: its name before each skipped value,
    // its whole path when nothing of it was stored.
    QString m_fileName;
    QString m_shownPath;
    SkippedValues m_skipped;
    // Relay swimmers whose leg order the file does not give, where they stand.
    QStringList m_legsNotGiven;
    QString m_teamInitials;
    qint32 m_meetKey = 0;
    QString m_clubCode;
    // Whether the records after the last C1 are the club's: asked once a C1,
    // not once a record.
    bool m_ownClub = false;
    // The club codes of the file's C1 records, in file order.
    QStringList m_clubsHeld;
    std::optional<QString> m_previousName;
    bool m_found = false;
    qint32 m_kidKey = 0;
    std::optional<LastSwim> m_lastSwim;
    qint32 m_lastRelay = 0;
    QStringList m_unmatchedNames;
    QStringList m_addedWithoutBirthday;
    std::vector<SdifLine> m_unmatchedRecords;
    ImportReport m_report;
    std::unique_ptr<kids> m_kids;
    std::unique_ptr<Parents> m_parents;
    std::unique_ptr<Relays> m_relays;
    std::unique_ptr<RelayKid> m_legs;
    std::unique_ptr<SwimRows> m_rows;
};
