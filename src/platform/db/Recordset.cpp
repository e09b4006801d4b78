#include "platform/db/Recordset.h"

#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/StoredDate.h"
#include "platform/db/StoredNumber.h"
#include "platform/db/ValueCodec.h"
#include "platform/ErrorResult.h"

#include <QVarLengthArray>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

// "=", ">=", ">", "<=" or "<", read without allocating: seeks come by the thousand.
std::optional<Recordset::Comparison> comparisonOf(QAnyStringView text)
{
    using Comparison = Recordset::Comparison;
    char first = 0;
    char second = 0;
    if (text.size() < 1 || text.size() > 2)
        return std::nullopt;
    text.visit([&](auto view) {
        auto at = [&](qsizetype i) {
            if constexpr (std::is_same_v<std::decay_t<decltype(*view.data())>, QChar>)
                return view.data()[i].toLatin1();
            else
                return char(view.data()[i]);
        };
        first = at(0);
        second = view.size() > 1 ? at(1) : 0;
    });
    if (second != 0 && second != '=')
        return std::nullopt;
    switch (first) {
    case '=': return second ? std::nullopt : std::optional(Comparison::Equal);
    case '>': return second ? Comparison::AtLeast : Comparison::Above;
    case '<': return second ? Comparison::AtMost : Comparison::Below;
    default: return std::nullopt;
    }
}

[[noreturn]] void noCurrentRecord()
{
    throw DbError(DbError::NoCurrentRecord, QStringLiteral("No current record."));
}

} // namespace

QVariant Recordset::defaultOf(const ColumnInfo &column)
{
    if (!column.field.defaultValue || column.source < 0)
        return {};
    // A default the type cannot hold (a table made by plain SQL) is kept as written.
    return ErrorResult::orElse<DbError>([&] { return ValueCodec::defaultStored(column.field, *column.field.defaultValue); },
                                        [&](const DbError &) { return ValueCodec::parameter(*column.field.defaultValue); });
}

Recordset::Recordset(Database &database, RecordsetType type, const QList<ColumnInfo> &columns)
    : m_database(&database), m_type(type), m_columns(columns)
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const ColumnInfo &c = m_columns[i];
        if (c.hidden)
            continue;
        m_visibleColumns = i + 1; // hidden columns come last
        m_defaults << defaultOf(c);
    }
    for (int i = m_visibleColumns; i < m_columns.size(); ++i)
        m_defaults << QVariant();
    for (int i = 0; i < m_visibleColumns; ++i) {
        const QString folded = m_columns[i].name.toCaseFolded();
        const int position = m_fieldsFolded.value(folded, i);
        m_fieldsFolded.insert(folded, position);
        m_fieldsAsNamed.insert(m_columns[i].name, position);
    }
    m_database->registerRecordset(this);
}

Recordset::~Recordset()
{
    if (m_database)
        m_database->unregisterRecordset(this);
}

void Recordset::close()
{
    if (!m_database)
        return;
    Database *database = m_database;
    detach();
    database->unregisterRecordset(this);
}

void Recordset::detach()
{
    release();
    m_database = nullptr;
    m_editMode = EditMode::None;
}

void Recordset::readLeftStanding()
{
    if (m_database)
        m_database->scheduleTidy();
}

Database &Recordset::database() const
{
    ensureOpen();
    return *m_database;
}

void Recordset::ensureOpen() const
{
    if (!m_database)
        throw DbError(DbError::ObjectInvalid, QStringLiteral("Object invalid or no longer set: the recordset is closed."));
}

void Recordset::ensureRow() const
{
    ensureOpen();
    if (m_position != Position::OnRow)
        noCurrentRecord();
}

