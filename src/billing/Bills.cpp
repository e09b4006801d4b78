/*
 * Implements the family ledger over SQL strings and recordsets. The read queries build on one
 * family join, totals are computed in SQL or by walking the open recordset, and posting goes
 * through the open recordset. setDB must come before any use, since database() requires it. Most
 * row accessors require an open recordset from findBills, getTotals, openAllBills or openNewBills.
 * getUSSBalance and getAllBalances only record the balance rows; balanceRows opens them lazily.
 */
#include "billing/Bills.h"

#include "foundation/FieldRange.h"

#include "foundation/Setupdata.h"
#include "foundation/Indexer.h"
#include "foundation/Required.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/db/ValueCodec.h"

namespace {

const QString BillsTable = QStringLiteral("Bills");

// In every join over a family's bills the swimmers are the outer loop (CROSS
// JOIN fixes SQLite's join order): the other way round reads every bill of
// the club.

// A family's bills of one fee type, oldest first. BillKey makes the rows
// deletable and orders bills of one day as they were posted.
const QString FamilyQuery = QStringLiteral(
    "SELECT Bills.KidKey, Bills.Desc, Bills.Postdate, Bills.BillAmt, Bills.BillType, Kids.Frname, Bills.BillKey "
    "FROM Kids CROSS JOIN Bills ON Kids.KidKey = Bills.KidKey INNER JOIN Parents ON Parents.ParentKey = Kids.ParentKey "
    "WHERE Bills.BillType = ? AND Kids.ParentKey = ? "
    "ORDER BY Bills.Postdate, Bills.BillKey");

// Shared tail: the bare FROM and WHERE with the family key as its only parameter; each user
// appends its own AND or ORDER BY after the trailing space.
const QString FamilyBills = QStringLiteral("FROM Kids CROSS JOIN Bills ON Kids.KidKey = Bills.KidKey WHERE Kids.ParentKey = ? ");

// Every bill of a family, with its swimmer's names.
const QString BalanceRows =
    QStringLiteral("SELECT Kids.Frname, Kids.Lname, Kids.ParentKey, Bills.BillType, Bills.Postdate, Bills.Desc, Bills.BillAmt ") + FamilyBills;
// Order options for the balance and statement rows; BillKey breaks ties so same-day rows keep
// their posting order.
const QString ByDate = QStringLiteral("ORDER BY Bills.Postdate, Bills.BillKey");
const QString ByNameAndDate = QStringLiteral("ORDER BY Kids.Frname, Bills.Postdate, Bills.BillKey");
// The same rows with only what a statement prints.
const QString StatementLines = QStringLiteral("SELECT Kids.Frname, Bills.BillType, Bills.Postdate, Bills.Desc, Bills.BillAmt ") + FamilyBills;

// The sums, exact: amounts are stored as whole ten-thousandths.
const QString AccountSum = QStringLiteral("SELECT SUM(Bills.BillAmt) ") + FamilyBills + QStringLiteral("AND Bills.BillType = 1");
// BillType > 0 leaves out the type-0 rows of the older layout; fixBills turns those into type 1.
const QString TypeSums = QStringLiteral("SELECT Bills.BillType, SUM(Bills.BillAmt) AS Total ") + FamilyBills +
                         QStringLiteral("AND Bills.BillType > 0 GROUP BY Bills.BillType");

// A recordset with no rows stands both before its first row and past its last.
bool isEmpty(const Recordset &rows)
{
    return rows.bof() && rows.eof();
}

// The field list shared by createTable and giveCaptions, so a new file's fields and an older
// file's captions come from one declaration.
void declareBillFields(Indexer &builder)
{
    builder.createKey(QStringLiteral("BillKey"));
    builder.createLong(QStringLiteral("KidKey"), FieldCaption::none("the swimmer picked from a list"), FieldRange::RowKey);
    builder.createLong(QStringLiteral("BillType"), "fee type", FieldRange::RowKey);
    builder.createDay(QStringLiteral("Postdate"), "post date");
    builder.createField(FieldDef{.name = QStringLiteral("Desc"), .type = FieldType::Text, .size = 50}, "description");
    builder.createCurrency(QStringLiteral("BillAmt"), "bill amount");
    builder.createLong(QStringLiteral("PayType"), "payment method", FieldRange::RowKey);
    builder.createLong(QStringLiteral("MeetKey"), FieldCaption::none("the meet billed"), FieldRange::RowKey);
}

void declarePayMethodFields(Indexer &builder)
{
    builder.createKey(QStringLiteral("PayKey"));
    builder.createField(FieldDef{.name = QStringLiteral("PayName"), .type = FieldType::Text, .size = 50}, "payment method");
}

} // namespace

Bills::Bills() = default;
Bills::~Bills() = default;

void Bills::setDB(Database &db)
{
    m_db = &db;
    m_feeTypes.setDB(db);
    m_feeTypes.openTable();
    m_currency = Setupdata().getCurrency();
}

void Bills::setParents(qint32 familyKey)
{
    m_family = familyKey;
}

