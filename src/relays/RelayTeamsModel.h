#pragma once

#include <QAbstractTableModel>

class RelayEntries;

// The relay step's grid of the current relay event's teams: "Rel name" (the
// team letter, fixed) and "Seed time" (the team's entry time, typed as a swim
// time). Rows come from and go to the relay entries as they stand.
class RelayTeamsModel : public QAbstractTableModel
{
public:
    explicit RelayTeamsModel(QObject *parent = nullptr);

    // The relay entries shown, or none (no rows). Not owned.
    void setRelays(RelayEntries *relays);
    // The rows read again (another event, new teams).
    void refresh();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // Removes the teams of those rows; the others keep their letters.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

private:
    RelayEntries *m_relays = nullptr;
};
