/*
 * Shows one family's billing: its swimmers, the ledger rows of the chosen fee type with their sum,
 * and a form to post a charge or deposit on the chosen swimmer or to print a statement. setDB must
 * come before setParents. readFamily refreshes every shown part and records the database's change
 * stamp, which activation and database changes use to decide on a re-read. Before anything is
 * written or printed, stillBillable checks again that the family, and the swimmer where one is
 * needed, still exist. A typed bill that is not posted is guarded through editedSinceKept, ownWork
 * and mayTurnTo.
 */
#include "billing/windows/Paybills.h"

#include "billing/FamilyStatement.h"
#include "billing/windows/AmountRoom.h"
#include "billing/windows/BillingAction.h"
#include "foundation/DateText.h"
#include "foundation/FormatMask.h"
#include "foundation/Numbers.h"
#include "foundation/Setupdata.h"
#include "foundation/SettingsWrites.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/db/DatabaseChanges.h"
#include "platform/db/Recordset.h"
#include "roster/Parents.h"
#include "roster/kids.h"
#include "roster/windows/FormControls.h"

#include "billing/SquadFeeBilling.h"
#include "platform/windows/WindowAction.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Ledger rows of one bill type for one family, joined through the family's swimmers and ordered by
// post date, then by bill key. showFeeBills reads the columns by position 0 to 3 and by the name
// BillAmt.
const QString PaybillsRows = QStringLiteral(
    "SELECT Kids.Frname, Bills.Desc, Bills.Postdate, Bills.BillAmt FROM Kids INNER JOIN Bills ON Kids.KidKey = Bills.KidKey "
    "WHERE Bills.BillType = ? AND Kids.ParentKey = ? ORDER BY Bills.Postdate, Bills.BillKey");

// Stacks radio buttons 300 twips apart inside the frame, named by prefix and index ("payType0" to
// "payType3"). The first one is checked, so captions must not be empty.
QList<QRadioButton *> paybillsOptions(QGroupBox *frame, const QStringList &captions, const char *name)
{
    QList<QRadioButton *> options;
    for (int i = 0; i < captions.size(); ++i) {
        const QByteArray objectName = QByteArray(name) + QByteArray::number(i);
        options.append(FormGeometry::named(new QRadioButton(captions[i], frame), objectName.constData(), 120, 240 + i * 300, 1700, 285));
    }
    options.first()->setChecked(true);
    return options;
}

// "Smith, John and Mary": the family's name line.
QString paybillsFamilyLine(const Parents &family)
{
    return family.lname1() + QStringLiteral(", ") + family.frname1() + QStringLiteral(" and ") + family.frname2();
}

} // namespace

Paybills::Paybills(QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("Paybills"));
    setWindowTitle(QStringLiteral("Bill families"));
    buildForm();
}

