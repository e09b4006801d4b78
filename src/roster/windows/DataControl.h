#pragma once

#include <QWidget>

class QAbstractItemView;
class QLabel;

// A data control's record navigation for a grid: first, previous, next and
// last row, with the control's caption between the buttons.
class DataControl : public QWidget
{
    Q_OBJECT

public:
    DataControl(const QString &caption, QAbstractItemView *grid, QWidget *parent = nullptr);

    QString caption() const;

private:
    void moveTo(int row);
    int currentRow() const;
    int lastRow() const;

    QAbstractItemView *m_grid;
    QLabel *m_caption;
};
