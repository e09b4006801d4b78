#pragma once

#include "platform/db/ColumnInfo.h"
#include "platform/db/NewRow.h"
#include "platform/db/RecordsetType.h"

#include <QAnyStringView>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <vector>

class Currency;
class Database;

// A set of rows with one current row, as DAO's Recordset: move, read and
// change the current row, add and delete rows. Values come in and go out in
// the program's form (ValueCodec): a Boolean is a bool (an unset one False),
// a Date a QDate, a Currency a Currency, a Null a null QVariant.
//
// Obtained from Database::openRecordset; closed by close(), by its
// destructor, or when its database closes. Errors are DbError with DAO's
// numbers: 3021 no current row, 3020 update without addNew or edit, 3027
// read-only, 3251 not supported by this type, 3265 no such field.
class Recordset
{
public:
    using Bookmark = qint64;
    enum class EditMode { None, Edit, Add };
    enum class Comparison { Equal, AtLeast, Above, AtMost, Below };

    virtual ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    RecordsetType type() const { return m_type; }
    bool isOpen() const { return m_database != nullptr; }
    void close();

    // Moving. An empty recordset is at BOF and EOF at once; moving first or
    // last in it, or on past either end, throws 3021.
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool bof() const;
    bool eof() const;
    // Table type: every row of the table. Dynaset and snapshot, as DAO: the
    // rows reached so far (all of them after moveLast), counting rows added
    // and less rows deleted through this recordset.
    int recordCount();

    // Fields, found by name without regard to case. A loop that reads the
    // same fields row after row takes their positions once (fieldIndex) and
    // reads and writes by position.
    int fieldCount() const { return m_visibleColumns; }
    QStringList fieldNames() const;
    int fieldIndex(QAnyStringView name) const; // -1 when there is none
    FieldDef field(QAnyStringView name) const;
    QVariant value(QAnyStringView name) const;
    QVariant value(int index) const;
    // An Integer or Long field, or a whole number a query computes (COUNT),
    // as a number; a Single field as float. Null reads 0. A text stored
    // there (another program's row) is refused with 3464, as is a field of
    // another type.
    qint32 wholeValue(QAnyStringView name) const;
    qint32 wholeValue(int index) const;
    float singleValue(QAnyStringView name) const;
    float singleValue(int index) const;
    // A Date field, or a date a query reads, as a date (its day when it holds
    // a time too); Null reads a null QDate. A text there that is not a stored
    // date is refused with 3464, as is a field of another type.
    QDate dateValue(QAnyStringView name) const;
    QDate dateValue(int index) const;
    // A currency field, or a SUM over one read from a query, as Currency.
    Currency currency(QAnyStringView name) const;
    Currency currency(int index) const;
    // Needs addNew or edit first.
    void setValue(QAnyStringView name, const QVariant &value);
    void setValue(int index, const QVariant &value);

    // Editing: addNew or edit, setValue, then update (or cancelUpdate).
    // Moving elsewhere drops an unsaved change. After update of a new row,
    // the row that was current before addNew is current again; lastModified
    // names the new row.
    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    EditMode editMode() const { return m_editMode; }
    // Adding many rows: queueNew keeps the row being added instead of
    // writing it (the row before addNew is current again, as after update);
    // writeQueued writes the rows kept, many to a statement, and gives their
    // bookmarks in the order kept. A row kept is in no read, and is not in
    // the file, until written: a run that keeps rows writes them before its
    // transaction ends.
    void queueNew();
    std::vector<Bookmark> writeQueued();
    qsizetype queuedCount() const { return qsizetype(m_queued.size()); }
    // Deletes the current row; no row is current until the next move, and
    // moveNext goes to the row after the deleted one.
    void remove();
    bool updatable() const;

    // Table type only: choose the index (by its name) that orders the rows
    // and that seek looks in; an empty name orders by the key.
    void setIndex(const QString &indexName);
    QString index() const { return m_indexName; }
    // Comparison "=", ">=", ">", "<=" or "<". On a match the row becomes
    // current; otherwise noMatch() is true and no row is current.
    bool seek(QAnyStringView comparison, const QVariant &key);
    bool noMatch() const { return m_noMatch; }

    // Dynaset and snapshot only: the first, next, last or previous row where
    // an SQL condition over the recordset's field names holds (values as ?
    // parameters, bound in order). No match leaves the current row alone
    // and sets noMatch().
    bool findFirst(const QString &condition, const QVariantList &params = {});
    bool findNext(const QString &condition, const QVariantList &params = {});
    bool findLast(const QString &condition, const QVariantList &params = {});
    bool findPrevious(const QString &condition, const QVariantList &params = {});

