/*
 * A window that bills one chosen fee to chosen squads. Choosing a fee fills the grid with each
 * squad's amount of it, and typing in the Bill amt column stores that amount at once. Bill
 * Swimmers posts charges for the selected squads, first asking if the fee was already posted
 * today. setDB must come before use: it makes the SquadFeeBilling and fills the fee and squad
 * lists. m_feeList and m_squadKeys run parallel to the rows of the two list widgets, so a row
 * index gives a key. m_filling keeps the cellChanged handler from storing amounts while the code
 * itself writes cells.
 */
#include "billing/windows/BillFees.h"

#include "foundation/CellReader.h"
#include "foundation/windows/CellKindDelegate.h"

#include "billing/windows/BillingAction.h"
#include "foundation/Numbers.h"
#include "foundation/Setupdata.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {

// A fee is charged: its amount is never below zero.
const CellColumn BillFeesAmountColumn{CellKind::Amount, QStringLiteral("fee")};

} // namespace

BillFees::BillFees(QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("BillFees"));
    setWindowTitle(QStringLiteral("Bill Swimmers for Selected Fee"));
    FormGeometry::setUpForm(this, 7800, 5400);
    auto *intro = FormGeometry::named(new QLabel(QStringLiteral("This screen bills each active member of each squad for the fee shown. "
                                                                "You can type in a new amount before beginning billing."),
                                                 this),
                                      "Label1", 120, 120, 7560, 500);
    intro->setWordWrap(true);
    auto *frame = FormGeometry::named(new QGroupBox(QStringLiteral("Fee type"), this), "frFee", 120, 720, 2400, 2400);
    m_feeType = FormGeometry::named(new QListWidget(frame), "fee_type", 120, 300, 2160, 1980);
    m_grid = FormGeometry::named(new QTableWidget(0, 2, this), "SquadGrid", 2640, 720, 2880, 4080);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Squad"), QStringLiteral("Bill amt")});
    m_grid->verticalHeader()->hide();
    CellKindDelegate::declare(*m_grid, 1, BillFeesAmountColumn);
    // Both columns fit the grid as it first shows: no scroll bar.
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_squads = FormGeometry::named(new QListWidget(this), "squadlist", 5640, 720, 2040, 3360);
    // MultiSelection lets each click toggle one squad without holding a key.
    m_squads->setSelectionMode(QAbstractItemView::MultiSelection);
    m_all = FormGeometry::named(new QCheckBox(QStringLiteral("Bill all squads"), this), "allsquads", 5640, 4200, 2040, 285);
    auto *bill = FormGeometry::named(new QPushButton(QStringLiteral("&Bill Swimmers"), this), "Billthem", 120, 3360, 2400, 375);
    auto *cancel = FormGeometry::named(new QPushButton(QStringLiteral("Cancel"), this), "Cancel", 120, 3840, 2400, 375);

    WindowAction::onChoice(m_feeType, &QListWidget::currentRowChanged, this, GuardedSlot(QStringLiteral("show the squad amounts"), [this] { showAmounts(); }));
    connect(m_grid, &QTableWidget::cellChanged, this,
            GuardedSlot(QStringLiteral("store the amount"), [this](int row, int column) { amountEdited(row, column); }));
    connect(m_all, &QCheckBox::toggled, this, GuardedSlot(QStringLiteral("choose all squads"), [this](bool all) {
                // Ticking selects every squad and unticking clears every one. Later clicks in the
                // list change the selection without touching the box.
                all ? m_squads->selectAll() : m_squads->clearSelection();
            }));
    WindowAction::on(bill, this, GuardedSlot(QStringLiteral("bill the swimmers"), [this] { billThem(); }));
    closesAsking(cancel);
    // Each amount is stored as it is typed; the rest chooses what Bill acts on.
    for (QWidget *stored : {static_cast<QWidget *>(m_grid), static_cast<QWidget *>(m_feeType),
                            static_cast<QWidget *>(m_squads), static_cast<QWidget *>(m_all)})
        holdsNoWork(*stored);

    // The amounts grid and the squad list take the room of a larger window.
    using Share = FormGrowth::Share;
    auto *growth = new FormGrowth(this);
    growth->follow(intro, Share{.growX = 1});
    growth->follow(m_grid, Share{.growX = 0.5, .growY = 1});
    growth->follow(m_squads, Share{.moveX = 0.5, .growX = 0.5, .growY = 1});
    // The checkbox moves along under the squad list but does not grow.
    growth->follow(m_all, Share{.moveX = 0.5, .moveY = 1});
}

void BillFees::setDB(Database &db)
{
    m_fees = std::make_unique<SquadFeeBilling>(db);
    m_feeList = m_fees->fees();
    for (const SquadFeeBilling::Fee &fee : m_feeList)
        m_feeType->addItem(fee.name);
    const auto squads = db.openRecordset(QStringLiteral("SELECT SquadKey, SquadName FROM Squads ORDER BY SquadKey"), RecordsetType::Snapshot);
    for (; !squads->eof(); squads->moveNext()) {
        // m_squadKeys is filled in the same order as the list items, and billThem relies on that
        // to map selected rows to keys.
        m_squadKeys.append(squads->wholeValue(0));
        m_squads->addItem(squads->value(1).toString());
    }
    // Selecting the first fee fills the grid through the fee list's handler. With no fee types,
    // the grid stays empty.
    if (m_feeType->count() > 0)
        m_feeType->setCurrentRow(0);
}

