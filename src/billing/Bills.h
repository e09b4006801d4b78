#pragma once

#include "billing/feetype.h"
#include "platform/db/Currency.h"

#include <QDate>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class Database;
class Meet;
class Recordset;

// The family ledger, table Bills: one row per charge (stored negative) or
// deposit (positive), each on one swimmer; a family's account is the rows of
// all its swimmers. Every billing feature and the family lists read, total
// and post rows through it.
//
// An object keeps two recordsets: the open one (all bills, a family's bills
// of one fee type, or the table for posting), and apart from it the balance
// rows of the last getUSSBalance or getAllBalances, which the statements
// print. Amounts are exact Currency: sums never drift.
//
// The current fee type is one value for the whole program, shared by every
// Bills object: findBills selects it and addNew posts it.
class Bills
{
public:
    Bills();
    ~Bills();
    Bills(const Bills &) = delete;
    Bills &operator=(const Bills &) = delete;

    // Keeps the database, opens its fee types and reads the currency symbol.
    void setDB(Database &db);
    // The family whose key addNew posts under, and which the statements use.
    void setParents(qint32 familyKey);
    QString getTableName() const;
    // Creates tables Bills and PayMethod in the database (after the fee-type
    // tables, for a new database).
    void createTable(Database &db);
    // Gives an older file's Bills and PayMethod the captions their fields
    // are declared with.
    static void giveCaptions(Database &db);

    static qint16 currentFeeType();
    // Sets the current fee type; closes this object's open recordset.
    void setFeeType(qint16 feeType);
    // Sets the current fee type and writes it into the row being posted.
    void set_FeeType(qint16 feeType);

    // The open recordset.
    void openAllBills();
    // Opens the table for posting, unless a recordset is open already (rows
    // then go to that one).
    void openNewBills();
    void closeBills();
    // The family's bills of the current fee type, oldest first.
    void findBills(qint32 familyKey);
    // The sum of BillAmt over the open recordset; leaves it past its end.
    Currency billTotal();
    // Opens the family's bills of that fee type and gives their sum; keeps
    // the swimmer of the earliest of them for getFirstkidkey (0 when none).
    Currency getTotals(qint32 familyKey, qint16 feeType);
    qint32 getFirstkidkey() const;
    // Deletes every row of the open recordset, all or none.
    void deleteBills();

    // The family balance: the exact sum of the family's bills of type 1.
    // Every bill of the family becomes the balance rows, by posting date
    // (byDate) or by the swimmer's first name and then date.
    Currency getUSSBalance(qint32 familyKey, bool byDate);
    // The same sum without the balance rows.
    static Currency accountBalance(Database &db, qint32 familyKey);
    // The exact sums of every fee type the family has rows of, by fee key
    // (fee types added in the settings included); rows of bill type 0, an
    // older layout's, count in none. The balance rows are by first name and
    // date.
    std::map<qint32, Currency> getAllBalances(qint32 familyKey);
    // The balance rows of the last balance query, read when first asked for
    // (the statements walk them; the family lists need only the sums) and
    // then standing on their first row; none before a balance query or
    // after closeBalanceRows.
    Recordset *balanceRows();
    void closeBalanceRows();

    // One bill of a family as its statement prints it.
    struct StatementLine
    {
        QString frname;
        qint32 billType = 0;
        QDate postdate;
        QString desc;
        Currency amount;
    };
    // Every bill of the family in the order of the balance rows, read
    // straight from the ledger without a recordset: the statements of the
    // whole club read thousands of these.
    std::vector<StatementLine> statementLines(qint32 familyKey, bool byDate);

    // Posting: addNew, the setters, update.
    // A new row with KidKey the current family's key, the current fee type,
    // today's date and the description "foo"; the caller sets the swimmer
    // and the rest.
    void addNew();
    void setKidkey(qint32 kidKey);
    void setPayType(qint16 payType);
    Currency Billamt() const;
    void setBillamt(Currency amount);
    QString Desc() const;
    void setDesc(const QString &description);
    void update();
    // Posts one row dated today when the key is above 0; nothing otherwise.
    void addNewBill(qint32 kidKey, qint32 billType, const QString &description, Currency amount);
    // One meet-entry charge on the open recordset (openAllBills or
    // openNewBills first): the meet's name as description, the meet's key
    // (found or added), today's date, the exact amount. A key that matches no
    // swimmer adds nothing.
    void billkid(qint32 kidKey, Currency amount, const Meet &meet, qint16 feeType);
    // Bill type 1 for every row of type 0 (rows of an older layout).
    void fixBills();

    // The current row of the open recordset.
    QString fname() const;
    QDate PostDate() const;
    void MoveFirst();
    void moveNext();
    bool Endof() const;

private:
    Database &database() const;
    Recordset &openRows() const;
    void openFamilyBills(qint32 familyKey, qint16 feeType);
    void keepBalanceRows(qint32 familyKey, bool byDate);

    static inline qint16 s_feeType = 0;

    Database *m_db = nullptr;
    std::optional<qint32> m_family;
    feetype m_feeTypes;
    QString m_currency;
    std::unique_ptr<Recordset> m_open;
    std::unique_ptr<Recordset> m_balance;
    std::optional<qint32> m_balanceFamily;
    bool m_balanceByDate = false;
    qint32 m_firstKidKey = 0;
};
