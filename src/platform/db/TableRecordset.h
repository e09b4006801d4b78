#pragma once

#include "platform/db/RawRow.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowWriter.h"
#include "platform/db/Statement.h"
#include "platform/db/TableDef.h"

#include <array>
#include <map>

// A table-type recordset: one stored table walked in the order of its
// current index (by default its row key). It holds only the current row:
// every move, seek and bookmark is one indexed lookup with a statement
// prepared once, so tables of any size open at once.
class TableRecordset : public Recordset
{
public:
    TableRecordset(Database &database, sqlite3 *db, const TableDef &def);
    ~TableRecordset() override;

protected:
    bool toFirst() override;
    bool toLast() override;
    bool toNext() override;
    bool toPrevious() override;
    bool toBookmark(Bookmark bookmark) override;
    Bookmark currentBookmark() const override { return m_rowKey; }
    int rowCount() override;
    QVariant currentValue(int column) const override;
    QVariantList currentStoredRow() const override;
    QVariant currentStored(int column) const override;
    Bookmark insertRow(const QVariantList &buffer, const std::vector<bool> &changed) override;
    std::vector<Bookmark> insertRows(const std::vector<NewRow> &rows) override;
    void updateRow(const QVariantList &buffer, const std::vector<bool> &changed) override;
    void removeRow() override;
    bool isUpdatable(int) const override { return true; }
    QString columnTable(int) const override { return m_def.name; }
    void release() override;
    void settle() override;
    void chooseIndex(const QString &indexName) override;
    bool seekRow(Comparison comparison, const QVariant &key) override;

private:
    enum Query {
        First, Last, NextSame, NextAfter, NextNullSame, NextNullAfter,
        PreviousSame, PreviousBefore, PreviousNullSame, PreviousNull,
        ByKey, Count, SeekEqual, SeekAtLeast, SeekAbove, SeekAtMost, SeekBelow, QueryCount
    };

    QString sqlFor(Query query) const;
    Statement &statement(Query query);
    // Runs a positioning query; on a row it becomes current.
    bool load(Query query, std::initializer_list<QVariant> bound = {});
    QVariant seekValue(const QVariant &key) const;

    sqlite3 *m_db;
    TableDef m_def;
    std::vector<FieldType> m_types; // of the fields, in order
    RowWriter m_writer;
    QString m_select;
    int m_orderColumn = -1; // the field the current index covers; -1: the row key
    bool m_orderUnique = true;
    // Prepared on first use, per order column (-1: the row key), and kept
    // when that index is chosen again.
    std::map<int, std::array<Statement, QueryCount>> m_statements;
    bool m_hasRow = false; // a row was current (it may have been deleted since)
    qint64 m_rowKey = 0;
    // The statement that found the current row stays on it, so values are
    // read straight from the engine, until the next move or settle(); then
    // the row is in m_row.
    Statement *m_pending = nullptr;
    RawRow m_row;
    QVariant m_orderValue;
};
