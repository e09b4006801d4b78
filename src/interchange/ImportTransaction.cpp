#include "interchange/ImportTransaction.h"

#include "platform/db/Transaction.h"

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
    } catch (const std::exception &error) {
        report = ImportReport();
        report.problems << QStringLiteral("Could not import %1: %2")
                               .arg(QFileInfo(path).fileName(), QString::fromUtf8(error.what()));
    }
}
