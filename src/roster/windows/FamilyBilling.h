#pragma once

#include <QtGlobal>

class Database;
class Parents;
class QWidget;

// The billing windows that the family editor and the swimmers-by-squad
// window open. Billing lives above the roster, so whoever knows both (the
// main window) hands one in; a window given none keeps its billing buttons
// disabled.
class FamilyBilling
{
public:
    virtual ~FamilyBilling() = default;

    // The family's billing, modal.
    virtual void showBilling(QWidget *parent, Database &db, const Parents &family) = 0;
    // The family's statement, printed in date order.
    virtual void printStatement(Database &db, const Parents &family) = 0;
    // One swimmer's bills, modeless.
    virtual void showBills(QWidget *parent, Database &db, qint32 kidKey) = 0;
};
