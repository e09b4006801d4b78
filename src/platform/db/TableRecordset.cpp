#include "platform/db/TableRecordset.h"

#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/db/ValueCodec.h"

namespace {

QList<ColumnInfo> columnsOf(const TableDef &def)
{
    QList<ColumnInfo> columns;
    for (const FieldDef &f : def.fields)
        columns << ColumnInfo{.name = f.name, .field = f, .source = 0};
    return columns;
}

QStringList storedNames(const TableDef &def)
{
    QStringList names;
    for (const FieldDef &f : def.fields)
        names << f.name;
    return names;
}

} // namespace

TableRecordset::TableRecordset(Database &database, sqlite3 *db, const TableDef &def)
    : Recordset(database, RecordsetType::Table, columnsOf(def)), m_db(db), m_def(def), m_writer(db, def.name, storedNames(def))
{
    QStringList columns{QStringLiteral("_rowid_")};
    for (const FieldDef &f : def.fields)
        columns << SqlText::name(f.name);
    m_select = QStringLiteral("SELECT %1 FROM %2").arg(columns.join(u','), SqlText::name(def.name));
    positionAfterOpen();
}

TableRecordset::~TableRecordset() = default;

QString TableRecordset::sqlFor(Query query) const
{
    const QString k = m_orderColumn < 0 ? QStringLiteral("_rowid_") : SqlText::name(m_def.fields[m_orderColumn].name);
    const QString up = QStringLiteral(" ORDER BY %1, _rowid_ LIMIT 1").arg(k);
    const QString down = QStringLiteral(" ORDER BY %1 DESC, _rowid_ DESC LIMIT 1").arg(k);
    const QString byKeyUp = QStringLiteral(" ORDER BY _rowid_ LIMIT 1");
    const QString byKeyDown = QStringLiteral(" ORDER BY _rowid_ DESC LIMIT 1");
    const QString where = m_select + QStringLiteral(" WHERE ") + k;
    switch (query) {
    case First: return m_select + up;
    case Last: return m_select + down;
    case NextSame: return where + QStringLiteral(" = ?1 AND _rowid_ > ?2") + byKeyUp;
    case NextAfter: return where + QStringLiteral(" > ?1") + up;
    case NextNullSame: return where + QStringLiteral(" IS NULL AND _rowid_ > ?1") + byKeyUp;
    case NextNullAfter: return where + QStringLiteral(" IS NOT NULL") + up;
    case PreviousSame: return where + QStringLiteral(" = ?1 AND _rowid_ < ?2") + byKeyDown;
    case PreviousBefore: return where + QStringLiteral(" < ?1") + down;
    case PreviousNullSame: return where + QStringLiteral(" IS NULL AND _rowid_ < ?1") + byKeyDown;
    case PreviousNull: return where + QStringLiteral(" IS NULL") + byKeyDown;
    case ByKey: return m_select + QStringLiteral(" WHERE _rowid_ = ?1");
    case Count: return QStringLiteral("SELECT count(*) FROM %1").arg(SqlText::name(m_def.name));
    case SeekEqual: return where + QStringLiteral(" = ?1") + up;
    case SeekAtLeast: return where + QStringLiteral(" >= ?1") + up;
    case SeekAbove: return where + QStringLiteral(" > ?1") + up;
    case SeekAtMost: return where + QStringLiteral(" <= ?1") + down;
    case SeekBelow: return where + QStringLiteral(" < ?1") + down;
    case QueryCount: break;
    }
    return {};
}

Statement &TableRecordset::statement(Query query)
{
    Statement &s = m_statements[query];
    if (!s.isPrepared())
        s = Statement(m_db, sqlFor(query));
    return s;
}

