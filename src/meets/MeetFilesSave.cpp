#include "meets/MeetFilesSave.h"

#include "foundation/file.h"
#include "meets/EventRenumbering.h"
#include "meets/Meet.h"
#include "platform/ReplacingFileSet.h"

bool MeetFilesSave::save(Meet &meet, const std::optional<EventRenumbering> &renumbering, const FollowEntries &follow,
                         QString &said)
{
    said.clear();
    const QString failed = QStringLiteral("Could not save the meet file ")
                           + file::changeExtension(meet.getFile().getFile(), QStringLiteral("vs6"));
    ReplacingFileSet files(meet.getPath());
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
