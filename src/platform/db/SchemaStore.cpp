#include "platform/db/SchemaStore.h"

#include "platform/db/CaseFold.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldKinds.h"
#include "platform/db/Savepoint.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

namespace {

const QString KeysTable = QStringLiteral("corvalin_keys");
const QString CaptionsTable = QStringLiteral("corvalin_captions");
const QString KindsTable = QStringLiteral("corvalin_kinds");
// A field that takes any value of its type keeps why as its kind.
const QString AnyBecause = QStringLiteral("any: ");

QVariantList row(Statement &statement)
{
    QVariantList values;
    for (int i = 0; i < statement.columnCount(); ++i)
        values << statement.column(i);
    return values;
}

// Every row of a query, each as its column values.
QList<QVariantList> queryRows(sqlite3 *db, const QString &sql, const QVariantList &params = {})
{
    Statement statement(db, sql);
    statement.bindParameters(params);
    Statement::Reset reset(statement);
    QList<QVariantList> rows;
    while (statement.step())
        rows << row(statement);
    return rows;
}

void run(sqlite3 *db, const QString &sql, const QVariantList &params = {})
{
    Statement statement(db, sql);
    statement.bindParameters(params);
    Statement::Reset reset(statement);
    statement.step();
}

} // namespace

SchemaStore::SchemaStore(sqlite3 *db) : m_db(db)
{
}

bool SchemaStore::isInternalTable(const QString &name)
{
    return name.startsWith(u"sqlite_", Qt::CaseInsensitive) || name.startsWith(u"corvalin_", Qt::CaseInsensitive);
}