QString Bills::getTableName() const
{
    return BillsTable;
}

void Bills::createTable(Database &db)
{
    // Keeps the database as setDB does, but opens no fee types and reads no currency symbol.
    m_db = &db;
    Indexer bills;
    bills.makeTable(db, BillsTable);
    declareBillFields(bills);
    bills.makeIndex(IndexDef{.name = QStringLiteral("BillKey"), .field = QStringLiteral("billKey"), .primary = true, .unique = true});
    bills.makeIndex(IndexDef{.name = QStringLiteral("KidKey"), .field = QStringLiteral("kidkey")});
    // A family's bills of one fee type.
    bills.makeIndex(IndexDef{.name = QStringLiteral("KidKeyBillType"), .field = QStringLiteral("kidkey"), .moreFields = {QStringLiteral("BillType")}});
    bills.addTable();
    Indexer methods;
    methods.makeTable(db, QStringLiteral("PayMethod"));
    declarePayMethodFields(methods);
    methods.addTable();
}

void Bills::giveCaptions(Database &db)
{
    Indexer::giveCaptions(db, BillsTable, declareBillFields);
    Indexer::giveCaptions(db, QStringLiteral("PayMethod"), declarePayMethodFields);
}

qint16 Bills::currentFeeType()
{
    return s_feeType;
}

void Bills::setFeeType(qint16 feeType)
{
    // Resetting the open recordset means rows read under the old fee type are not used with the
    // new one.
    s_feeType = feeType;
    m_open.reset();
}

void Bills::set_FeeType(qint16 feeType)
{
    // Unlike setFeeType, this keeps the open recordset, since the row being posted lives in it.
    s_feeType = feeType;
    openRows().setValue(QStringLiteral("BillType"), feeType);
}

void Bills::openAllBills()
{
    // Replaces any open recordset with a dynaset of every row, which fixBills edits in place.
    m_open = database().openRecordset(QStringLiteral("SELECT * FROM Bills"), RecordsetType::Dynaset);
}

void Bills::openNewBills()
{
    if (!m_open)
        m_open = database().openRecordset(BillsTable, RecordsetType::Table);
}

void Bills::closeBills()
{
    // openRows comes first, so closing when nothing is open fails the same way as any other use.
    openRows();
    m_open.reset();
}

void Bills::findBills(qint32 familyKey)
{
    openFamilyBills(familyKey, s_feeType);
}

Currency Bills::billTotal()
{
    Recordset &rows = openRows();
    Currency total;
    if (isEmpty(rows))
        return total;
    // The column index is looked up once, not on every row.
    const int amount = rows.fieldIndex("BillAmt");
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        total += rows.currency(amount);
    return total;
}

Currency Bills::getTotals(qint32 familyKey, qint16 feeType)
{
    openFamilyBills(familyKey, feeType);
    const Currency total = billTotal();
    Recordset &rows = *m_open;
    m_firstKidKey = 0;
    // billTotal left the recordset past its end, so it moves back to the first row, the earliest
    // by date and then BillKey, to read its KidKey.
    if (!isEmpty(rows)) {
        rows.moveFirst();
        m_firstKidKey = rows.value(QStringLiteral("KidKey")).toInt();
    }
    return total;
}

qint32 Bills::getFirstkidkey() const
{
    return m_firstKidKey;
}

void Bills::deleteBills()
{
    Recordset &rows = openRows();
    // An empty recordset returns before any transaction starts.
    if (isEmpty(rows))
        return;
    Transaction unit(database());
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        rows.remove();
    unit.commit();
}

Currency Bills::getUSSBalance(qint32 familyKey, bool byDate)
{
    // Only records the family and the order; the rows open on the first balanceRows call, and the
    // sum comes from SQL, not from the rows.
    keepBalanceRows(familyKey, byDate);
    return accountBalance(database(), familyKey);
}

Currency Bills::accountBalance(Database &db, qint32 familyKey)
{
    return Currency::fromStored(db.scalar(AccountSum, {familyKey}));
}

std::map<qint32, Currency> Bills::getAllBalances(qint32 familyKey)
{
    // With byDate false, the balance rows, if later opened, run by first name and then date.
    keepBalanceRows(familyKey, false);
    std::map<qint32, Currency> sums;
    // One callback per fee type present; fee types with no rows are absent from the map, so
    // callers must treat a missing key as no rows.
    database().readRows(TypeSums, {familyKey}, [&sums](const Statement &total) {
        sums[qint32(total.columnInt64(0))] = Currency::fromStored(total.column(1));
    });
    return sums;
}

std::vector<Bills::StatementLine> Bills::statementLines(qint32 familyKey, bool byDate)
{
    std::vector<StatementLine> lines;
    // Postdate goes through ValueCodec as a Date field to turn the stored value into a QDate.
    database().readRows(StatementLines + (byDate ? ByDate : ByNameAndDate), {familyKey}, [&lines](const Statement &bill) {
        lines.push_back(StatementLine{.frname = bill.column(0).toString(),
                                      .billType = qint32(bill.columnInt64(1)),
                                      .postdate = ValueCodec::fromStored(FieldType::Date, bill.column(2)).toDate(),
                                      .desc = bill.column(3).toString(),
                                      .amount = Currency::fromStored(bill.column(4))});
    });
    return lines;
}

