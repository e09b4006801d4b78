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
    while (sqlite3_step(m_statement) == SQLITE_ROW)
        ++rows;
    sqlite3_reset(m_statement);
    return rows;
}
