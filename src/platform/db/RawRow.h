#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QVariant>
#include <QVariantList>

#include <vector>

struct sqlite3_stmt;

// The current row of a table-type recordset, copied out of the engine as it
// stands (numbers as numbers, text as UTF-8 bytes in one reused buffer), so
// moving from row to row allocates nothing and a value is converted only
// when it is read.
class RawRow
{
public:
    enum class Kind { Null, Integer, Real, Text, Blob };

    // Copies count columns from first on of the statement's current row.
    void read(sqlite3_stmt *stmt, int first, int count);

    int size() const { return int(m_cells.size()); }
    Kind kind(int column) const { return m_cells[size_t(column)].kind; }
    qint64 integer(int column) const { return m_cells[size_t(column)].integer; }
    double real(int column) const { return m_cells[size_t(column)].real; }
    QByteArrayView bytes(int column) const;
    // The column in stored form (ValueCodec).
    QVariant stored(int column) const;
    QVariantList storedRow() const;

private:
    struct Cell
    {
        Kind kind = Kind::Null;
        qint64 integer = 0;
        double real = 0;
        qsizetype offset = 0;
        qsizetype size = 0;
    };
    std::vector<Cell> m_cells;
    QByteArray m_bytes;
};
