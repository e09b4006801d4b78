#pragma once

#include <QString>

struct sqlite3;

// Makes a step of several statements all-or-nothing: rolled back when the
// object goes out of scope unless released. Works inside a transaction as
// well as outside one.
class Savepoint
{
public:
    Savepoint(sqlite3 *db, const QString &name);
    ~Savepoint();
    Savepoint(const Savepoint &) = delete;
    Savepoint &operator=(const Savepoint &) = delete;

    void release();
    void rollback();

private:
    sqlite3 *m_db;
    QString m_name;
    bool m_open = true;
};
