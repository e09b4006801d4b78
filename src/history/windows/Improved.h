#pragma once
#include <QDialog>

class Database;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Print times from meet": improved times, or all times, at one meet for
// the swimmers of the chosen squads.
class Improved : public QDialog
{
    Q_OBJECT
public:
    explicit Improved(QWidget *parent = nullptr);
    void setDB(Database &db);

private:
    void printIt();

    Database *m_db = nullptr;
    QListWidget *m_meets = nullptr;
    QListWidget *m_squads = nullptr;
    QRadioButton *m_improved = nullptr;
    QPushButton *m_print = nullptr;
    QLabel *m_status = nullptr;
};
