#include "platform/db/RowWriter.h"

#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

#include <sqlite3.h>

#include <QRegularExpression>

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
    learnColumns();
    // A column with a plain default that some row sets is bound in every
    // row (its default where unset), so rows that differ only there share
    // a statement; a column no row sets is left to the engine.
    std::vector<bool> filled(size_t(m_columns.size()), false);
    for (const NewRow &row : rows)
        for (size_t i = 0; i < filled.size(); ++i)
            filled[i] = filled[i] || (row.set[i] && m_plainDefaults[i].has_value());
    const auto shapeOf = [&filled](const NewRow &row) {
        std::vector<bool> shape = row.set;
        for (size_t i = 0; i < shape.size(); ++i)
            shape[i] = shape[i] || filled[i];
        return shape;
    };
    const auto sameShape = [&filled](const NewRow &a, const NewRow &b) {
        for (size_t i = 0; i < filled.size(); ++i)
            if (!filled[i] && a.set[i] != b.set[i])
                return false;
        return true;
    };
    const size_t parameters = size_t(sqlite3_limit(m_db, SQLITE_LIMIT_VARIABLE_NUMBER, -1));
    size_t first = 0;
    while (first < rows.size()) {
        const NewRow &lead = rows[first];
        const std::vector<bool> shape = shapeOf(lead);
        const size_t columns = size_t(std::count(shape.begin(), shape.end(), true));
        // A row that sets nothing, which no statement of many can say; a
        // row that sets its own key moves the keys of the rows after it.
        if (columns == 0 || setsOwnKey(lead)) {
            keys.push_back(insert(lead.values, lead.set));
            ++first;
            continue;
        }
        const size_t most = std::clamp<size_t>(parameters / columns, 1, RowsPerStatement);
        size_t count = 1;
        while (count < most && first + count < rows.size() && !setsOwnKey(rows[first + count])
               && sameShape(rows[first + count], lead))
            ++count;
        insertChunk(rows, first, count, shape, keys);
        first += count;
    }
    return keys;
}

namespace {

// The value of a default written as a plain literal (a number, a quoted
// text, NULL), as the engine stores it; nothing for an expression the
// engine works out (CURRENT_DATE, (1+1)).
std::optional<QVariant> plainValue(const QVariant &defaultSql)
{
    if (defaultSql.isNull())
        return QVariant();
    static const QRegularExpression text(QStringLiteral("^'((?:[^']|'')*)'$"));
    static const QRegularExpression whole(QStringLiteral("^[-+]?\\d+$"));
    static const QRegularExpression real(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    const QString sql = defaultSql.toString().trimmed();
    if (const auto m = text.match(sql); m.hasMatch())
        return m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
    if (sql.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return QVariant();
    bool ok = false;
    if (whole.match(sql).hasMatch()) {
        const qlonglong value = sql.toLongLong(&ok);
        return ok ? std::optional<QVariant>(value) : std::nullopt;
    }
    if (real.match(sql).hasMatch()) {
        const double value = sql.toDouble(&ok);
        return ok ? std::optional<QVariant>(value) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

void RowWriter::learnColumns()
{
    if (m_columnsLearnt)
        return;
    m_plainDefaults.assign(size_t(m_columns.size()), std::nullopt);
    Statement info(m_db, QStringLiteral("SELECT name, type, pk, dflt_value FROM pragma_table_info(?)"));
    info.bind(1, m_table);
    Statement::Reset reset(info);
    QString key;
    int keys = 0;
    while (info.step()) {
        const QString name = info.column(0).toString();
        if (info.columnInt64(2) != 0) {
            ++keys;
            // The row key's own column: the one INTEGER PRIMARY KEY.
            if (info.column(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                key = name;
        }
        for (qsizetype i = 0; i < m_columns.size(); ++i)
            if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
                m_plainDefaults[size_t(i)] = plainValue(info.column(3));
    }
    m_keyColumn = -1;
    for (qsizetype i = 0; keys == 1 && i < m_columns.size(); ++i) {
        if (m_columns[i].compare(key, Qt::CaseInsensitive) == 0) {
            m_keyColumn = int(i);
            // Left unset, the key is the engine's to give.
            m_plainDefaults[size_t(i)] = std::nullopt;
        }
    }
    m_columnsLearnt = true;
}

bool RowWriter::setsOwnKey(const NewRow &row) const
{
    return m_keyColumn >= 0 && row.set[size_t(m_keyColumn)] && !row.values[m_keyColumn].isNull();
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
    const QString sql = insertSql(mask, qsizetype(rows)) + QStringLiteral(" RETURNING _rowid_");
    return m_bulkInserts.emplace(shape, Statement(m_db, sql)).first->second;
}

void RowWriter::insertChunk(const std::vector<NewRow> &rows, size_t first, size_t count, const std::vector<bool> &shape,
                            std::vector<qint64> &keys)
{
    Statement &statement = bulkStatement(shape, count);
    int parameter = 1;
    for (size_t r = first; r < first + count; ++r) {
        for (size_t i = 0; i < shape.size(); ++i) {
            if (!shape[i])
                continue;
            if (rows[r].set[i])
                statement.bindKept(parameter++, rows[r].values[int(i)]);
            else
                statement.bind(parameter++, *m_plainDefaults[i]);
        }
    }
    Statement::Reset reset(statement);
    const size_t before = keys.size();
    while (statement.step())
        keys.push_back(statement.columnInt64(0));
    if (keys.size() - before != count)
        throw DbError(DbError::NotFromDao, QStringLiteral("%1 rows were written to %2 and %3 keys given back.")
                      .arg(count).arg(m_table).arg(keys.size() - before), DbError::Kind::Other);
    // The engine gives back keys in no promised order; each row that takes
    // its key from the engine gets one above every key in the table, so
    // the rows' order is the keys' order.
    std::sort(keys.begin() + qsizetype(before), keys.end());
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
    m_columnsLearnt = false;
}
