/*
 * Writes a meet entry's three entry files into the meet folder as one set, gathers what those
 * files cannot hold, copies the SDIF pair to another folder, and sorts the folder's files of this
 * program into this entry's and others'. finalize checks the team initials and finishes any
 * pending earlier save. It then builds the sibling .Ent and both SDIF variants in memory, and
 * writeAll puts them and the owners record in place through one ReplacingFileSet. Whose a file is
 * comes from ExchangeFiles built on owner(), while writtenIn decides which files this program
 * wrote at all. otherEntryFiles leans on m_written, which only a successful finalize fills.
 */
#include "entries/MeetEntryFiles.h"
#include "platform/FileRemoval.h"

#include "entries/EntryFileAges.h"
#include "entries/SDIEntry.h"
#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "entries/Vessa4Entry.h"
#include "foundation/ClubIdentity.h"
#include "foundation/FixedText.h"
#include "foundation/FolderCopy.h"
#include "foundation/Setupdata.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/TeamInitials.h"
#include "foundation/TextFileLines.h"
#include "meets/Meet.h"
#include "meets/MeetFilesSave.h"
#include "platform/Folders.h"
#include "platform/ReplacingFile.h"
#include "platform/ReplacingFileSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The first bytes of a file, read through a descriptor of its own (these
// files are never the database's).
QByteArray entryFileStart(const QString &path, qint64 size)
{
    return SizeLimitedFile::firstBytes(path, size).value_or(QByteArray());
}

// An .sd3 of ours names the program in its A0 record; a .Ent of ours opens
// with the team block (name, address, initials, "M", " 800000 "). The .cl2
// names Hy-Tek in its A0, as Hy-Tek's import wants: it is known by its name.
bool writtenAsEntryFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // The .cl2 is known by its name only: exactly cfile01.cl2, or one kept apart as
    // cfile01~<mark>.cl2. These comparisons are case-sensitive, unlike the suffix checks below.
    if (name == QStringLiteral("cfile01.cl2") ||
        (name.startsWith(QStringLiteral("cfile01~")) && name.endsWith(QStringLiteral(".cl2"))))
        return true;
    if (path.endsWith(QStringLiteral(".sd3"), Qt::CaseInsensitive)) {
        // Bytes 63 to 72 of the first line are columns 64-73, where SDIEntry::appendHeader puts
        // "KVR Vl 6.6" in the plain A0. A file too short to reach them fails the comparison.
        const std::vector<TextFileLines::Line> lines = TextFileLines::split(entryFileStart(path, 83));
        return !lines.empty() && lines[0].bytes.startsWith("A0") && lines[0].bytes.mid(63, 10) == "KVR Vl 6.6";
    }
    if (path.endsWith(QStringLiteral(".Ent"), Qt::CaseInsensitive)) {
        const std::vector<TextFileLines::Line> lines = TextFileLines::split(entryFileStart(path, 1024));
        // The first 1024 bytes must hold at least six lines, with the fourth "M" and the fifth
        // "800000" once trimmed.
        return lines.size() > 5 && lines[3].bytes.trimmed() == "M" && lines[4].bytes.trimmed() == "800000";
    }
    // A file with any other suffix is never taken for an entry file of this program.
    return false;
}

