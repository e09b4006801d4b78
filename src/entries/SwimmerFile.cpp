// The swimmer's section of a squad entry file.
#include "entries/Swimmer.h"

#include "entries/SquadFileFields.h"
#include "foundation/DateKind.h"
#include "foundation/DateText.h"
#include "foundation/Numbers.h"
#include "foundation/Tokenizer.h"
#include "foundation/course.h"
#include "foundation/times.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

const QString SwimmerRecordQuery =
    QStringLiteral("SELECT Frname, Nickname, Lname, Birthday, Initial FROM Kids WHERE KidKey = ?");

const std::array<const char *, 4> bestTimeKeys{"BestFree", "BestBack", "BestBreast", "BestFly"};
// The course the best times are of; a file without it is of the meet's.
const char *const BestCourseKey = "BestCourse";

QString swimmerSection(int n) { return SquadFileFields::swimmerSection(n); }

QString flagText(bool flag) { return flag ? QStringLiteral("True") : QStringLiteral("False"); }

QString numberedKey(const char *key, int i) { return QString::fromLatin1(key) + Numbers::str(i); }

QDate storedDay(const QVariant &value)
{
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
}

// No birthday is written empty, which the reader takes for none: a null
// date formatted would be "--0000", a text no reader takes for a date.
QString birthdayText(const QDate &birthday)
{
    return birthday.isValid() ? DateText::format(birthday, QStringLiteral("mm-dd-yyyy")) : QString();
}

QString bestTimesText(const Swimmer::BestTimes &best)
{
    QString text;
    for (const auto &item : best) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        // A best time is a swim's: anything else (80, 65) is NT.
        text += SquadFileFields::timeText(times::isPackedTime(item.second) ? item.second : times(0).NT());
    }
    return text;
}

// Keys follow the position of the value: 25, 50, 100, 200, 400 ... Nothing,
// with the value that is no time in refused, when one is not a time.
std::optional<Swimmer::BestTimes> bestTimesOf(const QString &text, QString &refused, QStringList &readAsNT)
{
    Swimmer::BestTimes best;
    Tokenizer tokens;
    tokens.setString(text);
    qint64 distance = 25;
    for (QString token = tokens.nextToken(); !token.isEmpty(); token = tokens.nextToken()) {
        bool noTime = false;
        const std::optional<float> time = kidEntry::storedTime(token, &noTime);
        if (!time) {
            refused = token.trimmed();
            return std::nullopt;
        }
        if (noTime)
            readAsNT << token.trimmed();
        best.emplace_back(QString::number(distance), *time);
        distance *= 2;
    }
    return best;
}

// A count, age or key of the section, read through the file's table.
// Nothing, with why ("its age \"x\" is not an age") in reason, for any other text.
std::optional<qint32> squadFileNumber(const QString &key, const QString &text, const QString &refusal, QString &reason)
{
    const std::optional<double> value = SquadFileFields::of(key)->read(text);
    if (!value)
        reason = refusal.arg(text);
    return value ? std::optional<qint32>(qint32(*value)) : std::nullopt;
}

QString swimmerSectionValue(const Profile::Snapshot &squadFile, const QString &section, const char *key,
                            const QString &defaultValue)
{
    return squadFile.getProfile(section, QString::fromLatin1(key), defaultValue);
}

} // namespace

std::optional<std::vector<Profile::Write>> Swimmer::entryWrites(int n)
{
    const std::unique_ptr<Recordset> row =
        database().openRecordset(SwimmerRecordQuery, RecordsetType::Snapshot, {m_kidKey});
    if (row->eof())
        return std::nullopt;
    const QString section = swimmerSection(n);
    std::vector<Profile::Write> writes;
    const auto put = [&](const QString &key, const QString &value) { writes.push_back({section, key, value}); };
    put(QStringLiteral("NickName"), row->value(1).toString());
    put(QStringLiteral("FirstName"), row->value(0).toString());
    put(QStringLiteral("LastName"), row->value(2).toString());
    put(QStringLiteral("Initial"), row->value(4).toString());
    put(QStringLiteral("Kidkey"), Numbers::str(int(m_kidKey)));
    put(QStringLiteral("Age"), Numbers::str(int(m_age)));
    put(QStringLiteral("Sex"), m_sex);
    put(QStringLiteral("IDNumber"), m_idNumber);
    put(QStringLiteral("Attached"), flagText(m_attached));
    put(QStringLiteral("Birthday"), birthdayText(storedDay(row->value(3))));
    put(QStringLiteral("SquadKey"), Numbers::str(int(m_squadKey)));
    put(QStringLiteral("EventCount"), Numbers::str(int(m_entries.size())));
    put(QStringLiteral("RelayOnly"), flagText(m_relayOnly));
    for (std::size_t stroke = 0; stroke < bestTimeKeys.size(); ++stroke)
        put(QString::fromLatin1(bestTimeKeys[stroke]), bestTimesText(m_best[stroke]));
    put(QString::fromLatin1(BestCourseKey), ::course().getCourseString(m_bestCourseKey));
    for (std::size_t i = 1; i <= m_entries.size(); ++i) {
        const kidEntry &entry = *m_entries[i - 1];
        put(numberedKey("Event", int(i)), entry.entryString());
        if (entry.getBonus())
            put(numberedKey("Bonus", int(i)), QStringLiteral("True"));
        put(numberedKey("Course", int(i)), entry.getCourse());
    }
    return writes;
}

