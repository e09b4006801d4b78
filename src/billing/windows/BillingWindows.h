#pragma once

#include "roster/windows/FamilyBilling.h"

// The roster's road to the billing windows: "Receive funds" on a family,
// its statement, and one swimmer's bills. Each takes a page printer of its
// own.
class BillingWindows : public FamilyBilling
{
public:
    void showBilling(QWidget *parent, Database &db, const Parents &family) override;
    void printStatement(Database &db, const Parents &family) override;
    void showBills(QWidget *parent, Database &db, qint32 kidKey) override;
};
