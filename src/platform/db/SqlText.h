#pragma once

#include <QString>

// Pieces of SQL text the layer writes itself. Names are always quoted, and
// values reach SQL only as bound parameters or as literals made here.
namespace SqlText {

// "name" with inner quotes doubled.
QString name(const QString &identifier);
// 'text' with inner quotes doubled.
QString literal(const QString &text);
// The engine keeps index names per database; the layer keeps them per table
// by storing "Table.Index".
QString qualifiedIndexName(const QString &table, const QString &index);
// The index name as given, when the stored name is qualified by this table;
// else the stored name unchanged.
QString shownIndexName(const QString &table, const QString &storedName);

} // namespace SqlText
