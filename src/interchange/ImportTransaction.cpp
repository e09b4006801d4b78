/*
 * Runs each import inside one database transaction and turns every way a run can end (declined,
 * stopped, refused, failed) into a report that only says why nothing was stored. It also writes
 * the message for a run that found nothing of the club to store, and picks the squad that added
 * swimmers join.
 */
#include "interchange/ImportTransaction.h"

#include "interchange/SkippedValues.h"
#include "platform/db/Transaction.h"
#include "roster/AddedSwimmerSquad.h"
#include "platform/ErrorResult.h"

#include <QFileInfo>

QString nothingStoredText(const QString &shownPath, const QString &teamInitials, bool meetIsNew, const SkippedValues &skipped,
                          const QStringList &clubsHeld)
{
    // The third argument is empty for a meet that was already stored, so that sentence ends at
    // "nothing was imported."
    QStringList lines{QStringLiteral("%1 holds no swim or relay of the club %2 that could be stored: nothing was "
                                     "imported%3.")
                          .arg(shownPath, teamInitials,
                               meetIsNew ? QStringLiteral(", and the meet was not added") : QString())};
    // The club line appears only when the file lacks the club, which shows up a mistyped initials
    // setting.
    if (!clubsHeld.contains(teamInitials)) {
        const QString held = clubsHeld.isEmpty() ? QStringLiteral("It names no club.")
                                                 : QStringLiteral("The clubs it holds are %1.").arg(clubsHeld.join(QStringLiteral(", ")));
        lines << QStringLiteral("It holds no record of the club %1 (the team initials of Setup | Program parameters). %2")
                     .arg(teamInitials, held);
    }
    // A blank report collects the skipped-value texts so they follow the reasons as further lines.
    ImportReport named;
    skipped.addTo(named);
    lines << named.problems;
    return lines.join(u'\r');
}

void runImportTransaction(Database &db, const QString &path, ImportReport &report, const std::function<bool()> &work)
{
    // Leaving without commit(), by returning false or by a throw, leaves the rows uncommitted.
    const auto stored = [&] {
        Transaction transaction(db);
        if (!work()) {
            report = ImportReport();
            report.cancelled = true;
            return;
        }
        transaction.commit();
        report.stored = true;
    };
    const auto stopped = [&](const ImportStopped &) {
        report = ImportReport();
        report.cancelled = true;
    };
    const auto refused = [&](const ImportRefused &refusal) {
        report = ImportReport();
        report.problems << refusal.reason;
    };
    const auto failed = [&](const std::exception &error) {
        report = ImportReport();
        report.problems << QStringLiteral("Could not import %1: %2")
                               .arg(QFileInfo(path).fileName(), QString::fromUtf8(error.what()));
    };
    // Nesting catches ImportStopped first, then ImportRefused, then any std::exception. Each
    // handler resets the report, dropping counts made before the throw.
    ErrorResult::orElse(
        [&] { ErrorResult::orElse<ImportRefused>([&] { ErrorResult::orElse<ImportStopped>(stored, stopped); }, refused); },
        failed);
}

qint32 squadForAddedSwimmers(Database &db, ImportReport &report)
{
    const std::optional<AddedSwimmerSquad> squad = AddedSwimmerSquad::find(db);
    // Called inside the work, this throw refuses the whole run before any swimmer is stored.
    if (!squad)
        throw ImportRefused{AddedSwimmerSquad::noSquadText()};
    report.squadOfAdded = squad->name;
    return squad->key;
}
