/*
 * Shows one swimmer's ledger rows of one fee type in a read-only grid, with their sum below it,
 * and reads them again after each commit. The constructor lays out the form and ties each fee
 * option to showFeeType. setDB stores the database and follows its changes. setKey names the
 * swimmer, checks the first option and shows fee type 1. showFeeType clears the grid, fills it
 * from one query and adds up the amounts, and databaseChanged repeats that query for whichever
 * option is checked at the time.
 */
#include "billing/windows/billdata.h"

#include "billing/windows/AmountRoom.h"
#include "billing/windows/BillingAction.h"
#include "foundation/DateText.h"
#include "foundation/FormatMask.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "platform/GuardedSlot.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseChanges.h"
#include "platform/db/Recordset.h"
#include "platform/windows/WindowAction.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>

billdata::billdata(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("billdata"));
    setWindowTitle(QStringLiteral("Billing data"));
    FormGeometry::setUpForm(this, 7200, 4800);
    m_name = FormGeometry::named(new QLabel(this), "SwimmerName", 120, 120, 4800, 285);
    QFont bold = m_name->font();
    bold.setBold(true);
    m_name->setFont(bold);
    m_grid = FormGeometry::named(new QTableWidget(0, 4, this), "grid", 120, 480, 5160, 3600);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("BillType"), QStringLiteral("Postdate"), QStringLiteral("Desc"), QStringLiteral("BillAmt")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    // Every amount that can be posted shows whole; "Desc" takes the room left,
    // so the columns fit the grid.
    QHeaderView *heads = m_grid->horizontalHeader();
    heads->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    heads->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    heads->setSectionResizeMode(2, QHeaderView::Stretch);
    // The amount column takes the wider of two widths: the room for the widest amount, or the
    // header's own size hint. This way neither a value nor the "BillAmt" caption is cut.
    m_grid->setColumnWidth(3, std::max(AmountRoom::columnWidth(*m_grid, AmountRoom::widestAmount()), heads->sectionSizeHint(3)));
    auto *frame = FormGeometry::named(new QGroupBox(QStringLiteral("Fee type"), this), "frFee", 5400, 480, 1680, 1560);
    const QStringList captions = {QStringLiteral("USS"), QStringLiteral("Prog fee"), QStringLiteral("Reg fee"), QStringLiteral("Membership")};
    for (int i = 0; i < captions.size(); ++i) {
        const QByteArray name = "feetype" + QByteArray::number(i);
        auto *option = FormGeometry::named(new QRadioButton(captions[i], frame), name.constData(), 120, 240 + i * 300, 1440, 285);
        m_options.append(option);
        // Option i stands for fee type i + 1, so "USS" gives 1 and "Membership" gives 4. Switching
        // options emits toggled(false) for the old option and toggled(true) for the new one, and
        // only the second runs the query.
        connect(option, &QRadioButton::toggled, this, GuardedSlot(QStringLiteral("show the bills"), [this, i](bool on) {
                    if (on)
                        showFeeType(qint16(i + 1));
                }));
    }
    auto *caption = FormGeometry::named(new QLabel(QStringLiteral("Total"), this), "lbTotal", 3000, 4200, 800, 285);
    m_total = FormGeometry::named(new QLabel(this), "Label1", 3840, 4200, 1440, 285);
    m_total->setFrameShape(QFrame::Box);
    // The total grows to the left, its right edge under the grid's, until it
    // shows whole the largest total the ledger can hold; its caption moves along.
    const int captionGap = m_total->x() - caption->geometry().right();
    AmountRoom::widen(*m_total, AmountRoom::widestTotal(), AmountRoom::Keep::Right);
    caption->move(m_total->x() - captionGap - caption->width(), caption->y());
    auto *close = FormGeometry::named(new QPushButton(QStringLiteral("Close"), this), "Cancel", 5640, 4200, 1200, 375);
    WindowAction::on(close, this, &QDialog::reject);

    // The bills grid takes the room of a larger window; the options stay
    // beside it and the total below.
    using Share = FormGrowth::Share;
    constexpr int Far = 100000;
    auto *growth = new FormGrowth(this);
    // Far makes the area reach past any window size. Everything from y 4100 downward moves with
    // the window's full growth in both directions: the total, its caption and Close.
    growth->followArea(this, QRect(0, 4100, Far, Far), Share{.moveX = 1, .moveY = 1});
    growth->follow(frame, Share{.moveX = 1});
    growth->follow(m_grid, Share{.growX = 1, .growY = 1});
}

void billdata::setDB(Database &db)
{
    m_db = &db;
    db.changes().follow(this, GuardedSlot(QStringLiteral("read the bills again"), [this] { databaseChanged(); }));
}

void billdata::databaseChanged()
{
    // A key of 0 means setKey has not been called yet, so there is no swimmer to read. A closed
    // database is not queried.
    if (m_kidKey != 0 && m_db->isOpen())
        showFeeType(shownFeeType());
}

qint16 billdata::shownFeeType() const
{
    for (int i = 0; i < m_options.size(); ++i)
        if (m_options[i]->isChecked())
            return qint16(i + 1);
    // When no option is checked, the first one's fee type is used.
    return 1;
}

void billdata::setKey(qint32 kidKey, const QString &firstName, const QString &lastName)
{
    // The key is stored before the option is checked, so the query that the toggle triggers
    // already uses this swimmer.
    m_kidKey = kidKey;
    m_name->setText(firstName + u' ' + lastName);
    // If the first option was already checked, setChecked emits no toggled signal. The direct call
    // below is what shows that swimmer's rows in that case.
    m_options.first()->setChecked(true);
    showFeeType(1);
}

void billdata::showFeeType(qint16 feeType)
{
    if (!m_db)
        return;
    // BillKey breaks ties between rows posted on the same date, so they keep a fixed order across
    // re-reads.
    const auto rows = m_db->openRecordset(QStringLiteral("SELECT BillType, Postdate, Desc, BillAmt FROM Bills WHERE KidKey = ? AND BillType = ? "
                                                         "ORDER BY Postdate, BillKey"),
                                          RecordsetType::Snapshot, {m_kidKey, feeType});
    // Old rows are dropped first; otherwise each re-read would add its rows after the earlier
    // ones.
    m_grid->setRowCount(0);
    Currency total;
    for (; !rows->eof(); rows->moveNext()) {
        const Currency amount = rows->currency(QStringLiteral("BillAmt"));
        total += amount;
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        const QStringList cells = {rows->value(0).toString(), DateText::shortDate(rows->dateValue(1)), rows->value(2).toString(),
                                   amount.toString(2)};
        for (int c = 0; c < cells.size(); ++c)
            m_grid->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    // With no matching rows the grid stays empty and the total shows the default Currency value.
    m_total->setText(FormatMask::format(total, QStringLiteral("####.00")));
}

#include "moc_billdata.cpp"
