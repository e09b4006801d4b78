#pragma once

#include <QString>

#include <memory>

class Database;
class Recordset;

// The family member categories of table MemberTypes (General, Board,
// Emeritus in a new database), in the table's own order: the family editor
// stores a category's position plus 1 as the family's member key.
class Categories
{
public:
    Categories();
    ~Categories();

    // Keeps the database and opens the categories afresh, on the first one.
    void setDB(Database &db);
    void MoveFirst();
    void moveNext();
    bool endFile() const;
    // The current category's name; "" when it has none.
    QString getCategory() const;

private:
    std::unique_ptr<Recordset> m_types;
};
