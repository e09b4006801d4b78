#include "platform/db/TableDef.h"

#include "platform/db/DbError.h"

namespace {

template<typename List>
int findByName(const List &items, const QString &name)
{
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

[[noreturn]] void notFound(const QString &what, const QString &name, const QString &table)
{
    throw DbError(DbError::ItemNotFound, QStringLiteral("Item not found in this collection: %1 '%2' of table '%3'.").arg(what, name, table));
}

} // namespace

int TableDef::fieldIndex(const QString &fieldName) const
{
    return findByName(fields, fieldName);
}

int TableDef::indexIndex(const QString &indexName) const
{
    return findByName(indexes, indexName);
}

const FieldDef &TableDef::field(const QString &fieldName) const
{
    const int i = fieldIndex(fieldName);
    if (i < 0)
        notFound(QStringLiteral("field"), fieldName, name);
    return fields[i];
}

const IndexDef &TableDef::index(const QString &indexName) const
{
    const int i = indexIndex(indexName);
    if (i < 0)
        notFound(QStringLiteral("index"), indexName, name);
    return indexes[i];
}

int TableDef::keyField() const
{
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i].autoIncrement)
            return i;
    }
    return -1;
}
