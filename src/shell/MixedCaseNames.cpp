#include "shell/MixedCaseNames.h"

#include "foundation/MixedCase.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace {

// Rewrites the named columns of every row of one table; an empty column is
// taken as empty text.
int convertNameColumns(Database &db, const QString &table, const QStringList &firstNames, const QStringList &lastNames)
{
    const std::unique_ptr<Recordset> rows = db.openRecordset(table, RecordsetType::Table);
    int changed = 0;
    for (; !rows->eof(); rows->moveNext()) {
        bool edited = false;
        const auto convertColumn = [&](const QString &column, QString (*convert)(const QString &)) {
            const QString before = rows->value(column).toString();
            const QString after = convert(before);
            if (after == before)
                return;
            if (!edited)
                rows->edit();
            edited = true;
            rows->setValue(column, after);
        };
        for (const QString &column : firstNames)
            convertColumn(column, &MixedCase::LeadCap);
        for (const QString &column : lastNames)
            convertColumn(column, &MixedCase::LastName);
        if (edited) {
            rows->update();
            ++changed;
        }
    }
    return changed;
}

} // namespace

int MixedCaseNames::convert(Database &db)
{
    return convertNameColumns(db, QStringLiteral("Parents"), {QStringLiteral("frname1"), QStringLiteral("frname2")},
                              {QStringLiteral("lname1"), QStringLiteral("lname2")}) +
           convertNameColumns(db, QStringLiteral("Kids"), {QStringLiteral("frname"), QStringLiteral("Nickname")},
                              {QStringLiteral("lname")});
}
