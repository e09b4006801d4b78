#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement of a floor on its own connection (openBenchFloor),
// finalized and closed with it. A floor that cannot open the file or
// prepare the statement is not ok(), and its benchmark says so.
class BenchFloorQuery
{
public:
    BenchFloorQuery(const QString &path, const char *sql, bool readOnly = true);
    ~BenchFloorQuery();
    BenchFloorQuery(const BenchFloorQuery &) = delete;
    BenchFloorQuery &operator=(const BenchFloorQuery &) = delete;

    bool ok() const { return m_statement != nullptr; }
    sqlite3_stmt *statement() const { return m_statement; }
    // Steps the statement to its end with the values bound, taking every
    // column of every row, then resets it; gives the rows it read.
    int rows();

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
};
