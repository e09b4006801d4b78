#pragma once

// The two meet file formats, apart from the meet they hold: the .vs6 file (INI
// form through Profile: read once, written in one rewrite) and the sibling
// program's older .vs4 file (text lines). Meet reads and writes its files
// with these.

#include "foundation/FieldRange.h"
#include "foundation/Profile.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/TextLineReader.h"
#include "meets/clsEvents.h"
#include "meets/clsSession.h"
#include "platform/db/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace MeetFiles {

inline const QString meetSection = QStringLiteral("Meet");
inline const QString vs4Header = QStringLiteral("Corv 4.0");
inline const QString ageGroupType = QStringLiteral("AgeGroup");

QString sessionSection(int n);
QString eventSection(int n);

// The whole text as a stored whole number (Numbers::storedWhole) of 16 bits.
std::optional<qint16> wholeText(const QString &text);
// The .vs6 file's table: the field each number key of an [Event n] section
// is held to ("Minage", "SlowCut YDS" ...); nothing for a key of text. Its
// writer checks every value against it, its reader reads through it.
const FieldRange *vs6Field(const QString &key);
// What an event can hold, in either file: a distance of 0 or more, ages from
// 0 to the open code (120). A value beyond them is named, never taken.
bool isEventDistance(qint16 distance);
bool isEventAge(qint16 age);
// A text whose first letter, as the event's sex setter keeps it, is F, M, N
// or U ("female" is F; "Q" is none).
bool isEventSex(const QString &code);
// A session's sex code as the meet editor gives it: F, M or N (all), in any
// letter case, blanks around it aside; or none (for all, as N).
bool isSessionSex(const QString &code);

// The .vs6 file ------------------------------------------------------------

// The .vs6 values with their defaults; values that do not convert give the
// default too and are noted for the user.
class Vs6Values
{
public:
    // The file is read once, then every key is looked up in what was read.
    explicit Vs6Values(const Profile &ini) : m_ini(ini.snapshot()) {}

    QString text(const QString &section, const QString &key, const QString &defaultValue) const;
    // Counts: the whole text a number.
    qint16 integer(const QString &section, const QString &key, const QString &defaultValue);
    // A count of sections: below 0 the default is read, beyond the most a
    // meet holds only that many; the user is told either way.
    int count(const QString &section, const QString &key, const QString &defaultValue, int most);
    // A count of numbered sections ("EventCount" of "[Event n]"): a line
    // missing or holding no whole number, the sections there from 1 on are
    // counted and the line named, so a save keeps every one of them (none
    // there: the default); other counts as count reads them.
    int sectionCount(const QString &section, const QString &key, const QString &defaultValue, QString (*numbered)(int),
                     int most);
    // An event's distance: the whole text must be the number, and one an
    // event can hold.
    qint16 distance(const QString &section, const QString &key, const QString &defaultValue);
    // An event's age: the whole text a number, one an event can hold.
    qint16 age(const QString &section, const QString &key, const QString &defaultValue);
    // A course code in any letter case ("lcm"), as its code ("LCM"); the
    // default, noted, for a text that is no course ("XYZ").
    QString course(const QString &section, const QString &key, const QString &defaultValue);
    // An event's sex (isEventSex); the default, noted, for any other text
    // ("Q").
    QString sex(const QString &section, const QString &key, const QString &defaultValue);
    // A session's sex (isSessionSex); N (all), noted, for any other text.
    QString sessionSex(const QString &section, const QString &key);
    // A maximum age beyond what an event holds ("200") reads as the
    // and-over code 99, noted, never as the default 0 that admits no one.
    qint16 maxage(const QString &section, const QString &key, const QString &defaultValue);
    // A cut time: a stored number from 0 to below NT; 0 (no cut) when
    // missing, and, noted, when it is none.
    float cutTime(const QString &section, const QString &key);
    // A meet date (DateKind::MeetDate); today when the key is missing, and,
    // noted, when it holds no date or a day outside the kind.
    QDate date(const QString &section, const QString &key);
    // A price as the amount reader takes it, never below zero; one that is
    // none reads 0 and is noted (a missing key is no problem: the default).
    Currency price(const QString &section, const QString &key, const QString &defaultValue);

    const QStringList &problems() const { return m_problems; }
    // Events read whole whose distance no swim or relay of their stroke can
    // be ("[Event 3] 75 Free"): kept as the file has them, but named.
    void note(const QString &event) { m_unswimmable << event; }
    const QStringList &unswimmable() const { return m_unswimmable; }

private:
    qint16 noted(const QString &section, const QString &key, const QString &value, const QString &defaultValue);

