/*
 * Lists the charges of one meet-entry billing run while its Transaction is still open, and owns
 * that transaction. Rows come from MeetEntryBilling::charges. Save commits and Undo rolls back;
 * either one can then print the summary, and both close the window. leave rolls back any run still
 * active when the window goes another way. The database, charges and meet are held by reference,
 * so they must outlive the dialog.
 */
#include "billing/windows/Billresults.h"

#include "billing/MeetEntryBilling.h"
#include "billing/windows/BillingAction.h"
#include "foundation/DateText.h"
#include "foundation/FormatMask.h"
#include "foundation/clsPrinters.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "meets/Meet.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/db/Transaction.h"
#include "roster/kids.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QPushButton>

namespace {

QString resultsAmount(Currency amount)
{
    // Amounts in the list and on the summary rows have two decimals.
    return FormatMask::format(amount, QStringLiteral("##.00"));
}

} // namespace

Billresults::Billresults(Database &db, const MeetEntryBilling &charges, const Meet &meet, std::unique_ptr<Transaction> run,
                         QWidget *parent)
    : UnsavedWork(parent), m_db(db), m_charges(charges), m_meet(meet), m_run(std::move(run))
{
    setObjectName(QStringLiteral("Billresults"));
    setWindowTitle(QStringLiteral("Billing results"));
    FormGeometry::setUpForm(this, 6000, 5400);
    m_list = FormGeometry::named(new QTableWidget(0, 2, this), "List1", 120, 120, 5760, 4200);
    m_list->setHorizontalHeaderLabels({QStringLiteral("Swimmer"), QStringLiteral("Amount")});
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_print = FormGeometry::named(new QCheckBox(QStringLiteral("Print summary"), this), "Printit", 120, 4440, 2000, 285);
    holdsNoWork(*m_print);
    auto *save = FormGeometry::named(new QPushButton(QStringLiteral("&Save"), this), "CommitIt", 2400, 4800, 1400, 375);
    auto *undo = FormGeometry::named(new QPushButton(QStringLiteral("&Undo"), this), "Rollit", 4080, 4800, 1400, 375);
    kids swimmers;
    swimmers.setDB(db);
    for (const auto &charge : charges.charges()) {
        // A charge whose billkey is not positive gets no row at all.
        if (charge->billkey() <= 0)
            continue;
        // A billed charge shows the stored swimmer's name and the amount, right-aligned. Any other
        // charge shows the name from the entry file and a note in place of the amount.
        const bool billed = charges.isBilled(*charge);
        const int row = m_list->rowCount();
        m_list->insertRow(row);
        m_list->setItem(row, 0, new QTableWidgetItem(billed ? swimmers.getName(charge->billkey())
                                                            : charge->firstName() + u' ' + charge->lastName()));
        // Amounts line up on their decimal point.
        auto *amount = new QTableWidgetItem(billed ? resultsAmount(charge->Billamt()) : QStringLiteral("not billed: not in the database"));
        if (billed)
            amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_list->setItem(row, 1, amount);
    }
    WindowAction::on(save, this, GuardedSlot(QStringLiteral("save the charges"), [this] { finish(true); }));
    WindowAction::on(undo, this, GuardedSlot(QStringLiteral("undo the charges"), [this] { finish(false); }));

    // The list takes the room of a larger window; the buttons stay below it.
    using Share = FormGrowth::Share;
    // The list grows in both directions, the print box moves down, and the two buttons move down
    // and right by half the added width.
    auto *growth = new FormGrowth(this);
    growth->follow(m_list, Share{.growX = 1, .growY = 1});
    growth->follow(m_print, Share{.moveY = 1});
    growth->follow(save, Share{.moveX = 0.5, .moveY = 1});
    growth->follow(undo, Share{.moveX = 0.5, .moveY = 1});
}

// Closing the window without "Save" leaves nothing stored.
Billresults::~Billresults() = default;

