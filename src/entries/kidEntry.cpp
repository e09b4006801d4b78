/*
 * Holds one swimmer's entry in one event: the event, the meet, its course key, the time, a meet
 * key and a scratched flag, together with the comma text form "event, time, meet key,
 * OK|Scratched" used in squad entry files. readEntryString parses that text field by field and
 * stops at the first field that fails, and entryString writes it back. The getters that come from
 * the event give 0 or empty text while no event is set.
 */
#include "entries/kidEntry.h"

#include "entries/SquadFileFields.h"
#include "foundation/FieldRange.h"
#include "foundation/Numbers.h"
#include "foundation/course.h"
#include "foundation/times.h"
#include "meets/clsEvents.h"


void kidEntry::changeTime(const QString &text)
{
    // The text goes through the times parser, and its Single value becomes the entry time.
    times time;
    time.setText(text);
    setTime(time.getSingle());
}

void kidEntry::setEvent(const Meet &meet, Meet::EventPtr event)
{
    m_meet = &meet;
    m_event = std::move(event);
    // The course key is copied from the meet at the time of the call.
    m_courseKey = meet.courseKey();
}

void kidEntry::setMeet(const Meet &meet)
{
    m_meet = &meet;
    m_courseKey = meet.courseKey();
}

QString kidEntry::getCourse() const { return course().getCourseString(m_courseKey); }

// With no event the number is 0, and entryString then writes "0" as the event.
qint16 kidEntry::Eventnum() const { return m_event ? m_event->eventnumber() : qint16(0); }

qint16 kidEntry::dist() const { return m_event ? m_event->Distance() : qint16(0); }

QString kidEntry::Strokename() const { return m_event ? m_event->stroke() : QString(); }

qint16 kidEntry::strokeKey() const { return m_event ? m_event->strokeKey() : qint16(0); }

float kidEntry::slowcut() const { return m_event ? m_event->slowcut() : 0.0f; }

bool kidEntry::setEntryString(const QString &text) { return readEntryString(text) == EntryText::Read; }

std::optional<qint16> kidEntry::eventNumberIn(const QString &text)
{
    // Only the text before the first comma is read; with no comma, indexOf gives -1 and left(-1)
    // yields the whole text.
    const std::optional<double> number = SquadFileFields::EventNumber.read(text.left(text.indexOf(u',')));
    return number ? std::optional<qint16>(qint16(*number)) : std::nullopt;
}

std::optional<float> kidEntry::storedTime(const QString &text, bool *readAsNT)
{
    // A field with no stored value gives nullopt, which readEntryString reports as Damaged.
    if (!Numbers::storedValue(text))
        return std::nullopt;
    // A number that is no entry time ("75.5", "1e2", "+5") is NT, and said.
    const std::optional<double> time = FieldRange::EntryTime.read(text);
    if (readAsNT)
        *readAsNT = !time;
    // A stored number that fails the entry-time range is taken as 10000, and readAsNT is set.
    constexpr float noTime = 10000;
    return time ? float(*time) : noTime;
}

kidEntry::EntryText kidEntry::readEntryString(const QString &text, QString *notATime)
{
    // Each number as written, never the digits at its start; each value is
    // taken as far as the text is whole.
    const qsizetype p1 = text.indexOf(u',');
    const std::optional<qint16> eventNumber = eventNumberIn(text);
    if (p1 < 0 || !eventNumber)
        return EntryText::Damaged;
    // The event is looked up before the later fields are checked, so even a Damaged result can
    // leave m_event changed; without a meet it becomes null and the result is at best NoEvent.
    m_event = m_meet ? m_meet->getEvent(*eventNumber) : nullptr;
    const QString rest = text.mid(p1 + 1).trimmed();
    const qsizetype p2 = rest.indexOf(u',');
    bool readAsNT = false;
    // With no second comma there is no time field, so the text is Damaged.
    const std::optional<float> time = p2 < 0 ? std::nullopt : storedTime(rest.left(p2), &readAsNT);
    if (!time)
        return EntryText::Damaged;
    if (readAsNT && notATime)
        *notATime = rest.left(p2).trimmed();
    // The time is set before the meet key is checked, so a Damaged text can still leave a new
    // time.
    setTime(*time);
    const QString rest2 = rest.mid(p2 + 1).trimmed();
    const qsizetype p3 = rest2.indexOf(u',');
    const std::optional<double> meetKey = p3 < 0 ? std::nullopt : SquadFileFields::MeetKey.read(rest2.left(p3));
    if (!meetKey)
        return EntryText::Damaged;
    m_meetKey = qint32(*meetKey);
    // Anything after the third comma other than "OK", in any case and including nothing at all,
    // marks the entry scratched: "12, 35.40, 7, ok" reads as event 12, time 35.40, meet key 7, not
    // scratched.
    m_scratched = rest2.mid(p3 + 1).trimmed().toUpper() != u"OK";
    return m_event ? EntryText::Read : EntryText::NoEvent;
}

QString kidEntry::entryString() const
{
    // A stored value no entry time can be (80, 65: seconds of 60 or more)
    // is written as NT, as the entry files send it and the reader takes it.
    return Numbers::str(int(Eventnum())) + QStringLiteral(", ") + SquadFileFields::timeText(m_time) + QStringLiteral(", ")
           + Numbers::str(int(m_meetKey)) + (m_scratched ? QStringLiteral(", Scratched") : QStringLiteral(", OK"));
}
