#pragma once

#include "interchange/ImportReport.h"

#include <QString>

#include <functional>

class Database;
class SkippedValues;

// Thrown inside an import when the user stops it.
struct ImportStopped
{
};

// Thrown inside an import that cannot go on; the reason is told as it is.
struct ImportRefused
{
    QString reason;
};

// Runs one import run as one transaction: committed when the work returns
// true; rolled back when it returns false (the user declined to go on),
// throws ImportStopped or ImportRefused, or fails. Unless committed, the report then holds no
// counts, only why nothing was stored.
void runImportTransaction(Database &db, const QString &path, ImportReport &report, const std::function<bool()> &work);

// Why a run that would store no swim and no relay of the club stored nothing,
// the meet row included (a file picked by mistake must not leave its meet
// behind: the real results would be refused as imported already), with what
// was skipped. A file without a record of the club names the clubs it holds
// (clubsHeld, as the file spells them), so that a mistyped initials setting
// shows.
QString nothingStoredText(const QString &shownPath, const QString &teamInitials, bool meetIsNew, const SkippedValues &skipped,
                          const QStringList &clubsHeld);

// The squad the swimmers an import adds join (squad 1, else the club's first),
// named in the report; a club without squads refuses the run (ImportRefused),
// so that no swimmer is stored in a squad that does not exist.
qint32 squadForAddedSwimmers(Database &db, ImportReport &report);
