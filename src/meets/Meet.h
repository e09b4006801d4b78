#pragma once

#include "foundation/Profile.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/file.h"
#include "meets/AgeGroup.h"
#include "meets/clsEvents.h"
#include "meets/clsSession.h"
#include "platform/db/Currency.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class Database;
class ReplacingFileSet;
namespace MeetFiles {
class Vs4TextFile;
class Vs6Values;
}

// One meet definition in memory: name, date, location, seed course, meet
// type, its events in order, its sessions, and its meet files. Every meet
// lives in a folder of its own holding "<root>.vs6" (INI form) and, for meets
// from the older sibling program, "<root>.vs4" (text lines). The four entry
// prices are held here with the rest: read with the meet, kept by a copy
// under another name, written by every save.
//
// Positions run from 1. The event at position i always has event number i
// and, when the event list is changed here, the name " i".
//
// Events and sessions are shared objects: an entry of a swimmer keeps the
// meet's own event and so always shows its current number and cuts.
class Meet
{
public:
    using EventPtr = std::shared_ptr<clsEvents>;
    using SessionPtr = std::shared_ptr<clsSession>;
    using SessionList = std::vector<SessionPtr>;

    Meet();
    ~Meet();
    Meet(const Meet &) = delete;
    Meet &operator=(const Meet &) = delete;

    // Keeps the open database for the dialogs that take the meet; none
    // (nullptr) when no database is open. No operation of the meet uses it.
    void setDB(Database *db) { m_db = db; }
    Database *database() const { return m_db; }

    // Price per swimmer, per distance swim, per relay team and per individual
    // swim, held with the meet: read by readMeet ([Meet] of the .vs6 file,
    // defaults 1, 5, 4 and 2) and written by saveMeet with the rest of the
    // meet (MeetPrices saves the meet when they are typed), never on their own.
    // Prices are whole cents; one in the file that is not an amount, or is
    // below zero, is 0 (readMeet names it, and the price boxes show each
    // price before it is used).
    Currency perSwimmerPrice() const;
    void setPerSwimmerPrice(Currency price);
    Currency distanceprice() const;
    void setDistanceprice(Currency price);
    Currency relayprice() const;
    void setRelayprice(Currency price);
    Currency eventPrice() const;
    void setEventPrice(Currency price);

    // One age group per distinct (minimum, maximum) of the events, in the
    // order of their first event.
    std::vector<AgeGroup> findAgeGroups() const;
    // One age group per distinct maximum age of the events (the minimum of
    // its first event), in ascending order of maximum.
    std::vector<AgeGroup> ageGroupsByMaximum() const;
    QString Meetname() const { return m_name.value_or(QString()); }
    void setMeetname(const QString &name) { m_name = name; }
    QDate getDate() const { return m_date; }
    // The meet type chosen in the editor; kept only (the file keeps the meet
    // type text it was read with).
    void setMeetTypeKey(qint32 key) { m_meetTypeKey = key; }
    // The seed course: "YDS", "LCM" or "SCM" when set here; as the file held
    // it when read. Setting any text other than a course code gives "YDS".
    QString course() const { return m_course.value_or(QString()); }
    void setCourse(const QString &text);
    // The key of the seed-course text (1 for an empty or unknown text).
    qint16 courseKey() const;
    // 1 to 3 set the seed course; any other key changes nothing. The events
    // follow the meet's course: their slowcut and fastcut are its cuts.
    void setCourseKey(qint32 key);
    QString location() const { return m_location.value_or(QString()); }
    void setLocation(const QString &location) { m_location = location; }

    // Reads a .vs4 file into the meet. False when it was not read to its end
    // (the user has been told why); what was read stays in the meet, and the
    // .vs4 file is then never rewritten from this meet.
    bool readVessa5(const QString &path);
    // Makes or chooses the meet folder for a new root name beside the
    // current meet folder (in the meets folder for a meet without a file)
    // and names the meet files after it.
    void resetFilename(const QString &root);
    // The meet folder resetFilename(root) names the files in; empty when it
    // would change no name.
    QString folderFor(const QString &root) const;
    // The folder that holds every meet's folder ([Meets] Path of the
    // settings), made when missing: where meet file dialogs start.
    static QString meetsFolder();
    // Meet file := path.vs4, INI file := path.vs6; no folder is made.
    void setFilename(const QString &pathWithoutExtension);
    // Reads a .vs6 or .vs4 meet file; when no .vs6 file exists beside it
    // afterwards, writes one (which converts a .vs4 meet). A .vs4 file not read
    // to its end is not converted. A save of the folder's files (meet file,
    // entry files, relays.ini) stopped half way is finished first. False when
    // something could not be read or finished; the user has been told what.
    bool readMeet(const QString &path);
    // Back to a meet as a new object starts: no file, no events, no
    // sessions, no header; the database is kept.
    void clear();
    // True when the last readMeet found its file.
    bool exists() const { return m_exists; }
    // Writes the .vs6 file (as one batch of keys), then saveVessa5. False when the file
    // could not be written (saveError says why). With a set, the files are
    // replaced with the set's others (all or none).
    bool saveMeet(ReplacingFileSet *set = nullptr);
    // Why the last save failed, in the system's words.
    QString saveError() const { return m_saveError; }
    // Rewrites the .vs4 file of the meet's folder and root name when one
    // exists. False when it exists and could not be written.
    bool saveVessa5(ReplacingFileSet *set = nullptr);

