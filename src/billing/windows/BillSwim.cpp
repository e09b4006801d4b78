/*
 * Bills one meet's entries at prices that can be changed here. Choosing a meet file reads it into
 * m_meet, checks it with MeetEntryBilling::meetRefusal and fills the four price boxes; the Bill
 * button stays off until a file is accepted. billIt reads the typed prices, asks before billing a
 * meet posted before, then reads and posts the entries inside a new Transaction. It hands that
 * still-open transaction to Billresults, which commits or undoes it. m_shownPrices holds the box
 * texts as last filled or billed, and ownWork compares against it so that closing asks only when a
 * price was typed over.
 */
#include "billing/windows/BillSwim.h"

#include "billing/windows/AmountRoom.h"
#include "billing/windows/BillingAction.h"
#include "billing/windows/Billresults.h"
#include "foundation/DateText.h"
#include "foundation/FormatMask.h"
#include "foundation/windows/FormGeometry.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/db/Transaction.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Builds one caption and price box pair at the given top, in the form's twip coordinates. The
// caption is named after the box with "lb" in front ("evprice" gives "lbevprice"). The box starts
// at "0.00" and is widened to hold the widest amount while keeping its left edge.
QLineEdit *billSwimPrice(QWidget *form, const char *name, const QString &caption, int top)
{
    FormGeometry::named(new QLabel(caption, form), QByteArray(QByteArray("lb") + name).constData(), 120, top, 2400, 285);
    auto *box = FormGeometry::named(new QLineEdit(QStringLiteral("0.00"), form), name, 2640, top, 1200, 315);
    AmountRoom::widen(*box, AmountRoom::widestAmount(), AmountRoom::Keep::Left);
    return box;
}

} // namespace

BillSwim::BillSwim(QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("BillSwim"));
    setWindowTitle(QStringLiteral("Bill Swimmers for Meet Entries"));
    FormGeometry::setUpForm(this, 6000, 4200);
    auto *choose = FormGeometry::named(new QPushButton(QStringLiteral("&Select meet file..."), this), "SelectMeet", 120, 120, 2400, 375);
    m_meetName = FormGeometry::named(new QLabel(this), "Meetname", 2640, 165, 3240, 285);
    m_eventPrice = billSwimPrice(this, "evprice", QStringLiteral("Price per event"), 720);
    m_relayPrice = billSwimPrice(this, "relayprice", QStringLiteral("Price per relay"), 1140);
    m_swimmerPrice = billSwimPrice(this, "perswimmer", QStringLiteral("Price per swimmer"), 1560);
    m_distancePrice = billSwimPrice(this, "distPrice", QStringLiteral("Distance events"), 1980);
    m_noEvents = FormGeometry::named(new QCheckBox(QStringLiteral("Bill swimmers with no events for entry fee"), this), "noevents", 120, 2520,
                                     5000, 285);
    // A choice of this billing, kept by nothing.
    holdsNoWork(*m_noEvents);
    m_bill = FormGeometry::named(new QPushButton(QStringLiteral("Bill"), this), "Bill", 1440, 3240, 1400, 375);
    m_bill->setDefault(true);
    // Bill stays off until chooseMeetFile accepts a meet, so the button cannot reach billIt
    // without a file.
    m_bill->setEnabled(false);
    auto *quit = FormGeometry::named(new QPushButton(QStringLiteral("&Quit"), this), "Cancel", 3120, 3240, 1400, 375);
    WindowAction::on(choose, this, GuardedSlot(QStringLiteral("read the meet"), [this] {
                const QString path = Ui::instance().openFile({.title = QStringLiteral("Select meet file"),
                                                              .filter = QStringLiteral("Meet files|*.vs4;*.vs6"),
                                                              .initialFolder = Meet::meetsFolder(),
                                                              .proposedName = QString()});
                // An empty path leaves the meet, the prices and the Bill button as they were.
                if (!path.isEmpty())
                    chooseMeetFile(path);
            }));
    WindowAction::on(m_bill, this, GuardedSlot(QStringLiteral("bill the meet entries"), [this] { billIt(); }));
    closesAsking(quit);
    // The starting "0.00" texts become the baseline, so a window where nothing was typed closes
    // without asking.
    m_shownPrices = typedPrices();
    workKept();
}

BillSwim::~BillSwim() = default;

// m_billing exists only after this call, and both mayBillAgain and billIt use it, so setDB must
// come before any billing.
void BillSwim::setDB(Database &db)
{
    m_db = &db;
    m_billing = std::make_unique<MeetEntryBilling>(db);
    m_meet.setDB(&db);
}

