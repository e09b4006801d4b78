#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QString>

#include <vector>

class Database;

// The swimmers of the squads of one name, active or not, for the grid of the
// swimmers-by-squad window: first name, nickname, last name, birthday and
// the active flag, by last name and, within one last name, inactive
// swimmers first. Each row keeps its swimmer's key. Read-only.
class SquadSwimmers : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setSquad(Database &db, const QString &squadName);
    // No squad to show.
    void clear();
    // The key of a row's swimmer; 0 for no row.
    qint32 kidKey(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        qint32 kidKey;
        QString frname;
        QString nickname;
        QString lname;
        QDate birthday;
        bool active;
    };
    std::vector<Row> m_rows;
};
