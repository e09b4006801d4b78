#pragma once

#include "platform/db/FieldDef.h"
#include "platform/db/IndexDef.h"

#include <QList>
#include <QString>

// A table definition: fields in column order and the table's indexes. Names
// are found without regard to letter case.
struct TableDef
{
    QString name{};
    QList<FieldDef> fields{};
    QList<IndexDef> indexes{};

    // -1 when there is no such field or index.
    int fieldIndex(const QString &fieldName) const;
    int indexIndex(const QString &indexName) const;
    bool hasField(const QString &fieldName) const { return fieldIndex(fieldName) >= 0; }
    // Throws DbError (item not found) when there is no such field or index.
    const FieldDef &field(const QString &fieldName) const;
    const IndexDef &index(const QString &indexName) const;
    // The auto-increment key field, or -1.
    int keyField() const;
};