bool sameFolder(const QString &a, const QString &b)
{
    // canonicalFilePath is empty for a path that does not exist, so a missing folder is never the
    // same as any other.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

MeetEntryFiles::MeetEntryFiles(Database &db, clsEntries &entries, const Meet &meet, const ExportRelays &relays)
    : m_db(db), m_entries(entries), m_meet(meet), m_relays(relays)
{
}

EntryFileOwner MeetEntryFiles::owner() const
{
    return EntryFileOwner::of(m_meet, ClubIdentity::of(m_db)).withEventsOf(m_meet);
}

ExchangeFiles MeetEntryFiles::exchangeFiles() const { return ExchangeFiles(m_meet.getPath(), owner()); }

bool MeetEntryFiles::finalize(bool noEvents, bool replacingOthers)
{
    using Kind = ExchangeFiles::Kind;
    // Each finalize starts with no errors, notes or written names, so after a failure written() is
    // empty.
    m_errors.clear();
    m_written.clear();
    m_notes.clear();
    // Initials typed into the settings file by hand would name files the meet's host never reads.
    if (const QString refused = TeamInitials::refusal(Setupdata().TeamInitials()); !refused.isEmpty()) {
        m_errors << QStringLiteral("Could not write the entry files in %1: %2 Set them in Setup > Program parameters; "
                                   "no file was written.")
                        .arg(QDir::toNativeSeparators(m_meet.getPath()), refused);
        return false;
    }
    // Another save left in the folder goes first: whose each file is, and
    // the record of it, are read after it.
    if (QString error; !MeetFilesSave::finishPending(m_meet.getFile().getFile(), ClubIdentity::of(m_db), &error)) {
        m_errors << QStringLiteral("Could not write the entry files in %1: an earlier save there could not be finished: "
                                   "%2. The files there are as they were.")
                        .arg(QDir::toNativeSeparators(m_meet.getPath()), error);
        return false;
    }
    // files is filled in order: sibling, then the m_hytek SDIF, then the plain SDIF. Each target
    // name comes from ExchangeFiles, which puts it beside another's file unless replacingOthers.
    const ExchangeFiles folder = exchangeFiles();
    Vessa4Entry sibling;
    sibling.setDB(m_db);
    sibling.setEntry(m_entries);
    sibling.setMeet(m_meet);
    sibling.setRelayEntries(m_relays);
    std::vector<std::pair<QString, QByteArray>> files;
    files.emplace_back(folder.targetFor(Kind::Sibling, replacingOthers), sibling.buildEntry());
    SDIEntry sdif;
    sdif.setDB(m_db);
    sdif.setEntry(m_entries);
    sdif.setMeet(m_meet);
    sdif.setRelayEntries(m_relays);
    QStringList changed = sibling.notes();
    // One SDIEntry builds both variants: true gives the cfile01.cl2 bytes (Kind::Hytek), false the
    // .sd3 (Kind::Sdif). Its notes are taken after each build because buildEntry clears them when
    // it starts.
    for (bool hytek : {true, false}) {
        sdif.setHytek(hytek);
        files.emplace_back(folder.targetFor(hytek ? Kind::Hytek : Kind::Sdif, replacingOthers), sdif.buildEntry(noEvents));
        changed += sdif.notes();
    }
    // The roster's notes come first, then each builder's field changes not already among them, so
    // no note appears twice.
    m_notes = notesOn(m_entries, noEvents);
    for (const QString &note : changed)
        if (!m_notes.contains(note))
            m_notes << note;
    // On failure writeAll has already put the reason in m_errors, and m_written stays empty.
    if (!writeAll(folder, files))
        return false;
    for (const auto &[name, bytes] : files)
        m_written << name;
    return true;
}

// The three files and the record of whose they are go in place together: a
// kill or a full disk leaves every one old or, once the meet is read again,
// every one new.
bool MeetEntryFiles::writeAll(const ExchangeFiles &folder, const std::vector<std::pair<QString, QByteArray>> &files)
{
    // Every message names the folder first and ends by saying what became of the files there.
    const QString path = m_meet.getPath();
    const QString failed = QStringLiteral("Could not write the entry files in %1: ").arg(QDir::toNativeSeparators(path));
    const QString unchanged = QStringLiteral(". The files there are as they were.");
    // A folder under a file's name would stop the set half way through its renames.
    for (const auto &[name, bytes] : files) {
        // All names are checked before any write, so a clash stops the save before anything is
        // staged.
        if (QFileInfo(Folders::join(path, name)).isDir()) {
            m_errors << failed + QStringLiteral("a folder has the name %1").arg(name) + unchanged;
            return false;
        }
    }
    // Each file and the owners record join this set and take their places only at commit. A
    // failure before commit leaves the folder's files unchanged, as the messages say.
    ReplacingFileSet set(path);
    for (const auto &[name, bytes] : files) {
        QString reason;
        if (!ReplacingFile::write(Folders::join(path, name), bytes, &reason, &set)) {
            m_errors << failed + QStringLiteral("%1 (%2)").arg(reason, name) + unchanged;
            return false;
        }
    }
    if (QString error; !folder.record(files, error, &set)) {
        m_errors << failed + QStringLiteral("%1 (%2)").arg(error, ExchangeFiles::ownersFileName()) + unchanged;
        return false;
    }
    // When commit fails, pending() tells whether the set still goes in place at the meet's next
    // read, and the message says so.
    if (!set.commit()) {
        m_errors << failed + set.errorString()
                        + (set.pending() ? QStringLiteral(". They are put in place when the meet is next read.") : unchanged);
        return false;
    }
    return true;
}

QStringList MeetEntryFiles::notesOn(clsEntries &entries, bool noEvents)
{
    QStringList notes;
    QStringList noBirthday;
    // Swimmers are indexed from 1 to count().
    for (int i = 1; i <= entries.count(); ++i) {
        Swimmer &swimmer = entries.getSwimmer(i);
        // Unless noEvents, a swimmer with no unscratched event who is not relay-only is in no file
        // and gets no note.
        if (!noEvents && !swimmer.hasUnscratchedEvents() && !swimmer.relayOnly())
            continue;
        const QString shown = swimmer.FirstName() + u' ' + swimmer.LastName();
        // nameProblem gives a note when the name fields cannot hold the shown name whole, else an
        // empty string.
        const QString name = FixedText::nameProblem(
            shown, {swimmer.LastName(), swimmer.FirstName(), swimmer.Initial(), swimmer.Nickname()},
            QStringLiteral("the entry files hold"));
        if (!name.isEmpty())
            notes << name;
        // An age refusal replaces the birthday note. Only swimmers without a refusal and without
        // an age are gathered in noBirthday.
        if (const QString refused = EntryFileAges::refusal(swimmer); !refused.isEmpty())
            notes << refused;
        else if (!swimmer.hasAge())
            noBirthday << shown;
    }
    // All swimmers without a birthday share one note, their names joined with ", ".
    if (!noBirthday.isEmpty())
        notes << QStringLiteral("No birthday is stored for %1: the .sd3 and cfile01.cl2 leave the birth date and "
                                "age blank, and the .Ent, which must give one, gives %2.")
                     .arg(noBirthday.join(QStringLiteral(", ")), QString::fromLatin1(Vessa4Entry::NoBirthday));
    return notes;
}

QString MeetEntryFiles::copyTo(const QString &folder) const
{
    const ExchangeFiles exchange = exchangeFiles();
    // The host reads the copy under its own names only: a file kept apart
    // beside another entry's (cfile01~<mark>.cl2) goes under the host's name.
    std::vector<FolderCopy::Named> files;
    QStringList apart;
    // Sdif comes first, so the .sd3 is copied before the cfile01.cl2. A kind with no file of this
    // entry is skipped.
    for (const ExchangeFiles::Kind kind : {ExchangeFiles::Kind::Sdif, ExchangeFiles::Kind::Hytek}) {
        const QString own = exchange.fileOf(kind);
        if (own.isEmpty())
            continue;
        const QString host = ExchangeFiles::hostName(kind);
        files.emplace_back(own, host);
        // A file whose name differs from the host's name, ignoring case, is one kept apart, and
        // the host name it takes in the copy is remembered.
        if (QFileInfo(own).fileName().compare(host, Qt::CaseInsensitive) != 0)
            apart << host;
    }
    if (files.empty())
        return QStringLiteral("No entry file was copied to %1: this entry has none in %2; finalize it first.")
            .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(m_meet.getPath()));
    // There the host's names are another entry's files.
    if (!apart.isEmpty() && sameFolder(folder, m_meet.getPath()))
        return QStringLiteral("No entry file was copied to %1: it is the meet's folder, where the names meet software "
                              "reads (%2) are another entry's files. Choose a drive or another folder.")
            .arg(QDir::toNativeSeparators(folder), apart.join(QStringLiteral(", ")));
    const FolderCopy::Result result = FolderCopy::copyToFolder(files, folder);
    // A failure is reported first. Then comes the case where every file already there was kept and
    // none copied.
    if (!result.failure.isEmpty())
        return QStringLiteral("Could not copy the entry files to %1: %2").arg(QDir::toNativeSeparators(folder), result.failure);
    if (result.copied.isEmpty())
        return QStringLiteral("No entry file was copied to %1: the files there were kept.").arg(QDir::toNativeSeparators(folder));
    // An empty string means at least one file was copied.
    return {};
}