    Profile::Snapshot m_ini;
    QStringList m_problems;
    QStringList m_unswimmable;
};

std::shared_ptr<clsEvents> readVs6Event(Vs6Values &values, int n, bool ageGroupMeet);
// "[Event 3] 75 Free" for an event of a meet file whose distance no swim or
// relay of its stroke can be (the editor saves one typed without a distance
// as 0); nothing for one that can be, and for Diving, which has no distance.
// Such an event is kept as the file has it, but named: no result of it can
// be stored.
std::optional<QString> unswimmableDistance(const QString &section, const clsEvents &event);
// Tells the user what a .vs6 file held that could not be read, and its
// events no result can be stored for (the first few of each); nothing when
// there are none.
void showProblems(const QString &path, const QStringList &problems, const QStringList &unswimmable = {});

// The .vs6 keys in the order they are written, made in one rewrite of the
// file that leaves it as writing them one by one would.
class Vs6Writer
{
public:
    void put(const QString &section, const QString &key, const std::optional<QString> &value)
    {
        m_writes.push_back({section, key, value});
    }
    // The values put that the file's reader would not take back, each with
    // why ("[Event 3] SlowCut YDS= 75.5: ..."); empty when there are none.
    QStringList unreadable() const;
    bool writeTo(const Profile &ini, ReplacingFileSet *set = nullptr) const { return ini.putProfiles(m_writes, set); }

private:
    std::vector<Profile::Write> m_writes;
};

void writeVs6Session(Vs6Writer &out, int n, const clsSession &session);
void writeVs6Event(Vs6Writer &out, int n, const clsEvents &event, bool ageGroupMeet);

// The .vs4 file ------------------------------------------------------------

// Why a .vs4 file could not be read to its end.
struct ReadFailure
{
    QString reason;
};

// The .vs4 file's lines, read one by one as TextLineReader splits them and
// TextFileLines decodes them; a file beyond the size rule does not open.
class Vs4TextFile
{
public:
    explicit Vs4TextFile(const QString &path) : m_file(path) {}

    bool open() { return m_file.open(); }
    QString errorString() const { return m_file.errorString(); }
    bool atEnd() { return m_lines.atEnd(); }
    // The next line without its line break; nothing at the end of the file.
    std::optional<QString> readLine();
    // The next line; ReadFailure naming what the file ended inside.
    QString requiredLine(const QString &inside);

private:
    SizeLimitedFile m_file;
    TextLineReader m_lines{m_file.bytes()};
    int m_lineNumber = 0;
};

// A .vs4 number line: the print form of a number, with its trailing blank.
QString numberLine(int value);
QString numberLine(float value);
// A .vs4 text line; a line break inside would shift every line after it.
QString textLine(QString text);
// The numbers of an event's .vs4 lines as writes of its table ("[Event 3]
// Maxage= 150"), and the ones its reader would refuse, each named; the
// writer's check before the file is written.
std::vector<Profile::Write> vs4EventValues(int n, const clsEvents &event);
QStringList vs4Unreadable(const std::vector<Profile::Write> &values);
// The maximum age as the .vs4 line holds it: 25 for the and-over code 99.
qint16 vs4Maxage(qint16 maxage);
// A .vs4 number line as a 16-bit whole number: the whole line, blanks
// around it, one number as the .vs6 holds them ("50ab", "1e2" and "" are
// none); what names the value in the ReadFailure.
qint16 lineInteger(const QString &line, const QString &what);
// The same for an event's age and distance, held to what an event can hold.
qint16 lineAge(const QString &line, const QString &what);
qint16 lineDistance(const QString &line, const QString &what);
// A cut line: a stored time from 0 (no cut) to below NT, as the .vs6 holds
// cuts. One that is none ("72.35": no time has 72 seconds; "1:05.32") is
// no cut, named in problems; the rest of the meet is read.
float lineCut(const QString &line, const QString &what, QStringList &problems);
// A date line yymmdd: years 81 to 99 are 1981 to 1999, 00 to 80 are 2000 to 2080.
QDate vs4Date(const QString &line);
// Why a .vs4 cannot hold the meet date: its two digits of the year read
// back as 1981 to 2080 only ("03-01-2085" would read as 1985); empty when it
// can.
QString vs4DateRefusal(const QDate &date);
// Why a .vs4 cannot hold the event's maximum age: 25 is its line's and-over
// code, so an event for ages up to 25 would read back as and over; empty
// when it can.
QString vs4MaxageRefusal(int n, const clsEvents &event);

} // namespace MeetFiles
