/*
 * Builds the queries that join each swimmer's Kids row with its family's Parents columns, and
 * reads typed values from the rows they return. squad and squadSex share one select that keeps
 * only the active swimmers of a squad, ordered by last name and then by key, so swimmers with the
 * same last name keep a fixed order. allSwimmers uses a left join instead, so a swimmer without a
 * family row is still listed. family, flag and text read the current row of any of these
 * recordsets.
 */
#include "registration/RegistrationRows.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

// Parents' key under another name, so the swimmer's ParentKey keeps its own.
const QString registrationColumns = QStringLiteral(
    "SELECT Kids.*, Parents.Parentkey AS FamilyKey, Parents.Frname1, Parents.Lname1, Parents.Address, "
    "Parents.Town, Parents.State, Parents.Zip, Parents.Phone, Parents.AltPhone, Parents.Email ");
// The inner join leaves out a swimmer whose ParentKey matches no family row, and Active <> 0
// leaves out inactive swimmers.
const QString registrationSelect = registrationColumns + QStringLiteral(
    "FROM Parents INNER JOIN Kids ON Parents.Parentkey = Kids.ParentKey "
    "WHERE Kids.SquadKey = ? AND Kids.Active <> 0");

} // namespace

std::unique_ptr<Recordset> RegistrationRows::squad(Database &db, qint32 squadKey)
{
    return db.openRecordset(registrationSelect + QStringLiteral(" ORDER BY Kids.Lname, Kids.KidKey"),
                            RecordsetType::Dynaset, {squadKey});
}

std::unique_ptr<Recordset> RegistrationRows::squadSex(Database &db, qint32 squadKey, const QString &sex)
{
    // The values bind in the order of the placeholders: the squad key first, then the sex.
    return db.openRecordset(registrationSelect + QStringLiteral(" AND Kids.Sex = ? ORDER BY Kids.Lname, Kids.KidKey"),
                            RecordsetType::Dynaset, {squadKey, sex});
}

std::unique_ptr<Recordset> RegistrationRows::allSwimmers(Database &db)
{
    // No WHERE clause here, so inactive swimmers are listed as well.
    return db.openRecordset(registrationColumns + QStringLiteral(
        "FROM Kids LEFT JOIN Parents ON Parents.Parentkey = Kids.ParentKey ORDER BY Kids.KidKey"));
}

RegistrationRecords::Family RegistrationRows::family(const Recordset &rows)
{
    return {text(rows, "Frname1"), text(rows, "Lname1"), text(rows, "Address"),
            text(rows, "Town"),    text(rows, "State"),  text(rows, "Zip")};
}

bool RegistrationRows::flag(const Recordset &rows, const char *column)
{
    const QVariant value = rows.value(QLatin1StringView(column));
    // A null value counts as false without being converted.
    return !value.isNull() && value.toBool();
}

QString RegistrationRows::text(const Recordset &rows, const char *column)
{
    // A null value converts to empty text.
    return rows.value(QLatin1StringView(column)).toString();
}
