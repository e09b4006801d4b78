#include "platform/db/QueryRecordset.h"

#include "platform/db/DbError.h"
#include "platform/db/SchemaStore.h"
#include "platform/db/SqlText.h"
#include "platform/db/ValueCodec.h"

#include <sqlite3.h>

#include <map>

namespace {

const QString HiddenKey = QStringLiteral("corvalin_rowid");

// True when the column is its table's row key (an INTEGER PRIMARY KEY).
bool isRowKey(sqlite3 *db, const char *table, const char *column)
{
    const char *declared = nullptr;
    int primaryKey = 0;
    if (sqlite3_table_column_metadata(db, "main", table, column, &declared, nullptr, nullptr, &primaryKey, nullptr) != SQLITE_OK)
        return false;
    return primaryKey && declared && qstricmp(declared, "INTEGER") == 0;
}

int sourceIndex(std::vector<QueryRecordset::Source> &sources, const QString &table)
{
    for (size_t i = 0; i < sources.size(); ++i) {
        if (sources[i].table == table)
            return int(i);
    }
    sources.push_back(QueryRecordset::Source{.table = table});
    return int(sources.size() - 1);
}

// What each result column is, and which stored table and row key it has.
// With hiddenKeyOf, the last column is that table's row key, added by us.
QList<ColumnInfo> describe(sqlite3 *db, SchemaStore &schema, const Statement &query, sqlite3_stmt *stmt,
                           std::vector<QueryRecordset::Source> &sources, const QString &hiddenKeyOf)
{
    QList<ColumnInfo> columns;
    const int count = query.columnCount() - (hiddenKeyOf.isEmpty() ? 0 : 1);
    // Each table's definition once: asking the schema costs a statement, and
    // a query over a wide table has many columns of it.
    std::map<QString, TableDef> definitions;
    for (int i = 0; i < count; ++i) {
        ColumnInfo column{.name = query.columnName(i), .field = FieldDef{.name = query.columnName(i), .type = FieldType::Other}};
        const char *table = sqlite3_column_table_name(stmt, i);
        const char *origin = sqlite3_column_origin_name(stmt, i);
        if (table && origin && !SchemaStore::isInternalTable(QString::fromUtf8(table))) {
            const QString tableName = QString::fromUtf8(table);
            auto known = definitions.find(tableName);
            if (known == definitions.end())
                known = definitions.emplace(tableName, schema.tableDef(tableName)).first;
            const TableDef &def = known->second;
            column.field = def.field(QString::fromUtf8(origin));
            column.source = sourceIndex(sources, def.name);
            QueryRecordset::Source &source = sources[size_t(column.source)];
            if (hiddenKeyOf.isEmpty() && source.keyColumn < 0 && isRowKey(db, table, origin))
                source.keyColumn = i;
            bool duplicate = false;
            for (int c : source.columns)
                duplicate = duplicate || columns[c].field.name.compare(column.field.name, Qt::CaseInsensitive) == 0;
            if (!duplicate)
                source.columns << i;
        }
        columns << column;
    }
    if (!hiddenKeyOf.isEmpty()) {
        const int source = sourceIndex(sources, hiddenKeyOf);
        sources[size_t(source)].keyColumn = count;
        columns << ColumnInfo{.name = HiddenKey, .field = FieldDef{.name = HiddenKey, .type = FieldType::Long}, .source = source, .hidden = true};
    }
    return columns;
}

} // namespace

std::unique_ptr<QueryRecordset> QueryRecordset::open(Database &database, sqlite3 *db, SchemaStore &schema, RecordsetType type,
                                                     const QString &source, const QVariantList &params, bool isTable)
{
    const QString table = isTable ? schema.tableDef(source).name : QString();
    Statement query(db, isTable ? QStringLiteral("SELECT *, _rowid_ AS %1 FROM %2").arg(HiddenKey, SqlText::name(table)) : source);
    // A recordset reads; its rows are written through its own writers, which
    // hold each value. A statement that writes is refused before it runs.
    if (!sqlite3_stmt_readonly(query.handle()))
        throw DbError(DbError::InvalidOperation,
                      QStringLiteral("A recordset only reads rows; \"%1\" would change the database.").arg(source.simplified()));
    query.bindParameters(params);
    std::vector<Source> sources;
    const QList<ColumnInfo> columns = describe(db, schema, query, query.handle(), sources, table);
    for (Source &source : sources) {
        if (source.keyColumn >= 0 && type != RecordsetType::Snapshot) {
            QStringList names;
            for (int c : source.columns)
                names << columns[c].field.name;
            source.writer = std::make_unique<RowWriter>(db, source.table, names);
        }
    }
    std::unique_ptr<QueryRecordset> recordset(new QueryRecordset(database, db, type, columns, std::move(query), std::move(sources)));
    recordset->reload();
    recordset->positionAfterOpen();
    return recordset;
}