QStringList MeetEntryFiles::ownWrittenIn(const QString &folder, const EntryFileOwner &owner)
{
    const ExchangeFiles exchange(folder, owner);
    QStringList own;
    // Every name whose claim is not Claim::Other is kept, so all claims but another's count as
    // this owner's.
    for (const QString &name : writtenIn(folder))
        if (exchange.claimOn(name) != EntryFileOwner::Claim::Other)
            own << name;
    return own;
}

QStringList MeetEntryFiles::ownEntryFiles() const { return ownWrittenIn(m_meet.getPath(), owner()); }

QStringList MeetEntryFiles::otherEntryFiles() const
{
    QStringList others;
    // Before any finalize m_written is empty, so this gives every own file. After one it gives
    // those not just written, such as an .sd3 under other initials.
    for (const QString &name : ownEntryFiles())
        if (!m_written.contains(name))
            others << name;
    return others;
}

QStringList MeetEntryFiles::othersEntryFiles() const
{
    const ExchangeFiles exchange = exchangeFiles();
    QStringList others;
    // Each name is given with whose it is, from ExchangeFiles::whose.
    for (const QString &name : writtenIn(m_meet.getPath()))
        if (exchange.claimOn(name) == EntryFileOwner::Claim::Other)
            others << QStringLiteral("%1 (%2)").arg(name, exchange.whose(name));
    return others;
}

QStringList MeetEntryFiles::writtenIn(const QString &folder)
{
    const QDir dir(folder);
    QStringList written;
    // Only regular files are listed, sorted by name ignoring case. Only .sd3 and .Ent files are
    // opened to check their first bytes.
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (writtenAsEntryFile(dir.filePath(name)))
            written << name;
    return written;
}

QStringList MeetEntryFiles::removeFiles(const QStringList &names) const
{
    const QDir folder(m_meet.getPath());
    QStringList failed;
    // Each name is taken inside the meet folder. A failure adds FileRemoval's message and the loop
    // goes on to the next name.
    for (const QString &name : names) {
        if (const QString stays = FileRemoval::remove(folder.filePath(name)); !stays.isEmpty())
            failed << stays;
    }
    return failed;
}
