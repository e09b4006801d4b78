#include "platform/db/KeyLockedTableModel.h"

#include "platform/db/Database.h"

#include <QSqlError>
#include <QSqlRecord>

KeyLockedTableModel::KeyLockedTableModel(QObject *parent, Database &db, const QString &table, const NameRule &name)
    : QSqlTableModel(parent, db.sqlDatabase()), m_name(name)
{
    setTable(table);
    setEditStrategy(QSqlTableModel::OnFieldChange);
    m_nameColumn = fieldIndex(name.field);
    select();
}

Qt::ItemFlags KeyLockedTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QSqlTableModel::flags(index);
    if (index.column() == 0)
        result &= ~Qt::ItemIsEditable;
    return result;
}

QString KeyLockedTableModel::sameNameElsewhere(const QString &name, int row)
{
    while (canFetchMore())
        fetchMore();
    for (int r = 0; r < rowCount(); ++r) {
        const QString other = data(index(r, m_nameColumn)).toString();
        if (r != row && other.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return other;
    }
    return {};
}

QString KeyLockedTableModel::nameProblem(const QString &name, int row)
{
    const QString what = m_name.what.left(1).toUpper() + m_name.what.mid(1);
    if (name.trimmed().isEmpty())
        return QStringLiteral("Type a %1: it cannot be empty.").arg(m_name.what);
    if (m_name.size > 0 && name.size() > m_name.size)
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
    if (role != Qt::EditRole || index.column() != m_nameColumn)
        return QSqlTableModel::setData(index, value, role);
    const bool newRow = index.row() == m_newRow;
    const QString problem = nameProblem(value.toString(), index.row());
    if (!problem.isEmpty()) {
        // Nothing is stored: a new row goes away, a stored one keeps its name.
        if (newRow)
            dropNewRow();
        emit refused(problem);
        return false;
    }
    if (!QSqlTableModel::setData(index, value, role))
        return false;
    if (!newRow)
        return true;
    // A new row waits for a change of row before it is stored: it has its
    // name now, so it is stored at once.
    if (!submitAll()) {
        const QString reason = lastError().text();
        dropNewRow();
        emit refused(QStringLiteral("Could not add the row: ") + reason);
        return false;
    }
    m_newRow = -1;
    return true;
}

void KeyLockedTableModel::dropNewRow()
{
    const int row = m_newRow;
    m_newRow = -1;
    revertRow(row);
}

QString KeyLockedTableModel::waitingForName() const
{
    return QStringLiteral("Type the %1 of the new row first.").arg(m_name.what);
}

QModelIndex KeyLockedTableModel::addRow()
{
    if (m_newRow < 0) {
        while (canFetchMore())
            fetchMore();
        const int row = rowCount();
        if (!insertRow(row)) {
            emit refused(QStringLiteral("Could not add the row: ") + lastError().text());
            return {};
        }
        m_newRow = row;
    }
    return index(m_newRow, m_nameColumn);
}
