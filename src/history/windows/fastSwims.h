#pragma once
#include "history/FastestSwims.h"

#include <QDialog>

class Database;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

// "Print fastest swims on the team": the top swimmers per event and sex in
// one course, over all ages or per chosen age group.
class fastSwims : public QDialog
{
    Q_OBJECT
public:
    explicit fastSwims(QWidget *parent = nullptr);
    void setDB(Database &db) { m_db = &db; }

private:
    void byAgeClicked();
    void printIt();
    // Said when no list has a swimmer: which swimmers were looked at, in
    // which course.
    static QString nothingToPrint(const FastestSwims::Options &options);

    Database *m_db = nullptr;
    QList<FastestSwims::AgeRange> m_groups;
    QComboBox *m_top = nullptr;
    QCheckBox *m_activeOnly = nullptr;
    QCheckBox *m_skip25 = nullptr;
    QRadioButton *m_courses[3] = {};
    QCheckBox *m_byAge = nullptr;
    QListWidget *m_ageGroups = nullptr;
    QLineEdit *m_ageDate = nullptr;
};