void Recordset::ensureWritable() const
{
    ensureOpen();
    if (m_type == RecordsetType::Snapshot || m_database->isReadOnly())
        throw DbError(DbError::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
}

void Recordset::notSupported(const QString &operation) const
{
    throw DbError(DbError::OperationNotSupported, QStringLiteral("Operation is not supported for this type of object: %1.").arg(operation));
}

void Recordset::positionAfterOpen()
{
    m_position = toFirst() ? Position::OnRow : Position::Empty;
}

void Recordset::dropEdit()
{
    m_editMode = EditMode::None;
}

void Recordset::moveFirst()
{
    ensureOpen();
    dropEdit();
    if (!toFirst()) {
        m_position = Position::Empty;
        noCurrentRecord();
    }
    m_position = Position::OnRow;
}

void Recordset::moveLast()
{
    ensureOpen();
    dropEdit();
    if (!toLast()) {
        m_position = Position::Empty;
        noCurrentRecord();
    }
    m_position = Position::OnRow;
}

void Recordset::moveNext()
{
    ensureOpen();
    dropEdit();
    switch (m_position) {
    case Position::AfterLast:
    case Position::Empty:
        noCurrentRecord();
    case Position::BeforeFirst:
        m_position = toFirst() ? Position::OnRow : Position::AfterLast;
        return;
    case Position::OnRow:
    case Position::Nowhere:
        m_position = toNext() ? Position::OnRow : Position::AfterLast;
        return;
    }
}

void Recordset::movePrevious()
{
    ensureOpen();
    dropEdit();
    switch (m_position) {
    case Position::BeforeFirst:
    case Position::Empty:
        noCurrentRecord();
    case Position::AfterLast:
        m_position = toLast() ? Position::OnRow : Position::BeforeFirst;
        return;
    case Position::OnRow:
    case Position::Nowhere:
        m_position = toPrevious() ? Position::OnRow : Position::BeforeFirst;
        return;
    }
}

bool Recordset::bof() const
{
    ensureOpen();
    return m_position == Position::BeforeFirst || m_position == Position::Empty;
}

bool Recordset::eof() const
{
    ensureOpen();
    return m_position == Position::AfterLast || m_position == Position::Empty;
}

int Recordset::recordCount()
{
    ensureOpen();
    return rowCount();
}

QStringList Recordset::fieldNames() const
{
    QStringList names;
    for (int i = 0; i < m_visibleColumns; ++i)
        names << m_columns[i].name;
    return names;
}

int Recordset::fieldIndex(QAnyStringView name) const
{
    // Names are looked up for every value read or written by name: a plain
    // ASCII name is widened on the stack rather than copied to the heap.
    return name.visit([this, name](auto view) {
        if constexpr (std::is_same_v<decltype(view), QStringView>) {
            return positionOf(QString::fromRawData(view.data(), view.size()));
        } else {
            QVarLengthArray<QChar, 64> wide;
            for (qsizetype i = 0; i < view.size(); ++i) {
                const auto byte = static_cast<unsigned char>(view.data()[i]);
                if (byte >= 0x80)
                    return positionOf(name.toString());
                wide.append(QChar(char16_t(byte)));
            }
            return positionOf(QString::fromRawData(wide.constData(), wide.size()));
        }
    });
}

// The name as made is the usual case; folding it is the rule.
int Recordset::positionOf(const QString &name) const
{
    const auto asNamed = m_fieldsAsNamed.constFind(name);
    if (asNamed != m_fieldsAsNamed.cend())
        return *asNamed;
    const int position = m_fieldsFolded.value(name.toCaseFolded(), -1);
    // A caller spells a field its own way row after row: the spelling is
    // kept (a copy, the name may stand on the caller's characters).
    if (position >= 0)
        m_fieldsAsNamed.insert(QString(name.unicode(), name.size()), position);
    return position;
}

int Recordset::checkedIndex(QAnyStringView name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw DbError(DbError::ItemNotFound, QStringLiteral("Item not found in this collection: there is no field '%1'.").arg(name.toString()));
    return index;
}

FieldDef Recordset::field(QAnyStringView name) const
{
    return m_columns[checkedIndex(name)].field;
}

QVariant Recordset::value(QAnyStringView name) const
{
    return value(checkedIndex(name));
}

QVariant Recordset::value(int index) const
{
    // The common case first: read by the thousand.
    if (m_position == Position::OnRow && m_editMode == EditMode::None && m_database && unsigned(index) < unsigned(m_visibleColumns))
        return currentValue(index);
    ensureOpen();
    if (index < 0 || index >= m_visibleColumns)
        throw DbError(DbError::ItemNotFound, QStringLiteral("Item not found in this collection: there is no field number %1.").arg(index));
    if (m_editMode != EditMode::None)
        return ValueCodec::fromStored(m_columns[index].field.type, m_buffer[index]);
    ensureRow();
    return currentValue(index);
}

QVariant Recordset::storedValue(int index, std::initializer_list<FieldType> types) const
{
    ensureOpen();
    if (index < 0 || index >= m_visibleColumns)
        throw DbError(DbError::ItemNotFound, QStringLiteral("Item not found in this collection: there is no field number %1.").arg(index));
    const FieldDef &field = m_columns[index].field;
    if (std::find(types.begin(), types.end(), field.type) == types.end())
        throw DbError(DbError::DataTypeMismatch,
                      QStringLiteral("Data type mismatch: the field '%1' is not of the kind read.").arg(m_columns[index].name));
    if (m_editMode != EditMode::None)
        return m_buffer[index];
    ensureRow();
    return currentStored(index);
}

qint32 Recordset::wholeValue(QAnyStringView name) const
{
    return wholeValue(checkedIndex(name));
}

qint32 Recordset::wholeValue(int index) const
{
    const QVariant stored = storedValue(index, {FieldType::Integer, FieldType::Long, FieldType::Other});
    return StoredNumber::whole32(stored, QStringLiteral("the field '%1'").arg(m_columns[index].name));
}

float Recordset::singleValue(QAnyStringView name) const
{
    return singleValue(checkedIndex(name));
}

float Recordset::singleValue(int index) const
{
    const QVariant stored = storedValue(index, {FieldType::Single, FieldType::Other});
    return StoredNumber::single(stored, QStringLiteral("the field '%1'").arg(m_columns[index].name));
}

QDate Recordset::dateValue(QAnyStringView name) const
{
    return dateValue(checkedIndex(name));
}

QDate Recordset::dateValue(int index) const
{
    const QVariant stored = storedValue(index, {FieldType::Date, FieldType::Other});
    return StoredDate::date(stored, QStringLiteral("the field '%1'").arg(m_columns[index].name));
}

Currency Recordset::currency(QAnyStringView name) const
{
    return currency(checkedIndex(name));
}

Currency Recordset::currency(int index) const
{
    const QVariant v = value(index);
    return v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>() : Currency::fromStored(v);
}

void Recordset::setValue(QAnyStringView name, const QVariant &value)
{
    setValue(checkedIndex(name), value);
}

void Recordset::setValue(int index, const QVariant &value)
{
    ensureOpen();
    if (m_editMode == EditMode::None)
        throw DbError(DbError::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    if (index < 0 || index >= m_visibleColumns)
        throw DbError(DbError::ItemNotFound, QStringLiteral("Item not found in this collection: there is no field number %1.").arg(index));
    const ColumnInfo &column = m_columns[index];
    if (column.field.autoIncrement || !isUpdatable(index))
        throw DbError(DbError::FieldNotUpdatable, QStringLiteral("Field '%1' cannot be updated.").arg(column.name));
    m_buffer[index] = ValueCodec::toStored(column.field, value, columnTable(index));
    m_changed[index] = true;
}

void Recordset::addNew()
{
    ensureWritable();
    m_buffer = m_defaults;
    m_changed.assign(m_columns.size(), false);
    m_editMode = EditMode::Add;
}

void Recordset::edit()
{
    ensureWritable();
    dropEdit();
    ensureRow();
    m_buffer = currentStoredRow();
    m_changed.assign(m_columns.size(), false);
    m_editMode = EditMode::Edit;
}

void Recordset::update()
{
    ensureOpen();
    switch (m_editMode) {
    case EditMode::None:
        throw DbError(DbError::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    case EditMode::Add:
        m_database->settleOutsideTransaction();
        m_lastModified = insertRow(m_buffer, m_changed);
        break;
    case EditMode::Edit:
        m_database->settleOutsideTransaction();
        updateRow(m_buffer, m_changed);
        m_lastModified = currentBookmark();
        break;
    }
    m_hasLastModified = true;
    m_editMode = EditMode::None;
}

void Recordset::queueNew()
{
    ensureOpen();
    if (m_editMode != EditMode::Add)
        throw DbError(DbError::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    m_queued.push_back({std::move(m_buffer), std::move(m_changed)});
    m_buffer.clear();
    m_changed.clear();
    m_editMode = EditMode::None;
}

std::vector<Recordset::Bookmark> Recordset::writeQueued()
{
    ensureOpen();
    if (m_queued.empty())
        return {};
    m_database->settleOutsideTransaction();
    // Kept or written, never both: a refused statement leaves the rows to
    // the caller's transaction, which is rolled back.
    const std::vector<NewRow> rows = std::exchange(m_queued, {});
    std::vector<Bookmark> bookmarks = insertRows(rows);
    m_lastModified = bookmarks.back();
    m_hasLastModified = true;
    return bookmarks;
}

std::vector<Recordset::Bookmark> Recordset::insertRows(const std::vector<NewRow> &rows)
{
    std::vector<Bookmark> bookmarks;
    bookmarks.reserve(rows.size());
    for (const NewRow &row : rows)
        bookmarks.push_back(insertRow(row.values, row.set));
    return bookmarks;
}

void Recordset::cancelUpdate()
{
    ensureOpen();
    dropEdit();
}

void Recordset::remove()
{
    ensureWritable();
    dropEdit();
    ensureRow();
    m_database->settleOutsideTransaction();
    removeRow();
    m_position = Position::Nowhere;
}

bool Recordset::updatable() const
{
    ensureOpen();
    if (m_type == RecordsetType::Snapshot || m_database->isReadOnly())
        return false;
    for (int i = 0; i < m_visibleColumns; ++i) {
        if (isUpdatable(i))
            return true;
    }
    return false;
}

void Recordset::setIndex(const QString &indexName)
{
    ensureOpen();
    dropEdit();
    chooseIndex(indexName);
    m_indexName = indexName;
    m_position = toFirst() ? Position::OnRow : Position::Empty;
}

bool Recordset::seek(QAnyStringView comparison, const QVariant &key)
{
    ensureOpen();
    dropEdit();
    const std::optional<Comparison> known = comparisonOf(comparison);
    if (!known)
        throw DbError(DbError::InvalidOperation, QStringLiteral("Invalid comparison for seek: '%1'.").arg(comparison.toString()));
    m_noMatch = !seekRow(*known, key);
    m_position = m_noMatch ? Position::Nowhere : Position::OnRow;
    return !m_noMatch;
}

bool Recordset::find(Find direction, const QString &condition, const QVariantList &params)
{
    ensureOpen();
    dropEdit();
    m_noMatch = !findRow(direction, condition, params);
    if (!m_noMatch)
        m_position = Position::OnRow;
    return !m_noMatch;
}

bool Recordset::findFirst(const QString &condition, const QVariantList &params)
{
    return find(Find::First, condition, params);
}

bool Recordset::findNext(const QString &condition, const QVariantList &params)
{
    return find(Find::Next, condition, params);
}

bool Recordset::findLast(const QString &condition, const QVariantList &params)
{
    return find(Find::Last, condition, params);
}

bool Recordset::findPrevious(const QString &condition, const QVariantList &params)
{
    return find(Find::Previous, condition, params);
}

Recordset::Bookmark Recordset::bookmark() const
{
    ensureRow();
    return currentBookmark();
}

void Recordset::setBookmark(Bookmark bookmark)
{
    ensureOpen();
    dropEdit();
    if (!toBookmark(bookmark))
        throw DbError(DbError::InvalidBookmark, QStringLiteral("Not a valid bookmark."));
    m_position = Position::OnRow;
}

Recordset::Bookmark Recordset::lastModified() const
{
    ensureOpen();
    if (!m_hasLastModified)
        noCurrentRecord();
    return m_lastModified;
}

void Recordset::requery()
{
    ensureOpen();
    dropEdit();
    reload();
    positionAfterOpen();
}

void Recordset::reload()
{
    notSupported(QStringLiteral("requery"));
}

void Recordset::chooseIndex(const QString &)
{
    notSupported(QStringLiteral("index"));
}

bool Recordset::seekRow(Comparison, const QVariant &)
{
    notSupported(QStringLiteral("seek"));
}

bool Recordset::findRow(Find, const QString &, const QVariantList &)
{
    notSupported(QStringLiteral("find"));
}

QString fieldText(const Recordset &rows, const char *column)
{
    return rows.value(QLatin1String(column)).toString();
}
