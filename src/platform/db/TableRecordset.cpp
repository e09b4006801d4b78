#include "platform/db/TableRecordset.h"

#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/db/StoredValue.h"
#include "platform/db/ValueCodec.h"
#include "platform/ErrorResult.h"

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
    for (const FieldDef &f : def.fields) {
        columns << SqlText::name(f.name);
        m_types.push_back(f.type);
    }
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
    case SeekEqual: return where + QStringLiteral(" = ?1") + (m_orderColumn < 0 ? QString() : up);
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
    Statement &s = m_statements[m_orderColumn][query];
    if (!s.isPrepared())
        s = Statement(m_db, sqlFor(query));
    return s;
}

bool TableRecordset::load(Query query, std::initializer_list<QVariant> bound)
{
    if (m_pending) {
        m_pending->reset();
        m_pending = nullptr;
    }
    Statement &s = statement(query);
    int parameter = 1;
    for (const QVariant &value : bound)
        s.bind(parameter++, value);
    if (!s.step()) {
        s.reset();
        return false;
    }
    m_pending = &s;
    readLeftStanding();
    m_rowKey = s.columnInt64(0);
    if (m_orderColumn >= 0) // in key order the row key says it all
        m_orderValue = s.column(m_orderColumn + 1);
    m_hasRow = true;
    return true;
}

void TableRecordset::settle()
{
    if (!m_pending)
        return;
    m_row.read(m_pending->handle(), 1, int(m_def.fields.size()));
    m_pending->reset();
    m_pending = nullptr;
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
    const qlonglong key = m_rowKey;
    const QVariant value = m_orderColumn < 0 ? QVariant(key) : m_orderValue;
    if (value.isNull())
        return load(NextNullSame, {key}) || load(NextNullAfter);
    return (!m_orderUnique && load(NextSame, {value, key})) || load(NextAfter, {value});
}

bool TableRecordset::toPrevious()
{
    if (!m_hasRow)
        throw DbError(DbError::NoCurrentRecord, QStringLiteral("No current record."));
    const qlonglong key = m_rowKey;
    const QVariant value = m_orderColumn < 0 ? QVariant(key) : m_orderValue;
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

std::vector<Recordset::Bookmark> TableRecordset::insertRows(const std::vector<NewRow> &rows)
{
    return m_writer.insertMany(rows);
}

QVariant TableRecordset::currentValue(int column) const
{
    const FieldType type = m_types[size_t(column)];
    if (m_pending)
        return StoredValue::convert(type, StoredValue::ColumnCell(sqlite3_column_value(m_pending->handle(), column + 1)));
    return ValueCodec::fromRaw(type, m_row, column);
}

QVariantList TableRecordset::currentStoredRow() const
{
    if (!m_pending)
        return m_row.storedRow();
    QVariantList row;
    for (int i = 0; i < int(m_def.fields.size()); ++i)
        row << m_pending->column(i + 1);
    return row;
}

QVariant TableRecordset::currentStored(int column) const
{
    return m_pending ? m_pending->column(column + 1) : m_row.stored(column);
}

void TableRecordset::updateRow(const QVariantList &buffer, const std::vector<bool> &changed)
{
    m_writer.update(m_rowKey, buffer, changed);
    load(ByKey, {qlonglong(m_rowKey)});
}

void TableRecordset::removeRow()
{
    m_writer.remove(m_rowKey);
}

void TableRecordset::release()
{
    m_pending = nullptr;
    m_statements.clear();
    m_writer.release();
}

void TableRecordset::chooseIndex(const QString &indexName)
{
    if (m_pending) {
        m_pending->reset();
        m_pending = nullptr;
    }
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
    m_hasRow = false;
}

QVariant TableRecordset::seekValue(const QVariant &key) const
{
    if (m_orderColumn < 0)
        return ValueCodec::parameter(key);
    // A key the field could not hold (too long, out of range) matches nothing of its own kind.
    return ErrorResult::orElse<DbError>([&] { return ValueCodec::toStored(m_def.fields[m_orderColumn], key); },
                                        [&](const DbError &) { return ValueCodec::parameter(key); });
}

bool TableRecordset::seekRow(Comparison comparison, const QVariant &key)
{
    if (index().isEmpty())
        throw DbError(DbError::NoCurrentIndex, QStringLiteral("Operation invalid without a current index."));
    static constexpr Query queries[] = {SeekEqual, SeekAtLeast, SeekAbove, SeekAtMost, SeekBelow};
    if (load(queries[int(comparison)], {seekValue(key)}))
        return true;
    m_hasRow = false;
    return false;
}
