#pragma once

#include "platform/windows/UnsavedWork.h"

#include <QDate>
#include <QStringList>

#include <functional>

class QLineEdit;
struct TableDef;
class QRadioButton;

// "Add new meet": name, location, date and course of a meet typed by hand.
// Create keeps what was typed for the next opening; Cancel (and Esc or the
// close box, once the user lets the typing go) starts the form afresh. The
// name and location take no more than the Meets table's columns hold.
class newMeet : public UnsavedWork
{
    Q_OBJECT
public:
    explicit newMeet(const TableDef &meets, QWidget *parent = nullptr);
    // Whether a meet of the name is stored for the day: Create asks before
    // it makes a twin.
    void setStoredCheck(std::function<bool(const QString &name, const QDate &date)> stored) { m_stored = std::move(stored); }
    bool isOK() const { return m_ok; }
    QString getMeetName() const { return m_name; }
    QDate getMeetDate() const { return m_date; }
    QString getMeetLocation() const { return m_location; }
    qint16 getCourseKey() const { return m_courseKey; }
    QString ownWork() const override;

protected:
    void leave() override;

private:
    void create();

    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_locationEdit = nullptr;
    QLineEdit *m_dateEdit = nullptr;
    QRadioButton *m_courses[3] = {};
    bool m_ok = false;
    std::function<bool(const QString &, const QDate &)> m_stored;
    QString m_name;
    QString m_location;
    QDate m_date;
    qint16 m_courseKey = 1;
    // The form as Create kept it, or as it started.
    QStringList m_kept;
};
