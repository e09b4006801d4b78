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
    // Grows: the list scrolls to the right of its widest line. Fits: the last
    // column stays whole inside the list, moving left when the lines are
    // wider than the list; a part that would reach the next is cut with
    // an ellipsis ("Alexandra-Christina Vandenbe… 1:02.34").
    enum class Width { Grows, Fits };

    // Makes a TabColumns the list's item delegate.
    static TabColumns *install(QListWidget *list, Width width = Width::Grows);

    explicit TabColumns(QListWidget *list, Width width = Width::Grows);

    // Where part `part` of a line starts, in pixels from the text's left edge.
    int partStart(int part) const;
    // The same in a text `room` pixels wide (as the list draws it).
    int partStart(int part, int room) const;
    // Part `part` of a line as drawn in a text `room` pixels wide: whole, or
    // cut with an ellipsis at the next part's column.
    QString shownPart(const QString &line, int part, int room) const;

    // Where the line of `index` draws its text, in a row drawn at `option`.
    QRect textRect(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The starts of every part, measured afresh when the list's lines change.
    const std::vector<int> &starts() const;

    // The room part `part` of a line of `partsInLine` parts has before the
    // next part's column.
    int partRoom(int part, int partsInLine, int room) const;

    QListWidget *m_list;
    Width m_width;
    mutable std::vector<int> m_starts;
    mutable int m_widestLast = 0;
    mutable bool m_measured = false;
};
