#pragma once

#include "platform/db/TableDef.h"

#include <QHash>
#include <QStringList>

#include <optional>

struct sqlite3;

// Table definitions of one connection: reads them back from the stored
// declarations (cached until the schema changes) and creates tables, fields
// and indexes. Which index is a table's primary one is kept in a small table
// of the layer's own, corvalin_keys, since the auto-increment key needs no
// index of its own in SQLite. Field captions are kept in another,
// corvalin_captions, their kinds in a third, corvalin_kinds.
class SchemaStore
{
public:
    explicit SchemaStore(sqlite3 *db);

    // Tables of the program (not the engine's or the layer's own), in the
    // order they were made.
    QStringList tableNames();
    // The stored name of a table named without regard to case.
    std::optional<QString> storedTableName(const QString &name);
    // Throws DbError (item not found) when there is no such table.
    TableDef tableDef(const QString &name);

    void createTable(const TableDef &def);
    void addField(const QString &table, const FieldDef &field);
    void createIndex(const QString &table, const IndexDef &index);
    void dropIndex(const QString &table, const QString &index);
    void dropTable(const QString &table);
    // The words a message names the field by; nothing is written when it has
    // them already. Throws DbError (item not found) for a field not there.
    void setCaption(const QString &table, const QString &field, const QString &caption);
    // The field's kind and declared range, kept in corvalin_kinds: the
    // layer's writes hold a stored table's fields to them, whether or not
    // the table was made with their CHECKs. Nothing is written when the
    // file has them already.
    // (The declared field's kind, range and why it takes any value.)
    void setKind(const QString &table, const FieldDef &declared);

    // Forget what was read: after a rollback, or DDL run as plain SQL.
    void invalidate() { m_cache.clear(); }

    static bool isInternalTable(const QString &name);

private:
    TableDef readTableDef(const QString &storedName, const QString &createSql);
    QList<IndexDef> readIndexes(const QString &table, const QList<FieldDef> &fields);
    std::optional<std::pair<QString, QString>> primaryKeyEntry(const QString &table);
    void addIndex(const TableDef &def, const IndexDef &index);
    bool hasKeysTable();
    bool hasTable(const QString &internalTable);
    void storeCaption(const QString &table, const FieldDef &field);
    void storeKind(const QString &table, const FieldDef &field);
    void readKinds(TableDef &def);
    void forgetCaption(const QString &table, const QString &field);
    void forgetCaptions(const QString &table);
    int schemaVersion();

    sqlite3 *m_db;
    QHash<QString, TableDef> m_cache; // by lowered name
    int m_cachedVersion = -1;
};
