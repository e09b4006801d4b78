#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/RowWriter.h"
#include "platform/db/Statement.h"
#include "platform/db/TableDef.h"

#include <array>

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
    const QVariantList &currentRow() const override { return m_row; }
    Bookmark insertRow(const QVariantList &buffer, const std::vector<bool> &changed) override;
    void updateRow(const QVariantList &buffer, const std::vector<bool> &changed) override;
    void removeRow() override;
    bool isUpdatable(int) const override { return true; }
    void release() override;
    void chooseIndex(const QString &indexName) override;
    bool seekRow(const QString &comparison, const QVariant &key) override;

private:
    enum Query {
        First, Last, NextSame, NextAfter, NextNullSame, NextNullAfter,
        PreviousSame, PreviousBefore, PreviousNullSame, PreviousNull,
        ByKey, Count, SeekEqual, SeekAtLeast, SeekAbove, SeekAtMost, SeekBelow, QueryCount
    };

    QString sqlFor(Query query) const;
    Statement &statement(Query query);
    // Runs a positioning query; on a row it becomes current.
    bool load(Query query, const QVariantList &bound = {});
    QVariant seekValue(const QVariant &key) const;

    sqlite3 *m_db;
    TableDef m_def;
    RowWriter m_writer;
    QString m_select;
    int m_orderColumn = -1; // the field the current index covers; -1: the row key
    bool m_orderUnique = true;
    std::array<Statement, QueryCount> m_statements;
    bool m_hasRow = false; // a row was current (it may have been deleted since)
    qint64 m_rowKey = 0;
    QVariantList m_row;
    QVariant m_orderValue;
};