void Paybills::buildForm()
{
    FormGeometry::setUpForm(this, 8400, 6600);
    m_name = FormGeometry::named(new QLabel(this), "lbName", 120, 120, 5000, 285);
    m_kidList = FormGeometry::named(new QListWidget(this), "kidlist", 120, 480, 1800, 1500);
    FormGeometry::named(new QLabel(QStringLiteral("Nature of charge"), this), "lbDesc", 2040, 480, 1800, 255);
    m_desc = FormGeometry::named(new QLineEdit(QStringLiteral(" "), this), "Desc", 2040, 740, 2400, 315);
    FormGeometry::named(new QLabel(QStringLiteral("Amount"), this), "lbAmt", 2040, 1140, 1800, 255);
    // The description and amount boxes start with a single blank. hasUnpostedBill trims the text,
    // so these count as empty.
    m_amount = FormGeometry::named(new QLineEdit(QStringLiteral(" "), this), "Amt", 2040, 1400, 1200, 315);
    AmountRoom::widen(*m_amount, AmountRoom::widestAmount(), AmountRoom::Keep::Left);
    auto *post = FormGeometry::named(new QPushButton(QStringLiteral("P&ost bill"), this), "Postbill", 3360, 1380, 1080, 375);

    auto *sign = FormGeometry::named(new QGroupBox(QStringLiteral("Charge /credit"), this), "frSign", 4560, 480, 1800, 900);
    m_charge = FormGeometry::named(new QRadioButton(QStringLiteral("Charge"), sign), "Charge", 120, 240, 1500, 285);
    // Deposit starts checked; only a checked Charge turns the amount negative in postBill.
    FormGeometry::named(new QRadioButton(QStringLiteral("Deposit"), sign), "deposit", 120, 540, 1500, 285)->setChecked(true);
    auto *pay = FormGeometry::named(new QGroupBox(QStringLiteral("Payment type"), this), "frPay", 6480, 480, 1800, 1560);
    m_payTypes = paybillsOptions(pay, {QStringLiteral("Check"), QStringLiteral("Credit card"), QStringLiteral("Bank draft"), QStringLiteral("Cash")},
                                 "payType");
    auto *fees = FormGeometry::named(new QGroupBox(QStringLiteral("fee type"), this), "frFee", 4560, 2160, 1800, 1560);
    m_feeTypes = paybillsOptions(fees, {QStringLiteral("USS"), QStringLiteral("Program fee"), QStringLiteral("Team fee"), QStringLiteral("Membership")},
                                 "feetype");
    // The four fixed options stand for bill types 1 to 4 by index. offerFeeTypes appends to
    // m_feeTypes and m_feeKeys in step, so option i always pairs with key i.
    m_feeKeys = {1, 2, 3, 4};
    // One button group makes the fixed options and the added ones a single exclusive set, though
    // they sit in two group boxes.
    m_feeGroup = new QButtonGroup(this);
    for (QRadioButton *option : m_feeTypes)
        m_feeGroup->addButton(option);
    // The club's fee types beyond the first four, by their names, as
    // Program parameters adds them: a charge of any of them can be paid.
    m_moreFees = FormGeometry::named(new QGroupBox(QStringLiteral("more fee types"), this), "frMoreFees", 6480, 2160, 1800, 1560);
    auto *moreFeesScroll = new QScrollArea(m_moreFees);
    moreFeesScroll->setObjectName(QStringLiteral("moreFeesScroll"));
    moreFeesScroll->setFrameShape(QFrame::NoFrame);
    moreFeesScroll->setWidgetResizable(true);
    auto *moreFeesList = new QWidget;
    moreFeesList->setObjectName(QStringLiteral("moreFeesList"));
    m_moreFeesLayout = new QVBoxLayout(moreFeesList);
    // The stretch stays last; offerFeeTypes inserts each new option just before it, at count() -
    // 1.
    m_moreFeesLayout->addStretch();
    moreFeesScroll->setWidget(moreFeesList);
    auto *moreFeesFrame = new QVBoxLayout(m_moreFees);
    moreFeesFrame->setContentsMargins(2, 2, 2, 2);
    moreFeesFrame->addWidget(moreFeesScroll);
    // The extra frame is hidden until offerFeeTypes adds its first option.
    m_moreFees->hide();

    m_grid = FormGeometry::named(new QTableWidget(0, 4, this), "grid", 120, 2160, 4320, 2800);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("First name"), QStringLiteral("Desc"), QStringLiteral("Postdate"), QStringLiteral("Billamt")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    // The widths are in twips and are turned into pixels through TwipsPerPixel.
    const int widths[] = {1000, 1200, 1200, 800};
    for (int c = 0; c < 4; ++c)
        m_grid->setColumnWidth(c, widths[c] / FormGeometry::TwipsPerPixel);
    // Every amount that can be posted shows whole; the description gives up
    // the room it takes, so the columns still fit the grid.
    const int amountWidth = AmountRoom::columnWidth(*m_grid, AmountRoom::widestAmount());
    // For example, when amounts need 90 pixels and the column has 60, wider is 30: the amount
    // column becomes 90 and the description column loses 30.
    const int wider = amountWidth - m_grid->columnWidth(3);
    if (wider > 0) {
        m_grid->setColumnWidth(3, amountWidth);
        m_grid->setColumnWidth(1, m_grid->columnWidth(1) - wider);
    }
    m_sum = FormGeometry::named(new QLineEdit(this), "billSum", 3240, 5040, 1200, 315);
    m_sum->setReadOnly(true);
    // The total grows to the left, its right edge under the grid's.
    AmountRoom::widen(*m_sum, AmountRoom::widestTotal(), AmountRoom::Keep::Right);

    FormGeometry::named(new QLabel(QStringLiteral("Message on bill"), this), "lbMessage", 4560, 3840, 2400, 255);
    m_message = FormGeometry::named(new QPlainTextEdit(this), "txMessage", 4560, 4100, 3720, 900);
    m_byDate = FormGeometry::named(new QCheckBox(QStringLiteral("Print in date order"), this), "ckByDate", 4560, 5100, 2400, 285);
    m_byDate->setChecked(true);
    auto *print = FormGeometry::named(new QPushButton(QStringLiteral("&Print Statement"), this), "printStatement", 4560, 5640, 1700, 375);
    auto *close = FormGeometry::named(new QPushButton(QStringLiteral("Close"), this), "Cancel", 6480, 5640, 1200, 375);

    WindowAction::on(post, this, GuardedSlot(QStringLiteral("post the bill"), [this] { postBill(); }));
    // The message is kept however the window closes; the order is a printout's.
    holdsNoWork(*m_message);
    holdsNoWork(*m_byDate);
    WindowAction::on(print, this, GuardedSlot(QStringLiteral("print the statement"), [this] { printStatement(); }));
    closesAsking(close);
    for (QRadioButton *option : m_feeTypes)
        followFeeOption(*option);
    // Closing in any way keeps the message for the next statement.
    connect(this, &QDialog::finished, this, GuardedSlot(QStringLiteral("keep the billing message"), [this] {
                SettingsWrites::save([this] { Setupdata().setBillingMessage(m_message->toPlainText()); });
            }));

    // The bills grid and the message take the room of a larger window; the
    // options and the buttons move along.
    using Share = FormGrowth::Share;
    // Far makes the two rectangles reach past any control. Everything right of x 4500 moves right
    // by half the added width, and what lies below y 5050 also moves down with the bottom edge.
    constexpr int Far = 100000;
    auto *growth = new FormGrowth(this);
    growth->followArea(this, QRect(4500, 0, Far, 5050), Share{.moveX = 0.5});
    growth->followArea(this, QRect(4500, 5050, Far, Far), Share{.moveX = 0.5, .moveY = 1});
    growth->follow(m_grid, Share{.growX = 0.5, .growY = 1});
    growth->follow(m_sum, Share{.moveX = 0.5, .moveY = 1});
    growth->follow(m_message, Share{.moveX = 0.5, .growX = 0.5, .growY = 1});
}

