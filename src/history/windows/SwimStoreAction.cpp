#include "history/windows/SwimStoreAction.h"

#include "history/HandEntry.h"
#include "history/windows/HistoryControls.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

SwimStoreAction::SwimStoreAction(QObject *parent, const Controls &controls, const QString &windowName)
    : QObject(parent), m_controls(controls), m_windowName(windowName)
{
    m_controls.add->setDefault(true);
    m_controls.add->setEnabled(false);
    connect(m_controls.time, &QLineEdit::textChanged, this, GuardedSlot(QStringLiteral("take the time"), [this] { changed(); }));
    connect(m_controls.distance, &QLineEdit::textChanged, this,
            GuardedSlot(QStringLiteral("take the distance"), [this] { changed(); }));
    for (int i = 0; i < 5; ++i)
        connect(m_controls.strokes[i], &QRadioButton::toggled, this,
                GuardedSlot(QStringLiteral("take the stroke"), [this] { changed(); }));
    connect(m_controls.add, &QPushButton::clicked, this, GuardedSlot(QStringLiteral("store the time"), [this] { store(); }));
}

void SwimStoreAction::setEntry(HandEntry *entry, qint32 kidKey)
{
    if (entry == m_entry && kidKey == m_kidKey)
        return;
    m_entry = entry;
    m_kidKey = kidKey;
    changed();
}

void SwimStoreAction::setMeet(qint32 meetKey)
{
    // The meet list read again after a commit (this swim's too) chooses the
    // same meet: no change.
    if (meetKey == m_meetKey)
        return;
    m_meetKey = meetKey;
    changed();
}

void SwimStoreAction::changed()
{
    m_changedSinceStored = true;
    m_controls.add->setEnabled(m_entry != nullptr && m_meetKey != 0);
}

qint16 SwimStoreAction::strokeKey() const { return qint16(historyChosenOption(m_controls.strokes, 5) + 1); }

QString SwimStoreAction::unstoredTime() const
{
    return historyUnaddedTime(m_controls.time->text(), m_stored, m_windowName);
}

bool SwimStoreAction::store()
{
    // A click or Return that reaches Add while it waits stores nothing again.
    if (m_entry == nullptr || m_meetKey == 0 || !m_changedSinceStored)
        return false;
    const QString time = m_controls.time->text();
    const QString refused = m_entry->addTime(m_kidKey, m_meetKey, strokeKey(), m_controls.distance->text(), time);
    if (!refused.isEmpty()) {
        // Titled for the box refused: the time, or else the distance or meet.
        Ui::instance().message(refused, HandEntry::timeRefusal(time).isEmpty() ? m_windowName : QStringLiteral("Illegal time"));
        return false;
    }
    m_stored = time;
    m_changedSinceStored = false;
    m_controls.add->setEnabled(false);
    if (m_onStored)
        m_onStored();
    return true;
}