bool TableRecordset::load(Query query, const QVariantList &bound)
{
    Statement &s = statement(query);
    for (int i = 0; i < bound.size(); ++i)
        s.bind(i + 1, bound[i]);
    Statement::Reset reset(s);
    if (!s.step())
        return false;
    m_rowKey = s.columnInt64(0);
    const int n = int(m_def.fields.size());
    if (m_row.size() != n)
        m_row.resize(n);
    for (int i = 0; i < n; ++i)
        m_row[i] = s.column(i + 1);
    m_orderValue = m_orderColumn < 0 ? QVariant(qlonglong(m_rowKey)) : m_row[m_orderColumn];
    m_hasRow = true;
    return true;
}

bool TableRecordset::toFirst()
{
    return load(First);
}

bool TableRecordset::toLast()
{
    return load(Last);
}

bool TableRecordset::toNext()
{
    if (!m_hasRow)
        throw DbError(DbError::NoCurrentRecord, QStringLiteral("No current record."));
    const QVariant value = m_orderValue;
    const qlonglong key = m_rowKey;
    if (value.isNull())
        return load(NextNullSame, {key}) || load(NextNullAfter);
    return (!m_orderUnique && load(NextSame, {value, key})) || load(NextAfter, {value});
}

bool TableRecordset::toPrevious()
{
    if (!m_hasRow)
        throw DbError(DbError::NoCurrentRecord, QStringLiteral("No current record."));
    const QVariant value = m_orderValue;
    const qlonglong key = m_rowKey;
    if (value.isNull())
        return load(PreviousNullSame, {key});
    return (!m_orderUnique && load(PreviousSame, {value, key})) || load(PreviousBefore, {value}) || load(PreviousNull);
}

bool TableRecordset::toBookmark(Bookmark bookmark)
{
    if (!load(ByKey, {qlonglong(bookmark)}))
        throw DbError(DbError::RecordDeleted, QStringLiteral("Record is deleted."));
    return true;
}

int TableRecordset::rowCount()
{
    Statement &s = statement(Count);
    Statement::Reset reset(s);
    s.step();
    return int(s.columnInt64(0));
}

Recordset::Bookmark TableRecordset::insertRow(const QVariantList &buffer, const std::vector<bool> &changed)
{
    return m_writer.insert(buffer, changed);
}

void TableRecordset::updateRow(const QVariantList &buffer, const std::vector<bool> &changed)
{
    m_writer.update(m_rowKey, buffer, changed);
    m_row = buffer;
    if (m_orderColumn >= 0)
        m_orderValue = m_row[m_orderColumn];
}

void TableRecordset::removeRow()
{
    m_writer.remove(m_rowKey);
}

void TableRecordset::release()
{
    for (Statement &s : m_statements)
        s = Statement();
    m_writer.release();
}

void TableRecordset::chooseIndex(const QString &indexName)
{
    m_orderColumn = -1;
    m_orderUnique = true;
    if (!indexName.isEmpty()) {
        const IndexDef &index = m_def.index(indexName);
        const int column = m_def.fieldIndex(index.field);
        if (!m_def.fields[column].autoIncrement) {
            m_orderColumn = column;
            m_orderUnique = index.unique || index.primary;
        }
    }
    for (Statement &s : m_statements)
        s = Statement();
    m_hasRow = false;
}

QVariant TableRecordset::seekValue(const QVariant &key) const
{
    if (m_orderColumn < 0)
        return ValueCodec::parameter(key);
    try {
        return ValueCodec::toStored(m_def.fields[m_orderColumn], key);
    } catch (const DbError &) {
        // A key the field could not hold (too long, out of range) matches nothing of its own kind.
        return ValueCodec::parameter(key);
    }
}

bool TableRecordset::seekRow(const QString &comparison, const QVariant &key)
{
    if (index().isEmpty())
        throw DbError(DbError::NoCurrentIndex, QStringLiteral("Operation invalid without a current index."));
    static const QHash<QString, Query> queries = {
        {QStringLiteral("="), SeekEqual}, {QStringLiteral(">="), SeekAtLeast}, {QStringLiteral(">"), SeekAbove},
        {QStringLiteral("<="), SeekAtMost}, {QStringLiteral("<"), SeekBelow},
    };
    if (load(queries.value(comparison), {seekValue(key)}))
        return true;
    m_hasRow = false;
    return false;
}
