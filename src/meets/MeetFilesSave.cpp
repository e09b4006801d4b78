/*
 * Saves a meet and its files as one whole through a ReplacingFileSet journal in the meet's folder.
 * save first finishes any journal an earlier save left there. When replacing, it sets aside the
 * meet's own entry and finalized files, lets a renumbering follow its entries, writes the meet
 * into the same set and commits it. journalFiles builds, for one meet and club, the test a
 * journal's renames are judged by. anyJournalFiles tries the meets and clubs the folder and its
 * journal name, and takes the first whose test owns every rename still to be made.
 */
#include "meets/MeetFilesSave.h"

#include "meets/ExchangeFiles.h"

#include "foundation/Profile.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/file.h"
#include "meets/EventRenumbering.h"
#include "meets/Meet.h"
#include "meets/MeetEntryFolder.h"
#include "platform/ReplacingFile.h"
#include "platform/ReplacingFileSet.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <memory>

namespace {

// The suffix is lowered, so "MEET.SD3" counts as an exchange file just as "meet.sd3" does.
bool isExchangeFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"ent" || suffix == u"sd3" || suffix == u"cl2";
}

bool isMeetFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QStringLiteral("vs6"), Qt::CaseInsensitive) == 0 || suffix.compare(QStringLiteral("vs4"), Qt::CaseInsensitive) == 0;
}

// The clubs an owners record (or one landing) names for the files given.
void addRecordedClubs(const QString &ownersPath, const QStringList &names, QSet<QString> &clubs)
{
    // A missing record, or one SizeLimitedFile refuses, adds no club.
    if (!QFileInfo::exists(ownersPath) || !SizeLimitedFile::refusalOf(ownersPath).isEmpty())
        return;
    Profile record;
    record.setFilename(ownersPath);
    // The record is read once, then each name's Club key is looked up in what was read; a name
    // without one adds the empty club.
    const Profile::Snapshot snapshot = record.snapshot();
    for (const QString &name : names)
        clubs.insert(snapshot.getProfile(name, QStringLiteral("Club"), QString()).trimmed());
}

} // namespace

QStringList MeetFilesSave::entryFilesIn(const QString &folder, const QString &meetFile, const QString &club,
                                        QStringList *otherClubs)
{
    // With no folder there are no files, and otherClubs is left as the caller had it.
    if (folder.isEmpty())
        return {};
    const EntryFileOwner owner = EntryFileOwner::ofMeetFile(meetFile, club);
    const MeetEntryFolder entries(folder, owner);
    const ExchangeFiles finalized(folder, owner);
    if (otherClubs)
        *otherClubs = entries.otherClubsNamed() + finalized.otherClubsNamed();
    // The working entry files first, then the finalized exchange files, each list holding only
    // what this meet and club own.
    return entries.ownFiles() + finalized.ownFiles();
}

