#pragma once

#include <QString>

#include <functional>

class Database;
class Parents;
class QWidget;

// The billing windows that the family editor and the swimmers-by-squad
// window open live above the roster; the main window hands them in here.
// A button whose hook is not set stays disabled.
struct BillingHooks
{
    std::function<void(QWidget *parent, Database &db, const Parents &family)> showBilling;
    std::function<void(QWidget *parent, Database &db, const Parents &family)> printStatement;
    std::function<void(QWidget *parent, Database &db, qint32 kidKey)> showBills;

    static BillingHooks &instance();
};
