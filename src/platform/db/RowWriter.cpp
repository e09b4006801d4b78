#include "platform/db/RowWriter.h"

#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

// Rows an insertMany statement holds at most: enough that a statement's own
// costs are spread thin, few enough that its text stays small.
constexpr size_t RowsPerStatement = 256;
constexpr size_t BulkStatementsKept = 8;

[[noreturn]] void recordDeleted()
{
    throw DbError(DbError::RecordDeleted, QStringLiteral("Record is deleted."));
}

} // namespace

RowWriter::RowWriter(sqlite3 *db, const QString &table, const QStringList &columns)
    : m_db(db), m_table(table), m_columns(columns)
{
}

QString RowWriter::insertSql(const std::vector<bool> &mask, qsizetype rows) const
{
    QStringList names;
    QStringList marks;
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i]) {
            names << SqlText::name(m_columns[int(i)]);
            marks << QStringLiteral("?");
        }
    }
    if (names.isEmpty())
        return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(SqlText::name(m_table));
    const QStringList values(rows, QLatin1Char('(') + marks.join(u',') + QLatin1Char(')'));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(SqlText::name(m_table), names.join(u','), values.join(u','));
}

QString RowWriter::updateSql(const std::vector<bool> &mask) const
{
    QStringList sets;
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i])
            sets << SqlText::name(m_columns[int(i)]) + QStringLiteral(" = ?");
    }
    return QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_ = ?").arg(SqlText::name(m_table), sets.join(u','));
}

Statement &RowWriter::statementFor(std::map<std::vector<bool>, Statement> &cache, const std::vector<bool> &mask, bool insert)
{
    auto it = cache.find(mask);
    if (it == cache.end())
        it = cache.emplace(mask, Statement(m_db, insert ? insertSql(mask) : updateSql(mask))).first;
    return it->second;
}

void RowWriter::bindMarked(Statement &statement, const QVariantList &values, const std::vector<bool> &mask)
{
    int parameter = 1;
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i])
            statement.bindKept(parameter++, values[int(i)]);
    }
}

qint64 RowWriter::insert(const QVariantList &values, const std::vector<bool> &set)
{
    if (!m_lastInsert || m_lastInsertMask != set) {
        m_lastInsert = &statementFor(m_inserts, set, true);
        m_lastInsertMask = set;
    }
    Statement &statement = *m_lastInsert;
    bindMarked(statement, values, set);
    Statement::Reset reset(statement);
    statement.step();
    return sqlite3_last_insert_rowid(m_db);
}

std::vector<qint64> RowWriter::insertMany(const std::vector<NewRow> &rows)
{
    std::vector<qint64> keys;
    keys.reserve(rows.size());
    std::vector<bool> mask(m_columns.size(), false);
    for (const NewRow &row : rows) {
        for (size_t i = 0; i < mask.size(); ++i)
            mask[i] = mask[i] || row.set[i];
    }
    const size_t columns = size_t(std::count(mask.begin(), mask.end(), true));
    const size_t parameters = size_t(sqlite3_limit(m_db, SQLITE_LIMIT_VARIABLE_NUMBER, -1));
    // A row that sets nothing takes every default: no statement of many.
    const size_t perStatement = columns == 0 ? 1 : std::clamp<size_t>(parameters / columns, 1, RowsPerStatement);
    for (size_t first = 0; first < rows.size(); first += perStatement) {
        const size_t count = std::min(perStatement, rows.size() - first);
        const qint64 last = insertChunk(bulkStatement(mask, count), rows, first, count, mask);
        // One statement holds the table: the engine numbers its rows one
        // after another, the last of them last.
        for (qint64 key = last - qint64(count) + 1; key <= last; ++key)
            keys.push_back(key);
    }
    return keys;
}

Statement &RowWriter::bulkStatement(const std::vector<bool> &mask, size_t rows)
{
    const auto shape = std::make_pair(mask, rows);
    auto it = m_bulkInserts.find(shape);
    if (it != m_bulkInserts.end())
        return it->second;
    // A run that writes a few rows at a time asks for many sizes: the
    // statements kept stay few.
    if (m_bulkInserts.size() >= BulkStatementsKept)
        m_bulkInserts.clear();
    return m_bulkInserts.emplace(shape, Statement(m_db, insertSql(mask, qsizetype(rows)))).first->second;
}

qint64 RowWriter::insertChunk(Statement &statement, const std::vector<NewRow> &rows, size_t first, size_t count,
                              const std::vector<bool> &mask)
{
    int parameter = 1;
    for (size_t r = first; r < first + count; ++r) {
        for (size_t i = 0; i < mask.size(); ++i) {
            if (mask[i])
                statement.bindKept(parameter++, rows[r].values[int(i)]);
        }
    }
    Statement::Reset reset(statement);
    statement.step();
    return sqlite3_last_insert_rowid(m_db);
}

void RowWriter::update(qint64 rowKey, const QVariantList &values, const std::vector<bool> &changed)
{
    int count = 0;
    for (bool c : changed)
        count += c ? 1 : 0;
    if (count == 0)
        return;
    Statement &statement = statementFor(m_updates, changed, false);
    bindMarked(statement, values, changed);
    statement.bind(count + 1, rowKey);
    Statement::Reset reset(statement);
    statement.step();
    if (sqlite3_changes(m_db) == 0)
        recordDeleted();
}

void RowWriter::remove(qint64 rowKey)
{
    if (!m_remove.isPrepared())
        m_remove = Statement(m_db, QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?").arg(SqlText::name(m_table)));
    m_remove.bind(1, rowKey);
    Statement::Reset reset(m_remove);
    m_remove.step();
    if (sqlite3_changes(m_db) == 0)
        recordDeleted();
}

QVariantList RowWriter::fetch(qint64 rowKey)
{
    if (!m_fetch.isPrepared()) {
        QStringList names;
        for (const QString &c : m_columns)
            names << SqlText::name(c);
        m_fetch = Statement(m_db, QStringLiteral("SELECT %1 FROM %2 WHERE _rowid_ = ?").arg(names.join(u','), SqlText::name(m_table)));
    }
    m_fetch.bind(1, rowKey);
    Statement::Reset reset(m_fetch);
    if (!m_fetch.step())
        recordDeleted();
    QVariantList values;
    values.reserve(m_columns.size());
    for (int i = 0; i < m_columns.size(); ++i)
        values << m_fetch.column(i);
    return values;
}

void RowWriter::release()
{
    m_lastInsert = nullptr;
    m_inserts.clear();
    m_updates.clear();
    m_bulkInserts.clear();
    m_remove = Statement();
    m_fetch = Statement();
}
