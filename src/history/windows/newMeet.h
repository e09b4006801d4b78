#pragma once
#include <QDate>
#include <QDialog>

class QLineEdit;
class QRadioButton;

// "Add new meet": name, location, date and course of a meet typed by hand.
// Create keeps what was typed for the next opening.
class newMeet : public QDialog
{
    Q_OBJECT
public:
    explicit newMeet(QWidget *parent = nullptr);
    bool isOK() const { return m_ok; }
    QString getMeetName() const { return m_name; }
    QDate getMeetDate() const { return m_date; }
    QString getMeetLocation() const { return m_location; }
    qint16 getCourseKey() const { return m_courseKey; }

private:
    void create();
    void cancel();

    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_locationEdit = nullptr;
    QLineEdit *m_dateEdit = nullptr;
    QRadioButton *m_courses[3] = {};
    bool m_ok = false;
    QString m_name;
    QString m_location;
    QDate m_date;
    qint16 m_courseKey = 1;
};