bool Swimmer::readEntry(int n, QString *reason)
{
    Profile source;
    source.setFilename(m_file.getFile());
    return readEntry(source.snapshot(), n, reason);
}

bool Swimmer::readEntry(const Profile::Snapshot &squadFile, int n, QString *reason, std::vector<qint16> *droppedEvents)
{
    QString why;
    std::vector<qint16> dropped;
    const bool whole = readSwimmerSection(squadFile, n, why, dropped);
    if (whole)
        m_sourceFile = m_file.getFile();
    if (reason)
        *reason = why;
    if (droppedEvents)
        *droppedEvents = dropped;
    return whole;
}

bool Swimmer::readSwimmerSection(const Profile::Snapshot &squadFile, int n, QString &reason,
                                 std::vector<qint16> &droppedEvents)
{
    const QString section = swimmerSection(n);
    m_timesReadAsNT.clear();
    m_readNotes.clear();
    // Each part stops at the first value it cannot read: the swimmer holds
    // what was read before it.
    if (!readSwimmerNames(squadFile, section, reason) || !readSwimmerPlace(squadFile, section, reason))
        return false;
    QString countNote;
    const std::optional<int> eventCount = SquadFileFields::entryCount(squadFile, section, &countNote);
    if (!eventCount) {
        reason = QStringLiteral("its event count \"%1\" is not a number")
                     .arg(swimmerSectionValue(squadFile, section, "EventCount", QString()));
        return false;
    }
    if (!countNote.isEmpty())
        m_readNotes << countNote;
    readSwimmerFlags(squadFile, section);
    return readBestTimes(squadFile, section, reason) && readEvents(squadFile, section, *eventCount, reason, droppedEvents);
}

bool Swimmer::readSwimmerNames(const Profile::Snapshot &squadFile, const QString &section, QString &reason)
{
    const auto get = [&](const char *key, const QString &defaultValue) {
        return swimmerSectionValue(squadFile, section, key, defaultValue);
    };
    m_firstName = get("FirstName", QString());
    m_nickname = get("Nickname", QString());
    const QString kidKeyText = get("KidKey", QString());
    // A section without a kid key is missing; a swimmer without a nickname is not.
    if (m_nickname.isEmpty() && kidKeyText.isEmpty()) {
        reason = QStringLiteral("there is no section [%1]").arg(section);
        return false;
    }
    m_lastName = get("Lastname", QString());
    m_initial = get("Initial", QStringLiteral(" "));
    m_sex = get("Sex", QStringLiteral("F"));
    // A swimmer is a girl or a boy, or, as the roster may leave it, neither
    // yet (empty): any other text would enter them in events of neither.
    const QString sex = m_sex.trimmed().toUpper();
    if (!sex.isEmpty() && sex != u"F" && sex != u"M") {
        reason = QStringLiteral("its sex \"%1\" is neither F nor M").arg(m_sex);
        return false;
    }
    m_sex = sex;
    const std::optional<qint32> age = squadFileNumber(QStringLiteral("Age"), get("Age", QStringLiteral("10")),
                                                      QStringLiteral("its age \"%1\" is not an age"), reason);
    if (!age)
        return false;
    m_age = qint16(*age);
    const std::optional<qint32> kidKey =
        squadFileNumber(QStringLiteral("Kidkey"), kidKeyText.isEmpty() ? QStringLiteral("0") : kidKeyText,
                        QStringLiteral("its kid key \"%1\" is not a number"), reason);
    if (!kidKey)
        return false;
    m_kidKey = *kidKey;
    return true;
}

