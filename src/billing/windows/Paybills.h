#pragma once

#include "billing/Bills.h"

#include <QDialog>
#include <QList>

#include <memory>

class Database;
class Parents;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;
class clsPrinters;

// "Bill families": receives money from a family or posts a single charge on
// one of its swimmers, shows the family's rows of one fee type with their
// total, and prints the family's statement with the billing message.
class Paybills : public QDialog
{
    Q_OBJECT

public:
    explicit Paybills(QWidget *parent = nullptr);
    ~Paybills() override;
    void setDB(Database &db) { m_db = &db; }
    void setprinters(clsPrinters &printer) { m_printer = &printer; }
    // The family to bill (the current row of the object given); fills the
    // dialog. The dialog keeps a family object of its own on that family, so
    // a family chosen elsewhere meanwhile cannot receive its postings.
    void setParents(const Parents &parents);

    // Shows the family's rows of that fee type (1 to 4) and their total.
    void showFeeBills(qint16 feeType);

private:
    void buildForm();
    void postBill();
    void printStatement();
    qint16 checkedFeeType() const;
    qint16 checkedPayType() const;

    Database *m_db = nullptr;
    std::unique_ptr<Parents> m_parents;
    clsPrinters *m_printer = nullptr;
    Bills m_ledger;
    QList<qint32> m_kidKeys;
    QLabel *m_name = nullptr;
    QListWidget *m_kidList = nullptr;
    QLineEdit *m_desc = nullptr;
    QLineEdit *m_amount = nullptr;
    QRadioButton *m_charge = nullptr;
    QList<QRadioButton *> m_payTypes;
    QList<QRadioButton *> m_feeTypes;
    QTableWidget *m_grid = nullptr;
    QLineEdit *m_sum = nullptr;
    QPlainTextEdit *m_message = nullptr;
    QCheckBox *m_byDate = nullptr;
};