Paybills::~Paybills() = default;

void Paybills::setDB(Database &db)
{
    m_db = &db;
    // Any change the database reports re-reads the family through refresh.
    db.changes().follow(this, GuardedSlot(QStringLiteral("read the family's bills again"), [this] { refresh(); }));
    if (db.hasTable(QStringLiteral("Bills")))
        FormControls::fitToColumns(db.tableDef(QStringLiteral("Bills")), {{m_desc, "Desc"}});
}

bool Paybills::event(QEvent *event)
{
    // Coming forward, it shows the ledger as it stands.
    if (event->type() == QEvent::WindowActivate && m_parents && m_db && m_db->isOpen()) {
        CommandGuard::run(QStringLiteral("read the family's bills again"), [this] {
            // The family is read again only when the change stamp differs from the one taken at
            // the last read.
            if (!(m_db->changeStamp() == m_read))
                refresh();
        });
    }
    return QDialog::event(event);
}

void Paybills::setParents(const Parents &chosen)
{
    if (!m_db)
        return;
    // It counts as turning when no family is shown yet or the key differs; re-showing the same
    // family keeps the typed bill.
    const bool turning = !m_parents || chosen.parentkey() != m_familyKey;
    if (turning && !mayTurnTo(chosen))
        return;
    // This is worked out before the read, while m_storedMessage still holds the message last
    // stored, so a message typed here is not overwritten.
    const bool messageTyped = m_parents && m_message->toPlainText() != m_storedMessage;
    m_familyKey = chosen.parentkey();
    m_kidList->clear();
    m_kidKeys.clear();
    m_ledger.setDB(*m_db);
    m_ledger.setParents(m_familyKey);
    m_ledger.setFeeType(checkedFeeType());
    // The key 0 chooses the first swimmer. When the family is no longer found, m_parents is
    // cleared and nothing else changes.
    if (!readFamily(0))
        return;
    // A bill typed belongs to the family it was typed for; the message on
    // the bill is the club's and stays as typed.
    if (turning) {
        m_desc->setText(QStringLiteral(" "));
        m_amount->setText(QStringLiteral(" "));
        workKept();
    }
    // The stored message is read again on every call; the box takes it only when nothing different
    // was typed.
    m_storedMessage = Setupdata().getBillingMessage();
    if (!messageTyped)
        m_message->setPlainText(m_storedMessage);
}