bool Swimmer::readSwimmerPlace(const Profile::Snapshot &squadFile, const QString &section, QString &reason)
{
    const QString squadText = swimmerSectionValue(squadFile, section, "Squadkey", QStringLiteral("none"));
    const std::optional<qint32> squadKey =
        squadFileNumber(QStringLiteral("SquadKey"), squadText, QStringLiteral("its squad key \"%1\" is not a number"), reason);
    if (!squadKey)
        return false;
    m_squadKey = *squadKey;
    const QString birthdayText = swimmerSectionValue(squadFile, section, "Birthday", QStringLiteral("1-1-80"));
    const std::optional<QDate> birthday = DateText::read(birthdayText);
    // A day no birthday can be (after today) is no age for an entry.
    if (const DateKind::Taken born = DateKind::Birthday.take(birthdayText, birthday);
        born.refused() && !birthdayText.trimmed().isEmpty()) {
        reason = QStringLiteral("its birthday ") + born.refusal;
        return false;
    }
    m_birthday = birthday.value_or(QDate());
    forgetAgeWithoutBirthday();
    return true;
}

void Swimmer::readSwimmerFlags(const Profile::Snapshot &squadFile, const QString &section)
{
    m_idNumber = swimmerSectionValue(squadFile, section, "IDNumber", QString());
    m_attached = swimmerSectionValue(squadFile, section, "Attached", QString()).toLower() == u"true";
    m_relayOnly = swimmerSectionValue(squadFile, section, "relayOnly", QStringLiteral("False")).toLower() == u"true";
}

bool Swimmer::readBestTimes(const Profile::Snapshot &squadFile, const QString &section, QString &reason)
{
    for (std::size_t stroke = 0; stroke < bestTimeKeys.size(); ++stroke) {
        QString refused;
        QStringList readAsNT;
        const std::optional<BestTimes> best =
            bestTimesOf(swimmerSectionValue(squadFile, section, bestTimeKeys[stroke], QString()), refused, readAsNT);
        for (const QString &time : readAsNT)
            m_timesReadAsNT << QStringLiteral("%1 \"%2\"").arg(QLatin1String(bestTimeKeys[stroke]), time);
        if (!best) {
            reason = QStringLiteral("its best time \"%1\" is not a swim time").arg(refused);
            return false;
        }
        m_best[stroke] = *best;
    }
    takeBestTimesOfMeetCourse(swimmerSectionValue(squadFile, section, BestCourseKey, QString()));
    return true;
}

// Best times of another course (the meet's course changed since the file
// was saved) are no times of this one: taken afresh from the swims in the
// meet's course, as a built swimmer takes them, never read as its own.
void Swimmer::takeBestTimesOfMeetCourse(const QString &courseText)
{
    m_bestTimesRetaken.clear();
    const qint16 meetCourse = meet().courseKey();
    m_bestCourseKey = meetCourse;
    if (courseText.trimmed().isEmpty() || course::read(courseText) == meetCourse)
        return;
    m_bestTimesRetaken = courseText.trimmed().toUpper();
    for (BestTimes &best : m_best)
        best.clear();
    if (!m_db)
        return;
    // The file keeps no since date: every swim counts.
    m_sinceDate = QDate(1899, 12, 30);
    const SwimRows swims = openTimesQuery();
    if (!swims.empty())
        loadBestTimes(swims);
}

bool Swimmer::readEvents(const Profile::Snapshot &squadFile, const QString &section, qint32 eventCount,
                         QString &reason, std::vector<qint16> &droppedEvents)
{
    const Meet &entered = meet();
    std::vector<std::unique_ptr<kidEntry>> entries;
    for (int i = 1; i <= eventCount; ++i) {
        auto entry = std::make_unique<kidEntry>();
        entry->setMeet(entered);
        const QString value = squadFile.getProfile(section, numberedKey("Event", i), QString());
        QString notATime;
        const kidEntry::EntryText read = entry->readEntryString(value, &notATime);
        if (!notATime.isEmpty())
            m_timesReadAsNT << QStringLiteral("entry %1 \"%2\"").arg(i).arg(notATime);
        if (read == kidEntry::EntryText::Damaged) {
            reason = QStringLiteral("its entry %1 \"%2\" is damaged").arg(i).arg(value);
            return false;
        }
        // An event deleted from the meet since: only that entry goes.
        if (read == kidEntry::EntryText::NoEvent) {
            droppedEvents.push_back(kidEntry::eventNumberIn(value).value_or(0));
            continue;
        }
        entry->setBonus(squadFile.getProfile(section, numberedKey("Bonus", i), QStringLiteral("False")).toLower() == u"true");
        // An empty course says no more than a missing one: the meet's.
        const QString courseText = squadFile.getProfile(section, numberedKey("Course", i), entered.course());
        const std::optional<qint16> courseKey =
            courseText.trimmed().isEmpty() ? std::optional<qint16>(entered.courseKey()) : course::read(courseText);
        if (!courseKey) {
            reason = QStringLiteral("the course \"%1\" of its entry %2 is no course").arg(courseText).arg(i);
            return false;
        }
        entry->setCourse(*courseKey);
        entries.push_back(std::move(entry));
    }
    for (auto &entry : entries)
        addEntry(std::move(entry));
    return true;
}
