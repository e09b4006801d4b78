#include "shell/IdNumbers.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "roster/SwimmerIdNumber.h"

namespace {

struct BuiltId
{
    QString number;
    QString initials;
};

BuiltId idOfSwimmer(const Recordset &swimmer, const QString &method, const QString &lsc)
{
    const QDate born = swimmer.value("Birthday").toDate();
    const QString first = swimmer.value("Frname").toString();
    const QString last = swimmer.value("Lname").toString();
    const QString initial = swimmer.value("Initial").toString();
    if (method == u"USS 1997")
        return {SwimmerIdNumber::build(method, lsc, born, first, initial, last),
                (last.left(1) + first.left(1) + initial).trimmed()};
    QString middle = initial;
    if (middle.isEmpty())
        middle = swimmer.value("Middle").toString().left(1);
    if (middle.isEmpty())
        middle = QStringLiteral("*");
    return {SwimmerIdNumber::build(method, lsc, born, first, middle, last).toUpper(), QString()};
}

} // namespace

int IdNumbers::build(Database &db, const QString &method, const QString &lsc)
{
    if (method != u"USS 1997" && method != u"USS 1998")
        return 0;
    const std::unique_ptr<Recordset> swimmers = db.openRecordset(QStringLiteral("Kids"), RecordsetType::Table);
    Transaction unit(db);
    int written = 0;
    for (; !swimmers->eof(); swimmers->moveNext()) {
        if (swimmers->value("Birthday").isNull() || !swimmers->value("Birthday").toDate().isValid())
            continue;
        const BuiltId id = idOfSwimmer(*swimmers, method, lsc);
        swimmers->edit();
        swimmers->setValue("IDNumber", id.number);
        swimmers->setValue("All_Initials", id.initials);
        swimmers->update();
        ++written;
    }
    unit.commit();
    return written;
}