ReplacingFileSet::Owns MeetFilesSave::journalFiles(const QString &meetPath, const QString &club)
{
    // Whatever extension meetPath has, the meet is taken as its absolute .vs6 path, since every
    // comparison below is by absolute path.
    const QString meetFile = QFileInfo(file::changeExtension(meetPath, QStringLiteral("vs6"))).absoluteFilePath();
    // The meet file, and its twin of the older version beside it.
    const QStringList meetFiles{meetFile, file::changeExtension(meetFile, QStringLiteral("vs4"))};
    const EntryFileOwner owner = EntryFileOwner::ofMeetFile(meetFile, club);
    // Held shared, so each copy of the returned test uses the one reading of the folder.
    const auto entries = std::make_shared<MeetEntryFolder>(QFileInfo(meetFile).absolutePath(), owner);
    const ExchangeFiles finalized(QFileInfo(meetFile).absolutePath(), owner);
    const QStringList exchange = finalized.ownFiles();
    // The files for meet software the journal puts in place, whatever the
    // initials they are under (the record names them): the file landing, or
    // the file once renamed.
    std::vector<std::pair<QString, QString>> landingExchange;
    // Journal renames that put an exchange file in place: the landing while it is still there,
    // else the target already renamed, paired with the name the record lists it under.
    for (const auto &[landing, target] : ReplacingFileSet::listedRenames(QFileInfo(meetFile).absolutePath()))
        if (isExchangeFile(target) && landing != target)
            landingExchange.emplace_back(QFileInfo::exists(landing) ? landing : target, QFileInfo(target).fileName());
    const auto recordsLandingAsOwn = [finalized, landingExchange] {
        return std::any_of(landingExchange.begin(), landingExchange.end(),
                           [&](const auto &file) { return finalized.recordsAsOwn(file.second, file.first); });
    };
    // The test for one rename, landing to target; a file set aside shows as landing equal to
    // target.
    return [meetFiles, entries, exchange, finalized, recordsLandingAsOwn](const QString &landing, const QString &target) {
        const QFileInfo replaced(target);
        if (meetFiles.contains(replaced.absoluteFilePath()))
            return true;
        // The meet's own finalized files are set aside by a save, or written
        // by a finalize together with the record that says they are its own.
        if (landing == target && exchange.contains(replaced.absoluteFilePath()))
            return true;
        // A landing owners record is the meet's when it lists any of the meet's files, or when the
        // current record owns one of the exchange files the journal lands.
        if (landing != target && replaced.fileName() == ExchangeFiles::ownersFileName())
            return finalized.recordsAnyAsOwn(landing) || recordsLandingAsOwn();
        if (landing != target && isExchangeFile(target) && finalized.recordsAsOwn(replaced.fileName(), landing))
            return true;
        // Anything else is owned only as an entry .ini whose landing reads as this meet's and
        // club's, and whose target, if already there, is one of its own too.
        return replaced.suffix().compare(QStringLiteral("ini"), Qt::CaseInsensitive) == 0 && entries->readsAsOwn(landing)
               && (!replaced.exists() || entries->readsAsOwn(target));
    };
}


ReplacingFileSet::Owns MeetFilesSave::anyJournalFiles(const QString &meetPath, const QString &club)
{
    const QString folder = QFileInfo(meetPath).absolutePath();
    const QDir dir(folder);
    const std::vector<std::pair<QString, QString>> renames = ReplacingFileSet::listedRenames(folder);
    // Each meet once, whatever the letter case of its files: by its path.
    QMap<QString, QString> meets;
    // Keyed by the lowered base name, so "Meet.vs6" and "meet.VS4" count as one meet; a later path
    // with the same key replaces the earlier one.
    for (const QString &name : dir.entryList({QStringLiteral("*.vs6"), QStringLiteral("*.vs4")}, QDir::Files))
        meets.insert(QFileInfo(name).completeBaseName().toLower(), dir.absoluteFilePath(name));
    // The caller's club and the empty club are always tried, along with every club an entry file
    // in the folder names.
    QSet<QString> clubs{club, QString()};
    const MeetEntryFolder entries(folder, EntryFileOwner());
    for (const MeetEntryFolder::Found &found : entries.files())
        clubs.insert(found.owner.club());
    QStringList names = dir.entryList({QStringLiteral("*.ent"), QStringLiteral("*.sd3"), QStringLiteral("*.cl2")}, QDir::Files);
    QStringList records{dir.absoluteFilePath(ExchangeFiles::ownersFileName())};
    // Renames add meets not yet in the folder, target names to look up in the owners records,
    // landing owners records to read, and the club of each landing .ini.
    for (const auto &[landing, target] : renames) {
        if (isMeetFile(target))
            meets.insert(QFileInfo(target).completeBaseName().toLower(), target);
        names << QFileInfo(target).fileName();
        if (QFileInfo(target).fileName() == ExchangeFiles::ownersFileName())
            records << landing;
        else if (QFileInfo(target).suffix().compare(QStringLiteral("ini"), Qt::CaseInsensitive) == 0)
            clubs.insert(EntryFileOwner::readFrom(landing).club());
    }
    for (const QString &record : records)
        addRecordedClubs(record, names, clubs);
    // A journal is one save's: the meet and club whose save it is own every
    // rename still to be made in it. None does: the list is judged as this
    // club's, and refused.
    const auto ownsEvery = [&renames](const ReplacingFileSet::Owns &owns) {
        return std::all_of(renames.begin(), renames.end(), [&](const auto &rename) {
            const auto &[landing, target] = rename;
            // A rename whose landing is gone was already made, so it asks nothing of the test.
            if (!QFileInfo::exists(landing))
                return true;
            // A temporary landing is judged against its target; any other landing is a file set
            // aside in place, judged as landing to itself.
            return ReplacingFile::isTemporaryOf(landing, target) ? owns(landing, target) : owns(landing, landing);
        });
    };
    // Meets go in key order, clubs in the set's order; the first pair whose test owns every rename
    // is used.
    for (const QString &meet : meets)
        for (const QString &each : clubs)
            if (ReplacingFileSet::Owns owns = journalFiles(meet, each); ownsEvery(owns))
                return owns;
    return journalFiles(meetPath, club);
}

