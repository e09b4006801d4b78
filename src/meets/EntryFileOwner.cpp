/*
 * Builds, writes and reads the [Meet] owner keys of a meet folder's entry files, and judges from
 * them whether a file is a given meet's and club's. An owner is built with of or ofMeetFile,
 * narrowed with withSquad and withEvents, and turned into Profile writes by writes(). readFrom
 * reads an owner back from a file. claimOn and whose then compare that file owner with the current
 * meet's. The Events value joins one fixed-length SHA-1 prefix per event number, so a file can be
 * checked position by position against the meet's present events.
 */
#include "meets/EntryFileOwner.h"

#include "foundation/ClubIdentity.h"
#include "foundation/Numbers.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/file.h"
#include "meets/Meet.h"
#include "meets/clsEvents.h"

#include <QCryptographicHash>

#include <QDir>
#include <QFileInfo>

#include <limits>

namespace {

// These names are shared by writes, readFrom and isOwnerKey, so a change must hold for all three
// or written keys stop reading back.
const QString OwnerSection = QStringLiteral("Meet");
const QString MeetFileKey = QStringLiteral("MeetFile");
const QString ClubKey = QStringLiteral("Club");
const QString SquadKeyKey = QStringLiteral("SquadKey");
const QString EventsKey = QStringLiteral("Events");
// The length of one event's mark in an owner's events.
constexpr qsizetype EventMarkSize = 8;

QString eventMark(const clsEvents &event)
{
    // Only sex (trimmed, uppercased), ages, distance and stroke (trimmed, lowercased) enter the
    // mark, so changing the case or blanks of sex or stroke keeps it.
    const QString described = QStringLiteral("%1|%2|%3|%4|%5")
                                  .arg(event.Sex().trimmed().toUpper())
                                  .arg(event.minage())
                                  .arg(event.maxage())
                                  .arg(event.Distance())
                                  .arg(event.stroke().trimmed().toLower());
    // Eight lowercase hex characters: the first four bytes of the SHA-1 digest.
    return QString::fromLatin1(QCryptographicHash::hash(described.toUtf8(), QCryptographicHash::Sha1).toHex().left(EventMarkSize));
}

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

EntryFileOwner EntryFileOwner::of(const Meet &meet, const QString &club, std::optional<qint32> squadKey)
{
    const QString root = meet.getFile().rootName();
    // A meet without a root name gives an owner with no meet file.
    EntryFileOwner owner = ofMeetFile(root.isEmpty() ? QString() : root + QStringLiteral(".vs6"), club);
    owner.m_squadKey = squadKey;
    return owner;
}

EntryFileOwner EntryFileOwner::ofMeetsClub(const Meet &meet)
{
    // Without a database the club is empty, which is the owner of a database without an identity.
    return of(meet, meet.database() ? ClubIdentity::of(*meet.database()) : QString());
}

EntryFileOwner EntryFileOwner::ofMeetFile(const QString &meetFile, const QString &club)
{
    EntryFileOwner owner;
    if (!meetFile.isEmpty())
        owner.m_meetFile = QFileInfo(meetFile).completeBaseName() + QStringLiteral(".vs6");
    owner.m_club = club;
    return owner;
}

EntryFileOwner EntryFileOwner::withEventsOf(const Meet &meet) const { return withEvents(eventsOf(meet)); }

QString EntryFileOwner::eventsOf(const Meet &meet)
{
    QString marks;
    for (qint16 number = 1; number <= meet.eventCount(); ++number)
        marks += eventMark(*meet.getEvent(number));
    return marks;
}

bool EntryFileOwner::madeForEvent(const Meet &meet, qint16 number) const
{
    if (m_events.isEmpty())
        return true;
    const Meet::EventPtr event = meet.getEvent(number);
    // Event n's mark sits at characters (n−1)·8 to n·8−1, so event 3 is mid(16, 8); a number past
    // the stored marks or an event the meet lacks gives false.
    return event && number * EventMarkSize <= m_events.size() &&
           m_events.mid((number - 1) * EventMarkSize, EventMarkSize) == eventMark(*event);
}

std::optional<qint16> EntryFileOwner::firstEventChanged(const Meet &meet, const std::vector<qint16> &numbers) const
{
    if (m_events.isEmpty())
        return std::nullopt;
    // Numbers outside 1 to eventCount are passed over, so only events the meet still has can be
    // reported.
    for (const qint16 number : numbers)
        if (number >= 1 && number <= meet.eventCount() && !madeForEvent(meet, number))
            return number;
    return std::nullopt;
}

EntryFileOwner EntryFileOwner::readFrom(const Profile::Snapshot &file)
{
    EntryFileOwner owner;
    // The program's own keys, read whole: a meet of ten events marks 80 characters.
    owner.m_meetFile = file.getWholeProfile(OwnerSection, MeetFileKey, QString()).trimmed();
    owner.m_club = file.getWholeProfile(OwnerSection, ClubKey, QString()).trimmed();
    owner.m_events = file.getWholeProfile(OwnerSection, EventsKey, QString()).trimmed();
    const QString key = file.getWholeProfile(OwnerSection, SquadKeyKey, QString());
    // A blank SquadKey leaves the key unset; otherwise storedWhole's result is taken as it comes.
    if (!key.trimmed().isEmpty())
        owner.m_squadKey = Numbers::storedWhole(key, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    return owner;
}

EntryFileOwner EntryFileOwner::readFrom(const QString &path)
{
    // A missing or size-refused file gives the empty owner, which saysNothing.
    if (!QFileInfo::exists(path) || !SizeLimitedFile::refusalOf(path).isEmpty())
        return {};
    Profile source;
    source.setFilename(path);
    return readFrom(source.snapshot());
}

std::vector<Profile::Write> EntryFileOwner::writes() const
{
    std::vector<Profile::Write> keys;
    // Only set values are written, so an empty owner writes no keys and reads back as saying
    // nothing.
    if (!m_meetFile.isEmpty())
        keys.push_back({OwnerSection, MeetFileKey, m_meetFile});
    if (!m_club.isEmpty())
        keys.push_back({OwnerSection, ClubKey, m_club});
    if (m_squadKey)
        keys.push_back({OwnerSection, SquadKeyKey, Numbers::str(*m_squadKey)});
    if (!m_events.isEmpty())
        keys.push_back({OwnerSection, EventsKey, m_events});
    return keys;
}

bool EntryFileOwner::isOwnerKey(const Profile::Write &write)
{
    const auto is = [&write](const QString &key) { return write.key.compare(key, Qt::CaseInsensitive) == 0; };
    // Section and key are both compared case-insensitively.
    return write.section.compare(OwnerSection, Qt::CaseInsensitive) == 0
           && (is(MeetFileKey) || is(ClubKey) || is(SquadKeyKey) || is(EventsKey));
}

EntryFileOwner::Claim EntryFileOwner::claimOn(const EntryFileOwner &file, const QString &folder) const
{
    // A file naming another club is Other at once. A file naming no club goes on to the meet
    // check, even when this owner names one. Club names are compared case-sensitively, meet names
    // case-insensitively.
    if (!file.m_club.isEmpty() && file.m_club != m_club)
        return Claim::Other;
    // A file naming no meet goes by its folder: Earlier when the folder is this meet's, otherwise
    // Other.
    if (file.m_meetFile.isEmpty())
        return takesEarlierFilesOf(folder) ? Claim::Earlier : Claim::Other;
    return sameName(file.m_meetFile, m_meetFile) ? Claim::Own : Claim::Other;
}

QString EntryFileOwner::whose(const EntryFileOwner &file) const
{
    // Checks in the same order as claimOn, so the reason given matches the first test that set the
    // file apart.
    if (!file.m_club.isEmpty() && file.m_club != m_club)
        return QStringLiteral("it is another club's entry (another club database)");
    if (file.m_club.isEmpty() && !file.m_meetFile.isEmpty() && sameName(file.m_meetFile, m_meetFile))
        return QStringLiteral("it was written from a club database without an identity (an older one opened read-only), "
                              "so no club can tell it as its own");
    if (file.m_meetFile.isEmpty())
        return QStringLiteral("it was written by an earlier version and names no meet, and this folder holds other "
                              "meets' files");
    return QStringLiteral("it is the entry of the meet %1").arg(file.m_meetFile);
}

bool EntryFileOwner::takesEarlierFilesOf(const QString &folder) const
{
    // An owner with no meet file takes no earlier files.
    if (m_meetFile.isEmpty())
        return false;
    const QString root = QFileInfo(m_meetFile).completeBaseName();
    // A folder named after the meet ("FALL" for "FALL.vs6") takes them however many meet files it
    // holds.
    if (sameName(QDir(folder).dirName(), root))
        return true;
    // Otherwise every .vs6 and .vs4 there must share this meet's base name: "FALL.vs6" with
    // "FALL.vs4" takes them, and an added "WINTER.vs6" does not. A folder with no meet files takes
    // them too.
    const QStringList meets = QDir(folder).entryList({QStringLiteral("*.vs6"), QStringLiteral("*.vs4")}, QDir::Files);
    for (const QString &name : meets)
        if (!sameName(QFileInfo(name).completeBaseName(), root))
            return false;
    return true;
}
