/*
 * Works out the text of the widest amount and the widest total, and grows line edits, labels and
 * grid columns to fit such text, never shrinking them. Each widen measures the text the way the
 * widget's style or size hint does, then passes the width to growTo. growTo moves x when the right
 * edge must stay put.
 */
#include "billing/windows/AmountRoom.h"

#include "foundation/FormatMask.h"
#include "foundation/Numbers.h"
#include "platform/db/Currency.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableWidget>

#include <limits>

namespace {

// The blank a line edit keeps on either side of its text.
constexpr int AmountRoomLineEditMargin = 4;

} // namespace

QString AmountRoom::widestAmount()
{
    // Negating the largest amount adds the minus sign, giving the longest amount text with two
    // decimals.
    return (-Numbers::largestAmount()).toString(2);
}

QString AmountRoom::widestTotal()
{
    // The smallest scaled value plus one, put through the ####.00 mask, gives the longest total
    // text.
    return FormatMask::format(Currency::fromScaled(std::numeric_limits<qint64>::min() + 1), QStringLiteral("####.00"));
}

void AmountRoom::widen(QLineEdit &box, const QString &text, Keep keep)
{
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    const QSize contents(box.fontMetrics().horizontalAdvance(text) + 2 * AmountRoomLineEditMargin, box.height());
    growTo(box, box.style()->sizeFromContents(QStyle::CT_LineEdit, &frame, contents, &box).width(), keep);
}

void AmountRoom::widen(QLabel &label, const QString &text, Keep keep)
{
    // The label's own measure of the text, with its frame, margin and indent.
    const QString shown = label.text();
    label.setText(text);
    const int wanted = label.sizeHint().width();
    label.setText(shown);
    growTo(label, wanted, keep);
}

int AmountRoom::columnWidth(const QTableWidget &grid, const QString &text)
{
    QStyleOptionViewItem cell;
    cell.initFrom(&grid);
    cell.font = grid.font();
    cell.fontMetrics = grid.fontMetrics();
    cell.features = QStyleOptionViewItem::HasDisplay;
    cell.text = text;
    return grid.style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), &grid).width() + 1;
}

void AmountRoom::growTo(QWidget &widget, int width, Keep keep)
{
    if (width <= widget.width())
        return;
    // With Keep::Right the widget grows leftward. For example, a box 100 wide at x 200 grown to
    // 140 moves to x 160, and its right edge stays at 300.
    const int left = keep == Keep::Left ? widget.x() : widget.x() + widget.width() - width;
    widget.setGeometry(left, widget.y(), width, widget.height());
}
