#pragma once

#include "roster/Squads.h"

#include "platform/db/Currency.h"

#include <QDialog>
#include <QHash>

#include <memory>

class Database;
class FamilyBalances;
class QCheckBox;
class QListWidget;
class Recordset;
class clsPrinters;

// "Print squad members" (the squad lists): the active swimmers of the chosen
// squads, two to a line with their birth dates, optionally with each
// swimmer's family balance.
class teamlist : public QDialog
{
    Q_OBJECT

public:
    explicit teamlist(QWidget *parent = nullptr);
    ~teamlist() override;

    // Keeps the database and lists the squads.
    void setDB(Database &db);
    // Where the balances come from ("Show family's balance").
    void setBalances(FamilyBalances &balances) { m_balances = &balances; }
    // The page printer; without one the dialog makes its own.
    void setprinters(clsPrinters &printer);

private:
    void buildForm();
    void selectAll(bool selected);
    void print();
    // Prints one squad; gives whether its last line holds a left-hand entry
    // only.
    // balances: the family balances, or none.
    bool printSquad(const QString &name, qint32 squadKey, const QHash<qint32, Currency> *balances);
    void printEntry(const Recordset &row, qint32 end);
    clsPrinters &printer();

    Database *m_db = nullptr;
    FamilyBalances *m_balances = nullptr;
    Squads m_squads;
    clsPrinters *m_printer = nullptr;
    std::unique_ptr<clsPrinters> m_ownPrinter;
    QListWidget *m_list = nullptr;
    QCheckBox *m_onePerPage = nullptr;
    QCheckBox *m_showBalance = nullptr;
};
