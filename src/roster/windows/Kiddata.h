#pragma once

#include "roster/SquadSwimmers.h"

#include <QDialog>

class Database;
class FamilyBilling;
class QListWidget;
class QPushButton;
class QTableView;

// "Kids names": the swimmers of one squad at a time in a grid, the squad
// chosen from the list of squads. Modeless: the main window gives it the
// database and shows it beside itself. "Show Bills" (or a double click on a
// row) opens the one-swimmer billing window of the current row through the
// billing handed in; without one it stays disabled.
class Kiddata : public QDialog
{
    Q_OBJECT

public:
    explicit Kiddata(QWidget *parent = nullptr);

    // The window reads its squads and swimmers again whenever rows are
    // committed to the database (a squad renamed, a family deleted).
    void setDB(Database &db);
    // "Show Bills" waits for it, disabled.
    void setBilling(FamilyBilling &billing);
    // The swimmer of the grid's current row, the one whose bills the window
    // opens; 0 when no row is current.
    qint32 currentKidKey() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Lists the squads, keeping the squad and the swimmer chosen when they
    // are still there.
    void load();
    void showSquad(int row);
    void databaseChanged();
    // Opens the bills of the grid's current swimmer.
    void showBills();
    // "Show Bills" is enabled while a swimmer's row is current.
    void enableShowBills();

    Database *m_db = nullptr;
    FamilyBilling *m_billing = nullptr;
    SquadSwimmers m_swimmers;
    bool m_loaded = false;
    QListWidget *m_teams = nullptr;
    QTableView *m_grid = nullptr;
    QPushButton *m_showBills = nullptr;
};
