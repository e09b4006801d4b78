/*
 * Scans a meet folder's .ini files once, when the object is made, and sorts each into a squad
 * entry file, a relays file or no entry file at all. The [Meet] section of a file decides its
 * kind, and its name is the fallback. For each entry file the object records the owner read from
 * the file and the meet's claim on it. ownFiles, othersNamed, otherClubsNamed, find, isOwn and
 * relaysFile only filter that stored list. readsAsOwn reads one file afresh, and freePath picks a
 * name beside the existing files.
 */
#include "meets/MeetEntryFolder.h"

#include "foundation/SizeLimitedFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace {

const QString RelaysName = QStringLiteral("relays.ini");

// Only the file name is compared, ignoring case, so "RELAYS.INI" in any folder counts as the
// relays name.
bool isRelaysName(const QString &path) { return QFileInfo(path).fileName().compare(RelaysName, Qt::CaseInsensitive) == 0; }

// What kind of entry file the file is, if any: its [Meet] section says it
// (EntryCount in a squad's file, Relays in a relays file). A file the
// readers refuse is taken by its name, so that they name it.
std::optional<MeetEntryFolder::Kind> kindOf(const QString &path, EntryFileOwner &owner)
{
    // A file the size-limited reader refuses is never opened: it is classed by its name alone and
    // owner keeps what was passed in, so the readers later meet it and name the refusal.
    if (!SizeLimitedFile::refusalOf(path).isEmpty())
        return isRelaysName(path) ? MeetEntryFolder::Kind::Relays : MeetEntryFolder::Kind::Squad;
    Profile source;
    source.setFilename(path);
    const Profile::Snapshot file = source.snapshot();
    // A default no stored value can equal, so a key that is present counts even when its value is
    // empty.
    const QString none = QStringLiteral("\x01");
    // The owner is filled before the kind is known, so it comes from the content even for a file
    // that turns out to be no entry file.
    owner = EntryFileOwner::readFrom(file);
    // Relays is tested before EntryCount, so a file holding both keys is taken as a relays file.
    if (file.getProfile(QStringLiteral("Meet"), QStringLiteral("Relays"), none) != none)
        return MeetEntryFolder::Kind::Relays;
    if (file.getProfile(QStringLiteral("Meet"), QStringLiteral("EntryCount"), none) != none)
        return MeetEntryFolder::Kind::Squad;
    if (isRelaysName(path))
        return MeetEntryFolder::Kind::Relays;
    return std::nullopt;
}

} // namespace

MeetEntryFolder::MeetEntryFolder(const QString &folder, EntryFileOwner meet) : m_folder(folder), m_meet(std::move(meet))
{
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    // Plain files matching *.ini, in name order; m_files keeps that order, so relaysFile's first
    // match is the first by name.
    for (const QString &name : dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)) {
        Found found;
        found.path = dir.absoluteFilePath(name);
        const std::optional<Kind> kind = kindOf(found.path, found.owner);
        // Files of neither kind are not recorded, so find and isOwn give nothing and false for
        // them.
        if (!kind)
            continue;
        found.kind = *kind;
        // The claim is worked out once here; later lookups never re-read the file.
        found.claim = m_meet.claimOn(found.owner, folder);
        m_files.push_back(found);
    }
}

QStringList MeetEntryFolder::ownFiles() const
{
    QStringList paths;
    for (const Found &found : m_files)
        if (found.claim != EntryFileOwner::Claim::Other)
            paths << found.path;
    return paths;
}

QStringList MeetEntryFolder::othersNamed() const
{
    QStringList named;
    for (const Found &found : m_files)
        if (found.claim == EntryFileOwner::Claim::Other)
            named << QFileInfo(found.path).fileName() + QStringLiteral(": ") + m_meet.whose(found.owner);
    return named;
}

QStringList MeetEntryFolder::otherClubsNamed() const
{
    QStringList named;
    for (const Found &found : m_files) {
        const EntryFileOwner &owner = found.owner;
        // Other-claimed files whose club is set and differs from this meet's, yet which name the
        // same meet file (ignoring case), are this meet's entry of another club.
        if (found.claim == EntryFileOwner::Claim::Other && !owner.club().isEmpty() && owner.club() != m_meet.club()
            && owner.meetFile().compare(m_meet.meetFile(), Qt::CaseInsensitive) == 0)
            named << QFileInfo(found.path).fileName() + QStringLiteral(": ") + m_meet.whose(owner);
    }
    return named;
}

const MeetEntryFolder::Found *MeetEntryFolder::find(const QString &path) const
{
    // Made absolute so that a relative path matches the absolute paths stored by the constructor.
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (const Found &found : m_files)
        if (found.path == wanted)
            return &found;
    return nullptr;
}

bool MeetEntryFolder::isOwn(const QString &path) const
{
    const Found *found = find(path);
    return found && found->claim != EntryFileOwner::Claim::Other;
}

bool MeetEntryFolder::readsAsOwn(const QString &path) const
{
    EntryFileOwner owner;
    // Reads the file as it is now instead of consulting m_files, so a file made after construction
    // can be judged; a missing file or one of no entry kind gives false.
    return QFileInfo(path).isFile() && kindOf(path, owner) && m_meet.claimOn(owner, m_folder) != EntryFileOwner::Claim::Other;
}

QString MeetEntryFolder::relaysFile() const
{
    // An Own relays file comes first; an Earlier one is taken only when it is named relays.ini;
    // otherwise a free name is made for the meet.
    for (const Found &found : m_files)
        if (found.kind == Kind::Relays && found.claim == EntryFileOwner::Claim::Own)
            return found.path;
    for (const Found &found : m_files)
        if (found.kind == Kind::Relays && found.claim == EntryFileOwner::Claim::Earlier && isRelaysName(found.path))
            return found.path;
    return freePath(QStringLiteral("relays"), m_meet);
}

QString MeetEntryFolder::freePath(const QString &root, const EntryFileOwner &owner) const
{
    const QDir dir(m_folder);
    const QString plain = dir.absoluteFilePath(root + QStringLiteral(".ini"));
    // The plain name is used whenever nothing exists under it, entry file or not.
    if (!QFileInfo::exists(plain))
        return plain;
    // The mark joins meet file, club and squad key (when set), hashes it with SHA-1 and keeps 8
    // hex characters, so the same owner always gets the same root~xxxxxxxx.ini name.
    QString mark = owner.meetFile() + u'|' + owner.club();
    if (owner.squadKey())
        mark += u'|' + QString::number(*owner.squadKey());
    const QByteArray hash = QCryptographicHash::hash(mark.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    return dir.absoluteFilePath(root + u'~' + QString::fromLatin1(hash) + QStringLiteral(".ini"));
}
