#pragma once

#include "foundation/CellReader.h"

#include <QAbstractTableModel>
#include <QChar>

class Swimmer;

// The entry wizard's grid of one swimmer's entries, one row per entry (row r
// is entry r + 1): "Ev #", "Dist", "Stroke", "Seed", "Course", "sc", "bon ",
// "COT". Seed and Course take typed values; "sc" and "bon " take single keys
// and clicks. Every change goes straight into the swimmer.
class SwimmerEntriesModel : public QAbstractTableModel
{
public:
    enum Column { EventColumn, DistColumn, StrokeColumn, SeedColumn, CourseColumn, ScratchColumn, BonusColumn,
                  CutColumn, ColumnCount };
    // The course column's key, beside the course's name it shows.
    static constexpr int CourseKeyRole = Qt::UserRole;

    explicit SwimmerEntriesModel(QObject *parent = nullptr);

    // The swimmer shown, or none (no rows). Not owned.
    void setSwimmer(Swimmer *swimmer);
    Swimmer *swimmer() const { return m_swimmer; }
    // The rows read again (entries added or removed).
    void refresh();
    // The shown rows drawn again (entries changed in place).
    void redraw();

    // A character typed in a cell: in "sc", "X" scratches the entry and any
    // other key unscratches it; in "bon ", "B" makes it a bonus event and any
    // other key takes the mark away. False (nothing done) in other columns.
    bool typeKey(int row, int column, QChar key);
    // A click on a cell of "sc" or "bon " turns that flag over. False
    // elsewhere.
    bool clickCell(int row, int column);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Seed: a non-empty text that is a time is the new entry time; any
    // other text is refused with a message and the cell keeps its time. Course: the number,
    // rounded, is the course key. sc: anything but a single blank scratches.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // The seed column's kind: a swim time or NT, blank being NT.
    static CellColumn seedColumn();
    // Why a typed seed time (trimmed) is refused, naming the time the cell
    // keeps; empty when it is a time. Every seed cell reads with it.
    static QString seedTimeRefusal(const QString &typed, const QString &kept);
    // Where a scratch or bonus mark typed into the seed goes; empty for
    // another text.
    static QString markPointer(const QString &typed);

private:
    bool holdsRow(int row) const;
    void rowChanged(int row);

    Swimmer *m_swimmer = nullptr;
};