bool Paybills::mayTurnTo(const Parents &chosen)
{
    // Without an unposted bill, the window turns without asking; with one, the default answer
    // keeps it.
    if (!hasUnpostedBill())
        return true;
    return Ui::instance().question(QStringLiteral("The bill typed for the family ") + m_familyEntry + QStringLiteral(" has not been posted.") +
                                       u'\r' + QStringLiteral("Turn the window to the family ") + chosen.listEntry() +
                                       QStringLiteral(" and drop the bill?"),
                                   windowTitle(), Ui::DefaultNo);
}

void Paybills::refresh()
{
    if (!m_parents || !m_db || !m_db->isOpen())
        return;
    const int row = m_kidList->currentRow();
    // The current swimmer is kept by key. With no row chosen, -1 is passed, and no swimmer is
    // chosen after the read.
    if (!readFamily(row >= 0 && row < m_kidKeys.size() ? m_kidKeys[row] : -1))
        familyGone();
}

bool Paybills::readFamily(qint32 keepSwimmer)
{
    // The family is read into a new Parents, and m_parents is replaced only when the key is still
    // found.
    auto parents = std::make_unique<Parents>();
    parents->setDB(*m_db);
    parents->openTable();
    if (!parents->find(m_familyKey)) {
        m_parents.reset();
        return false;
    }
    m_parents = std::move(parents);
    m_name->setText(paybillsFamilyLine(*m_parents));
    // The questions name the family as the families list does ("Adams, Pat & Sam").
    m_familyEntry = m_parents->listEntry();
    fillSwimmers(keepSwimmer);
    // The fee options are completed before the bills of the checked type are shown, and the change
    // stamp is taken last, after everything has been read.
    offerFeeTypes();
    showFeeBills(checkedFeeType());
    m_read = m_db->changeStamp();
    return true;
}

void Paybills::fillSwimmers(qint32 keepSwimmer)
{
    kids swimmers;
    swimmers.setDB(*m_db);
    swimmers.setParentkey(m_familyKey);
    m_kidList->clear();
    m_kidKeys.clear();
    for (swimmers.MoveFirst(); !swimmers.eof(); swimmers.moveNext()) {
        m_kidList->addItem(swimmers.frname());
        m_kidKeys.append(swimmers.kidkey());
    }
    // The swimmer chosen stays chosen; one who has left the family is not
    // replaced by another, so no money lands on a swimmer not chosen.
    m_kidList->setCurrentRow(keepSwimmer == 0 ? (m_kidKeys.isEmpty() ? -1 : 0) : int(m_kidKeys.indexOf(keepSwimmer)));
}

void Paybills::familyGone()
{
    // m_parents is cleared before the message, so hasUnpostedBill and ownWork report nothing and
    // the window closes through QDialog::reject without a question.
    m_parents.reset();
    Ui::instance().message(QStringLiteral("The family ") + m_familyEntry +
                               QStringLiteral(" has been deleted: nothing more can be posted or printed for it."),
                           windowTitle());
    QDialog::reject();
}

bool Paybills::stillBillable(bool onSwimmer)
{
    // The database is asked directly, not the Parents that were read, so a family deleted
    // elsewhere is caught before any write.
    if (m_db->scalarWhole(QStringLiteral("SELECT COUNT(*) FROM Parents WHERE ParentKey = ?"), {m_familyKey}) == 0) {
        familyGone();
        return false;
    }
    if (!onSwimmer)
        return true;
    // With onSwimmer, the current row must be valid; postBill checks it before it calls this.
    const int row = m_kidList->currentRow();
    if (m_db->scalarWhole(QStringLiteral("SELECT COUNT(*) FROM Kids WHERE KidKey = ? AND ParentKey = ?"),
                          {m_kidKeys[row], m_familyKey}) > 0)
        return true;
    Ui::instance().message(m_kidList->item(row)->text() + QStringLiteral(" no longer belongs to the family ") + m_familyEntry +
                               QStringLiteral(": nothing was posted. Choose the swimmer again."),
                           windowTitle());
    // refresh reads the swimmers again and leaves nothing chosen when the swimmer has gone.
    refresh();
    return false;
}

