#pragma once

#include <QDialog>

class Database;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class clsPrinters;

// "Print balances by family": the balance report of all families or of the
// delinquents below a balance.
class printBalances : public QDialog
{
    Q_OBJECT

public:
    explicit printBalances(QWidget *parent = nullptr);
    void setDB(Database &db) { m_db = &db; }
    void setprinters(clsPrinters &printer) { m_printer = &printer; }

private:
    void printIt();

    Database *m_db = nullptr;
    clsPrinters *m_printer = nullptr;
    QRadioButton *m_delinquents = nullptr;
    QLineEdit *m_below = nullptr;
    QCheckBox *m_inactive = nullptr;
};
