#pragma once
#include <QObject>
#include <QString>

#include <functional>

class HandEntry;
class QLineEdit;
class TypedStoreAction;
class QPushButton;
class QRadioButton;

// The one action that stores a swim typed by hand, for every window that
// has one (Enter results, Times by meet): the distance, the stroke and the
// time of the meet chosen, stored through its Add button, which is the
// window's default, so Return presses it. One typing stores one swim: once
// stored, Add waits until the time is typed anew (TypedStoreAction). A text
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

    // Another swimmer empties the time box: the last one's typing is none of hers.
    void setEntry(HandEntry *entry, qint32 kidKey);
    // The meet chosen, 0 for none: a swim is stored only at a meet.
    void setMeet(qint32 meetKey);
    qint32 meet() const { return m_meetKey; }
    // What the window does once a swim is stored (shows it, keeps its work).
    void setOnStored(std::function<void()> stored) { m_onStored = std::move(stored); }
    // The question about a time typed and not stored; empty when the box is
    // empty or Add would store nothing.
    QString unstoredTime() const;
    // Stores the swim typed, once per typing; true when stored.
    bool store();
    // The window let its typing go: a time typed and not stored is gone.
    void dropUnstored();

private:
    bool storeSwim();
    qint16 strokeKey() const;

    Controls m_controls;
    QString m_windowName;
    HandEntry *m_entry = nullptr;
    qint32 m_kidKey = 0;
    qint32 m_meetKey = 0;
    TypedStoreAction *m_typed = nullptr;
    std::function<void()> m_onStored;
};
