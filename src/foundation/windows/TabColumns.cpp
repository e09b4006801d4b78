/*
 * Draws tab-separated list lines as aligned columns. starts() measures, for each part position,
 * the widest text in any line of the list and caches the column starts, and every model change
 * clears that cache. paint and sizeHint both read the starts. In Fits mode, partStart with a room
 * moves the last column left. partRoom gives a part the span up to the next column, less the gap,
 * and cutToRoom elides what overflows it. shownPart yields the same text paint draws for one part.
 */
#include "foundation/windows/TabColumns.h"

#include "platform/GuardedSlot.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>

namespace {

// Room between one column's widest text and the next column.
constexpr int TabColumnGap = 12;

// The text whole when it fits the room, else cut with an ellipsis (eliding
// measures finer than the whole pixels the columns were placed by).
QString cutToRoom(const QFontMetrics &metrics, const QString &text, int room)
{
    return metrics.horizontalAdvance(text) <= room ? text : metrics.elidedText(text, Qt::ElideRight, room);
}

} // namespace

TabColumns *TabColumns::install(QListWidget *list, Width width)
{
    // The constructor parents the delegate to the list, so the list's object tree deletes it.
    auto *columns = new TabColumns(list, width);
    list->setItemDelegate(columns);
    return columns;
}

TabColumns::TabColumns(QListWidget *list, Width width) : QStyledItemDelegate(list), m_list(list), m_width(width)
{
    QAbstractItemModel *model = list->model();
    // One slot serves all four signals and only marks the cache stale, so a burst of inserted rows
    // is measured once, at the next starts() call.
    const GuardedSlot remeasure(QStringLiteral("measure the list's columns"), [this] { m_measured = false; });
    connect(model, &QAbstractItemModel::rowsInserted, this, remeasure);
    connect(model, &QAbstractItemModel::rowsRemoved, this, remeasure);
    connect(model, &QAbstractItemModel::dataChanged, this, remeasure);
    connect(model, &QAbstractItemModel::modelReset, this, remeasure);
}

const std::vector<int> &TabColumns::starts() const
{
    if (m_measured)
        return m_starts;
    const QFontMetrics metrics(m_list->font());
    std::vector<int> widest;
    // widest grows to the most parts any line has. A line with fewer parts leaves the later
    // columns to the lines that reach them.
    for (int row = 0; row < m_list->count(); ++row) {
        const QStringList parts = m_list->item(row)->text().split(u'\t');
        if (widest.size() < std::size_t(parts.size()))
            widest.resize(std::size_t(parts.size()), 0);
        for (qsizetype i = 0; i < parts.size(); ++i)
            widest[std::size_t(i)] = std::max(widest[std::size_t(i)], metrics.horizontalAdvance(parts[i]));
    }
    // Each start is the previous one plus that column's widest text plus the gap. For widest {40,
    // 25, 60} the starts are {0, 52, 89}. The last column gets no following start, and an empty
    // list leaves the single start 0.
    m_starts.assign(1, 0);
    for (std::size_t i = 0; i + 1 < widest.size(); ++i)
        m_starts.push_back(m_starts.back() + widest[i] + TabColumnGap);
    // The last column's width has no start of its own, so it is kept here for Fits mode and
    // sizeHint.
    m_widestLast = widest.empty() ? 0 : widest.back();
    m_measured = true;
    return m_starts;
}

int TabColumns::partStart(int part) const
{
    const std::vector<int> &all = starts();
    // A negative part, or one beyond the measured columns, draws at the left edge.
    return part >= 0 && std::size_t(part) < all.size() ? all[std::size_t(part)] : 0;
}

int TabColumns::partStart(int part, int room) const
{
    const std::vector<int> &all = starts();
    const int last = int(all.size()) - 1;
    // Only the list's last column moves, never its only one. With starts {0, 52, 89}, a widest
    // last part of 60 and a room of 120, it starts at min(89, 60) = 60. The result is never below
    // 0.
    if (m_width == Width::Fits && part == last && part > 0)
        return std::max(0, std::min(all.back(), room - m_widestLast));
    return partStart(part);
}

int TabColumns::partRoom(int part, int partsInLine, int room) const
{
    // The room ends one gap before the next column. A line's own last part runs to the room's
    // right edge. With a room of 150 the last start stays 89, so part 1 of three gets 89 - 12 - 52
    // = 25 pixels.
    const int next = part + 1 < partsInLine ? partStart(part + 1, room) - TabColumnGap : room;
    return std::max(0, next - partStart(part, room));
}

QString TabColumns::shownPart(const QString &line, int part, int room) const
{
    const QStringList parts = line.split(u'\t');
    if (part < 0 || part >= parts.size())
        return {};
    // This uses the list's font, the one starts() measured with.
    return cutToRoom(QFontMetrics(m_list->font()), parts[part], partRoom(part, int(parts.size()), room));
}

QRect TabColumns::textRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Cleared like the row paint draws, so paint clips to this same rect.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    return style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
}

void TabColumns::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStringList parts = item.text.split(u'\t');
    // The row (selection, focus) as the style draws it, then the parts.
    item.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The style draws background, selection and focus without the text. The parts are drawn over
    // it.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    const QRect text = textRect(option, index);
    painter->save();
    painter->setFont(item.font);
    // The text colour follows the row's enabled and selected state, as the style would pick it.
    painter->setPen(item.palette.color(option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                       option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
    // The clip keeps any part that starts past the text's right edge from drawing outside it.
    painter->setClipRect(text);
    const QFontMetrics metrics(item.font);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const int part = int(i);
        // Each cell keeps the text rect's right edge. Only its left edge moves to the part's
        // start.
        const QRect cell = text.adjusted(partStart(part, text.width()), 0, 0, 0);
        const QString shown = cutToRoom(metrics, parts[i], partRoom(part, int(parts.size()), text.width()));
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
    painter->restore();
}

QSize TabColumns::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QStringList parts = index.data().toString().split(u'\t');
    if (m_width == Width::Fits) {
        // Only the last column asks for room: the list never scrolls sideways.
        starts();
        size.setWidth(m_widestLast + 2 * TabColumnGap);
        return size;
    }
    // Grows: the width reaches the end of this line's last part, measured in the option's font,
    // and never shrinks below the style's hint.
    const int width = partStart(int(parts.size() - 1)) + QFontMetrics(option.font).horizontalAdvance(parts.last());
    size.setWidth(std::max(size.width(), width + 2 * TabColumnGap));
    return size;
}
