#pragma once

#include "roster/Squads.h"

#include <QDialog>

#include <memory>

class Database;
class QListWidget;
class QPushButton;
class Recordset;

// "Move swimmers between squads": moves swimmers from one squad to another,
// one at a time, by rewriting their SquadKey. Active and inactive swimmers
// are listed alike, by last name.
class MoveSqds : public QDialog
{
    Q_OBJECT

public:
    explicit MoveSqds(QWidget *parent = nullptr);
    ~MoveSqds() override;

    void setDB(Database &db);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void load();
    // Lists the swimmers of the squad chosen in the squad list.
    void fillSwimmers(QListWidget *squadList, QListWidget *swimmerList, std::unique_ptr<Recordset> &rows);
    void fillFrom();
    void moveClicked();

    Database *m_db = nullptr;
    Squads m_squads;
    std::unique_ptr<Recordset> m_from;
    std::unique_ptr<Recordset> m_to;
    bool m_loaded = false;
    QListWidget *m_lsFrom = nullptr;
    QListWidget *m_lsSwimmers = nullptr;
    QListWidget *m_lsTo = nullptr;
    QListWidget *m_toSwimmers = nullptr;
    QPushButton *m_moveTo = nullptr;
};
