#pragma once

#include <QDialog>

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
// way takes them all back; either can print the summary.
class Billresults : public QDialog
{
    Q_OBJECT

public:
    Billresults(Database &db, const MeetEntryBilling &charges, const Meet &meet, std::unique_ptr<Transaction> run,
                QWidget *parent = nullptr);
    ~Billresults() override;
    void setprinters(clsPrinters &printer) { m_printer = &printer; }

    void printSummary();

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
