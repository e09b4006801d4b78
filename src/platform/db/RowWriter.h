#pragma once

#include "platform/db/NewRow.h"
#include "platform/db/Statement.h"

#include <QStringList>
#include <QVariantList>

#include <map>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;

// Writes rows of one stored table by their row key: inserts, updates of the
// changed columns, deletes and reads back. One prepared statement per set
// of columns, reused for every row that sets the same ones.
class RowWriter
{
public:
    // columns: stored column names; values handed in later follow this order.
    RowWriter(sqlite3 *db, const QString &table, const QStringList &columns);

    // Inserts the columns marked set (the others take their defaults) and
    // gives the new row's key.
    qint64 insert(const QVariantList &values, const std::vector<bool> &set);
    // Inserts the rows, many to a statement (each statement's checks and
    // journal then run once for many rows), and gives their keys in order.
    // Each row is stored and keyed as insert() would store it: a statement
    // holds a run of rows, in the order given, that set the same columns
    // but for those whose default is a plain value (bound as that value
    // where a row leaves it); a row that sets its own key is written alone.
    std::vector<qint64> insertMany(const std::vector<NewRow> &rows);
    void update(qint64 rowKey, const QVariantList &values, const std::vector<bool> &changed);
    // Throws DbError 3167 when the row is gone already.
    void remove(qint64 rowKey);
    // The row's stored values in column order; throws 3167 when it is gone.
    QVariantList fetch(qint64 rowKey);

    void release();

private:
    Statement &statementFor(std::map<std::vector<bool>, Statement> &cache, const std::vector<bool> &mask, bool insert);
    QString insertSql(const std::vector<bool> &mask, qsizetype rows = 1) const;
    Statement &bulkStatement(const std::vector<bool> &mask, size_t rows);
    // Inserts rows [first, first + count), all of that shape, and appends
    // their keys as the engine gives them back.
    void insertChunk(const std::vector<NewRow> &rows, size_t first, size_t count, const std::vector<bool> &shape,
                     std::vector<qint64> &keys);
    // Reads the row key's column and the plain defaults from the engine, once.
    void learnColumns();
    bool setsOwnKey(const NewRow &row) const;
    QString updateSql(const std::vector<bool> &mask) const;
    void bindMarked(Statement &statement, const QVariantList &values, const std::vector<bool> &mask);

    sqlite3 *m_db;
    QString m_table;
    QStringList m_columns;
    std::map<std::vector<bool>, Statement> m_inserts;
    std::map<std::vector<bool>, Statement> m_updates;
    // insertMany's statements, by the columns they set and their rows.
    std::map<std::pair<std::vector<bool>, size_t>, Statement> m_bulkInserts;
    bool m_columnsLearnt = false;
    int m_keyColumn = -1;
    // Per column: the value the engine stores when a row leaves it unset,
    // where that is a plain value (none, a number, a text), else nothing.
    std::vector<std::optional<QVariant>> m_plainDefaults;
    Statement m_remove;
    Statement m_fetch;
    // The last mask and its statement: rows added in a loop set the same fields.
    std::vector<bool> m_lastInsertMask;
    Statement *m_lastInsert = nullptr;
};
