#pragma once

#include <QStyledItemDelegate>

#include <vector>

class QListWidget;

// Draws a list's lines as columns: the parts of a line between tab
// characters each start where the widest part before them ends in any line
// of the list, so a long age text ("Senior") and a short one ("15/O") leave
// the next part in one column. Lines without a tab draw as they are.
class TabColumns : public QStyledItemDelegate
{
public:
    // Makes a TabColumns the list's item delegate.
    static TabColumns *install(QListWidget *list);

    explicit TabColumns(QListWidget *list);

    // Where part `part` of a line starts, in pixels from the text's left edge.
    int partStart(int part) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The starts of every part, measured afresh when the list's lines change.
    const std::vector<int> &starts() const;

    QListWidget *m_list;
    mutable std::vector<int> m_starts;
    mutable bool m_measured = false;
};
