#include "entries/kidEntry.h"

#include "foundation/Numbers.h"
#include "foundation/course.h"
#include "foundation/times.h"
#include "meets/clsEvents.h"

void kidEntry::changeTime(const QString &text)
{
    times time;
    time.setText(text);
    m_time = time.getSingle();
}

void kidEntry::setEvent(const Meet &meet, Meet::EventPtr event)
{
    m_meet = &meet;
    m_event = std::move(event);
    m_courseKey = meet.courseKey();
}

void kidEntry::setMeet(const Meet &meet)
{
    m_meet = &meet;
    m_courseKey = meet.courseKey();
}

QString kidEntry::getCourse() const { return course().getCourseString(m_courseKey); }

qint16 kidEntry::Eventnum() const { return m_event ? m_event->eventnumber() : qint16(0); }

qint16 kidEntry::dist() const { return m_event ? m_event->Distance() : qint16(0); }

QString kidEntry::Strokename() const { return m_event ? m_event->stroke() : QString(); }

qint16 kidEntry::strokeKey() const { return m_event ? m_event->strokeKey() : qint16(0); }

float kidEntry::slowcut() const { return m_event ? m_event->slowcut() : 0.0f; }

bool kidEntry::setEntryString(const QString &text) { return readEntryString(text) == EntryText::Read; }

qint16 kidEntry::eventNumberIn(const QString &text) { return Numbers::integerValue(text.left(text.indexOf(u','))); }

kidEntry::EntryText kidEntry::readEntryString(const QString &text)
{
    const qsizetype p1 = text.indexOf(u',');
    if (p1 < 0)
        return EntryText::Damaged;
    m_event = m_meet ? m_meet->getEvent(eventNumberIn(text)) : nullptr;
    const QString rest = text.mid(p1 + 1).trimmed();
    const qsizetype p2 = rest.indexOf(u',');
    if (p2 < 0)
        return EntryText::Damaged;
    m_time = Numbers::singleValue(rest.left(p2));
    const QString rest2 = rest.mid(p2 + 1).trimmed();
    const qsizetype p3 = rest2.indexOf(u',');
    if (p3 < 0)
        return EntryText::Damaged;
    m_meetKey = Numbers::toLong(Numbers::val(rest2.left(p3)));
    m_scratched = rest2.mid(p3 + 1).trimmed().toUpper() != u"OK";
    return m_event ? EntryText::Read : EntryText::NoEvent;
}

QString kidEntry::entryString() const
{
    return Numbers::str(int(Eventnum())) + QStringLiteral(", ") + Numbers::str(m_time) + QStringLiteral(", ")
           + Numbers::str(int(m_meetKey)) + (m_scratched ? QStringLiteral(", Scratched") : QStringLiteral(", OK"));
}
