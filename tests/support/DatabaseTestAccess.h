#pragma once

#include "platform/db/Database.h"

// A field's kind given straight, for tests that follow the layer as kinds
// come and go. The program gives kinds through its table declarations alone.
struct DatabaseTestAccess
{
    static void setKind(Database &db, const QString &table, const QString &field, FieldKind kind,
                        const std::optional<std::pair<qint64, qint64>> &range)
    {
        db.setKind({}, table, FieldDef{.name = field, .kind = kind, .range = range});
    }
};
