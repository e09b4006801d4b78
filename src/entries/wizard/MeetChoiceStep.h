#pragma once

#include <QWidget>

class Meet;
class QLabel;
class QPushButton;

// Step 1 of the entry wizard: the meet to enter (name in bold, date,
// location) and "Select different meet".
class MeetChoiceStep : public QWidget
{
public:
    explicit MeetChoiceStep(QWidget *parent = nullptr);

    // No meet shown.
    void clear();
    void showMeet(const Meet &meet);
    QPushButton *selectButton() const { return m_selNewMeet; }

private:
    QLabel *m_meetName = nullptr;
    QLabel *m_meetDate = nullptr;
    QLabel *m_location = nullptr;
    QPushButton *m_selNewMeet = nullptr;
};
