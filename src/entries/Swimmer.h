#pragma once

#include "entries/SwimRow.h"
#include "entries/kidEntry.h"
#include "foundation/Profile.h"
#include "foundation/file.h"
#include "meets/FeeCounted.h"
#include "meets/Meet.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Conversions;
class Database;
class Statement;

// One swimmer of a meet entry: identity as the swimmer record (or a squad
// entry file) gave it, the age that counts for the meet, the attached and
// relay-only flags, best times in the meet's course per stroke and distance,
// and the individual-event entries in the order they were added (positions
// from 1).
//
// Built from the database: setDB, setMeet, setMinageSenior, setConvert,
// setKid. Read back: setDB, setFile, setMeet(meet, true), readEntry(n).
class Swimmer : public FeeCounted
{
public:
    // Best times of one stroke: distance text ("25", "50" ...) to swim time,
    // in the order added.
    using BestTimes = std::vector<std::pair<QString, float>>;

    Swimmer();
    ~Swimmer() override;
    Swimmer(const Swimmer &) = delete;
    Swimmer &operator=(const Swimmer &) = delete;

    bool isCounted() override;
    // Forgets the fee marks of the swimmer and its entries, for a new count.
    void clearCounted();
    void setConvert(bool convert, bool nonconforming, const Conversions *conversions);
    // True when an entry is in that event; entry becomes the last such one.
    bool isInEvent(qint16 eventNumber, kidEntry *&entry) const;
    // Positions 1 to entryCount; std::out_of_range otherwise.
    void setSeed(int position, const QString &timeText);
    void setFile(const file &squadFile) { m_file = squadFile; }
    void setScratch(int position, bool flag);
    void setCourse(int position, qint16 courseKey);
    void addEntry(std::unique_ptr<kidEntry> entry);
    QDate bday() const { return m_birthday; }
    bool hasEvents() const { return !m_entries.empty(); }
    void scratchAll();
    bool hasUnscratchedEvents() const;
    // Positions of 0 and below are ignored.
    void compScratch(int position);
    void compBonus(int position);
    void clearScratch(int position);
    void setBonus(int position, bool flag);
    // Stroke key 1 free, 2 back, 3 breast, 4 fly; NT for anything not held.
    float getBestTime(qint16 strokeKey, qint16 distance) const;
    const BestTimes &bestTimes(qint16 strokeKey) const;
    // Loads the swimmer and builds its entries: swims of meets after the
    // since date count; the age is taken at the age date (the class year in
    // class-year mode). std::runtime_error when no swimmer has the key.
    void setKid(qint32 kidKey, const QDate &sinceDate, const QDate &ageDate);
    // The meet's individual events of the swimmer's own sex that take its age.
    std::vector<Meet::EventPtr> getEvents() const;
    std::vector<Meet::EventPtr> getUnenteredEvents() const;
    qint16 entryCount();
    qint16 scratchedEntrycount() override;
    qint16 scratchedDistanceCount() override;
    // The wizard's entries grid: row r (from 0) is entry r + 1; columns 0 to
    // 7 are event number, distance, stroke, entry time, course key, "X" when
    // scratched, "B" when bonus, "(" slow cut ")". Empty outside.
    QString cellValue(int row, int column) const;
    void setDB(Database &db) { m_db = &db; }
    void setMeet(const Meet &meet, bool allowNT);
    // The swimmer as section "Swimmer n" of a squad entry file, as writes for
    // SquadEntryFile::save (the one writer, which checks them); nothing when
    // the swimmer is no longer in the database.
    std::optional<std::vector<Profile::Write>> entryWrites(int n);
    // Reads section "Swimmer n" of the file given by setFile. False when the
    // swimmer could not be read whole; reason says why. An entry of an event
    // the meet no longer has is left out alone; droppedEvents names them.
    bool readEntry(int n, QString *reason = nullptr);
    bool readEntry(const Profile::Snapshot &squadFile, int n, QString *reason = nullptr,
                   std::vector<qint16> *droppedEvents = nullptr);
    // The times of the section last read that no entry time can be, each
    // read as NT: "entry 2 \"75\"", "BestFree \"99.5\"".
    const QStringList &timesReadAsNT() const { return m_timesReadAsNT; }
    // What else the section last read lacked and was read without: "no
    // EventCount; the 2 entries found are read".
    const QStringList &readNotes() const { return m_readNotes; }
    // The course of the best times the section last read held when they
    // were not of the meet's course (taken afresh from the swims); empty
    // when they were.
    QString bestTimesRetaken() const { return m_bestTimesRetaken; }
    // The squad entry file the swimmer was read from; empty for a built one.
    QString sourceFile() const { return m_sourceFile; }
    // A swimmer read back takes who they are now from the swimmer record:
    // names, initial, birthday, sex, ID number, squad and active. A changed
    // birthday gives the age anew at the age date (the meet date when none
    // is given). Changes nothing when the swimmer is no longer in the
    // database, or when the record of that key is someone else: neither the
    // name nor the birthday the entry holds is the record's (a key of
    // another club's file, or one used again).
    enum class StoredMatch { Taken, NotStored, NotTheSame };
    StoredMatch takeStoredIdentity(const QDate &ageDate);
    // Active in the swimmer record (as last loaded).
    bool isActive() const { return m_active; }
    // An individual event of the swimmer's sex (or "U", "N") that takes the
    // swimmer's age.
    bool fitsEvent(const clsEvents &event) const;
    // Removes the entries whose event the swimmer no longer fits; gives their
    // event numbers.
    std::vector<qint16> dropUnfitEntries();
    QString Sex() const override { return m_sex; }
    void setSquadkey(qint32 key) { m_squadKey = key; }
    qint32 getSquadKey() const { return m_squadKey; }
    QString Nickname() const { return m_nickname; }
    QString LastName() const { return m_lastName; }
    qint32 getKidKey() const { return m_kidKey; }
    // 0 for a swimmer without an age (no birthday stored): see hasAge.
    qint16 getAge() const { return m_age; }
    // False when the swimmer has no real birthday and the age does not count
    // by class year: no age is guessed, the swimmer fits only events that
    // take every age.
    bool hasAge() const { return m_hasAge; }
    // The age, nothing without one.
    std::optional<qint16> age() const { return m_hasAge ? std::optional<qint16>(m_age) : std::nullopt; }
    // The age as listings print it: empty without one.
    QString ageText() const;
    kidEntry &getEntry(int position) const;
    bool isAttached() const { return m_attached; }
    // The ID number read afresh from the swimmer record, in capitals.
    QString getID() const;
    // For relay candidates: the event's sex is the swimmer's or "N", and the
    // event is senior, or takes the age, or is and-over from below the age.
    bool matchAgeSex(const clsEvents &event) const;
    bool relayOnly() const { return m_relayOnly; }
    void setRelayOnly(bool flag) { m_relayOnly = flag; }
    void setAttached(bool flag) { m_attached = flag; }
    void setMinageSenior(qint16 age) { m_minageSenior = age; }
    // Whether ages count by class year ([Team] UseClassYear): a caller that
    // enters many swimmers reads the setting once and hands it in; without
    // it setKid reads the settings file.
    void setUseClassYear(bool classYear) { m_useClassYear = classYear; }
    QString FirstName() const { return m_firstName; }
    QString Initial() const { return m_initial; }
    // The factors missing while the entries were built ("No conversion
    // factor for F LCM 500 Free to YDS"), each once.
    QStringList missingFactors() const { return m_problems; }
    // The same, each naming the swimmer whose time was not used.
    QStringList conversionProblems() const;

private:
    Database &database() const;
    void takeAge(const std::optional<qint16> &age);
    bool takesAge(const clsEvents &event) const;
    bool belowSeniorAge(const clsEvents &event) const;
    // A swimmer read back whose birthday is none has no age, whatever the
    // file says (an old one wrote 126 for 1-1-1900).
    void forgetAgeWithoutBirthday();
    const Meet &meet() const;
    kidEntry &entryAt(int position) const;
    struct StoredIdentity;
    std::optional<StoredIdentity> storedIdentity(qint32 kidKey) const;
    static StoredIdentity identityOf(const Statement &row);
    void setIdentity(const StoredIdentity &stored);
    void loadIdentity(qint32 kidKey);
    SwimRows openTimesQuery() const;
    void loadBestTimes(const SwimRows &swims);
    void buildEvents(const SwimRows &swims);
    qint16 countUnscratched(bool distance);
    BestTimes &bestOf(qint16 strokeKey);
    bool readSwimmerSection(const Profile::Snapshot &squadFile, int n, QString &reason,
                            std::vector<qint16> &droppedEvents);
    // The parts of a swimmer's section, in the order they are read; each
    // false, with why in reason, at a value it cannot read.
    bool readSwimmerNames(const Profile::Snapshot &squadFile, const QString &section, QString &reason);
    bool readSwimmerPlace(const Profile::Snapshot &squadFile, const QString &section, QString &reason);
    void readSwimmerFlags(const Profile::Snapshot &squadFile, const QString &section);
    bool readBestTimes(const Profile::Snapshot &squadFile, const QString &section, QString &reason);
    void takeBestTimesOfMeetCourse(const QString &courseText);
    bool readEvents(const Profile::Snapshot &squadFile, const QString &section, qint32 eventCount, QString &reason,
                    std::vector<qint16> &droppedEvents);

    qint32 m_kidKey = 0;
    QString m_firstName;
    QString m_nickname;
    QString m_lastName;
    QString m_initial;
    QString m_sex;
    QDate m_birthday;
    qint16 m_age = 0;
    bool m_hasAge = true;
    QString m_idNumber;
    bool m_attached = false;
    bool m_active = true;
    qint32 m_squadKey = 0;
    bool m_relayOnly = false;
    std::vector<std::unique_ptr<kidEntry>> m_entries;
    qint16 m_entryCount = 0;
    std::array<BestTimes, 4> m_best;
    QStringList m_timesReadAsNT;
    QStringList m_readNotes;
    bool m_counted = false;
    const Meet *m_meet = nullptr;
    bool m_allowNT = false;
    QDate m_sinceDate;
    qint16 m_minageSenior = 0;
    std::optional<bool> m_useClassYear;
    bool m_convert = false;
    bool m_nonconforming = false;
    const Conversions *m_conversions = nullptr;
    qint16 m_meetCourseKey = 1;
    // The course of the best times.
    qint16 m_bestCourseKey = 1;
    QString m_bestTimesRetaken;
    file m_file;
    QString m_sourceFile;
    Database *m_db = nullptr;
    QStringList m_problems;
};
