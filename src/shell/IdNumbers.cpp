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
    const QDate born = swimmer.dateValue("Birthday");
    const QString first = swimmer.value("Frname").toString();
    const QString last = swimmer.value("Lname").toString();
    const QString initial = swimmer.value("Initial").toString();
    if (method == u"USS 1997") {
        const QString initials = SwimmerIdNumber::idLetters(last).left(1) + SwimmerIdNumber::idLetters(first).left(1) +
                                 SwimmerIdNumber::idLetters(initial);
        return {SwimmerIdNumber::build(method, lsc, born, first, initial, last), initials};
    }
    QString middle = initial;
    if (middle.isEmpty())
        middle = swimmer.value("Middle").toString().left(1);
    if (SwimmerIdNumber::idLetters(middle).isEmpty())
        middle = QStringLiteral("*");
    return {SwimmerIdNumber::build(method, lsc, born, first, middle, last), QString()};
}

} // namespace

IdNumbers::Built IdNumbers::build(Database &db, const QString &method, const QString &lsc)
{
    Built built;
    if (method != u"USS 1997" && method != u"USS 1998")
        return built;
    const std::unique_ptr<Recordset> swimmers = db.openRecordset(QStringLiteral("Kids"), RecordsetType::Table);
    Transaction unit(db);
    for (; !swimmers->eof(); swimmers->moveNext()) {
        if (!SwimmerIdNumber::isBirthday(swimmers->dateValue("Birthday"))) {
            built.withoutBirthday << swimmers->value("Lname").toString().trimmed() + QStringLiteral(", ") +
                                         swimmers->value("Frname").toString().trimmed();
            continue;
        }
        const BuiltId id = idOfSwimmer(*swimmers, method, lsc);
        swimmers->edit();
        swimmers->setValue("IDNumber", id.number);
        swimmers->setValue("All_Initials", id.initials);
        swimmers->update();
        ++built.written;
    }
    unit.commit();
    return built;
}
