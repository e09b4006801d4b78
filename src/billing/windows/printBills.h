#pragma once

#include <QDialog>

class Database;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class clsPrinters;

// "Print billing statements": the statements of all families or of those in
// arrears by at least an amount, one family per page.
class printBills : public QDialog
{
    Q_OBJECT

public:
    explicit printBills(QWidget *parent = nullptr);
    void setDB(Database &db) { m_db = &db; }
    void setprinters(clsPrinters &printer) { m_printer = &printer; }

private:
    void printIt();

    Database *m_db = nullptr;
    clsPrinters *m_printer = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_arrears = nullptr;
    QLineEdit *m_minArrears = nullptr;
    QCheckBox *m_inactive = nullptr;
};
