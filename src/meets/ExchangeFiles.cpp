/*
 * Decides which exchange file in a meet folder is this entry's (its meet file and club) and where
 * its next one goes. Ownership lives in entryfiles.owners, which has one section per file name
 * holding the owner's keys and a SHA-1 digest of the bytes written. recordedOwner trusts a section
 * only while the file still hashes to that digest. The constructor notes once whether another
 * club's entry lies in the folder, and claimOn and whose use that to refuse unrecorded files.
 * fileOf, targetFor and othersInTheWay all build on claimOn, while record writes the sections,
 * optionally inside a ReplacingFileSet so they land together with the files.
 */
#include "meets/ExchangeFiles.h"

#include "foundation/Profile.h"
#include "foundation/Setupdata.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/WrittenFields.h"
#include "meets/MeetEntryFolder.h"
#include "meets/SafeFileName.h"
#include "platform/Folders.h"
#include "platform/ReplacingFile.h"
#include "platform/ReplacingFileSet.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString ExchangeDigestKey = QStringLiteral("Digest");
const QString HytekName = QStringLiteral("cfile01.cl2");

// The files are a few hundred kilobytes at most; one larger is no entry of ours.
constexpr qint64 ExchangeFileLimit = 64 * 1024 * 1024;

// The SHA-1 is stored as hex text under the Digest key and compared as text.
QString exchangeDigestOf(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

QString exchangeDigest(const QString &path)
{
    const std::optional<QByteArray> bytes = SizeLimitedFile::firstBytes(path, ExchangeFileLimit);
    // When firstBytes gives no bytes, the digest is empty, and recordedOwner refuses an empty
    // digest, so such a file has no recorded owner.
    return bytes ? exchangeDigestOf(*bytes) : QString();
}

QString exchangeExtension(ExchangeFiles::Kind kind)
{
    switch (kind) {
    case ExchangeFiles::Kind::Sibling:
        return QStringLiteral(".Ent");
    case ExchangeFiles::Kind::Sdif:
        return QStringLiteral(".sd3");
    case ExchangeFiles::Kind::Hytek:
        // Hytek leaves the switch and takes .cl2, as does any value outside the three kinds.
        break;
    }
    return QStringLiteral(".cl2");
}

} // namespace

QString ExchangeFiles::hostName(Kind kind)
{
    const Setupdata setup;
    if (kind == Kind::Sdif)
        return hostName(kind, (setup.LSC() + setup.TeamInitials()).trimmed());
    return hostName(kind, setup.TeamInitials());
}

QString ExchangeFiles::hostName(Kind kind, const QString &root)
{
    if (kind == Kind::Hytek)
        return HytekName;
    return SafeFileName::root(root) + exchangeExtension(kind);
}

QString ExchangeFiles::ownersFileName() { return QStringLiteral("entryfiles.owners"); }

ExchangeFiles::ExchangeFiles(const QString &folder, EntryFileOwner entry) : m_folder(folder), m_entry(std::move(entry))
{
    m_othersBeside = othersEntryBeside();
}

QStringList ExchangeFiles::exchangeFileNames() const
{
    if (m_folder.isEmpty())
        return {};
    return QDir(m_folder).entryList({QStringLiteral("*.ent"), QStringLiteral("*.sd3"), QStringLiteral("*.cl2")}, QDir::Files,
                                    QDir::Name);
}

bool ExchangeFiles::isNoClubs(const EntryFileOwner &recorded)
{
    // Recorded from a database without an identity: no club, that one
    // neither, can tell it from another's.
    return recorded.club().isEmpty() && !recorded.meetFile().isEmpty();
}

bool ExchangeFiles::othersEntryBeside() const
{
    const auto anotherClubs = [this](const EntryFileOwner &owner) {
        // An owner with no club is not counted here; that case is handled by isNoClubs.
        return !owner.club().isEmpty() && owner.club() != m_entry.club();
    };
    // Two signs count as another club's entry: entry files found by MeetEntryFolder and recorded
    // exchange files.
    const MeetEntryFolder entries(m_folder, m_entry);
    for (const MeetEntryFolder::Found &found : entries.files())
        if (anotherClubs(found.owner))
            return true;
    for (const QString &name : exchangeFileNames())
        if (const std::optional<EntryFileOwner> recorded = recordedOwner(name);
            recorded && (anotherClubs(*recorded) || isNoClubs(*recorded)))
            return true;
    return false;
}