bool MeetFilesSave::finishPending(const QString &meetPath, const QString &club, QString *error)
{
    const QString folder = QFileInfo(meetPath).absolutePath();
    // With no meet path, or no journal in its folder, nothing is pending and this succeeds.
    if (meetPath.isEmpty() || !QFileInfo::exists(QDir(folder).absoluteFilePath(ReplacingFileSet::journalName())))
        return true;
    return ReplacingFileSet::finish(folder, anyJournalFiles(meetPath, club), error);
}

bool MeetFilesSave::save(Meet &meet, const std::optional<EventRenumbering> &renumbering, const FollowEntries &follow,
                         QString &said, bool replacing)
{
    said.clear();
    // The lead of every failure message; it names the .vs6 path whatever extension the meet file
    // has.
    const QString failed = QStringLiteral("Could not save the meet file ")
                           + file::changeExtension(meet.getFile().getFile(), QStringLiteral("vs6"));
    // Another save left in the folder goes first: this one is built on its files.
    if (QString error; !finishPending(file::changeExtension(meet.getFile().getFile(), QStringLiteral("vs6")), EntryFileOwner::ofMeetsClub(meet).club(), &error)) {
        said = failed + QStringLiteral(": an earlier save there could not be finished: ") + error
               + QStringLiteral(". Nothing was saved.");
        return false;
    }
    // Every write below goes into this one set, so nothing reaches the folder before commit.
    ReplacingFileSet files(meet.getPath());
    // Each of the meet's own entry and finalized files is set aside in the same set; the first one
    // that cannot be stops the save before anything is written.
    if (replacing) {
        const QString meetFile = meet.getFile().rootName() + QStringLiteral(".vs6");
        const QString club = EntryFileOwner::ofMeetsClub(meet).club();
        for (const QString &entryFile : entryFilesIn(meet.getPath(), meetFile, club)) {
            QString error;
            if (!files.setAside(entryFile, &error)) {
                said = failed + QStringLiteral(": ") + error + QStringLiteral(". Nothing was saved.");
                return false;
            }
        }
    }
    QString followed;
    // Runs only when there is both a renumbering and a follower; its report comes after the lead,
    // following a carriage return.
    if (renumbering && follow && !follow(*renumbering, files, followed)) {
        said = failed + QStringLiteral(": nothing was saved.\r") + followed;
        return false;
    }
    // The meet file's writes also go into files rather than straight to disk.
    if (!meet.saveMeet(&files)) {
        said = failed + QStringLiteral(": ") + meet.saveError() + QStringLiteral(". Nothing was saved.");
        return false;
    }
    // When the failed commit leaves the journal pending, the message says the save is finished at
    // the next read instead of saying nothing was saved.
    if (!files.commit()) {
        said = failed + QStringLiteral(": ") + files.errorString()
               + (files.pending() ? QStringLiteral(". The save is finished when the meet is next read.")
                                  : QStringLiteral(". Nothing was saved."));
        return false;
    }
    // On success, said holds only what following the renumbering reported, which may be empty.
    said = followed;
    return true;
}
