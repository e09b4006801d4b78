/*
 * Stores one hand-typed swim from a window's distance, stroke and time boxes at the chosen meet. A
 * TypedStoreAction works the Add button and is given two lambdas: one stores the swim, and the
 * other says whether storing is possible, which needs both an entry and a meet. setEntry and
 * setMeet each end with update, so Add follows the new state. A change of swimmer also drops the
 * pending typing.
 */
#include "history/windows/SwimStoreAction.h"

#include "history/HandEntry.h"
#include "foundation/windows/TypedStoreAction.h"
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
    m_typed = new TypedStoreAction(*m_controls.time, *m_controls.add, [this] { return storeSwim(); },
                                   [this] { return m_entry != nullptr && m_meetKey != 0; });
}

void SwimStoreAction::setEntry(HandEntry *entry, qint32 kidKey)
{
    if (entry == m_entry && kidKey == m_kidKey)
        return;
    // Only a different swimmer drops the typing. The same swimmer with another entry keeps it.
    if (kidKey != m_kidKey)
        m_typed->dropTyping();
    m_entry = entry;
    m_kidKey = kidKey;
    m_typed->update();
}

void SwimStoreAction::setMeet(qint32 meetKey)
{
    m_meetKey = meetKey;
    m_typed->update();
}

// The chosen option's index plus one, so stroke keys start at 1.
qint16 SwimStoreAction::strokeKey() const { return qint16(historyChosenOption(m_controls.strokes, 5) + 1); }

QString SwimStoreAction::unstoredTime() const
{
    return historyUnaddedTime(m_controls.time->text(), m_typed->pending(), m_windowName);
}

bool SwimStoreAction::store() { return m_typed->storeTyped(); }

void SwimStoreAction::dropUnstored() { m_typed->dropUnstored(); }

bool SwimStoreAction::storeSwim()
{
    const QString time = m_controls.time->text();
    const QString refused = m_entry->addTime(m_kidKey, m_meetKey, strokeKey(), m_controls.distance->text(), time);
    if (!refused.isEmpty()) {
        // Titled for the box refused: the time, or else the distance or meet.
        Ui::instance().message(refused, HandEntry::timeRefusal(time).isEmpty() ? m_windowName : QStringLiteral("Illegal time"));
        return false;
    }
    // The callback is optional. A window that set none still gets true back.
    if (m_onStored)
        m_onStored();
    return true;
}
