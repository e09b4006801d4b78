#include "entries/printEvent.h"

#include "foundation/clsPrinters.h"
#include "meets/clsEvents.h"

void printEvent::setEvent(Meet::EventPtr event, clsPrinters &printer)
{
    m_event = std::move(event);
    m_printer = &printer;
    width();
}

qint16 printEvent::evnum() const { return m_event ? m_event->eventnumber() : qint16(0); }

QString printEvent::timeTemplate() const
{
    QString text = m_event && m_event->Distance() > 500 ? QStringLiteral(" 19:99.99 ") : QStringLiteral(" 9:99.99 ");
    if (m_bonus)
        text += 'B';
    if (m_otherCourse)
        text += 'L';
    return text;
}

qint16 printEvent::width()
{
    if (m_printer)
        m_width = m_printer->textWidth(timeTemplate());
    return m_width;
}