QueryRecordset::QueryRecordset(Database &database, sqlite3 *db, RecordsetType type, const QList<ColumnInfo> &columns,
                               Statement query, std::vector<Source> sources)
    : Recordset(database, type, columns), m_db(db), m_query(std::move(query)), m_sources(std::move(sources))
{
}

QueryRecordset::~QueryRecordset() = default;

void QueryRecordset::reload()
{
    m_rows.clear();
    m_current = -1;
    m_reached = -1;
    m_counted = 0;
    Statement::Reset reset(m_query);
    const int n = m_query.columnCount();
    while (m_query.step()) {
        Row row;
        row.values.reserve(n);
        for (int i = 0; i < n; ++i)
            row.values << m_query.column(i);
        m_rows.push_back(std::move(row));
    }
}

int QueryRecordset::nextLive(int from, int step) const
{
    for (int i = from; i >= 0 && i < int(m_rows.size()); i += step) {
        if (!m_rows[size_t(i)].deleted)
            return i;
    }
    return -1;
}

bool QueryRecordset::moveTo(int row)
{
    if (row < 0)
        return false;
    m_current = row;
    for (int i = m_reached + 1; i <= row; ++i) {
        const Row &r = m_rows[size_t(i)];
        m_counted += (!r.deleted && !r.added) ? 1 : 0;
    }
    m_reached = std::max(m_reached, row);
    return true;
}

bool QueryRecordset::toFirst()
{
    return moveTo(nextLive(0, 1));
}

bool QueryRecordset::toLast()
{
    return moveTo(nextLive(int(m_rows.size()) - 1, -1));
}

bool QueryRecordset::toNext()
{
    const int row = nextLive(m_current + 1, 1);
    if (row < 0)
        m_current = int(m_rows.size());
    return moveTo(row);
}

bool QueryRecordset::toPrevious()
{
    const int row = nextLive(m_current - 1, -1);
    if (row < 0)
        m_current = -1;
    return moveTo(row);
}

bool QueryRecordset::toBookmark(Bookmark bookmark)
{
    if (bookmark < 0 || bookmark >= qint64(m_rows.size()))
        return false;
    if (m_rows[size_t(bookmark)].deleted)
        throw DbError(DbError::RecordDeleted, QStringLiteral("Record is deleted."));
    return moveTo(int(bookmark));
}

QVariant QueryRecordset::currentValue(int column) const
{
    return ValueCodec::fromStored(columnInfo(column).field.type, m_rows[size_t(m_current)].values[column]);
}

bool QueryRecordset::isUpdatable(int column) const
{
    if (type() == RecordsetType::Snapshot)
        return false;
    const int s = columnInfo(column).source;
    return s >= 0 && m_sources[size_t(s)].writer && m_sources[size_t(s)].columns.contains(column);
}

QString QueryRecordset::columnTable(int column) const
{
    const int s = columnInfo(column).source;
    return s >= 0 ? m_sources[size_t(s)].table : QString();
}

QueryRecordset::Source &QueryRecordset::writableSource(int source)
{
    Source &s = m_sources[size_t(source)];
    if (!s.writer)
        throw DbError(DbError::ReadOnly, QStringLiteral("Cannot update. Table '%1' cannot be changed through this recordset.").arg(s.table));
    return s;
}

qint64 QueryRecordset::rowKey(const Source &source, const Row &row) const
{
    const QVariant key = row.values.value(source.keyColumn);
    if (key.isNull())
        throw DbError(DbError::ReadOnly, QStringLiteral("Cannot update. This row has no row of table '%1'.").arg(source.table));
    return key.toLongLong();
}