    qint16 eventCount() const { return qint16(m_events.size()); }
    // Sex code, age text and stroke name of event i ("F  10&U  50 Free");
    // empty outside 1 to eventCount.
    QString eventName(qint16 i) const;
    // The event at that position, or nothing outside 1 to eventCount.
    EventPtr getEvent(qint16 position) const;
    QDate MeetDate() const { return m_date; }
    // The date of a meet never given one (day 0 of the old calendar).
    static QDate undated() { return QDate(1899, 12, 30); }
    void setMeetDate(const QDate &date) { m_date = date; }
    QString AgeStr(qint16 minage, qint16 maxage) const;
    // The event at a position in range; std::out_of_range otherwise.
    EventPtr Events(qint16 position) const;
    // Removes the event and renumbers; std::out_of_range outside the list.
    void deleteEvent(qint16 position);
    // Appends a new event; its cuts go to course key 1.
    void Addevent(const QString &sex, qint16 minage, qint16 maxage, qint16 distance, qint16 strokeKey, float slowcut,
                  float fastcut, bool final);
    // The meet folder with its trailing "/"; empty when the meet has no file.
    QString getPath() const { return m_file.pathName(); }
    const file &getFile() const { return m_file; }

    qint16 numsessions() const { return qint16(m_sessions.size()); }
    // Positions in range, else std::out_of_range.
    QString sessionNames(qint16 position) const;
    qint16 lastEvent(qint16 position) const;
    void setSessions(const SessionList &sessions);
    SessionPtr getSession(qint16 position) const;
    // Puts the event at the position (1 to eventCount + 1) and renumbers;
    // std::out_of_range for another position.
    void insertEvent(qint16 position, EventPtr event);
    // Puts the event in place of the one at the position: to the entry files
    // the old event is gone and this one new. std::out_of_range outside the
    // list.
    void replaceEvent(qint16 position, EventPtr event);

    // The most events (and sessions) a meet holds: adding more is refused,
    // and readers stop there. Such a meet always saves within largestFile,
    // even with every text at the 79 characters a read gives back.
    static constexpr int largestEventCount = 999;
    // Meet files larger than this are not read: the rule of every file.
    static constexpr qint64 largestFile = SizeLimitedFile::largest;
    // An event section: its line and 17 keys of at most 11 characters with a
    // value of 79; a session section: its line and 3 such keys.
    static_assert(largestEventCount * ((14 + 17 * (11 + 1 + 79 + 2)) + (16 + 3 * (9 + 1 + 79 + 2))) + 4096
                      <= largestFile,
                  "a meet of the most events must save within the largest file that is read");

private:
    void setPrice(const char *key, Currency price);
    void resetPrices();
    void readPrices(MeetFiles::Vs6Values &values);
    void checkRoom() const;
    void renumber();
    void eventsTakeTheCourse();
    static std::size_t indexOf(qint16 position, std::size_t size);
    QString vs4Path() const;
    // True when a save rewrites the .vs4 file (one exists, and was read whole).
    bool rewritesVessa5() const;
    // The .vs4 values its reader would refuse, each named; empty when none
    // or when no .vs4 file is written.
    QStringList vs4Unreadable() const;
    bool readVs6();
    bool readTwinPrices();
    // Finishes a save of the files of path's folder that was stopped, by the
    // meet's club; false (the user told) when that failed.
    bool finishSave(const QString &path) const;
    // True (and the user told) when the file is beyond largestFile.
    bool tooLarge(const QString &path) const;
    bool isAgeGroupMeet() const;
    QStringList vs4Lines() const;
    // The sibling program's text lines. The readers below throw when the
    // file ends early or a line does not convert; readVessa5 catches it.
    // A value that is none but leaves the rest readable (a cut, a course, a
    // sex) is named in problems, and read as its default.
    void readVs4Header(MeetFiles::Vs4TextFile &lines, QStringList &problems);
    void readVs4Sessions(MeetFiles::Vs4TextFile &lines, const QString &sessionsLine, QStringList &problems);
    EventPtr readVs4Event(MeetFiles::Vs4TextFile &lines, int position, QStringList &problems);

    Database *m_db = nullptr;
    std::optional<QString> m_name;
    std::optional<QString> m_location;
    std::optional<QString> m_course;
    std::optional<QString> m_meetType;
    QDate m_date = undated();
    qint32 m_meetTypeKey = 0;
    std::vector<EventPtr> m_events;
    SessionList m_sessions;
    file m_file;
    Profile m_ini;
    bool m_exists = false;
    // The .vs4 path that a failed read left unread; it is not rewritten.
    QString m_unreadVs4;
    QString m_saveError;
    // By key of the .vs6 file.
    QMap<QString, Currency> m_prices;
};
