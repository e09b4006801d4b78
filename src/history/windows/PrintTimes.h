#pragma once
#include <QDialog>

class Database;
class QCheckBox;
class QListWidget;
class QPushButton;

// "Print Swimmer Times": the best times of every active swimmer of the
// chosen squads, one column per chosen course.
class PrintTimes : public QDialog
{
    Q_OBJECT
public:
    explicit PrintTimes(QWidget *parent = nullptr);
    void setDB(Database &db);

private:
    void printIt();

    Database *m_db = nullptr;
    QListWidget *m_squads = nullptr;
    QCheckBox *m_courses[3] = {};
    QCheckBox *m_onePerPage = nullptr;
    QPushButton *m_print = nullptr;
};
