#pragma once
#include <QObject>
#include <QString>

#include <functional>

class HandEntry;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The one action that stores a swim typed by hand, for every window that
// has one (Enter results, Times by meet): the distance, the stroke and the
// time of the meet chosen, stored through its Add button, which is the
// window's default, so Return presses it. One Return stores one swim: once
// stored, Add waits until the meet, distance, stroke or time changes. A text
// refused is named in the message, and nothing is stored.
class SwimStoreAction : public QObject
{
public:
    struct Controls
    {
        QLineEdit *distance = nullptr;
        QRadioButton *const *strokes = nullptr; // five: Free, Back, Breast, Fly, IM
        QLineEdit *time = nullptr;
        QPushButton *add = nullptr;
    };

    // windowName titles a refusal of anything but the time, and names the
    // window in the question about a time not stored.
    SwimStoreAction(QObject *parent, const Controls &controls, const QString &windowName);

    void setEntry(HandEntry *entry, qint32 kidKey);
    // The meet chosen, 0 for none: a swim is stored only at a meet.
    void setMeet(qint32 meetKey);
    qint32 meet() const { return m_meetKey; }
    // What the window does once a swim is stored (shows it, keeps its work).
    void setOnStored(std::function<void()> stored) { m_onStored = std::move(stored); }
    // The question about a time typed and not stored; empty when the box is
    // empty or holds the time last stored.
    QString unstoredTime() const;
    // Stores the swim typed; true when stored.
    bool store();

private:
    // The meet, distance, stroke or time changed: Add may store again.
    void changed();
    qint16 strokeKey() const;

    Controls m_controls;
    QString m_windowName;
    HandEntry *m_entry = nullptr;
    qint32 m_kidKey = 0;
    qint32 m_meetKey = 0;
    bool m_changedSinceStored = true;
    // The time text last stored; it stays in its box.
    QString m_stored;
    std::function<void()> m_onStored;
};
