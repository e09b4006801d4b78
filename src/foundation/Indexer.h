#pragma once

#include "foundation/FieldCaption.h"
#include "foundation/TakesAny.h"
#include "platform/db/TableDef.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class Database;
class FieldRange;

// Builds a table field by field, or adds fields to a stored one: every table
// class defines its table through it, and every schema upgrade adds its
// fields through it. Works on any open database.
//
// After makeTable the definition is new and only held here until addTable
// creates the table; after openTable (or addTable) it is the stored table's
// own, and each field or index reaches the file at once. Nothing is trapped:
// the engine's refusal (a field or index that exists, a table that does not)
// reaches the caller as DbError.
//
// Every field but the key is made with its caption, kept with the table's
// definition in the file.
class Indexer
{
public:
    void makeTable(Database &db, const QString &tableName);
    void openTable(Database &db, const QString &tableName);
    void addTable();
    // Runs a table's field declarations over a stored table and makes
    // nothing: its fields of those names only get their captions and kinds
    // (an older file's lack them or have an earlier release's); a table or
    // field the file lacks is passed over.
    static void giveCaptions(Database &db, const QString &tableName, const std::function<void(Indexer &)> &declare);

    // The auto-increment key: the engine numbers new rows 1, 2, 3 ...
    void createKey(const QString &name);
    // Text of at most size characters; empty text allowed and the default.
    void createText(const QString &name, qint16 size, FieldCaption caption);
    void createLong(const QString &name, FieldCaption caption);
    void createInteger(const QString &name, FieldCaption caption);
    void createSingle(const QString &name, FieldCaption caption);
    void createBoolean(const QString &name, FieldCaption caption);
    // A Boolean that new rows get as True; rows stored before it was added
    // read False.
    void createBooleanTrue(const QString &name, FieldCaption caption);
    void createDateField(const QString &name, FieldCaption caption);
    // An amount in whole cents.
    void createCurrency(const QString &name, FieldCaption caption);
    // The same, holding only the whole numbers of its declaration (an age,
    // a course, a stroke, a distance).
    void createInteger(const QString &name, FieldCaption caption, const FieldRange &range);
    void createLong(const QString &name, FieldCaption caption, const FieldRange &range);
    // A field that takes any value of its type, saying why.
    void createInteger(const QString &name, FieldCaption caption, TakesAny any);
    void createLong(const QString &name, FieldCaption caption, TakesAny any);
    void createSingle(const QString &name, FieldCaption caption, TakesAny any);
    // Fields of a kind (FieldKind), held by the engine and the layer on
    // every write: a swim time (a Single), a date from 1900 to today, a
    // name (a text as createText makes it, without blanks at its ends or
    // control characters).
    void createTime(const QString &name, FieldCaption caption);
    void createPastDate(const QString &name, FieldCaption caption);
    void createName(const QString &name, qint16 size, FieldCaption caption);
    // A date from 1900 to 2099 (a meet's, a bill's), and a name that is
    // never empty (the program needs it to tell one row from another).
    void createDay(const QString &name, FieldCaption caption);
    void createRequiredName(const QString &name, qint16 size, FieldCaption caption);
    // A field of any other definition (a text without a default).
    void createField(FieldDef field, FieldCaption caption);

    // An index named like the one field it covers (names match without
    // regard to case); a nonzero flag makes it primary and unique, zero
    // neither.
    void makeIndex(const QString &name, qint16 primary);
    // A plain index of that name over several fields, in order, for a query
    // that selects by the first and then the next.
    void makeIndex(const QString &name, const QStringList &fields);
    void makeIndex(const IndexDef &index);

private:
    void captionTable(Database &db, const QString &tableName);
    static std::pair<qint64, qint64> wholeRange(const FieldRange &range);
    void append(const FieldDef &field);
    void giveCaption(const FieldDef &field);
    void appendIndex(const IndexDef &index);
    Database &database() const;

    Database *m_db = nullptr;
    TableDef m_def;
    bool m_stored = false;
    bool m_captionsOnly = false;
};
