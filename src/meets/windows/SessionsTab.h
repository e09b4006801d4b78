#pragma once

#include "meets/Meet.h"

#include <QObject>

#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

// The meet editor's page "Sessions": the user ends each session at an event
// and may rename it; Save hands the sessions to the meet.
class SessionsTab : public QObject
{
    Q_OBJECT

public:
    // The sessions a meet file has room for.
    static constexpr int MaxSessions = 20;

    explicit SessionsTab(QWidget *page);

    void load(Meet &meet);
    // The meet's events as they stand (the events page may have changed
    // them since the load); the sessions ended so far stay as they are.
    void listEvents(const Meet &meet);
    void clear();
    // The session table in order, for the meet.
    const Meet::SessionList &sessions() const { return m_sessions; }

    // The controls the editor's growth moves and stretches.
    QListWidget *eventList() const { return m_evlist; }
    QListWidget *sessionEnds() const { return m_sessends; }
    QListWidget *sessionNames() const { return m_sesnames; }
    QLineEdit *nameBox() const { return m_sestext; }
    QPushButton *clearButton() const { return m_clear; }

signals:
    // A session was ended, renamed or cleared.
    void changed();

protected:
    // The name box selects its whole text when it gets the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endSession();
    void rename();

    QListWidget *m_evlist = nullptr;
    QPushButton *m_moveit = nullptr;
    std::array<QRadioButton *, 3> m_sexes{};
    QListWidget *m_sessends = nullptr;
    QListWidget *m_sesnames = nullptr;
    QLineEdit *m_sestext = nullptr;
    QPushButton *m_clear = nullptr;
    Meet::SessionList m_sessions;
};
