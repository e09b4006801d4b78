#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

// One table of an outside Access file, every value as text (Null as empty
// text, dates as "yyyy-MM-dd hh:mm:ss").
struct AccessTable
{
    QStringList columns;
    std::vector<QStringList> rows;

    // The position of a column, letter case aside; -1 when it has none.
    int column(const QString &name) const;
    QString value(const QStringList &row, int column) const { return column >= 0 && column < row.size() ? row[column] : QString(); }
};

// A table or file the reader cannot give.
struct AccessTableMissing : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Where an import reads an outside database's tables from, table by table:
// the Access file itself, or tables made in a test.
class AccessTables
{
public:
    virtual ~AccessTables() = default;
    // The whole table; throws AccessTableMissing when the file has none.
    virtual AccessTable table(const QString &name) = 0;
};
