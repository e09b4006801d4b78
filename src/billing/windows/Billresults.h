#pragma once

#include "platform/windows/UnsavedWork.h"

#include <memory>

class MeetEntryBilling;
class Meet;
class QCheckBox;
class QTableWidget;
class Transaction;
class clsPrinters;
class Database;

// "Billing results": the charges of one billing run, still inside its
// transaction. "Save" commits them, "Undo" or closing the window in any other
// way (asked first) takes them all back; either button can print the summary.
class Billresults : public UnsavedWork
{
    Q_OBJECT

public:
    Billresults(Database &db, const MeetEntryBilling &charges, const Meet &meet, std::unique_ptr<Transaction> run,
                QWidget *parent = nullptr);
    ~Billresults() override;
    void setprinters(clsPrinters &printer) { m_printer = &printer; }

    void printSummary();
    QString ownWork() const override;

protected:
    // Takes the run back before the window goes, so a database closed next
    // finds no transaction open.
    void leave() override;

private:
    void finish(bool save);

    Database &m_db;
    const MeetEntryBilling &m_charges;
    const Meet &m_meet;
    std::unique_ptr<Transaction> m_run;
    clsPrinters *m_printer = nullptr;
    QTableWidget *m_list = nullptr;
    QCheckBox *m_print = nullptr;
};
