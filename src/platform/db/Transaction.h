#pragma once

class Database;

// A workspace transaction that rolls back unless committed: the work between
// construction and commit() is stored whole or not at all, also when an
// exception leaves the scope. Nests inside another transaction.
class Transaction
{
public:
    explicit Transaction(Database &database);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();
    bool isActive() const { return m_active; }

private:
    Database &m_database;
    bool m_active = false;
};