bool Paybills::hasUnpostedBill() const
{
    // A bill counts as unposted only when it was edited since the last workKept and the
    // description or amount is not blank.
    return editedSinceKept() && m_parents && (!m_amount->text().trimmed().isEmpty() || !m_desc->text().trimmed().isEmpty());
}

QString Paybills::ownWork() const
{
    if (!hasUnpostedBill())
        return {};
    return QStringLiteral("The bill typed for the family ") + m_familyEntry + QStringLiteral(" has not been posted.") + u'\r' +
           QStringLiteral("Close the window and drop it?");
}

void Paybills::showFeeBills(qint16 feeType)
{
    if (!m_db || !m_parents)
        return;
    const auto rows = m_db->openRecordset(PaybillsRows, RecordsetType::Snapshot, {feeType, m_familyKey});
    // The grid is emptied and refilled on every call, and the sum starts again from zero.
    m_grid->setRowCount(0);
    Currency sum;
    for (; !rows->eof(); rows->moveNext()) {
        const Currency amount = rows->currency(QStringLiteral("BillAmt"));
        sum += amount;
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        // A row of zero or more shows "deposit" in place of the swimmer's name; charges are stored
        // negative. The sum adds both kinds: -50.00 and 30.00 give -20.00.
        const QStringList cells = {amount >= Currency() ? QStringLiteral("deposit") : rows->value(0).toString(), rows->value(1).toString(),
                                   DateText::shortDate(rows->dateValue(2)), amount.toString(2)};
        for (int c = 0; c < cells.size(); ++c)
            m_grid->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    m_sum->setText(FormatMask::format(sum, QStringLiteral("####.00")));
}

qint16 Paybills::checkedFeeType() const
{
    // The checked option's index gives its key in m_feeKeys. When none is checked, the result is
    // 1.
    for (int i = 0; i < m_feeTypes.size(); ++i) {
        if (m_feeTypes[i]->isChecked())
            return qint16(m_feeKeys[i]);
    }
    return 1;
}

void Paybills::followFeeOption(QRadioButton &option)
{
    // Only the option being switched on re-reads the grid, so one change of fee type reads once,
    // not twice.
    connect(&option, &QRadioButton::toggled, this, GuardedSlot(QStringLiteral("show the bills"), [this](bool on) {
                if (on)
                    showFeeBills(checkedFeeType());
            }));
}

void Paybills::offerFeeTypes()
{
    for (const SquadFeeBilling::Fee &fee : SquadFeeBilling(*m_db).fees()) {
        // A bill type is a 16-bit number in the ledger.
        if (m_feeKeys.contains(fee.key) || fee.key < 1 || fee.key > 32767)
            continue;
        const QByteArray objectName = "feetype" + QByteArray::number(m_feeTypes.size());
        // A fee with a blank name is offered by its key: key 7 gives "Fee type 7".
        auto *option = new QRadioButton(fee.name.trimmed().isEmpty() ? QStringLiteral("Fee type ") + QString::number(fee.key) : fee.name);
        option->setObjectName(QString::fromLatin1(objectName));
        option->setToolTip(option->text());
        m_moreFeesLayout->insertWidget(m_moreFeesLayout->count() - 1, option);
        m_feeGroup->addButton(option);
        m_feeTypes.append(option);
        m_feeKeys.append(fee.key);
        followFeeOption(*option);
        m_moreFees->show();
    }
}

qint16 Paybills::checkedPayType() const
{
    for (int i = 0; i < m_payTypes.size(); ++i) {
        if (m_payTypes[i]->isChecked())
            return qint16(i + 1);
    }
    return 1;
}

void Paybills::postBill()
{
    // The checks run in order: a chosen swimmer, a readable amount other than zero, field lengths,
    // a repeat, and then the family and swimmer still stored. Only after all of them is a row
    // written.
    const int chosen = m_kidList->currentRow();
    if (!m_db || !m_parents || chosen < 0 || chosen >= m_kidKeys.size()) {
        Ui::instance().message(QStringLiteral("Choose the swimmer to post the bill on; a family without swimmers cannot be billed."));
        return;
    }
    // An empty box, or under half a cent, reads 0: a row of 0.00 would only
    // print on the statement.
    const std::optional<Currency> typed = Numbers::amountValue(m_amount->text());
    if (!typed) {
        Ui::instance().message(Numbers::amountRefusal(m_amount->text()) + QStringLiteral(": nothing was posted."));
        m_amount->setFocus();
        return;
    }
    if (*typed == Currency()) {
        // A figure other than 0 that reads 0 is under half a cent.
        const QString amount = m_amount->text().trimmed();
        // A digit from 1 to 9 means an amount under half a cent was typed ("0.004"). A text such
        // as "0.00" or a blank asks for an amount.
        const bool figures = std::any_of(amount.begin(), amount.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
        Ui::instance().message(figures ? QStringLiteral("\"%1\" is less than half a cent: type the amount of the bill in "
                                                        "dollars and cents. Nothing was posted.")
                                             .arg(amount)
                                       : QStringLiteral("Type the amount of the bill: nothing was posted."));
        m_amount->setFocus();
        return;
    }
    if (FormControls::refusesTooLong(*this))
        return;
    if (!mayPostAgain())
        return;
    // The stored state is checked last, right before the write, after any question the user may
    // have taken time over.
    if (!stillBillable(true))
        return;
    Currency amount = *typed;
    if (m_charge->isChecked())
        amount = -amount;
    m_ledger.openNewBills();
    m_ledger.addNew();
    m_ledger.setBillamt(amount);
    m_ledger.setKidkey(m_kidKeys[chosen]);
    // Stored without the blanks around it (the box starts with one), in the
    // column's 50 characters.
    m_ledger.setDesc(m_desc->text().trimmed());
    // The fee type is the one checked now, and the grid below shows that same type again after the
    // post.
    m_ledger.set_FeeType(checkedFeeType());
    m_ledger.setPayType(checkedPayType());
    m_ledger.update();
    // The box shows what was posted: whole cents, as the statement adds them.
    m_amount->setText(typed->toString(2));
    workKept();
    // The shown row is kept, so pressing Post again with nothing changed asks before it posts a
    // second time.
    m_lastPosted = rowShown();
    showFeeBills(checkedFeeType());
}

QStringList Paybills::rowShown() const
{
    // The swimmer is recorded by row index, and the texts are recorded as shown; the amount box
    // has just been rewritten to two decimals.
    return {QString::number(m_familyKey), QString::number(m_kidList->currentRow()), m_desc->text(), m_amount->text(),
            QString::number(m_charge->isChecked()), QString::number(checkedPayType()), QString::number(checkedFeeType())};
}

bool Paybills::mayPostAgain() const
{
    return rowShown() != m_lastPosted ||
           Ui::instance().question(QStringLiteral("The bill of ") + m_amount->text().trimmed() + QStringLiteral(" has just been posted for the family ") +
                                       m_familyEntry + u'.' + u'\r' + QStringLiteral("Post it again?"),
                                   windowTitle(), Ui::DefaultNo);
}

void Paybills::printStatement()
{
    // Without a database, a family or a printer, nothing is printed.
    if (!m_db || !m_parents || !m_printer)
        return;
    if (!stillBillable(false))
        return;
    FamilyStatement statement(*m_db, *m_printer);
    statement.printSummaryStatement(*m_parents, FamilyStatement::everyBalance(), m_byDate->isChecked());
    const QString message = m_message->toPlainText();
    // The message prints and is stored only when it is not empty. m_storedMessage then matches it,
    // so the next setParents does not treat it as typed.
    if (!message.isEmpty()) {
        statement.printMessage(message);
        SettingsWrites::save([&message] { Setupdata().setBillingMessage(message); });
        m_storedMessage = message;
    }
    statement.endPrint();
}

#include "moc_Paybills.cpp"
