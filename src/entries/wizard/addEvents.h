#pragma once

#include "entries/kidEntry.h"
#include "meets/Meet.h"
#include "platform/windows/UnsavedWork.h"

#include <memory>
#include <vector>

class QLineEdit;
class QListWidget;

// "Add new  event for Swimmer": one of the events a swimmer is not entered
// in, with a seed time (the event's slow cut until one is typed, before or
// after the event is chosen).
// setEvents, setMeet, exec; then isEvent and getEntry. Esc and the close
// box ask before an event chosen or a seed typed is dropped; Cancel drops it.
class addEvents : public UnsavedWork
{
    Q_OBJECT

public:
    explicit addEvents(QWidget *parent = nullptr);
    ~addEvents() override;

    // The events offered, in their order; a new entry is made.
    void setEvents(std::vector<Meet::EventPtr> events);
    void setMeet(const Meet &meet) { m_meet = &meet; }
    // True after "Add" with an event chosen.
    bool isEvent() const { return m_chosen; }
    // The new entry, handed over once.
    std::unique_ptr<kidEntry> getEntry() { return std::move(m_entry); }

    QString ownWork() const override;

protected:
    void leave() override;

private:
    void eventClicked();
    void addClicked();
    Meet::EventPtr chosenEvent() const;

    std::vector<Meet::EventPtr> m_events;
    const Meet *m_meet = nullptr;
    std::unique_ptr<kidEntry> m_entry;
    bool m_chosen = false;
    bool m_seedTyped = false;
    QLineEdit *m_seedTime = nullptr;
    QListWidget *m_list = nullptr;
};
