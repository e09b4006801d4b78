#include "platform/db/Database.h"

#include "platform/db/DbError.h"
#include "platform/db/KindGuard.h"
#include "platform/db/KindScan.h"
#include "platform/db/RelationStore.h"
#include "platform/db/Savepoint.h"
#include "platform/db/SchemaStore.h"

// Database's table, index and relation definitions.

QStringList Database::tableNames() const
{
    ensureOpen();
    return m_schema->tableNames();
}

bool Database::hasTable(const QString &name) const
{
    ensureOpen();
    return m_schema->storedTableName(name).has_value();
}

TableDef Database::tableDef(const QString &table) const
{
    ensureOpen();
    return m_schema->tableDef(table);
}

void Database::createTable(const TableDef &def)
{
    ensureOpen();
    settleAll();
    m_schema->createTable(def);
    followKinds(def.name);
}

void Database::addField(const QString &table, const FieldDef &field)
{
    ensureOpen();
    settleAll();
    m_schema->addField(table, field);
    followKinds(table);
}

void Database::createIndex(const QString &table, const IndexDef &index)
{
    ensureOpen();
    settleAll();
    m_schema->createIndex(table, index);
}

void Database::setCaption(const QString &table, const QString &field, const QString &caption)
{
    ensureOpen();
    settleAll();
    m_schema->setCaption(table, field, caption);
    followKinds(table);
}

void Database::setKind(KindKey, const QString &table, const FieldDef &declared)
{
    ensureOpen();
    settleAll();
    m_schema->setKind(table, declared);
    followKinds(table);
}

void Database::dropIndex(const QString &table, const QString &index)
{
    ensureOpen();
    settleAll();
    m_schema->dropIndex(table, index);
}

QStringList Database::valuesOutsideKinds()
{
    ensureOpen();
    return KindScan(*this).notices();
}

void Database::dropTable(const QString &table)
{
    ensureOpen();
    settleAll();
    const TableDef def = m_schema->tableDef(table);
    for (const RelationDef &r : m_relations->relations()) {
        if (r.table.compare(def.name, Qt::CaseInsensitive) == 0 || r.foreignTable.compare(def.name, Qt::CaseInsensitive) == 0) {
            throw DbError(DbError::TableInRelationship,
                          QStringLiteral("Cannot delete table '%1': it takes part in relation '%2'.").arg(def.name, r.name));
        }
    }
    m_schema->dropTable(def.name);
    if (m_kinds)
        m_kinds->forget(def.name);
}

void Database::followKinds(const QString &table)
{
    if (m_kinds)
        m_kinds->follow(*m_schema, table);
}

void Database::followAllKinds()
{
    if (m_kinds)
        m_kinds->followAll(*m_schema);
}

QList<RelationDef> Database::relations() const
{
    ensureOpen();
    return m_relations->relations();
}

std::optional<RelationDef> Database::relation(const QString &name) const
{
    ensureOpen();
    return m_relations->relation(name);
}

void Database::createRelation(const RelationDef &relation)
{
    ensureOpen();
    settleAll();
    Savepoint step(m_db, QStringLiteral("corvalin_relate"));
    m_relations->create(relation, m_schema->tableDef(relation.table), m_schema->tableDef(relation.foreignTable));
    indexForeignField(relation);
    step.release();
}

void Database::indexRelations()
{
    ensureOpen();
    settleAll();
    Savepoint step(m_db, QStringLiteral("corvalin_index_relations"));
    for (const RelationDef &relation : m_relations->relations())
        indexForeignField(relation);
    step.release();
}

// Without an index on the foreign field, every check of a primary row's
// delete and every look-up of its foreign rows reads the whole foreign table.
void Database::indexForeignField(const RelationDef &relation)
{
    const TableDef foreign = m_schema->tableDef(relation.foreignTable);
    const QString field = relation.foreignField.isEmpty() ? relation.field : relation.foreignField;
    for (const IndexDef &index : foreign.indexes) {
        if (index.field.compare(field, Qt::CaseInsensitive) == 0)
            return;
    }
    // Named after the relation (unique in the database), unless the table
    // already has an index of that name.
    QString name = relation.name;
    while (foreign.indexIndex(name) >= 0)
        name += QStringLiteral("_fk");
    m_schema->createIndex(foreign.name, IndexDef{.name = name, .field = field});
}

void Database::dropRelation(const QString &name)
{
    ensureOpen();
    settleAll();
    m_relations->drop(name);
}

