/*
 * Prints the balance report for every family, or only for the delinquents whose balance is below a
 * typed amount, and can take in inactive families. printIt picks the threshold, opens a fresh
 * family table on the database and passes it to BalanceReport with the printer. The dialog closes
 * only after printing returns. Until both setDB and setprinters have been called, Print does
 * nothing.
 */
#include "billing/windows/printBalances.h"

#include "billing/windows/AmountRoom.h"
#include "billing/BalanceReport.h"
#include "billing/windows/BillingAction.h"
#include "foundation/clsPrinters.h"
#include "foundation/windows/FormGeometry.h"
#include "platform/GuardedSlot.h"
#include "platform/WaitCursor.h"
#include "roster/Parents.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

printBalances::printBalances(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("printBalances"));
    setWindowTitle(QStringLiteral("Print balances by family"));
    FormGeometry::setUpForm(this, 5640, 2400);
    auto *all = FormGeometry::named(new QRadioButton(QStringLiteral("All families"), this), "allFam", 240, 240, 3000, 300);
    all->setChecked(true);
    m_delinquents = FormGeometry::named(new QRadioButton(QStringLiteral("Delinquents with balances less than"), this), "Delinq", 240,
                                        720, 3700, 300);
    m_below = FormGeometry::named(new QLineEdit(QStringLiteral("-5.00"), this), "txDelinq", 4080, 690, 1215, 330);
    // The box widens while keeping its left edge, so the widest amount fits without covering the
    // caption on its left.
    AmountRoom::widen(*m_below, AmountRoom::widestAmount(), AmountRoom::Keep::Left);
    m_inactive = FormGeometry::named(new QCheckBox(QStringLiteral("Include inactive families"), this), "includeInactive", 240, 1200,
                                     3300, 300);
    auto *print = FormGeometry::named(new QPushButton(QStringLiteral("Print"), this), "printit", 1440, 1800, 1215, 375);
    print->setDefault(true);
    auto *cancel = FormGeometry::named(new QPushButton(QStringLiteral("Cancel"), this), "Cancel", 2880, 1800, 1215, 375);
    WindowAction::on(print, this, GuardedSlot(QStringLiteral("print the balances"), [this] { printIt(); }));
    WindowAction::on(cancel, this, &QDialog::reject);
}

void printBalances::printIt()
{
    if (!m_db || !m_printer)
        return;
    // With Delinquents chosen, the typed amount is the threshold (by default -5.00). Otherwise the
    // threshold is what BalanceReport::allFamilies gives.
    const Currency minimum = m_delinquents->isChecked() ? BillingAction::typedAmount(m_below) : BalanceReport::allFamilies();
    {
        // The wait cursor lasts only for this block, so it is gone before the dialog closes.
        const WaitCursor wait;
        // The families as they stand now, whatever was added or removed since
        // the main window read them.
        Parents families;
        families.setDB(*m_db);
        families.openTable();
        BalanceReport(*m_db, *m_printer).printDelinquents(families, minimum, m_inactive->isChecked());
    }
    // A failure above leaves the dialog open, its choices as they were.
    accept();
}

#include "moc_printBalances.cpp"
