#pragma once

#include "registration/RegistrationRecords.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class Database;
class Recordset;

// The rows the registration commands walk: active swimmers of a squad, each
// with its family's columns, by last name. Family columns are changed on the
// family's row, so one family's address is the same for all its swimmers.
class RegistrationRows
{
public:
    // Both sexes: the registration file.
    static std::unique_ptr<Recordset> squad(Database &db, qint32 squadKey);
    // One sex ("F" or "M"): the editor's list.
    static std::unique_ptr<Recordset> squadSex(Database &db, qint32 squadKey, const QString &sex);
    // Every swimmer of the table in stored order, active or not, each with
    // its family's columns (none for a swimmer without a family).
    static std::unique_ptr<Recordset> allSwimmers(Database &db);
    // The family columns of the row.
    static RegistrationRecords::Family family(const Recordset &rows);
    // A Boolean column of the row; a missing one counts as false.
    static bool flag(const Recordset &rows, const char *column);
    // A text column of the row; a missing one is empty text.
    static QString text(const Recordset &rows, const char *column);
};
