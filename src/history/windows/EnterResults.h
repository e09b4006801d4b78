#pragma once
#include "platform/windows/UnsavedWork.h"

#include <QList>

#include <memory>

class Database;
class HandEntry;
class newMeet;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class SwimStoreAction;

// "Enter meet results": one swimmer's swims typed by hand at a chosen meet.
// One window for the program's life: Close only hides it, keeping what was
// typed, once the user lets a time typed and not added go.
class EnterResults : public UnsavedWork
{
    Q_OBJECT
public:
    explicit EnterResults(QWidget *parent = nullptr);
    ~EnterResults() override;
    void setDB(Database &db);
    void setKid(qint32 kidKey, const QString &name);
    QString ownWork() const override;

protected:
    void leave() override;

private:
    void fillMeetList();
    // Rows committed (a meet renamed, dated, deleted or imported): the meet
    // list is read again, the meet chosen kept while it is there.
    void followMeets();
    void meetChosen();
    void showTimes();
    void swimStored();
    void addMeet();
    // The meet's line in the list, -1 when it is not listed.
    int rowOf(qint32 meetKey) const;
    void distanceChosen();

    Database *m_db = nullptr;
    QMetaObject::Connection m_following;
    std::unique_ptr<HandEntry> m_entry;
    newMeet *m_newMeet = nullptr;
    qint32 m_kidKey = 0;
    qint32 m_meetKey = 0;
    // Meets made here: listed at the end, though they hold no swim yet.
    QList<qint32> m_madeHere;
    QListWidget *m_meets = nullptr;
    QTableWidget *m_times = nullptr;
    QLineEdit *m_distance = nullptr;
    QListWidget *m_distances = nullptr;
    QRadioButton *m_strokes[5] = {};
    QRadioButton *m_courses[3] = {};
    QLineEdit *m_time = nullptr;
    QPushButton *m_add = nullptr;
    SwimStoreAction *m_swim = nullptr;
};
