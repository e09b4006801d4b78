#pragma once

#include <QStringList>

class Database;
struct FieldDef;

// Finds the values a file already holds outside their fields' kinds or
// declared ranges (a file of an earlier release, or one another program
// wrote), to be said once when it is opened. Nothing is changed: the rows
// stay as they are, and each can still be edited in its other fields.
class KindScan
{
public:
    explicit KindScan(Database &db) : m_db(db) {}

    QStringList notices();

private:
    // Rows of a field said one by one; the rest are counted.
    static constexpr int RowsNamed = 5;

    void scan(const QString &table, const QString &key, const FieldDef &field, QStringList &notices);

    Database &m_db;
};
