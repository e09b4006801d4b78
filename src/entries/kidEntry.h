#pragma once

#include "foundation/times.h"
#include "meets/Meet.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// One individual-event entry of an entered swimmer: the meet's own event (so
// its number, distance, stroke and cuts are always the current ones), the
// entry time, the course it was swum in, the meet where it was swum (the
// proof of time, 0 when none) and the flags scratched, bonus and counted.
class kidEntry
{
public:
    // Course key stored unchecked; getCourse gives "" for keys other than 1-3.
    void setCourse(qint16 key) { m_courseKey = key; }
    qint16 getCourseKey() const { return m_courseKey; }
    bool isCounted() const { return m_counted; }
    void setCounted(bool flag) { m_counted = flag; }
    bool isScratched() const { return m_scratched; }
    void setScratch(bool flag) { m_scratched = flag; }
    // The entry time is held in whole hundredths from the moment it is made
    // (a conversion, a typed or read time), so every file and printout of the
    // entry shows the one value: 1:39.45498 is 1:39.45, 1:59.996 is 2:00.00.
    // NT, DQ, SCR and 0 stay as they are.
    void setTime(float time) { m_time = times::inHundredths(time); }
    // A typed time ("1:05.32"); an invalid text stores what the time parser
    // makes of it (NT for most).
    void changeTime(const QString &text);
    // Binds the event; the course becomes the meet's.
    void setEvent(const Meet &meet, Meet::EventPtr event);
    void setMeet(const Meet &meet);
    // "YDS", "LCM", "SCM"; empty for any other key.
    QString getCourse() const;

    bool hasEvent() const { return m_event != nullptr; }
    // True when the entry's event is an individual event of the meet, under
    // its number (not one deleted or renumbered since): the entry files
    // write no other.
    bool isIndividualEventOf(const Meet &meet) const
    {
        return m_event && !m_event->isRelay() && meet.getEvent(m_event->eventnumber()) == m_event;
    }
    const Meet::EventPtr &event() const { return m_event; }
    // The event's values; an entry without an event (a damaged file line)
    // gives 0 and empty text.
    qint16 Eventnum() const;
    qint16 dist() const;
    // Distance over 500.
    bool isDistance() const { return dist() > 500; }
    QString Strokename() const;
    qint16 strokeKey() const;
    float slowcut() const;

    float getTime() const { return m_time; }
    qint32 getMeetKey() const { return m_meetKey; }
    void setMeetkey(qint32 key) { m_meetKey = key; }
    // Reads an entry value of a squad entry file: event number, time, meet
    // key, state ("OK" or anything else for scratched), comma-separated.
    // Without a comma nothing changes. False when the text lacks the comma
    // after the time or after the meet key (the fields before it are set,
    // that one is not) or the event number names no event of the meet.
    bool setEntryString(const QString &text);
    // The same, telling a whole value whose event is not in the meet (an
    // event deleted since) from a damaged one.
    enum class EntryText { Read, NoEvent, Damaged };
    // A time no entry time can be is read as NT and its text put in
    // *notATime.
    EntryText readEntryString(const QString &text, QString *notATime = nullptr);
    // The event number a value names (before its first comma).
    static std::optional<qint16> eventNumberIn(const QString &text);
    // A time as a squad entry file stores it (an entry or best time): a
    // stored number; one no entry time can be (75, 99.5, 15000, -5:
    // times::isEntryTime) is NT, and *readAsNT says so. Nothing for a text
    // that is no number.
    static std::optional<float> storedTime(const QString &text, bool *readAsNT = nullptr);
    // The value setEntryString reads: " 5,  105.32,  12, OK".
    QString entryString() const;

    void setBonus(bool flag) { m_bonus = flag; }
    void compBonus() { m_bonus = !m_bonus; }
    bool getBonus() const { return m_bonus; }

private:
    Meet::EventPtr m_event;
    const Meet *m_meet = nullptr;
    float m_time = 0;
    qint16 m_courseKey = 0;
    qint32 m_meetKey = 0;
    bool m_scratched = false;
    bool m_bonus = false;
    bool m_counted = false;
};
