#include "OneFamilyFixture.h"

#include "billing/windows/BillFees.h"
#include "billing/windows/BillSwim.h"
#include "billing/windows/Paybills.h"
#include "billing/windows/billdata.h"
#include "billing/windows/printBalances.h"
#include "billing/windows/printBills.h"
#include "platform/db/Currency.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/GrowthCheck.h"
#include "support/CurrencyTestAccess.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableWidget>

#include <functional>

namespace {

// "...0004093.12" in the total box: a box, label or column of the billing
// windows showed only part of the amount or total it held.
class AmountRoomTest : public OneFamilyFixture
{
protected:
    // A box or label given `text`, or a grid column showing the rows it holds.
    struct Shown
    {
        const char *name;
        QString text;
        int column = -1;
    };
    struct Window
    {
        std::function<std::unique_ptr<QWidget>()> open;
        std::vector<Shown> shown;
    };

    static QStringList faults(QWidget &window, const Shown &shown)
    {
        QWidget *widget = window.findChild<QWidget *>(shown.name);
        if (!widget)
            return {"no " + QString(shown.name)};
        QStringList found;
        const QString named = window.objectName() + "." + shown.name + ": ";
        if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            box->setText(shown.text);
            box->setCursorPosition(0);
            QStyleOptionFrame frame;
            frame.initFrom(box);
            const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).width() - 2 * 2;
            if (room < box->fontMetrics().horizontalAdvance(shown.text))
                found << named + shown.text + " is cut";
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            label->setText(shown.text);
            if (label->sizeHint().width() > label->width())
                found << named + shown.text + " is cut";
        } else if (auto *grid = qobject_cast<QTableWidget *>(widget)) {
            QStyleOptionViewItem cell;
            cell.initFrom(grid->viewport());
            cell.font = grid->font();
            if (grid->rowCount() == 0)
                found << named + "no rows";
            for (int row = 0; row < grid->rowCount(); ++row)
                if (grid->columnWidth(shown.column) < grid->itemDelegate()->sizeHint(cell, grid->model()->index(row, shown.column)).width() + 1)
                    found << named + grid->item(row, shown.column)->text() + " is cut";
            int total = 0;
            for (int c = 0; c < grid->columnCount(); ++c)
                total += grid->columnWidth(c);
            if (total > grid->viewport()->width())
                found << named + "the columns are wider than the grid";
        }
        // Grown, it still lies inside its parent and over nothing else.
        if (!widget->parentWidget()->rect().contains(widget->geometry()))
            found << named + "runs past its frame";
        for (QWidget *sibling : widget->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (sibling != widget && sibling->isVisible() && sibling->geometry().intersects(widget->geometry()))
                found << named + "lies over " + sibling->objectName();
        return found;
    }

};

TEST_F(AmountRoomTest, EveryAmountAndTotalOfTheBillingWindowsShowsWholeAtTheFirstSize)
{
    const QString amount = "-999999.99";
    const QString total = "-922337203685477.58";
    db.execute("UPDATE SquadFees SET SqFeeAmt = ?", {QVariant::fromValue(*CurrencyTestAccess::fromString(amount))});
    for (const char *posted : {"-999999.99", "999999.99", "-125.00"})
        db.execute("INSERT INTO Bills (KidKey, BillType, BillAmt, Postdate, Desc) VALUES (?, 1, ?, ?, 'Fee')",
                   {anna, QVariant::fromValue(*CurrencyTestAccess::fromString(posted)), QDate(2026, 1, 5)});
    const Window windows[] = {
        {[this]() -> std::unique_ptr<QWidget> {
             auto window = std::make_unique<Paybills>();
             window->setDB(db);
             window->setprinters(*pages);
             window->setParents(families);
             return window;
         },
         {{"billSum", total}, {"Amt", amount}, {"grid", {}, 3}}},
        {[this]() -> std::unique_ptr<QWidget> {
             auto window = std::make_unique<billdata>();
             window->setDB(db);
             window->setKey(anna, "Anna", "Smith");
             return window;
         },
         {{"Label1", total}, {"grid", {}, 3}}},
        {openOn<BillSwim>(db), {{"evprice", amount}, {"relayprice", amount}, {"perswimmer", amount}, {"distPrice", amount}}},
        {openOn<printBalances>(db), {{"txDelinq", amount}}},
        {openOn<printBills>(db), {{"minarrears", amount}}},
        {openOn<BillFees>(db), {{"SquadGrid", {}, 1}}},
    };
    QStringList found;
    for (const Window &opened : windows) {
        const std::unique_ptr<QWidget> window = opened.open();
        window->show();
        for (const Shown &shown : opened.shown)
            found << faults(*window, shown);
        keepScreenshot(*window);
    }
    EXPECT_EQ(found, QStringList());
}

} // namespace
