#pragma once
#include "platform/windows/UnsavedWork.h"

#include <functional>
#include <memory>

class Database;
class HandEntry;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class SwimStoreAction;

// "Times by meet": one swimmer's meets, newest first, the swims at the meet
// chosen (splits marked), a swim added by hand and all meets printed.
class showMeets : public UnsavedWork
{
    Q_OBJECT
public:
    // Prints all the swimmer's times since 1-1-1990 in the courses checked
    // (yards, long-course metres, short-course metres).
    using PrintAllMeets = std::function<void(qint32 kidKey, bool yards, bool lcm, bool scm)>;

    explicit showMeets(QWidget *parent = nullptr);
    ~showMeets() override;
    void setDB(Database &db);
    // Lists the swimmer's meets; the caption names the swimmer.
    void setKidkey(qint32 kidKey);
    void setMeetkey(qint32 meetKey) { m_meetKey = meetKey; }
    // Without one, "Print all meets" is disabled.
    void setPrintAllMeets(PrintAllMeets print);
    QString ownWork() const override;

private:
    void fillMeetList();
    bool meetStillListed() const;
    void showWholeMeetLines();
    void meetChosen();
    void showSwims();
    void deleteSwim();
    void printAll();

    Database *m_db = nullptr;
    std::unique_ptr<HandEntry> m_entry;
    PrintAllMeets m_print;
    qint32 m_kidKey = 0;
    qint32 m_meetKey = 0;
    QListWidget *m_meets = nullptr;
    QTableWidget *m_times = nullptr;
    QRadioButton *m_courses[3] = {};
    QRadioButton *m_strokes[5] = {};
    QListWidget *m_distances = nullptr;
    QLineEdit *m_distance = nullptr;
    QLineEdit *m_time = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_printButton = nullptr;
    QCheckBox *m_printCourses[3] = {};
    SwimStoreAction *m_swim = nullptr;
};
