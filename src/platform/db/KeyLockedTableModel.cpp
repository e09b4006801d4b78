#include "platform/db/KeyLockedTableModel.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/db/ValueCodec.h"
#include "platform/ErrorResult.h"
#include "platform/TypedLine.h"
#include "platform/WholeCharacters.h"
#include "platform/db/FieldWords.h"

KeyLockedTableModel::KeyLockedTableModel(QObject *parent, Database &db, const QString &table, const NameRule &name)
    : QAbstractTableModel(parent), m_db(db), m_def(db.tableDef(table)), m_name(name)
{
    m_nameColumn = m_def.fieldIndex(name.field);
    // Each column is headed by its field's caption, as a volunteer reads it.
    for (const FieldDef &field : m_def.fields) {
        QString caption = FieldWords::name(field);
        if (!caption.isEmpty())
            caption[0] = caption[0].toUpper();
        m_headers << caption;
    }
    m_rows = readRows(QStringLiteral("1"));
}

QList<KeyLockedTableModel::Row> KeyLockedTableModel::readRows(const QString &condition, const QVariantList &params) const
{
    QStringList columns{QStringLiteral("_rowid_")};
    for (const FieldDef &field : m_def.fields)
        columns << SqlText::name(field.name);
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY _rowid_").arg(columns.join(u','), SqlText::name(m_def.name), condition);
    // Read whole and let go of: the statement is reset once the rows are in.
    QList<Row> rows;
    m_db.readRows(sql, params, [&](const Statement &statement) {
        Row row{statement.columnInt64(0), {}};
        for (int column = 0; column < m_def.fields.size(); ++column)
            row.values << ValueCodec::fromStored(m_def.fields[column].type, statement.column(column + 1));
        rows << row;
    });
    return rows;
}

void KeyLockedTableModel::select()
{
    beginResetModel();
    m_newRow = -1;
    ErrorResult::orElse<DbError>([this] { m_rows = readRows(QStringLiteral("1")); },
                                 [this](const DbError &error) {
                                     m_rows.clear();
                                     emit refused(QStringLiteral("Could not read the rows: ") + error.message());
                                 });
    endResetModel();
}

int KeyLockedTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int KeyLockedTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_def.fields.size());
}

QVariant KeyLockedTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_rows[index.row()].values[index.column()];
}

QVariant KeyLockedTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool KeyLockedTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0
        || section >= m_headers.size())
        return false;
    m_headers[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags KeyLockedTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() != 0)
        result |= Qt::ItemIsEditable;
    return result;
}

QString KeyLockedTableModel::sameNameElsewhere(const QString &name, int row) const
{
    for (int r = 0; r < m_rows.size(); ++r) {
        const QString other = m_rows[r].values[m_nameColumn].toString();
        if (r != row && other.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return other;
    }
    return {};
}

QString KeyLockedTableModel::nameProblem(const QString &name, int row) const
{
    const QString what = m_name.what.left(1).toUpper() + m_name.what.mid(1);
    if (name.trimmed().isEmpty())
        return QStringLiteral("Type a %1: it cannot be empty.").arg(m_name.what);
    // A pasted line break or tab: names go into files one line each.
    if (const QString notOneLine = TypedLine::refusal(what, name); !notOneLine.isEmpty())
        return notOneLine;
    if (m_name.size > 0 && WholeCharacters::count(name) > m_name.size)
        return QStringLiteral("%1 \"%2\" is too long: a %3 has at most %4 characters.")
            .arg(what, name, m_name.what)
            .arg(m_name.size);
    if (!m_name.distinctBecause.isEmpty()) {
        if (const QString other = sameNameElsewhere(name, row); !other.isEmpty())
            return QStringLiteral("%1 \"%2\" is refused: another row has the name \"%3\". %4")
                .arg(what, name, other, m_name.distinctBecause);
    }
    return {};
}

bool KeyLockedTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || index.column() == 0)
        return false;
    const int row = index.row();
    const bool newRow = row == m_newRow;
    if (index.column() == m_nameColumn) {
        const QString problem = nameProblem(value.toString(), row);
        if (!problem.isEmpty()) {
            // Nothing is stored: a new row waits on for a name, so the text
            // refused reopens in it; a stored one keeps its name.
            emit refused(problem);
            return false;
        }
    }
    return ErrorResult::orElse<DbError>(
        [&] {
            const FieldDef &field = m_def.fields[index.column()];
            store(row, index.column(), ValueCodec::toStored(field, value, m_def.name));
            return true;
        },
        [&](const DbError &error) {
            // A new row that could not be stored goes; a stored one keeps its value.
            const bool adding = newRow && index.column() == m_nameColumn;
            if (adding)
                dropNewRow();
            emit refused((adding ? QStringLiteral("Could not add the row: ") : QStringLiteral("Could not change the row: "))
                         + error.message());
            return false;
        });
}

void KeyLockedTableModel::store(int row, int column, const QVariant &stored)
{
    const FieldDef &field = m_def.fields[column];
    if (row != m_newRow) {
        m_db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE _rowid_ = ?").arg(SqlText::name(m_def.name), SqlText::name(field.name)),
                     {stored, m_rows[row].rowKey});
        m_rows[row].values[column] = ValueCodec::fromStored(field.type, stored);
        emit dataChanged(index(row, column), index(row, column));
        return;
    }
    m_rows[row].values[column] = ValueCodec::fromStored(field.type, stored);
    if (column != m_nameColumn) {
        emit dataChanged(index(row, column), index(row, column));
        return;
    }
    // The new row has its name now: it is stored at once and read back
    // with the key the engine gave it.
    insertNewRow();
}

void KeyLockedTableModel::insertNewRow()
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    const QVariantList &typed = m_rows[m_newRow].values;
    for (int column = 1; column < m_def.fields.size(); ++column) {
        if (typed[column].isNull())
            continue;
        names << SqlText::name(m_def.fields[column].name);
        marks << QStringLiteral("?");
        values << ValueCodec::toStored(m_def.fields[column], typed[column], m_def.name);
    }
    m_db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(SqlText::name(m_def.name), names.join(u','), marks.join(u',')),
                 values);
    const QVariant added = m_db.scalar(QStringLiteral("SELECT last_insert_rowid()"));
    const int row = m_newRow;
    m_newRow = -1;
    // Read back in place, with its key and defaults: an editor still open on
    // the row is not pulled from under the view.
    const QList<Row> stored = readRows(QStringLiteral("_rowid_ = ?"), {added});
    if (!stored.isEmpty())
        m_rows[row] = stored.first();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void KeyLockedTableModel::dropNewRow()
{
    const int row = m_newRow;
    if (row < 0)
        return; // stored already
    m_newRow = -1;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

QString KeyLockedTableModel::waitingForName() const
{
    return QStringLiteral("Type the %1 of the new row first.").arg(m_name.what);
}

QModelIndex KeyLockedTableModel::addRow()
{
    if (m_newRow < 0) {
        const int row = int(m_rows.size());
        beginInsertRows({}, row, row);
        m_rows << Row{0, QVariantList(m_def.fields.size())};
        endInsertRows();
        m_newRow = row;
    }
    return index(m_newRow, m_nameColumn);
}

#include "moc_KeyLockedTableModel.cpp"
