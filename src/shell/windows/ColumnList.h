#pragma once

#include <QListWidget>

// A list box whose entries run down and wrap into at most a fixed number of
// columns, scrolling sideways when they do not fit; the columns in use share
// the list's width.
class ColumnList : public QListWidget
{
    Q_OBJECT

public:
    explicit ColumnList(int columns, QWidget *parent = nullptr);
    ~ColumnList() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitColumns();
    int rowHeightNeeded() const;

    int m_columns;
};
