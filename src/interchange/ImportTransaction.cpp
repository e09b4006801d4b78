#include "interchange/ImportTransaction.h"

#include "platform/db/Transaction.h"
#include "roster/AddedSwimmerSquad.h"

#include <QFileInfo>

void runImportTransaction(Database &db, const QString &path, ImportReport &report, const std::function<bool()> &work)
{
    try {
        Transaction transaction(db);
        if (!work()) {
            report = ImportReport();
            report.cancelled = true;
            return;
        }
        transaction.commit();
        report.stored = true;
    } catch (const ImportStopped &) {
        report = ImportReport();
        report.cancelled = true;
    } catch (const ImportRefused &refused) {
        report = ImportReport();
        report.problems << refused.reason;
    } catch (const std::exception &error) {
        report = ImportReport();
        report.problems << QStringLiteral("Could not import %1: %2")
                               .arg(QFileInfo(path).fileName(), QString::fromUtf8(error.what()));
    }
}

qint32 squadForAddedSwimmers(Database &db, ImportReport &report)
{
    const std::optional<AddedSwimmerSquad> squad = AddedSwimmerSquad::find(db);
    if (!squad)
        throw ImportRefused{AddedSwimmerSquad::noSquadText()};
    report.squadOfAdded = squad->name;
    return squad->key;
}