void BillFees::showAmounts()
{
    const int fee = m_feeType->currentRow();
    // Before setDB, or with no fee chosen, there is nothing to show.
    if (!m_fees || fee < 0)
        return;
    // While rows are written, m_filling keeps the cellChanged signals from setItem from storing
    // amounts.
    m_filling = true;
    m_grid->setRowCount(0);
    for (const SquadFeeBilling::SquadAmount &squad : m_fees->squadAmounts(m_feeList[fee].key)) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        auto *name = new QTableWidgetItem(squad.squadName);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        // The squad key is kept in the name cell, and amountEdited reads it back with KeptNumber.
        name->setData(Qt::UserRole, squad.squadKey);
        m_grid->setItem(row, 0, name);
        // A squad with no amount set shows an empty cell rather than a zero.
        m_grid->setItem(row, 1, new QTableWidgetItem(squad.set ? squad.amount.toString(2) : QString()));
    }
    m_filling = false;
}

void BillFees::amountEdited(int row, int column)
{
    const int fee = m_feeType->currentRow();
    // Ignores cells the code writes itself and any change outside the amount column.
    if (m_filling || column != 1 || fee < 0)
        return;
    QTableWidgetItem *cell = m_grid->item(row, 1);
    // A fee is charged: its amount is never below zero.
    const CellReader::Read read = CellReader::read(BillFeesAmountColumn, cell->text());
    if (!read.taken()) {
        Ui::instance().message(read.refusal);
        // Only the cell goes back: the grid's rows stay, as the editor that
        // changed the cell is still closing on them.
        const qint32 squad = KeptNumber::of(m_grid->item(row, 0));
        // Reads the stored amounts again and puts the squad's cell back to its stored value. A
        // squad without a set amount goes back to empty.
        for (const SquadFeeBilling::SquadAmount &stored : m_fees->squadAmounts(m_feeList[fee].key)) {
            if (stored.squadKey == squad) {
                m_filling = true;
                cell->setText(stored.set ? stored.amount.toString(2) : QString());
                m_filling = false;
            }
        }
        return;
    }
    // The amount is stored at once, in its own transaction, with no separate save step.
    m_fees->setAmount(m_feeList[fee].key, KeptNumber::of(m_grid->item(row, 0)), read.amount);
    // The cell shows the amount as stored, in whole cents.
    m_filling = true;
    // The cell is rewritten with two decimals, so a typed 12.5 shows as 12.50.
    cell->setText(read.amount.toString(2));
    m_filling = false;
}

void BillFees::billThem()
{
    const int fee = m_feeType->currentRow();
    if (!m_fees || fee < 0) {
        Ui::instance().message(QStringLiteral("Choose the fee to bill."));
        return;
    }
    QList<qint32> chosen;
    for (int i = 0; i < m_squads->count(); ++i) {
        if (m_squads->item(i)->isSelected())
            chosen.append(m_squadKeys[i]);
    }
    if (chosen.isEmpty()) {
        Ui::instance().message(QStringLiteral("Choose the squads to bill."));
        return;
    }
    const SquadFeeBilling::Fee &chosenFee = m_feeList[fee];
    // If the user declines, nothing is posted.
    if (!confirmBillingAgain(chosenFee, chosen))
        return;
    SquadFeeBilling::Outcome outcome;
    {
        // The wait cursor covers only the posting, so it is gone before the result message shows.
        const WaitCursor wait;
        outcome = m_fees->billSquads(chosenFee, chosen);
    }
    Ui::instance().message(postedText(chosenFee, outcome));
}

bool BillFees::confirmBillingAgain(const SquadFeeBilling::Fee &fee, const QList<qint32> &squadKeys)
{
    // Only charges of this fee's key and name posted today count. A charge from an earlier day
    // does not lead to the question.
    const int already = m_fees->alreadyPosted(fee, squadKeys, QDate::currentDate());
    if (already == 0)
        return true;
    // DefaultNo makes No the answer given by default.
    return Ui::instance().question(
        QStringLiteral("%1 was already posted today to %2 of the swimmers of these squads.\nPost it again?")
            .arg(fee.name)
            .arg(already),
        QStringLiteral("Bill Swimmers"), Ui::DefaultNo);
}

// When nothing was posted, the line depends on which lists are empty. If no squad lacks swimmers,
// the plain line shows, since every chosen squad was skipped. If only swimmerless squads were
// billed, the line says so. A mix names the swimmerless squads and leaves the skipped ones to the
// added line.
QString BillFees::postedText(const SquadFeeBilling::Fee &fee, const SquadFeeBilling::Outcome &outcome)
{
    // Each reason names only the squads it holds for.
    QString text;
    // For example, 3 charges of Team Reg Fee at 25.00 read "Posted 3 charges of Team Reg Fee,"
    // then the currency sign, "75.00 in all." A single charge uses "charge".
    if (outcome.posted > 0)
        text = QStringLiteral("Posted %1 %2 of %3, %4 in all.")
                   .arg(outcome.posted)
                   .arg(outcome.posted == 1 ? QStringLiteral("charge") : QStringLiteral("charges"), fee.name,
                        Setupdata().getCurrency() + outcome.total.toString(2));
    else if (outcome.withoutSwimmers.isEmpty())
        text = QStringLiteral("No charges were posted.");
    else if (outcome.skipped.isEmpty())
        text = QStringLiteral("No charges were posted: the squads billed have no active swimmers.");
    else
        text = QStringLiteral("No charges were posted: no active swimmer is in %1.")
                   .arg(outcome.withoutSwimmers.join(QStringLiteral(", ")));
    // The skipped squads are added whether or not anything was posted, with the place to type
    // their amounts.
    if (!outcome.skipped.isEmpty())
        text += QStringLiteral("\nNo amount of %1 is set for: %2. Those squads were not billed: type their amounts "
                               "under \"Bill amt\" beside their names, then bill them.")
                    .arg(fee.name, outcome.skipped.join(QStringLiteral(", ")));
    return text;
}

#include "moc_BillFees.cpp"
