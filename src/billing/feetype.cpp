/*
 * Builds the FeeType and SquadFees tables of a new database with their default rows, and walks or
 * looks up fee names through one Table recordset on FeeType. createTable declares the fields
 * through Indexer and adds the table, then opens the recordset so that addName can insert the
 * default names. It then makes the SquadFees rows from the keys that FeeType and Squads hold at
 * that moment. addName, getName, eof, moveNext, count and getFeeName all share m_fees, so they
 * move one current row. setDB must come first; database() and fees() pass their pointers through
 * required.
 */
#include "billing/feetype.h"

#include "foundation/FieldRange.h"

#include "platform/db/Currency.h"
#include "foundation/Indexer.h"
#include "foundation/Required.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

const QString FeeTable = QStringLiteral("FeeType");
const QString KeyField = QStringLiteral("feeKey");
const QString NameField = QStringLiteral("FeeName");
// A text field made without a size gets the engine's default size.
constexpr int DefaultTextSize = 50;

const QStringList DefaultFees = {QStringLiteral("USS Fees"), QStringLiteral("Team Reg Fee"),
                                 QStringLiteral("Team Program Fee"), QStringLiteral("Y Membership")};

// Reads column 0 of every row in table order; it is used for the key columns of FeeType and
// Squads.
QList<qint32> keysOf(Database &db, const QString &table)
{
    QList<qint32> keys;
    const std::unique_ptr<Recordset> rows = db.openRecordset(table, RecordsetType::Table);
    for (; !rows->eof(); rows->moveNext())
        keys << rows->value(0).toInt();
    return keys;
}

void declareFeeFields(Indexer &builder)
{
    builder.createKey(KeyField);
    builder.createField(FieldDef{.name = NameField, .type = FieldType::Text, .size = DefaultTextSize, .kind = FieldKind::RequiredName}, "fee type");
}

void declareSquadFeeFields(Indexer &builder)
{
    builder.createKey(QStringLiteral("SqFeeKey"));
    builder.createLong(QStringLiteral("FeeKey"), FieldCaption::none("one row per squad and fee, made by the program"), FieldRange::RowKey);
    builder.createLong(QStringLiteral("Squadkey"), FieldCaption::none("one row per squad and fee, made by the program"), FieldRange::RowKey);
    builder.createCurrency(QStringLiteral("SqFeeAmt"), "bill amount");
}

} // namespace

feetype::feetype() = default;
feetype::~feetype() = default;

void feetype::setDB(Database &db)
{
    m_db = &db;
}

void feetype::createTable()
{
    Database &db = database();
    Indexer fees;
    fees.makeTable(db, FeeTable);
    declareFeeFields(fees);
    fees.makeIndex(IndexDef{.name = QStringLiteral("feekey"), .field = KeyField, .primary = true, .unique = true});
    fees.addTable();
    // The recordset must be open before addName, which writes through it.
    openTable();
    for (const QString &name : DefaultFees)
        addName(name);

    Indexer squadFeeTable;
    squadFeeTable.makeTable(db, QStringLiteral("SquadFees"));
    declareSquadFeeFields(squadFeeTable);
    squadFeeTable.makeIndex(IndexDef{.name = QStringLiteral("SqFeeKey"), .field = QStringLiteral("Sqfeekey"), .primary = true, .unique = true});
    squadFeeTable.addTable();
    // One row per squad and fee type, by their keys (1 to n in a new database).
    const QList<qint32> feeKeys = keysOf(db, FeeTable);
    const std::unique_ptr<Recordset> squadFees = db.openRecordset(QStringLiteral("SquadFees"), RecordsetType::Table);
    for (qint32 squad : keysOf(db, QStringLiteral("Squads"))) {
        for (qint32 fee : feeKeys) {
            squadFees->addNew();
            squadFees->setValue(QStringLiteral("FeeKey"), fee);
            squadFees->setValue(QStringLiteral("Squadkey"), squad);
            // Every new row has an amount, so squadAmounts shows each squad as set for each
            // default fee.
            squadFees->setValue(QStringLiteral("SqFeeAmt"), QVariant::fromValue(Currency::fromUnits(1)));
            squadFees->update();
        }
    }
    // The recordset opened before these rows were added is dropped; openTable must be called again
    // before the fee types are walked.
    m_fees.reset();
}

void feetype::giveCaptions(Database &db)
{
    // Uses the same declare functions as createTable, so an older file gets the captions a new
    // file has.
    Indexer::giveCaptions(db, FeeTable, declareFeeFields);
    Indexer::giveCaptions(db, QStringLiteral("SquadFees"), declareSquadFeeFields);
}

void feetype::openTable()
{
    m_fees = database().openRecordset(FeeTable, RecordsetType::Table);
}

void feetype::addName(const QString &name)
{
    Recordset &rs = fees();
    rs.addNew();
    rs.setValue(NameField, name);
    rs.update();
}

QString feetype::getName() const
{
    return fees().value(NameField).toString();
}

bool feetype::eof() const
{
    return fees().eof();
}

void feetype::moveNext()
{
    fees().moveNext();
}

qint32 feetype::count()
{
    Recordset &rs = fees();
    // An empty recordset is at both bof and eof, so moveLast is only reached when there is a row.
    if (rs.bof() && rs.eof())
        return 0;
    // The current row stays on the last fee type afterwards, which moves any walk in progress.
    rs.moveLast();
    return rs.recordCount();
}

QString feetype::getFeeName(qint32 key)
{
    Recordset &rs = fees();
    // Switches the shared recordset to the feekey index. A found key becomes the current row, and
    // a missing key gives an empty name.
    rs.setIndex(QStringLiteral("feekey"));
    return rs.seek(QStringLiteral("="), key) ? rs.value(NameField).toString() : QString();
}

Database &feetype::database() const
{
    return required(m_db, "the fee types have no database");
}

Recordset &feetype::fees() const
{
    return required(m_fees.get(), "the fee types are not open");
}