QStringList ExchangeFiles::otherClubsNamed() const
{
    QStringList named;
    for (const QString &name : exchangeFileNames()) {
        const std::optional<EntryFileOwner> recorded = recordedOwner(name);
        // Only files recorded for the same meet file (compared in any letter case) under a
        // different club are named, and that includes a recorded empty club.
        if (recorded && recorded->club() != m_entry.club()
            && recorded->meetFile().compare(m_entry.meetFile(), Qt::CaseInsensitive) == 0)
            named << name + QStringLiteral(": ") + m_entry.whose(*recorded);
    }
    return named;
}

std::optional<EntryFileOwner> ExchangeFiles::recordedOwner(const QString &ownersPath, const QString &name,
                                                           const QString &path)
{
    // A missing owners file, or one SizeLimitedFile refuses, gives no record at all.
    if (!QFileInfo::exists(ownersPath) || !SizeLimitedFile::refusalOf(ownersPath).isEmpty())
        return std::nullopt;
    Profile source;
    source.setFilename(ownersPath);
    const Profile::Snapshot record = source.snapshot();
    // The record is the program's own: each key read whole, an event's mark
    // being 8 characters.
    const QString digest = record.getWholeProfile(name, ExchangeDigestKey, QString());
    // A digest that differs means the file was rewritten after it was recorded, so the record no
    // longer speaks for it.
    if (digest.isEmpty() || digest != exchangeDigest(path))
        return std::nullopt;
    return EntryFileOwner::ofMeetFile(record.getWholeProfile(name, QStringLiteral("MeetFile"), QString()),
                                      record.getWholeProfile(name, QStringLiteral("Club"), QString()))
        .withEvents(record.getWholeProfile(name, QStringLiteral("Events"), QString()).trimmed());
}

std::optional<EntryFileOwner> ExchangeFiles::recordedOwner(const QString &name) const
{
    return recordedOwner(Folders::join(m_folder, ownersFileName()), name, Folders::join(m_folder, name));
}

bool ExchangeFiles::recordsAsOwn(const QString &name, const QString &landing) const
{
    const QString owners = Folders::join(m_folder, ownersFileName());
    QStringList records{owners};
    // Besides the owners file itself, any temporary of it listed in the folder's save journal is
    // read. The file counts as this entry's if any one of them records it so.
    for (const QString &temporary : ReplacingFileSet::listedTemporaries(m_folder))
        if (ReplacingFile::isTemporaryOf(temporary, owners))
            records << temporary;
    return std::any_of(records.begin(), records.end(), [&](const QString &record) {
        const std::optional<EntryFileOwner> owner = recordedOwner(record, name, landing);
        return owner && m_entry.claimOn(*owner, m_folder) == EntryFileOwner::Claim::Own;
    });
}

bool ExchangeFiles::recordsAnyAsOwn(const QString &ownersPath) const
{
    // No digest is checked here. Only the owner fields of each kind's host and kept-apart sections
    // are read.
    if (!SizeLimitedFile::refusalOf(ownersPath).isEmpty())
        return false;
    Profile source;
    source.setFilename(ownersPath);
    const Profile::Snapshot record = source.snapshot();
    for (const Kind kind : kinds) {
        for (const QString &name : {hostFileName(kind), keptApartName(kind)}) {
            const EntryFileOwner owner = EntryFileOwner::ofMeetFile(
                record.getWholeProfile(name, QStringLiteral("MeetFile"), QString()),
                record.getWholeProfile(name, QStringLiteral("Club"), QString()));
            // Sections that say nothing (both fields empty) are skipped rather than claimed.
            if (!owner.saysNothing() && m_entry.claimOn(owner, m_folder) == EntryFileOwner::Claim::Own)
                return true;
        }
    }
    return false;
}

EntryFileOwner::Claim ExchangeFiles::claimOn(const QString &name) const
{
    const std::optional<EntryFileOwner> recorded = recordedOwner(name);
    // The order matters. An unrecorded file with another club beside it is Other, and so is a
    // recorded one with no club. Only after that does EntryFileOwner decide, given an empty owner
    // when there is no record.
    if (!recorded && m_othersBeside)
        return EntryFileOwner::Claim::Other;
    if (recorded && isNoClubs(*recorded))
        return EntryFileOwner::Claim::Other;
    return m_entry.claimOn(recorded.value_or(EntryFileOwner()), m_folder);
}

QString ExchangeFiles::whose(const QString &name) const
{
    const std::optional<EntryFileOwner> recorded = recordedOwner(name);
    // This message appears only when the entry has a club. Without one, the reason comes from
    // EntryFileOwner like any other.
    if (!recorded && m_othersBeside && !m_entry.club().isEmpty())
        return QStringLiteral("%1 does not record it as this club's, and another club's entry is in the folder")
            .arg(ownersFileName());
    return m_entry.whose(recorded.value_or(EntryFileOwner()));
}

