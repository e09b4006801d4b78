#include "meets/MeetFilesSave.h"

#include "meets/ExchangeFiles.h"

#include "foundation/file.h"
#include "meets/EventRenumbering.h"
#include "meets/Meet.h"
#include "meets/MeetEntryFolder.h"
#include "platform/ReplacingFileSet.h"

#include <QFileInfo>

#include <memory>

QStringList MeetFilesSave::entryFilesIn(const QString &folder, const QString &meetFile, const QString &club,
                                        QStringList *otherClubs)
{
    if (folder.isEmpty())
        return {};
    const EntryFileOwner owner = EntryFileOwner::ofMeetFile(meetFile, club);
    const MeetEntryFolder entries(folder, owner);
    const ExchangeFiles finalized(folder, owner);
    if (otherClubs)
        *otherClubs = entries.otherClubsNamed() + finalized.otherClubsNamed();
    return entries.ownFiles() + finalized.ownFiles();
}

ReplacingFileSet::Owns MeetFilesSave::journalFiles(const QString &meetPath, const QString &club)
{
    const QString meetFile = QFileInfo(file::changeExtension(meetPath, QStringLiteral("vs6"))).absoluteFilePath();
    // The meet file, and its twin of the older version beside it.
    const QStringList meetFiles{meetFile, file::changeExtension(meetFile, QStringLiteral("vs4"))};
    const EntryFileOwner owner = EntryFileOwner::ofMeetFile(meetFile, club);
    const auto entries = std::make_shared<MeetEntryFolder>(QFileInfo(meetFile).absolutePath(), owner);
    const ExchangeFiles finalized(QFileInfo(meetFile).absolutePath(), owner);
    const QStringList exchange = finalized.ownFiles();
    return [meetFiles, entries, exchange, finalized](const QString &landing, const QString &target) {
        const QFileInfo replaced(target);
        if (meetFiles.contains(replaced.absoluteFilePath()))
            return true;
        // The meet's own finalized files are set aside by a save, or written
        // by a finalize together with the record that says they are its own.
        if (landing == target && exchange.contains(replaced.absoluteFilePath()))
            return true;
        if (landing != target && replaced.fileName() == ExchangeFiles::ownersFileName())
            return finalized.recordsAnyAsOwn(landing);
        const QString suffix = replaced.suffix().toLower();
        const bool exchangeFile = suffix == u"ent" || suffix == u"sd3" || suffix == u"cl2";
        if (landing != target && exchangeFile && finalized.recordsAsOwn(replaced.fileName(), landing))
            return true;
        return replaced.suffix().compare(QStringLiteral("ini"), Qt::CaseInsensitive) == 0 && entries->readsAsOwn(landing)
               && (!replaced.exists() || entries->readsAsOwn(target));
    };
}

bool MeetFilesSave::save(Meet &meet, const std::optional<EventRenumbering> &renumbering, const FollowEntries &follow,
                         QString &said, bool replacing)
{
    said.clear();
    const QString failed = QStringLiteral("Could not save the meet file ")
                           + file::changeExtension(meet.getFile().getFile(), QStringLiteral("vs6"));
    ReplacingFileSet files(meet.getPath());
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
    if (renumbering && follow && !follow(*renumbering, files, followed)) {
        said = failed + QStringLiteral(": nothing was saved.\r") + followed;
        return false;
    }
    if (!meet.saveMeet(&files)) {
        said = failed + QStringLiteral(": ") + meet.saveError() + QStringLiteral(". Nothing was saved.");
        return false;
    }
    if (!files.commit()) {
        said = failed + QStringLiteral(": ") + files.errorString()
               + (files.pending() ? QStringLiteral(". The save is finished when the meet is next read.")
                                  : QStringLiteral(". Nothing was saved."));
        return false;
    }
    said = followed;
    return true;
}
