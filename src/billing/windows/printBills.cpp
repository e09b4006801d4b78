/*
 * Prints billing statements for all families, or only for those in arrears by at least a typed
 * amount. Choosing "All families" disables the amount box, and typing into the box selects the
 * arrears option. printIt refuses an amount below zero, reads the families afresh and prints
 * through FamilyStatement. Afterward it states in one message how many statements were printed and
 * why any family was left out, then closes.
 */
#include "billing/windows/printBills.h"

#include "billing/windows/AmountRoom.h"
#include "billing/FamilyStatement.h"
#include "billing/windows/BillingAction.h"
#include "foundation/clsPrinters.h"
#include "foundation/windows/FormGeometry.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "roster/Parents.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

printBills::printBills(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("printBills"));
    setWindowTitle(QStringLiteral("Print billing statements"));
    FormGeometry::setUpForm(this, 5280, 2640);
    auto *frame = FormGeometry::named(new QGroupBox(QStringLiteral("Print bills for"), this), "frPrintFor", 120, 120, 5040, 1335);
    m_all = FormGeometry::named(new QRadioButton(QStringLiteral("All families"), frame), "allfamilies", 120, 300, 3000, 300);
    m_all->setChecked(true);
    m_arrears = FormGeometry::named(new QRadioButton(QStringLiteral("Families in arrears by at least"), frame), "arrears", 120, 780,
                                    3300, 300);
    m_minArrears = FormGeometry::named(new QLineEdit(QStringLiteral("10.00"), frame), "minarrears", 3600, 750, 1215, 330);
    AmountRoom::widen(*m_minArrears, AmountRoom::widestAmount(), AmountRoom::Keep::Left);
    // "All families" starts checked, and the toggled connection below is made afterward, so the
    // box is disabled here by hand. From then on the connection keeps it in step.
    m_minArrears->setEnabled(false);
    m_inactive = FormGeometry::named(new QCheckBox(QStringLiteral("Include inactive families"), this), "inactive", 120, 1600, 3300, 300);
    auto *print = FormGeometry::named(new QPushButton(QStringLiteral("Print"), this), "Printit", 1320, 2100, 1215, 375);
    print->setDefault(true);
    auto *cancel = FormGeometry::named(new QPushButton(QStringLiteral("Cancel"), this), "Cancel", 2760, 2100, 1215, 375);
    connect(m_all, &QRadioButton::toggled, this,
            GuardedSlot(QStringLiteral("choose the families"), [this](bool all) { m_minArrears->setEnabled(!all); }));
    // textEdited fires only for the user's typing, not for setText, so only typing switches the
    // choice to arrears.
    connect(m_minArrears, &QLineEdit::textEdited, this,
            GuardedSlot(QStringLiteral("choose the families in arrears"), [this] { m_arrears->setChecked(true); }));
    WindowAction::on(print, this, GuardedSlot(QStringLiteral("print the statements"), [this] { printIt(); }));
    WindowAction::on(cancel, this, &QDialog::reject);
}

namespace {

// Gives "1 family" for one and "0 families" or "3 families" for any other count.
QString printBillsFamilies(int count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" family") : QStringLiteral(" families"));
}

} // namespace

void printBills::printIt()
{
    if (!m_db || !m_printer)
        return;
    const bool all = m_all->isChecked();
    // The trimmed text is kept so the error message can quote the entry as the user typed it.
    const QString typed = m_minArrears->text().trimmed();
    // With "All families" checked, arrears stays at the zero default and always passes the check
    // below.
    const Currency arrears = all ? Currency() : BillingAction::typedAmount(m_minArrears);
    // Arrears of -5 would take in families in credit: what a family owes is
    // 0.00 or more.
    if (arrears < Currency()) {
        Ui::instance().message(QStringLiteral("\"%1\" is below zero: type how much a family owes at least, 0.00 or more; "
                                              "no statement was printed.")
                                   .arg(typed),
                               windowTitle());
        m_minArrears->setFocus();
        return;
    }
    const Currency minimum = all ? FamilyStatement::everyBalance() : FamilyStatement::inArrearsBy(arrears);
    // run is declared outside the block so its counts outlive the wait cursor, and the message is
    // shown with the normal cursor.
    FamilyStatement::Run run;
    {
        const WaitCursor wait;
        // The families as they stand now, whatever was added or removed
        // since the main window read them.
        Parents families;
        families.setDB(*m_db);
        families.openTable();
        FamilyStatement statement(*m_db, *m_printer);
        run = statement.printRun(families, minimum, m_inactive->isChecked());
    }
    QStringList reasons;
    // Each reason is listed only when its count is above zero. When both counts are zero, no
    // message is shown.
    if (run.inactive > 0)
        reasons << printBillsFamilies(run.inactive) + QStringLiteral(" inactive (\"Include inactive families\" is not checked)");
    if (run.notBelow > 0)
        reasons << printBillsFamilies(run.notBelow) + QStringLiteral(" not in arrears by at least ") + arrears.toString(2);
    // A failure above leaves the dialog open, its choices as they were.
    if (!reasons.isEmpty())
        Ui::instance().message(QStringLiteral("Statements were printed for ") + printBillsFamilies(run.printed) + QStringLiteral(". Left out: ") +
                                   reasons.join(QStringLiteral("; ")) + u'.',
                               windowTitle());
    accept();
}

#include "moc_printBills.cpp"
