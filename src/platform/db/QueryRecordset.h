#pragma once

#include "platform/db/FindCondition.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowWriter.h"
#include "platform/db/Statement.h"

#include <memory>
#include <vector>

class SchemaStore;

// A dynaset or snapshot: the rows of a table or of an SQL query with bound
// parameters, read when it opens and held in memory (no statement stays
// pending, so checkpoints, VACUUM and rollbacks are never held up). Rows
// added through it come at the end. A column can be changed when its stored
// table's row key is among the columns (a table opened by name always has
// it); a snapshot changes nothing.
class QueryRecordset : public Recordset
{
public:
    // source: SQL text, or with isTable the name of a stored table.
    static std::unique_ptr<QueryRecordset> open(Database &database, sqlite3 *db, SchemaStore &schema, RecordsetType type,
                                                const QString &source, const QVariantList &params, bool isTable);
    ~QueryRecordset() override;

protected:
    bool toFirst() override;
    bool toLast() override;
    bool toNext() override;
    bool toPrevious() override;
    bool toBookmark(Bookmark bookmark) override;
    Bookmark currentBookmark() const override { return m_current; }
    int rowCount() override { return m_counted; }
    QVariant currentValue(int column) const override;
    QVariantList currentStoredRow() const override { return m_rows[size_t(m_current)].values; }
    QVariant currentStored(int column) const override { return m_rows[size_t(m_current)].values[column]; }
    Bookmark insertRow(const QVariantList &buffer, const std::vector<bool> &changed) override;
    void updateRow(const QVariantList &buffer, const std::vector<bool> &changed) override;
    void removeRow() override;
    bool isUpdatable(int column) const override;
    QString columnTable(int column) const override;
    void release() override;
    void reload() override;
    bool findRow(Find direction, const QString &condition, const QVariantList &params) override;

public:
    // One stored table the rows come from.
    struct Source
    {
        QString table{};
        int keyColumn = -1;     // the column holding its row key; -1: none
        QList<int> columns{};   // the recordset's columns it stores, writable
        std::unique_ptr<RowWriter> writer{};
    };

private:
    struct Row
    {
        QVariantList values{};
        bool deleted = false;
        bool added = false; // added through this recordset
    };

    QueryRecordset(Database &database, sqlite3 *db, RecordsetType type, const QList<ColumnInfo> &columns,
                   Statement query, std::vector<Source> sources);
    bool moveTo(int row);
    int nextLive(int from, int step) const;
    Source &writableSource(int source);
    qint64 rowKey(const Source &source, const Row &row) const;
    int targetSource(const std::vector<bool> &changed) const;
    // The changed columns of one source, in its writer's order.
    std::pair<QVariantList, std::vector<bool>> sourceValues(const Source &source, const QVariantList &buffer,
                                                           const std::vector<bool> &changed) const;

    sqlite3 *m_db;
    Statement m_query;
    std::vector<Source> m_sources;
    std::vector<Row> m_rows;
    int m_current = -1;
    int m_reached = -1; // the furthest row reached, for the record count
    int m_counted = 0;
    std::unique_ptr<FindCondition> m_find;
};