std::pair<QVariantList, std::vector<bool>> QueryRecordset::sourceValues(const Source &source, const QVariantList &buffer,
                                                                       const std::vector<bool> &changed) const
{
    QVariantList values;
    std::vector<bool> mask;
    for (int c : source.columns) {
        values << buffer[c];
        mask.push_back(changed[size_t(c)]);
    }
    return {values, mask};
}

int QueryRecordset::targetSource(const std::vector<bool> &changed) const
{
    int target = -1;
    for (int c = 0; c < int(changed.size()); ++c) {
        const int s = columnInfo(c).source;
        if (!changed[size_t(c)] || s == target)
            continue;
        if (target >= 0)
            throw DbError(DbError::ReadOnly, QStringLiteral("Cannot update. A new row can go into one table only."));
        target = s;
    }
    if (target < 0) {
        for (int s = 0; s < int(m_sources.size()); ++s) {
            if (m_sources[size_t(s)].writer)
                target = target < 0 ? s : -2;
        }
    }
    if (target < 0)
        throw DbError(DbError::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    return target;
}

Recordset::Bookmark QueryRecordset::insertRow(const QVariantList &buffer, const std::vector<bool> &changed)
{
    const int target = targetSource(changed);
    Source &source = writableSource(target);
    const auto [values, mask] = sourceValues(source, buffer, changed);
    const qint64 key = source.writer->insert(values, mask);
    const QVariantList stored = source.writer->fetch(key);
    Row row{.values = QVariantList(columnCount()), .added = true};
    for (int i = 0; i < source.columns.size(); ++i)
        row.values[source.columns[i]] = stored[i];
    row.values[source.keyColumn] = qlonglong(key);
    m_rows.push_back(std::move(row));
    ++m_counted;
    return Bookmark(m_rows.size() - 1);
}

void QueryRecordset::updateRow(const QVariantList &buffer, const std::vector<bool> &changed)
{
    Row &row = m_rows[size_t(m_current)];
    for (int s = 0; s < int(m_sources.size()); ++s) {
        const auto [values, mask] = sourceValues(m_sources[size_t(s)], buffer, changed);
        if (std::find(mask.begin(), mask.end(), true) == mask.end())
            continue;
        Source &source = writableSource(s);
        source.writer->update(rowKey(source, row), values, mask);
    }
    row.values = buffer;
}

void QueryRecordset::removeRow()
{
    int target = -1;
    for (int s = 0; s < int(m_sources.size()); ++s) {
        if (m_sources[size_t(s)].writer)
            target = target == -1 ? s : -2;
    }
    if (target < 0)
        throw DbError(DbError::ReadOnly, QStringLiteral("Cannot delete: the row does not come from one table that can be changed."));
    Row &row = m_rows[size_t(m_current)];
    Source &source = writableSource(target);
    source.writer->remove(rowKey(source, row));
    row.deleted = true;
    --m_counted;
}

bool QueryRecordset::findRow(Find direction, const QString &condition, const QVariantList &params)
{
    if (!m_find || m_find->condition() != condition)
        m_find = std::make_unique<FindCondition>(m_db, fieldNames(), condition);
    m_find->setParameters(params);
    const int size = int(m_rows.size());
    int from = 0;
    int step = 1;
    switch (direction) {
    case Find::First: from = 0; break;
    case Find::Last: from = size - 1; step = -1; break;
    case Find::Next:
        from = position() == Position::BeforeFirst ? 0 : (position() == Position::AfterLast || position() == Position::Empty) ? size : m_current + 1;
        break;
    case Find::Previous:
        from = position() == Position::AfterLast ? size - 1 : (position() == Position::BeforeFirst || position() == Position::Empty) ? -1 : m_current - 1;
        step = -1;
        break;
    }
    for (int i = nextLive(from, step); i >= 0; i = nextLive(i + step, step)) {
        if (m_find->matches(m_rows[size_t(i)].values))
            return moveTo(i);
    }
    return false;
}

void QueryRecordset::release()
{
    m_query = Statement();
    m_find.reset();
    for (Source &s : m_sources) {
        if (s.writer)
            s.writer->release();
    }
}
