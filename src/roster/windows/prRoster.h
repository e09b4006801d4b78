#pragma once

#include "roster/Roster.h"
#include "roster/Squads.h"

#include <QDate>
#include <QDialog>

class Database;
class Parents;
class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class clsPrinters;

// "Print roster and attendance sheets": the entire roster, or the rosters or
// weekly attendance sheets of the chosen squads, through a Roster. Each
// printing is a print job of its own; the dialog stays open for more.
class prRoster : public QDialog
{
    Q_OBJECT

public:
    // Today decides the week the attendance sheets start in.
    explicit prRoster(QWidget *parent = nullptr, const QDate &today = QDate::currentDate());

    void setprinters(clsPrinters &printer);
    // Keeps the database and lists its squads.
    void setDB(Database &db);
    void setParents(Parents &parents);

    // The first day of the attendance sheets: the day last picked, or the
    // one typed when the sheets were last printed.
    QDate startingDate() const { return m_startDate; }

private:
    void buildForm();
    void showStartingDate(const QDate &date);
    void pickDay(int position);
    void moveWeek(int days);
    void printEntire();
    void printSelected();

    Roster m_roster;
    Squads m_squads;
    QDate m_weekStart;
    QDate m_startDate;
    QListWidget *m_squadList = nullptr;
    QPushButton *m_printSelected = nullptr;
    QRadioButton *m_rosterOption = nullptr;
    QCheckBox *m_skipLine = nullptr;
    QGroupBox *m_dates = nullptr;
    QListWidget *m_days = nullptr;
    QLineEdit *m_date = nullptr;
};