QString ExchangeFiles::hostFileName(Kind kind) const
{
    // A copy made on Windows may differ in letter case: it is the same file.
    return QFileInfo(Folders::findFile(m_folder, hostName(kind))).fileName();
}

bool ExchangeFiles::exists(const QString &name) const { return QFileInfo::exists(QDir(m_folder).filePath(name)); }

QString ExchangeFiles::fileOf(Kind kind) const
{
    const QString host = hostFileName(kind);
    const QString apart = keptApartName(kind);
    // The first pass prefers a file recorded as this entry's, host name first. For example, if the
    // host file is another club's and the kept-apart one is recorded as ours, the kept-apart path
    // is returned.
    for (const QString &name : {host, apart})
        if (exists(name) && claimOn(name) == EntryFileOwner::Claim::Own)
            return QDir(m_folder).filePath(name);
    // The second pass accepts an unclaimed host file, since only Other is excluded.
    if (exists(host) && claimOn(host) != EntryFileOwner::Claim::Other)
        return QDir(m_folder).filePath(host);
    return {};
}

QStringList ExchangeFiles::ownFiles() const
{
    QStringList own;
    for (const Kind kind : kinds)
        if (const QString path = fileOf(kind); !path.isEmpty())
            own << QFileInfo(path).absoluteFilePath();
    return own;
}

QString ExchangeFiles::targetFor(Kind kind, bool replacing) const
{
    const QString host = hostFileName(kind);
    // Replacing always writes the host name. So does a host file that is missing or not another's.
    // Otherwise the entry's own kept-apart name is used.
    if (replacing || !exists(host) || claimOn(host) != EntryFileOwner::Claim::Other)
        return host;
    return keptApartName(kind);
}

QStringList ExchangeFiles::othersInTheWay() const
{
    QStringList others;
    for (const Kind kind : kinds) {
        const QString host = hostFileName(kind);
        // Only host names are checked; kept-apart files are never in the way.
        if (exists(host) && claimOn(host) == EntryFileOwner::Claim::Other)
            others << QStringLiteral("%1 (%2)").arg(host, whose(host));
    }
    return others;
}

bool ExchangeFiles::record(const std::vector<std::pair<QString, QByteArray>> &files, QString &error,
                           ReplacingFileSet *set) const
{
    std::vector<Profile::Write> writes;
    for (const auto &[name, bytes] : files) {
        // An empty key with no value removes the file's section first, so no key left by an
        // earlier owner survives beside the new ones.
        writes.push_back({name, QString(), std::nullopt});
        for (const Profile::Write &key : m_entry.writes())
            writes.push_back({name, key.key, key.value});
        writes.push_back({name, ExchangeDigestKey, exchangeDigestOf(bytes)});
    }
    // A meet file's name read back as another ("?ód?.vs6") would make the
    // files another meet's.
    const QStringList unkept = WrittenFields::unkeptTexts(writes, [](const Profile::Write &) { return true; });
    if (!unkept.isEmpty()) {
        error = QStringLiteral("the record of whose the files are cannot hold ") + unkept.join(QStringLiteral("; "));
        return false;
    }
    Profile owners;
    owners.setFilename(Folders::join(m_folder, ownersFileName()));
    // With a set, the owners file is replaced together with the files it records.
    if (owners.putProfiles(writes, set))
        return true;
    error = owners.errorString();
    return false;
}

bool ExchangeFiles::record(const QStringList &names, QString &error) const
{
    std::vector<std::pair<QString, QByteArray>> files;
    for (const QString &name : names)
        files.emplace_back(name, SizeLimitedFile::firstBytes(Folders::join(m_folder, name), ExchangeFileLimit).value_or(QByteArray()));
    return record(files, error, nullptr);
}

QString ExchangeFiles::keptApartName(Kind kind) const
{
    const QString host = hostName(kind);
    // The meet file is lowercased so that its letter case does not change the name. The club is
    // kept as it is.
    const QString mark = m_entry.meetFile().toLower() + u'|' + m_entry.club();
    const QByteArray hash = QCryptographicHash::hash(mark.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    // The last extension is dropped and replaced: "ABC.Ent" becomes "ABC~" plus the first 8 hex
    // digits of the hash plus ".Ent", and Hytek's becomes "cfile01~...cl2".
    return QFileInfo(host).completeBaseName() + u'~' + QString::fromLatin1(hash) + exchangeExtension(kind);
}
