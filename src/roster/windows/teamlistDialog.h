#pragma once

#include "billing/Bills.h"
#include "roster/Squads.h"

#include <QDialog>

#include <memory>

class Database;
class QCheckBox;
class QListWidget;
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

    // Keeps the database, gives it to the ledger and lists the squads.
    void setDB(Database &db);
    // The page printer; without one the dialog makes its own.
    void setprinters(clsPrinters &printer);

private:
    void buildForm();
    void selectAll(bool selected);
    void print();
    // Prints one squad; gives whether its last line holds a left-hand entry
    // only.
    bool printSquad(const QString &name, qint32 squadKey, bool showBalance);
    clsPrinters &printer();

    Database *m_db = nullptr;
    Bills m_ledger;
    Squads m_squads;
    clsPrinters *m_printer = nullptr;
    std::unique_ptr<clsPrinters> m_ownPrinter;
    QListWidget *m_list = nullptr;
    QCheckBox *m_onePerPage = nullptr;
    QCheckBox *m_showBalance = nullptr;
};
