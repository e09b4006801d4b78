#pragma once

#include <QString>

#include <memory>

class Database;
class Recordset;

// Table Version: one row whose Vernum holds the layout level the database
// has reached ("6.7" now; "6.3" and "6.2" from earlier releases). Every read
// or write of the stamp opens the table and closes it again.
class VERSION
{
public:
    VERSION();
    ~VERSION();

    // Also drops a table left open on the database given before.
    void setDB(Database &db);
    QString getTableName() const { return QStringLiteral("Version"); }
    // Makes table Version (vkey, Vernum) holding the one row "6.7".
    void createTable();
    // Gives an older file's table the captions its fields are declared with.
    static void giveCaptions(Database &db);
    void openTable();
    // The first row's stamp. A table without a row, or a row without a
    // stamp, is a DbError.
    QString getVersion();
    void setVersion(const QString &stamp);

    static QString current() { return QStringLiteral("6.7"); }

private:
    void closeTable();

    Database *m_db = nullptr;
    std::unique_ptr<Recordset> m_table;
    bool m_open = false;
};
