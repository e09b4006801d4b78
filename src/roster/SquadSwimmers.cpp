/*
 * A table model of the swimmers of every squad with a given name, for a view to show. setSquad
 * replaces all rows inside one model reset, and clear empties them the same way. kidKey turns a
 * view's row back into the swimmer's key. The four text columns show display text only, and the
 * Active column shows only a check state.
 */
#include "roster/SquadSwimmers.h"

#include "roster/SwimmerAge.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

// By squad name, as the window always chose them: squads that share a name
// show the swimmers of both. Inactive swimmers come first under each name, as
// they always did; any nonzero Active is active, whoever wrote it.
const QString Query = QStringLiteral(
    "SELECT Kids.KidKey, Kids.Frname, Kids.Nickname, Kids.Lname, Kids.Birthday, Kids.Active "
    "FROM Kids INNER JOIN Squads ON Kids.SquadKey = Squads.SquadKey "
    "WHERE Squads.SquadName = ? ORDER BY Kids.Lname, coalesce(Kids.Active, 0) <> 0, Kids.KidKey");

// These numbers are both the model's column numbers and the index into headerData's names. KidKey
// is kept per row but is no column.
enum Column { Frname, Nickname, Lname, Birthday, Active, ColumnCount };

} // namespace

void SquadSwimmers::setSquad(Database &db, const QString &squadName)
{
    // The reset brackets the whole reload, so attached views drop their rows before m_rows changes
    // and read them again after.
    beginResetModel();
    m_rows.clear();
    const auto rows = db.openRecordset(Query, RecordsetType::Snapshot, {squadName});
    for (; !rows->eof(); rows->moveNext()) {
        // A Null text reads as "", and a Null Active reads as false.
        m_rows.push_back({rows->value("KidKey").toInt(), rows->value("Frname").toString(),
                          rows->value("Nickname").toString(), rows->value("Lname").toString(),
                          rows->value("Birthday").toDate(), rows->value("Active").toBool()});
    }
    endResetModel();
}

void SquadSwimmers::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

qint32 SquadSwimmers::kidKey(int row) const
{
    // A row outside the list, such as -1, gives key 0 rather than indexing past m_rows.
    return row >= 0 && row < rowCount() ? m_rows[size_t(row)].kidKey : 0;
}

int SquadSwimmers::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SquadSwimmers::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SquadSwimmers::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &row = m_rows[size_t(index.row())];
    // The Active column gives no text for any role, only its check box.
    if (index.column() == Active) {
        if (role == Qt::CheckStateRole)
            return row.active ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Frname: return row.frname;
    case Nickname: return row.nickname;
    case Lname: return row.lname;
    case Birthday: return SwimmerAge::shown(row.birthday, QStringLiteral("mm-dd-yyyy"));
    default: return {};
    }
}

QVariant SquadSwimmers::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char *const names[] = {"Frname", "Nickname", "Lname", "Birthday", "active"};
    // A section outside the columns gets an empty header.
    return section >= 0 && section < ColumnCount ? QVariant(QLatin1String(names[section])) : QVariant();
}

#include "moc_SquadSwimmers.cpp"
