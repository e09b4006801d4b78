/*
 * Measures one event column of an entry sheet. setEvent binds the printer and measures at once,
 * fitTime and fitText raise the needs of the column as texts are laid in, and width measures the
 * time template afresh in the printer's font, never narrower than the widest text fitted so far.
 */
#include "entries/printEvent.h"

#include "foundation/clsPrinters.h"
#include "meets/clsEvents.h"

#include <algorithm>

void printEvent::setEvent(Meet::EventPtr event, clsPrinters &printer)
{
    m_event = std::move(event);
    m_printer = &printer;
    // Measuring on binding means storedWidth holds a width for this event right away.
    width();
}

qint16 printEvent::evnum() const { return m_event ? m_event->eventnumber() : qint16(0); }

QString printEvent::timeTemplate() const
{
    QString text = m_longTimes || (m_event && m_event->Distance() > 500) ? QStringLiteral(" 19:99.99 ") : QStringLiteral(" 9:99.99 ");
    if (m_bonus)
        text += 'B';
    if (m_otherCourse)
        text += 'L';
    return text;
}

qint16 printEvent::width()
{
    // Without a printer the width stored last is returned unchanged.
    if (m_printer)
        m_width = std::max(m_printer->textWidth(timeTemplate()), m_fitWidth);
    return m_width;
}

void printEvent::fitTime(const QString &formattedTime)
{
    // Only the mark is set here; the column widens at the next call of width.
    if (m_printer && m_printer->textWidth(' ' + formattedTime) > m_printer->textWidth(QStringLiteral(" 9:99.99")))
        m_longTimes = true;
}

void printEvent::fitText(const QString &text)
{
    if (m_printer)
        m_fitWidth = std::max(m_fitWidth, qint16(m_printer->textWidth(text) + 2 * clsPrinters::CellGap));
    width();
}
