#pragma once
#include "history/FastestSwims.h"

#include <QDialog>

class Database;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTableWidget;

// "View fastest times": the active swimmers of one sex and age range ranked
// by their best real time in one event of one course, with their ages.
class viewFastest : public QDialog
{
    Q_OBJECT
public:
    explicit viewFastest(QWidget *parent = nullptr);
    void setDB(Database &db) { m_db = &db; }

private:
    void ageGroupChosen();
    void showIt();
    // The typed age box as a whole number; false (and a message) when it is not one.
    bool typedAge(const QLineEdit *box, qint16 &age);
    // Who the list leaves out for want of a birthday, and why; empty for none.
    static QString leftOutText(const QStringList &withoutBirthday);

    Database *m_db = nullptr;
    QList<FastestSwims::AgeRange> m_groups;
    QLineEdit *m_minage = nullptr;
    QLineEdit *m_maxage = nullptr;
    QListWidget *m_ageGroups = nullptr;
    QRadioButton *m_sexes[2] = {};
    QListWidget *m_distances = nullptr;
    QRadioButton *m_courses[3] = {};
    QRadioButton *m_strokes[5] = {};
    QLineEdit *m_ageDate = nullptr;
    QTableWidget *m_grid = nullptr;
    QLabel *m_leftOut = nullptr;
};