QStringList SchemaStore::tableNames()
{
    QStringList names;
    for (const QVariantList &r : queryRows(m_db, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid"))) {
        if (!isInternalTable(r[0].toString()))
            names << r[0].toString();
    }
    return names;
}

std::optional<QString> SchemaStore::storedTableName(const QString &name)
{
    const auto rows = queryRows(m_db, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE"), {name});
    if (rows.isEmpty() || isInternalTable(rows[0][0].toString()))
        return std::nullopt;
    return rows[0][0].toString();
}

int SchemaStore::schemaVersion()
{
    return queryRows(m_db, QStringLiteral("PRAGMA schema_version")).value(0).value(0).toInt();
}

TableDef SchemaStore::tableDef(const QString &name)
{
    const int version = schemaVersion();
    if (version != m_cachedVersion) {
        m_cache.clear();
        m_cachedVersion = version;
    }
    const QString key = name.toLower();
    if (const auto it = m_cache.constFind(key); it != m_cache.constEnd())
        return *it;
    const auto rows = queryRows(m_db, QStringLiteral("SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE"), {name});
    if (rows.isEmpty() || isInternalTable(rows[0][0].toString()))
        throw DbError(DbError::ItemNotFound, QStringLiteral("Item not found in this collection: there is no table '%1'.").arg(name));
    const TableDef def = readTableDef(rows[0][0].toString(), rows[0][1].toString());
    m_cache.insert(key, def);
    return def;
}

TableDef SchemaStore::readTableDef(const QString &storedName, const QString &createSql)
{
    TableDef def;
    def.name = storedName;
    const bool autoIncrement = createSql.contains(u"AUTOINCREMENT", Qt::CaseInsensitive);
    const auto columns = queryRows(m_db, QStringLiteral("SELECT name, type, dflt_value, pk FROM pragma_table_info(?1)"), {storedName});
    for (const QVariantList &c : columns) {
        const bool rowidKey = c[3].toInt() == 1 && c[1].toString().compare(u"INTEGER", Qt::CaseInsensitive) == 0;
        def.fields << FieldDef::fromColumn(c[0].toString(), c[1].toString(), c[2].toString(), c[2].isValid(), rowidKey && autoIncrement);
    }
    if (hasTable(CaptionsTable)) {
        const QString captions = QStringLiteral("SELECT field_name, caption FROM corvalin_captions WHERE table_name = ?1");
        for (const QVariantList &c : queryRows(m_db, captions, {storedName})) {
            if (const int i = def.fieldIndex(c[0].toString()); i >= 0)
                def.fields[i].caption = c[1].toString();
        }
    }
    readKinds(def);
    def.indexes = readIndexes(storedName, def.fields);
    return def;
}

void SchemaStore::readKinds(TableDef &def)
{
    if (!hasTable(KindsTable))
        return;
    const QString kinds = QStringLiteral("SELECT field_name, kind, least, most FROM corvalin_kinds WHERE table_name = ?1");
    for (const QVariantList &k : queryRows(m_db, kinds, {def.name})) {
        const int i = def.fieldIndex(k[0].toString());
        if (i < 0)
            continue;
        def.fields[i].kind = FieldKinds::fromStoredName(k[1].toString());
        if (const QString kind = k[1].toString(); kind.startsWith(AnyBecause))
            def.fields[i].takesAnyBecause = kind.mid(AnyBecause.size());
        if (!k[2].isNull() && !k[3].isNull())
            def.fields[i].range = std::make_pair(k[2].toLongLong(), k[3].toLongLong());
    }
}

QList<IndexDef> SchemaStore::readIndexes(const QString &table, const QList<FieldDef> &fields)
{
    QList<IndexDef> indexes;
    const auto primary = primaryKeyEntry(table);
    const auto stored = queryRows(m_db,
        QStringLiteral("SELECT s.name, l.\"unique\", "
                       "(SELECT group_concat(name, char(9)) FROM (SELECT name FROM pragma_index_info(s.name) ORDER BY seqno)), s.sql "
                       "FROM sqlite_schema s JOIN pragma_index_list(?1) l ON l.name = s.name "
                       "WHERE s.type = 'index' ORDER BY s.rowid"),
        {table});
    bool primaryFound = false;
    for (const QVariantList &r : stored) {
        QStringList names = r[2].toString().split(u'\t');
        IndexDef index{.name = SqlText::shownIndexName(table, r[0].toString()), .field = names.takeFirst(), .unique = r[1].toInt() != 0,
                       .moreFields = names};
        // An index on an expression names no field: the one case-folded.
        if (index.field.isEmpty()) {
            for (const FieldDef &f : fields)
                if (r[3].toString().contains(CaseFold::folded(SqlText::name(f.name)), Qt::CaseInsensitive))
                    index.field = f.name;
            index.caseFolded = !index.field.isEmpty();
        }
        index.primary = primary && primary->first.compare(index.name, Qt::CaseInsensitive) == 0;
        primaryFound = primaryFound || index.primary;
        indexes << index;
    }
    if (primary && !primaryFound) {
        // The primary index on the auto-increment key: the engine's own row key.
        for (const FieldDef &f : fields) {
            if (f.autoIncrement && f.name.compare(primary->second, Qt::CaseInsensitive) == 0)
                indexes.prepend(IndexDef{.name = primary->first, .field = f.name, .primary = true, .unique = true});
        }
    }
    return indexes;
}

bool SchemaStore::hasTable(const QString &internalTable)
{
    return !queryRows(m_db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1"), {internalTable}).isEmpty();
}

bool SchemaStore::hasKeysTable()
{
    return hasTable(KeysTable);
}

std::optional<std::pair<QString, QString>> SchemaStore::primaryKeyEntry(const QString &table)
{
    if (!hasKeysTable())
        return std::nullopt;
    const auto rows = queryRows(m_db, QStringLiteral("SELECT index_name, field_name FROM corvalin_keys WHERE table_name = ?1"), {table});
    if (rows.isEmpty())
        return std::nullopt;
    return std::make_pair(rows[0][0].toString(), rows[0][1].toString());
}

void SchemaStore::createTable(const TableDef &def)
{
    if (def.name.trimmed().isEmpty())
        throw DbError(DbError::InvalidOperation, QStringLiteral("A table needs a name."));
    if (storedTableName(def.name) || isInternalTable(def.name))
        throw DbError(DbError::TableExists, QStringLiteral("Table '%1' already exists.").arg(def.name));
    QStringList columns;
    int keys = 0;
    for (int i = 0; i < def.fields.size(); ++i) {
        if (def.fieldIndex(def.fields[i].name) != i)
            throw DbError(DbError::FieldDefinedTwice, QStringLiteral("Can't define field '%1' more than once.").arg(def.fields[i].name));
        keys += def.fields[i].autoIncrement ? 1 : 0;
        columns << def.fields[i].declaration(def.name);
    }
    if (keys > 1)
        throw DbError(DbError::InvalidOperation, QStringLiteral("Table '%1' can have only one auto-increment field.").arg(def.name));
    Savepoint step(m_db, QStringLiteral("corvalin_create_table"));
    Statement::exec(m_db, QStringLiteral("CREATE TABLE %1 (%2)").arg(SqlText::name(def.name), columns.join(QStringLiteral(", "))));
    if (hasKeysTable())
        run(m_db, QStringLiteral("DELETE FROM corvalin_keys WHERE table_name = ?1"), {def.name});
    forgetCaptions(def.name);
    for (const FieldDef &field : def.fields) {
        storeCaption(def.name, field);
        storeKind(def.name, field);
    }
    invalidate();
    for (const IndexDef &index : def.indexes)
        createIndex(def.name, index);
    step.release();
    invalidate();
}

void SchemaStore::addField(const QString &table, const FieldDef &field)
{
    const TableDef def = tableDef(table);
    if (field.autoIncrement)
        throw DbError(DbError::InvalidOperation, QStringLiteral("An auto-increment field can only be made with its table."));
    const QString declaration = field.declaration(def.name);
    Savepoint step(m_db, QStringLiteral("corvalin_add_field"));
    const bool hadRows = !queryRows(m_db, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(SqlText::name(def.name))).isEmpty();
    Statement::exec(m_db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(SqlText::name(def.name), declaration));
    // A default is for rows added from now on: the rows already stored get none.
    if (field.defaultValue && hadRows)
        Statement::exec(m_db, QStringLiteral("UPDATE %1 SET %2 = NULL").arg(SqlText::name(def.name), SqlText::name(field.name)));
    // A caption left by a field of that name that another program dropped
    // is not the new field's.
    forgetCaption(def.name, field.name);
    storeCaption(def.name, field);
    storeKind(def.name, field);
    step.release();
    invalidate();
}

void SchemaStore::createIndex(const QString &table, const IndexDef &index)
{
    const TableDef def = tableDef(table);
    if (index.name.trimmed().isEmpty())
        throw DbError(DbError::InvalidOperation, QStringLiteral("An index of table '%1' needs a name.").arg(def.name));
    if (def.indexIndex(index.name) >= 0)
        throw DbError(DbError::IndexExists, QStringLiteral("Index '%1' already exists on table '%2'.").arg(index.name, def.name));
    // An index on a function of this program's would leave the file one
    // that no other SQLite tool can check or write.
    if (index.caseFolded)
        throw DbError(DbError::InvalidOperation,
                      QStringLiteral("Index '%1': an index on a case-folded field needs a function other tools lack; "
                                     "a text field's own index ignores letter case.").arg(index.name));
    for (const QString &field : index.fields()) {
        if (def.fieldIndex(field) < 0)
            throw DbError(DbError::ItemNotFound, QStringLiteral("Index '%1': table '%2' has no field '%3'.").arg(index.name, def.name, field));
    }
    if (index.primary) {
        for (const IndexDef &other : def.indexes) {
            if (other.primary)
                throw DbError(DbError::PrimaryKeyExists, QStringLiteral("Table '%1' already has a primary index, '%2'.").arg(def.name, other.name));
        }
    }
    Savepoint step(m_db, QStringLiteral("corvalin_create_index"));
    addIndex(def, index);
    step.release();
    invalidate();
}

void SchemaStore::addIndex(const TableDef &def, const IndexDef &index)
{
    const FieldDef &field = def.fields[def.fieldIndex(index.field)];
    // The auto-increment key is the engine's row key, indexed and unique
    // already: its primary index is a name only.
    const bool onRowKey = field.autoIncrement && index.primary && index.moreFields.isEmpty();
    if (!onRowKey) {
        QStringList columns;
        for (const QString &name : index.fields())
            columns << SqlText::name(def.fields[def.fieldIndex(name)].name);
        Statement::exec(m_db, QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                                  .arg(index.primary || index.unique ? QStringLiteral("UNIQUE ") : QString(),
                                       SqlText::name(SqlText::qualifiedIndexName(def.name, index.name)),
                                       SqlText::name(def.name), columns.join(QStringLiteral(", "))));
    }
    if (index.primary) {
        Statement::exec(m_db, QStringLiteral("CREATE TABLE IF NOT EXISTS corvalin_keys ("
                                             "table_name TEXT PRIMARY KEY COLLATE NOCASE, index_name TEXT NOT NULL, field_name TEXT NOT NULL)"));
        run(m_db, QStringLiteral("INSERT INTO corvalin_keys (table_name, index_name, field_name) VALUES (?1, ?2, ?3)"),
            {def.name, index.name, field.name});
    }
}

void SchemaStore::dropIndex(const QString &table, const QString &index)
{
    const TableDef def = tableDef(table);
    const int i = def.indexIndex(index);
    if (i < 0)
        throw DbError(DbError::ItemNotFound, QStringLiteral("Index '%1' is not one of table '%2'.").arg(index, def.name));
    if (def.indexes[i].primary)
        throw DbError(DbError::InvalidOperation, QStringLiteral("The primary index of table '%1' stays with it.").arg(def.name));
    Statement::exec(m_db, QStringLiteral("DROP INDEX %1").arg(SqlText::name(SqlText::qualifiedIndexName(def.name, def.indexes[i].name))));
    invalidate();
}

void SchemaStore::dropTable(const QString &table)
{
    const TableDef def = tableDef(table);
    Savepoint step(m_db, QStringLiteral("corvalin_drop_table"));
    Statement::exec(m_db, QStringLiteral("DROP TABLE %1").arg(SqlText::name(def.name)));
    if (hasKeysTable())
        run(m_db, QStringLiteral("DELETE FROM corvalin_keys WHERE table_name = ?1"), {def.name});
    forgetCaptions(def.name);
    step.release();
    invalidate();
}

void SchemaStore::setCaption(const QString &table, const QString &field, const QString &caption)
{
    const TableDef def = tableDef(table);
    FieldDef named = def.field(field);
    if (named.caption == caption)
        return;
    named.caption = caption;
    Savepoint step(m_db, QStringLiteral("corvalin_caption"));
    forgetCaption(def.name, named.name);
    storeCaption(def.name, named);
    step.release();
    invalidate();
}

void SchemaStore::storeCaption(const QString &table, const FieldDef &field)
{
    if (field.caption.isEmpty())
        return;
    Statement::exec(m_db, QStringLiteral("CREATE TABLE IF NOT EXISTS corvalin_captions (table_name TEXT NOT NULL COLLATE NOCASE, "
                                         "field_name TEXT NOT NULL COLLATE NOCASE, caption TEXT NOT NULL, PRIMARY KEY (table_name, field_name))"));
    run(m_db, QStringLiteral("INSERT INTO corvalin_captions (table_name, field_name, caption) VALUES (?1, ?2, ?3)"),
        {table, field.name, field.caption});
}

void SchemaStore::forgetCaption(const QString &table, const QString &field)
{
    if (hasTable(CaptionsTable))
        run(m_db, QStringLiteral("DELETE FROM corvalin_captions WHERE table_name = ?1 AND field_name = ?2"), {table, field});
    if (hasTable(KindsTable))
        run(m_db, QStringLiteral("DELETE FROM corvalin_kinds WHERE table_name = ?1 AND field_name = ?2"), {table, field});
}

void SchemaStore::forgetCaptions(const QString &table)
{
    if (hasTable(CaptionsTable))
        run(m_db, QStringLiteral("DELETE FROM corvalin_captions WHERE table_name = ?1"), {table});
    if (hasTable(KindsTable))
        run(m_db, QStringLiteral("DELETE FROM corvalin_kinds WHERE table_name = ?1"), {table});
}

void SchemaStore::setKind(const QString &table, const FieldDef &declared)
{
    const TableDef def = tableDef(table);
    FieldDef named = def.field(declared.name);
    if (named.kind == declared.kind && named.range == declared.range && named.takesAnyBecause == declared.takesAnyBecause)
        return;
    named.kind = declared.kind;
    named.range = declared.range;
    named.takesAnyBecause = declared.takesAnyBecause;
    Savepoint step(m_db, QStringLiteral("corvalin_kind"));
    if (hasTable(KindsTable))
        run(m_db, QStringLiteral("DELETE FROM corvalin_kinds WHERE table_name = ?1 AND field_name = ?2"), {def.name, named.name});
    storeKind(def.name, named);
    step.release();
    invalidate();
}

void SchemaStore::storeKind(const QString &table, const FieldDef &field)
{
    if (field.kind == FieldKind::Any && !field.range && field.takesAnyBecause.isEmpty())
        return;
    Statement::exec(m_db, QStringLiteral("CREATE TABLE IF NOT EXISTS corvalin_kinds (table_name TEXT NOT NULL COLLATE NOCASE, "
                                         "field_name TEXT NOT NULL COLLATE NOCASE, kind TEXT NOT NULL, least INTEGER, most INTEGER, "
                                         "PRIMARY KEY (table_name, field_name))"));
    run(m_db, QStringLiteral("INSERT INTO corvalin_kinds (table_name, field_name, kind, least, most) VALUES (?1, ?2, ?3, ?4, ?5)"),
        {table, field.name, field.kind == FieldKind::Any && !field.takesAnyBecause.isEmpty() ? AnyBecause + field.takesAnyBecause : FieldKinds::storedName(field.kind), field.range ? QVariant(field.range->first) : QVariant(),
         field.range ? QVariant(field.range->second) : QVariant()});
}