    // Bookmarks belong to the recordset that gave them.
    Bookmark bookmark() const;
    void setBookmark(Bookmark bookmark);
    // The row last added or changed through this recordset.
    Bookmark lastModified() const;

    // Reads the rows again (dynaset and snapshot) and makes the first current.
    void requery();

protected:
    enum class Position { OnRow, BeforeFirst, AfterLast, Empty, Nowhere };
    enum class Find { First, Next, Last, Previous };

    Recordset(Database &database, RecordsetType type, const QList<ColumnInfo> &columns);

    // Positioning primitives of each type; each returns whether a row is
    // now current. next and previous go on from the current row, or from
    // where the deleted row stood.
    virtual bool toFirst() = 0;
    virtual bool toLast() = 0;
    virtual bool toNext() = 0;
    virtual bool toPrevious() = 0;
    virtual bool toBookmark(Bookmark bookmark) = 0;
    virtual Bookmark currentBookmark() const = 0;
    virtual int rowCount() = 0;
    // A column of the current row in the program's form (ValueCodec).
    virtual QVariant currentValue(int column) const = 0;
    // The current row's values in stored form, one per column.
    virtual QVariantList currentStoredRow() const = 0;
    // One column of the current row in stored form.
    virtual QVariant currentStored(int column) const = 0;
    // Writing: the buffer holds a value per column in stored form, changed
    // says which were set.
    virtual Bookmark insertRow(const QVariantList &buffer, const std::vector<bool> &changed) = 0;
    // The rows, in order, as insertRow would write each; their bookmarks.
    virtual std::vector<Bookmark> insertRows(const std::vector<NewRow> &rows);
    virtual void updateRow(const QVariantList &buffer, const std::vector<bool> &changed) = 0;
    virtual void removeRow() = 0;
    virtual bool isUpdatable(int column) const = 0;
    // The stored table keeping the column, for a refusal's words; empty
    // for a computed one.
    virtual QString columnTable(int column) const = 0;
    // Drops prepared statements: the database is closing.
    virtual void release() = 0;
    // Lets go of a statement left standing on the current row, keeping the
    // row's values: before the database checkpoints, changes its schema,
    // ends a transaction or writes outside one.
    virtual void settle() {}

    virtual void reload();
    virtual void chooseIndex(const QString &indexName);
    virtual bool seekRow(Comparison comparison, const QVariant &key);
    virtual bool findRow(Find direction, const QString &condition, const QVariantList &params);

    [[noreturn]] void notSupported(const QString &operation) const;
    void setPosition(Position position) { m_position = position; }
    Position position() const { return m_position; }
    void positionAfterOpen();
    const ColumnInfo &columnInfo(int index) const { return m_columns[index]; }
    int columnCount() const { return int(m_columns.size()); }
    Database &database() const;
    // A statement stays standing on the current row: the database lets go of
    // it once the program is idle.
    void readLeftStanding();

private:
    friend class Database;
    void detach();
    void ensureOpen() const;
    void ensureRow() const;
    void ensureWritable() const;
    int checkedIndex(QAnyStringView name) const;
    // The column's value in stored form, of a field of one of the types.
    QVariant storedValue(int index, std::initializer_list<FieldType> types) const;
    int positionOf(const QString &name) const;
    void dropEdit();
    bool find(Find direction, const QString &condition, const QVariantList &params);
    // What a new row holds in a column before it is set: the field's default.
    static QVariant defaultOf(const ColumnInfo &column);

    Database *m_database;
    RecordsetType m_type;
    QList<ColumnInfo> m_columns;
    int m_visibleColumns = 0;
    // Each field's position by its name as made (and as callers spelled it
    // in another case, once found) and by its case-folded name; of two names
    // equal but for case, the first's.
    mutable QHash<QString, int> m_fieldsAsNamed;
    QHash<QString, int> m_fieldsFolded;
    Position m_position = Position::Empty;
    EditMode m_editMode = EditMode::None;
    QVariantList m_buffer;
    std::vector<bool> m_changed;
    QVariantList m_defaults;
    std::vector<NewRow> m_queued;
    bool m_noMatch = false;
    bool m_hasLastModified = false;
    Bookmark m_lastModified = 0;
    QString m_indexName;
};

// The text of the current row's column (empty for Null).
QString fieldText(const Recordset &rows, const char *column);
