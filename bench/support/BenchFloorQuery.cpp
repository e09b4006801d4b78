#include "BenchFloorQuery.h"

#include "BenchFloor.h"

#include <sqlite3.h>

BenchFloorQuery::BenchFloorQuery(const QString &path, const char *sql, bool readOnly) : m_db(openBenchFloor(path, readOnly))
{
    if (m_db != nullptr && sqlite3_prepare_v2(m_db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
        m_statement = nullptr;
}

BenchFloorQuery::~BenchFloorQuery()
{
    sqlite3_finalize(m_statement);
    sqlite3_close(m_db);
}

int BenchFloorQuery::rows()
{
    int rows = 0;
    [[maybe_unused]] sqlite3_int64 sink = 0; // makes each column be read
    const int columns = sqlite3_column_count(m_statement);
    while (sqlite3_step(m_statement) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns; ++c) {
            // Each as the kind it is stored as: no conversion the program does not make.
            switch (sqlite3_column_type(m_statement, c)) {
            case SQLITE_INTEGER: sink += sqlite3_column_int64(m_statement, c); break;
            case SQLITE_FLOAT: sink += sqlite3_int64(sqlite3_column_double(m_statement, c)); break;
            case SQLITE_TEXT: sink += sqlite3_column_text(m_statement, c)[0]; break;
            default: break;
            }
        }
    }
    sqlite3_reset(m_statement);
    return rows;
}
