#pragma once

#include "platform/db/DbError.h"

#include <QString>

// A collaborator or recordset an operation needs before it can run (a
// database given by setDB, a recordset an open call made): the object, or
// the engine's "Object invalid or no longer set" error with what was
// missing, which the command's error handler reports.
template <typename T>
T &required(T *object, const char *missing)
{
    if (!object)
        throw DbError(DbError::ObjectInvalid, QStringLiteral("Object invalid or no longer set: %1.").arg(QLatin1String(missing)));
    return *object;
}
