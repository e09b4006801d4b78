#include "shell/windows/ColumnList.h"

#include "platform/GuardedSlot.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

ColumnList::ColumnList(int columns, QWidget *parent)
    : QListWidget(parent), m_columns(columns)
{
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    // Entries wrap into columns and never run down past the list.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The columns in use change with the number of entries.
    const auto fit = GuardedSlot(QStringLiteral("lay out the list"), [this] { fitColumns(); });
    connect(model(), &QAbstractItemModel::rowsInserted, this, fit);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, fit);
    connect(model(), &QAbstractItemModel::modelReset, this, fit);
    fitColumns();
}

ColumnList::~ColumnList()
{
    // The model goes after this object and says so while it goes.
    disconnect(model(), nullptr, this, nullptr);
}

void ColumnList::resizeEvent(QResizeEvent *event)
{
    fitColumns();
    QListWidget::resizeEvent(event);
}

// A row as tall as the style draws an entry, and as the glyphs stand: the
// accents over capitals (MÜLLER) and the tails under the line are not cut.
int ColumnList::rowHeightNeeded() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("\u00C5\u00C9\u00DC \u00C7gjpqy");
    const QSize drawn = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    const int glyphs = fontMetrics().boundingRect(option.text).height() + 2;
    return std::max({fontMetrics().height() + 2, drawn.height(), glyphs});
}

// Entries share the width among the columns they fill: a few entries in one
// column get the whole list, so a long name is not cut beside empty columns.
// The list lays its entries out in the room it has with the sideways bar
// shown, whether or not the bar shows: measured the same way, the columns
// do not change as the bar comes and goes (else each would bring the other).
void ColumnList::fitColumns()
{
    const int rowHeight = rowHeightNeeded();
    const QSize room = maximumViewportSize();
    const int rows = qMax(1, (room.height() - horizontalScrollBar()->sizeHint().height()) / rowHeight);
    const int used = std::clamp((count() + rows - 1) / rows, 1, m_columns);
    const int width = qMax(40, room.width() / used);
    setGridSize(QSize(width, rowHeight));
    // An entry is drawn in its own rect, not the grid's: it is given the
    // row's height, or the style's would cut the accents off.
    const QSize entry(width, rowHeight);
    for (int row = 0; row < count(); ++row)
        item(row)->setSizeHint(entry);
}

#include "moc_ColumnList.cpp"
