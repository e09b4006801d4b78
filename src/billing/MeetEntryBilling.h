#pragma once

#include "billing/Billrelaycol.h"
#include "billing/billkid.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Database;
class Meet;
class kids;

// The charges of a meet entry: reads this club's entry file in the meet's
// folder (the .Ent its finalize wrote, ExchangeFiles), makes one charge per
// entered swimmer, shares the relay costs, and posts the charges to the
// ledger. Another club's file is named and nothing of it is billed.
// Posting writes rows only; the caller holds the transaction.
class MeetEntryBilling
{
public:
    explicit MeetEntryBilling(Database &db);
    ~MeetEntryBilling();
    MeetEntryBilling(const MeetEntryBilling &) = delete;
    MeetEntryBilling &operator=(const MeetEntryBilling &) = delete;

    // This club's entry file of the meet file, found as its finalize names
    // it; empty when there is none. notOwn receives the file under the
    // host's name that is another meet's or club's, and why.
    QString entryFile(const QString &meetFile, QString *notOwn = nullptr) const;
    // Why the meet of this file cannot be billed: its charges hang on the
    // meet by name and date, so a meet without a name the meets list keeps,
    // or without a date of the meet-date kind (never dated, saved as
    // 12-30-1899), is refused in words saying where to mend it. Empty when
    // it can.
    static QString meetRefusal(const Meet &meet, const QString &meetFile);
    // Reads the entry file and shares the relay costs. False, with the
    // problem told, when the meet has no name or date, the file is missing or damaged
    // or names an event the meet lacks: no charge is kept then.
    bool readEntries(const Meet &meet, const QString &meetFile, const billkid::Prices &prices, bool billNoEvents);
    QString problem() const { return m_problem; }
    const std::vector<std::unique_ptr<billkid>> &charges() const { return m_charges; }

    // The meet-entry charges already in the ledger for the meet (its name and
    // date): a second run bills every swimmer again.
    int postedBefore(const Meet &meet) const;
    // True when the charge's swimmer is in the database (only those are
    // billed and counted).
    bool isBilled(const billkid &charge) const;
    // One ledger row of the family account per billed charge, dated today,
    // described by the meet's name and hung on the meet's key.
    void post(const Meet &meet);

private:
    bool fail(const QString &problem);

    Database &m_db;
    std::unique_ptr<kids> m_kids;
    std::vector<std::unique_ptr<billkid>> m_charges;
    QString m_problem;
};