QString Billresults::ownWork() const
{
    // Once the run has been committed or rolled back, or when there is none, closing asks nothing.
    if (!m_run || !m_run->isActive())
        return {};
    return QStringLiteral("The charges of this billing run have not been saved.\rClose the window and undo them?");
}

void Billresults::leave()
{
    // The window goes even when the undoing fails.
    CommandGuard::run(QStringLiteral("undo the charges"), [this] {
        // The check on isActive keeps a run that finish already saved or undid from being touched
        // again.
        if (m_run && m_run->isActive())
            m_run->rollback();
    });
    UnsavedWork::leave();
}

void Billresults::finish(bool save)
{
    // The window closes even when saving or printing fails: a run not
    // committed is undone as it is dropped.
    CommandGuard::run(save ? QStringLiteral("save the charges") : QStringLiteral("undo the charges"), [&] {
        // Commit or rollback comes before printing, and printing follows in both cases, so an
        // undone run can still print its summary.
        if (m_run && m_run->isActive())
            save ? m_run->commit() : m_run->rollback();
        if (m_print->isChecked())
            printSummary();
    });
    // accept runs after CommandGuard has reported any failure, so the window closes either way.
    accept();
}

void Billresults::printSummary()
{
    // Without a printer given through setprinters, nothing is printed.
    if (!m_printer)
        return;
    clsPrinters &p = *m_printer;
    kids swimmers;
    swimmers.setDB(m_db);
    p.setDocumentTitle(QStringLiteral("Meet entries billed"));
    p.setHeaderFont();
    p.Centerit(m_meet.Meetname());
    p.setSubHeadFont();
    p.Centerit(DateText::format(m_meet.getDate(), QStringLiteral("mm-dd-yyyy")));
    p.setPageFont();
    int events = 0, distance = 0;
    Currency relays, total;
    int position = 0;
    for (const auto &charge : m_charges.charges()) {
        // position counts every charge, billed or not, so the printed numbers can skip: when the
        // second charge is not billed, the rows read 1 and 3.
        ++position;
        // testPage(1) is called once for every charge, before the check on whether it was billed.
        p.testPage(1);
        // Only the swimmers billed count in the totals.
        if (!m_charges.isBilled(*charge))
            continue;
        // The heading's last line leaves X at the paper's edge: every row
        // starts at the margin.
        p.leftSide();
        p.lPrint(u' ' + QString::number(position));
        // Tab stops 5, 30, 35, 40 and 45 hold the name, the event count, the distance count, the
        // relay price and the bill amount.
        p.Tabbit(5);
        // A long name is cut before the events column.
        p.lPrintTo(swimmers.getName(charge->billkey()), p.tabX(30));
        p.Tabbit(30);
        p.lPrint(QString::number(charge->eventCount()));
        p.Tabbit(35);
        p.lPrint(QString::number(charge->distCount()));
        p.Tabbit(40);
        p.lPrint(resultsAmount(charge->relayprice()));
        p.Tabbit(45);
        p.lPrintcr(resultsAmount(charge->Billamt()));
        // The totals add only the rows printed above.
        events += charge->eventCount();
        distance += charge->distCount();
        relays += charge->relayprice();
        total += charge->Billamt();
    }
    // The totals print in bold, and plain type is set back before the document ends.
    p.setBold();
    p.lPrint(QStringLiteral("Total billed:"));
    p.Tabbit(25);
    p.lPrintcr(FormatMask::format(total, QStringLiteral("$####.00")));
    const QStringList lines = {QStringLiteral("Events:  %1").arg(events), QStringLiteral("Relays: ") + FormatMask::format(relays, QStringLiteral("$####.00")),
                               QStringLiteral("Distance events:  %1").arg(distance)};
    for (const QString &line : lines) {
        p.Tabbit(25);
        p.lPrintcr(line);
    }
    p.setPlain();
    p.endDoc();
}

#include "moc_Billresults.cpp"