bool BillSwim::chooseMeetFile(const QString &path)
{
    // The meet's prices replace those typed, as every other way out asks.
    if (typedPrices() != m_shownPrices
        && !Ui::instance().question(QStringLiteral("The prices typed in Bill Swimmers for Meet Entries have not been billed.\r"
                                                   "Show the meet's prices instead and drop them?"),
                                    windowTitle(), Ui::DefaultNo))
        return false;
    // Whatever this file holds, the meet chosen before is no longer the one
    // shown: its entry file must not be billed under this file's meet.
    m_meetFile.clear();
    m_meetName->clear();
    m_bill->setEnabled(false);
    // A meet file that cannot be read leaves the window with no meet, an empty name and Bill off.
    if (!m_meet.readMeet(path))
        return false;
    // A refused meet shows the refusal text and, as with a failed read, leaves nothing chosen.
    if (const QString refused = MeetEntryBilling::meetRefusal(m_meet, path); !refused.isEmpty()) {
        Ui::instance().message(refused);
        return false;
    }
    m_meetFile = path;
    m_meetName->setText(m_meet.Meetname());
    // Each of the meet's four prices is shown with two decimals through the "##.00" mask.
    const QString mask = QStringLiteral("##.00");
    m_eventPrice->setText(FormatMask::format(m_meet.eventPrice(), mask));
    m_relayPrice->setText(FormatMask::format(m_meet.relayprice(), mask));
    m_swimmerPrice->setText(FormatMask::format(m_meet.perSwimmerPrice(), mask));
    m_distancePrice->setText(FormatMask::format(m_meet.distanceprice(), mask));
    // The prices just shown become the baseline, so ownWork reports nothing until one of them is
    // typed over.
    m_shownPrices = typedPrices();
    workKept();
    m_bill->setEnabled(true);
    return true;
}

// The texts in a fixed order: event, relay, swimmer, distance. They are compared as a whole list,
// so a change in any one box counts.
QStringList BillSwim::typedPrices() const
{
    return {m_eventPrice->text(), m_relayPrice->text(), m_swimmerPrice->text(), m_distancePrice->text()};
}

QString BillSwim::ownWork() const
{
    if (typedPrices() == m_shownPrices)
        return {};
    return QStringLiteral("The prices typed in Bill Swimmers for Meet Entries have not been billed.\rClose the window and drop them?");
}

bool BillSwim::mayBillAgain() const
{
    // postedBefore gives the number of this meet's charges already in the ledger. With zero,
    // billing goes ahead without a question.
    const int posted = m_billing->postedBefore(m_meet);
    if (posted == 0)
        return true;
    // The noun follows the count: 1 gives "1 charge", 3 gives "3 charges". The default answer is
    // No.
    return Ui::instance().question(QStringLiteral("The entries of %1 (%2) were already posted: %3 %4 in the ledger.\n"
                                                  "Post it again?")
                                       .arg(m_meet.Meetname(), DateText::format(m_meet.MeetDate(), QStringLiteral("mm-dd-yyyy")))
                                       .arg(posted)
                                       .arg(posted == 1 ? QStringLiteral("charge") : QStringLiteral("charges")),
                                   QStringLiteral("Bill Swimmers for Meet Entries"), Ui::DefaultNo);
}

void BillSwim::billIt()
{
    // Without a database or an accepted meet file this does nothing.
    if (!m_db || m_meetFile.isEmpty())
        return;
    // typedAmount throws on a text that is not an amount or is below zero. It runs before any
    // question or transaction, so a bad price stops the billing with nothing posted.
    const auto price = [](QLineEdit *box, const QString &what) {
        return BillingAction::typedAmount(box, what, Numbers::AmountSign::NotBelowZero);
    };
    // Prices takes them in the order event, swimmer, distance, relay, which differs from the order
    // of the boxes on the form.
    const billkid::Prices prices{price(m_eventPrice, QStringLiteral("the price per event")),
                                 price(m_swimmerPrice, QStringLiteral("the price per swimmer")),
                                 price(m_distancePrice, QStringLiteral("the price of distance events")),
                                 price(m_relayPrice, QStringLiteral("the price per relay"))};
    if (!mayBillAgain())
        return;
    // The transaction opens before the entries are read, so every charge of the run is posted
    // inside it. When the read fails, it is dropped at the return without being committed.
    auto run = std::make_unique<Transaction>(*m_db);
    const bool read = [&] {
        // The wait cursor lasts only for reading and posting, not for the message or the results
        // dialog that follow.
        const WaitCursor wait;
        if (!m_billing->readEntries(m_meet, m_meetFile, prices, m_noEvents->isChecked()))
            return false;
        m_billing->post(m_meet);
        return true;
    }();
    if (!read) {
        Ui::instance().message(m_billing->problem());
        return;
    }
    // The results dialog takes ownership of the open transaction; its Save or Undo decides whether
    // the charges stay.
    Billresults results(*m_db, *m_billing, m_meet, std::move(run), this);
    if (m_printer)
        results.setprinters(*m_printer);
    results.exec();
    // Billed or undone, the run is over: the prices typed were used.
    m_shownPrices = typedPrices();
    workKept();
    // This window closes after the results dialog, whichever way that dialog ended.
    accept();
}

#include "moc_BillSwim.cpp"
