#pragma once

#include <QDialog>
#include <QList>

class Database;
class QLabel;
class QRadioButton;
class QTableWidget;

// "Billing data": one swimmer's ledger rows of one fee type and their total.
// It only reads, and reads again whenever rows are committed.
class billdata : public QDialog
{
    Q_OBJECT

public:
    explicit billdata(QWidget *parent = nullptr);
    void setDB(Database &db);
    // The swimmer and the name shown; shows the family-account rows.
    void setKey(qint32 kidKey, const QString &firstName, const QString &lastName);
    // Shows the rows of that fee type (1 to 4).
    void showFeeType(qint16 feeType);

private:
    qint16 shownFeeType() const;
    void databaseChanged();

    Database *m_db = nullptr;
    qint32 m_kidKey = 0;
    QLabel *m_name = nullptr;
    QTableWidget *m_grid = nullptr;
    QLabel *m_total = nullptr;
    QList<QRadioButton *> m_options;
};
