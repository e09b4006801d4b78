#pragma once
#include "history/TimeStandardsClasses.h"

#include <QDialog>

class Database;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Print Swimmer Times": for every active swimmer of the chosen squads
// either the best times, one column per chosen course with the class each
// reaches in the chosen time standards, or the times of every meet since a
// date.
class PrintTimes : public QDialog
{
    Q_OBJECT
public:
    explicit PrintTimes(QWidget *parent = nullptr);
    void setDB(Database &db);

private:
    QWidget *buildTimesFrame();
    void loadStandards();
    void chooseStandards();
    void showStandards(const QString &path);
    void printIt();

    Database *m_db = nullptr;
    QListWidget *m_squads = nullptr;
    QLineEdit *m_since = nullptr;
    QCheckBox *m_courses[3] = {};
    QRadioButton *m_bestTimes = nullptr;
    QCheckBox *m_landscape = nullptr;
    QCheckBox *m_onePerPage = nullptr;
    QLabel *m_standardsLabel = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_print = nullptr;
    TimeStandardsClasses m_standards;
    bool m_useStandards = false;
};
