#pragma once

#include <QDialog>

class Database;
class Parents;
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
    void setParents(Parents &parents) { m_parents = &parents; }
    void setprinters(clsPrinters &printer) { m_printer = &printer; }

private:
    void printIt();

    Database *m_db = nullptr;
    Parents *m_parents = nullptr;
    clsPrinters *m_printer = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_arrears = nullptr;
    QLineEdit *m_minArrears = nullptr;
    QCheckBox *m_inactive = nullptr;
};
