#include "foundation/windows/TabColumns.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>

namespace {

// Room between one column's widest text and the next column.
constexpr int TabColumnGap = 12;

} // namespace

TabColumns *TabColumns::install(QListWidget *list)
{
    auto *columns = new TabColumns(list);
    list->setItemDelegate(columns);
    return columns;
}

TabColumns::TabColumns(QListWidget *list) : QStyledItemDelegate(list), m_list(list)
{
    QAbstractItemModel *model = list->model();
    const auto remeasure = [this] { m_measured = false; };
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
    for (int row = 0; row < m_list->count(); ++row) {
        const QStringList parts = m_list->item(row)->text().split(u'\t');
        if (widest.size() < std::size_t(parts.size()))
            widest.resize(std::size_t(parts.size()), 0);
        for (qsizetype i = 0; i < parts.size(); ++i)
            widest[std::size_t(i)] = std::max(widest[std::size_t(i)], metrics.horizontalAdvance(parts[i]));
    }
    m_starts.assign(1, 0);
    for (std::size_t i = 0; i + 1 < widest.size(); ++i)
        m_starts.push_back(m_starts.back() + widest[i] + TabColumnGap);
    m_measured = true;
    return m_starts;
}

int TabColumns::partStart(int part) const
{
    const std::vector<int> &all = starts();
    return part >= 0 && std::size_t(part) < all.size() ? all[std::size_t(part)] : 0;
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
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                       option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
    painter->setClipRect(text);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QRect cell = text.adjusted(partStart(int(i)), 0, 0, 0);
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
    }
    painter->restore();
}

QSize TabColumns::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QStringList parts = index.data().toString().split(u'\t');
    const int width = partStart(int(parts.size() - 1)) + QFontMetrics(option.font).horizontalAdvance(parts.last());
    size.setWidth(std::max(size.width(), width + 2 * TabColumnGap));
    return size;
}
