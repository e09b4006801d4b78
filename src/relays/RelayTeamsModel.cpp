#include "relays/RelayTeamsModel.h"

#include "entries/SwimmerEntriesModel.h"
#include "platform/Ui.h"
#include "relays/RelayEntries.h"

RelayTeamsModel::RelayTeamsModel(QObject *parent) : QAbstractTableModel(parent) {}

void RelayTeamsModel::setRelays(RelayEntries *relays)
{
    beginResetModel();
    m_relays = relays;
    endResetModel();
}

void RelayTeamsModel::refresh()
{
    beginResetModel();
    endResetModel();
}

int RelayTeamsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_relays ? 0 : m_relays->rowCount();
}

int RelayTeamsModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 2; }

QVariant RelayTeamsModel::data(const QModelIndex &index, int role) const
{
    if (!m_relays || !index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_relays->cellValue(index.row(), index.column());
    return {};
}

QVariant RelayTeamsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section == 0 ? QStringLiteral("Rel name") : section == 1 ? QStringLiteral("Seed time") : QVariant();
}

Qt::ItemFlags RelayTeamsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == 1 ? shown | Qt::ItemIsEditable : shown;
}

bool RelayTeamsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_relays || role != Qt::EditRole || index.column() != 1)
        return false;
    // Read as step 4's seed cells read: a text that is no time keeps the
    // team's time; a cleared one is NT.
    const QString typed = value.toString().trimmed();
    if (const QString refused = SwimmerEntriesModel::seedTimeRefusal(typed, data(index).toString()); !refused.isEmpty()) {
        Ui::instance().message(refused);
        return false;
    }
    if (!m_relays->writeData(index.row(), typed))
        return false;
    emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(1));
    return true;
}

bool RelayTeamsModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (!m_relays || parent.isValid() || count < 1 || row < 0 || row + count > rowCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i)
        m_relays->deleteRow(row);
    endRemoveRows();
    return true;
}
