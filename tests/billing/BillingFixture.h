#pragma once

#include "roster/RosterTables.h"

#include "billing/Bills.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "support/TestFolders.h"
#include "support/CurrencyTestAccess.h"

#include <gtest/gtest.h>

// A club database with the ledger's tables: the family and swimmer tables,
// the squads of the given names, the fee types and squad fees, and Bills.
class BillingFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void makeTables(const QStringList &squadNames = {});

    // Posts a row through SQL: BillAmt as text so the amount is exact.
    void post(qint32 kidKey, int billType, const char *amount, const QDate &date = QDate(2024, 1, 15), const QString &desc = "Fee");
    int rows(const QString &sql, const QVariantList &params = {}) { return db.scalar(sql, params).toInt(); }
    static Currency money(const char *amount) { return *CurrencyTestAccess::fromString(QString::fromLatin1(amount)); }

    TestFolders folders;
    Database db;
};
