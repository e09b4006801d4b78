#pragma once

#include "platform/db/TableDef.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class Database;

// Builds a table field by field, or adds fields to a stored one: every table
// class defines its table through it, and every schema upgrade adds its
// fields through it. Works on any open database.
//
// After makeTable the definition is new and only held here until addTable
// creates the table; after openTable (or addTable) it is the stored table's
// own, and each field or index reaches the file at once. Nothing is trapped:
// the engine's refusal (a field or index that exists, a table that does not)
// reaches the caller as DbError.
class Indexer
{
public:
    void makeTable(Database &db, const QString &tableName);
    void openTable(Database &db, const QString &tableName);
    void addTable();

    // The auto-increment key: the engine numbers new rows 1, 2, 3 ...
    void createKey(const QString &name);
    // Text of at most size characters; empty text allowed and the default.
    void createText(const QString &name, qint16 size);
    void createLong(const QString &name);
    void createInteger(const QString &name);
    void createSingle(const QString &name);
    void createBoolean(const QString &name);
    // A Boolean that new rows get as True; rows stored before it was added
    // read False.
    void createBooleanTrue(const QString &name);
    void createDateField(const QString &name);
    void createCurrency(const QString &name);

    // An index named like the one field it covers (names match without
    // regard to case); a nonzero flag makes it primary and unique, zero
    // neither.
    void makeIndex(const QString &name, qint16 primary);
    // A plain index of that name over several fields, in order, for a query
    // that selects by the first and then the next.
    void makeIndex(const QString &name, const QStringList &fields);

private:
    void append(const FieldDef &field);
    void appendIndex(const IndexDef &index);
    Database &database() const;

    Database *m_db = nullptr;
    TableDef m_def;
    bool m_stored = false;
};
