#pragma once

#include "platform/db/RelationDef.h"

#include <QString>

class Database;

// Joins two tables by an enforced relation (no cascades) on a key field of
// the same name in both. Relations are named key_key_n, n the smallest
// number from 1 whose name no relation of the database has in any letter
// case: the first two on StrokeKey are StrokeKey_StrokeKey_1 and _2.
class dbRelations
{
public:
    void setDB(Database &db) { m_db = &db; }

    // The table objects answer getTableName: the first names the primary
    // table, the second the foreign one.
    template<typename Primary, typename Foreign>
    void setRelation(const Primary &primary, const Foreign &foreign, const QString &key)
    {
        setRelation(primary.getTableName(), foreign.getTableName(), key);
    }
    void setRelation(const QString &primaryTable, const QString &foreignTable, const QString &key);

    // The relation made last.
    const RelationDef &relation() const { return m_relation; }

private:
    QString freeName(const QString &key) const;

    Database *m_db = nullptr;
    RelationDef m_relation;
};