Recordset *Bills::balanceRows()
{
    // Opened once per recorded family; closeBalanceRows or the next balance query drops it, and
    // without a recorded family this returns null.
    if (!m_balance && m_balanceFamily) {
        m_balance = database().openRecordset(BalanceRows + (m_balanceByDate ? ByDate : ByNameAndDate), RecordsetType::Dynaset,
                                             {*m_balanceFamily});
    }
    return m_balance.get();
}

void Bills::closeBalanceRows()
{
    m_balance.reset();
    m_balanceFamily.reset();
}

void Bills::addNew()
{
    // required fails when setParents was never called; the family key sits in KidKey until
    // setKidkey replaces it.
    const qint32 familyKey = required(m_family ? &*m_family : nullptr, "the ledger has no family");
    Recordset &rows = openRows();
    rows.addNew();
    rows.setValue(QStringLiteral("KidKey"), familyKey);
    rows.setValue(QStringLiteral("BillType"), s_feeType);
    rows.setValue(QStringLiteral("Postdate"), QDate::currentDate());
    rows.setValue(QStringLiteral("Desc"), QStringLiteral("foo"));
}

void Bills::setKidkey(qint32 kidKey)
{
    openRows().setValue(QStringLiteral("KidKey"), kidKey);
}

void Bills::setPayType(qint16 payType)
{
    openRows().setValue(QStringLiteral("PayType"), payType);
}

Currency Bills::Billamt() const
{
    return openRows().currency(QStringLiteral("BillAmt"));
}

void Bills::setBillamt(Currency amount)
{
    openRows().setValue(QStringLiteral("BillAmt"), QVariant::fromValue(amount));
}

QString Bills::Desc() const
{
    return openRows().value(QStringLiteral("Desc")).toString();
}

void Bills::setDesc(const QString &description)
{
    // The column takes no empty text: no description is Null.
    openRows().setValue(QStringLiteral("Desc"), description.isEmpty() ? QVariant() : QVariant(description));
}

void Bills::update()
{
    openRows().update();
}

void Bills::addNewBill(qint32 kidKey, qint32 billType, const QString &description, Currency amount)
{
    // A key of 0 or less is what getFirstkidkey gives for a family with no rows, so nothing is
    // posted.
    if (kidKey <= 0)
        return;
    Recordset &rows = openRows();
    rows.addNew();
    rows.setValue(QStringLiteral("KidKey"), kidKey);
    rows.setValue(QStringLiteral("Desc"), description);
    rows.setValue(QStringLiteral("BillType"), billType);
    rows.setValue(QStringLiteral("Postdate"), QDate::currentDate());
    rows.setValue(QStringLiteral("BillAmt"), QVariant::fromValue(amount));
    // Each call saves its row at once, unlike addNew, which waits for update.
    rows.update();
}

void Bills::fixBills()
{
    // openAllBills replaces the open recordset, so whatever was open before is dropped.
    openAllBills();
    Recordset &rows = *m_open;
    if (isEmpty(rows))
        return;
    Transaction unit(database());
    for (; !rows.eof(); rows.moveNext()) {
        const QVariant type = rows.value(QStringLiteral("BillType"));
        // Null types are left alone; only a stored 0 becomes 1.
        if (type.isNull() || type.toInt() != 0)
            continue;
        rows.edit();
        rows.setValue(QStringLiteral("BillType"), 1);
        rows.update();
    }
    unit.commit();
}

QString Bills::fname() const
{
    // Only the family query selects Kids.Frname, so read this after findBills or getTotals.
    return openRows().value(QStringLiteral("Frname")).toString();
}

QDate Bills::PostDate() const
{
    return openRows().value(QStringLiteral("Postdate")).toDate();
}

void Bills::MoveFirst()
{
    Recordset &rows = openRows();
    // An empty recordset is left where it stands.
    if (!isEmpty(rows))
        rows.moveFirst();
}

void Bills::moveNext()
{
    openRows().moveNext();
}

bool Bills::Endof() const
{
    return openRows().eof();
}

Database &Bills::database() const
{
    return required(m_db, "the ledger has no database");
}

Recordset &Bills::openRows() const
{
    return required(m_open.get(), "no bills are open");
}

void Bills::openFamilyBills(qint32 familyKey, qint16 feeType)
{
    // The parameter order matches the query's placeholders: BillType first, ParentKey second.
    m_open = database().openRecordset(FamilyQuery, RecordsetType::Dynaset, {feeType, familyKey});
}

void Bills::keepBalanceRows(qint32 familyKey, bool byDate)
{
    // Drops the previous balance rows so balanceRows reopens them for the new family and order.
    closeBalanceRows();
    m_balanceFamily = familyKey;
    m_balanceByDate = byDate;
}
