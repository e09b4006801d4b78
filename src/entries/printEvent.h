#pragma once

#include "meets/Meet.h"

#include <QString>
#include <QtGlobal>

class clsPrinters;

// One event column of an entry sheet: the event, whether an entry in it is a
// bonus entry or from another course than the meet's, and the width of the
// time field, measured from the widest time text in the printer's font.
class printEvent
{
public:
    // Binds the event and printer and measures the column.
    void setEvent(Meet::EventPtr event, clsPrinters &printer);
    void setBonus(bool flag) { m_bonus = flag; }
    void setXCourse(bool flag) { m_otherCourse = flag; }
    // Widens the template to " 19:99.99 " when a time printed in the column
    // (a cut, an entry time of ten minutes or more) is wider than " 9:99.99 ".
    void fitTime(const QString &formattedTime);
    // Makes the column at least wide enough for the text and the gap a cell
    // keeps from its bars either side (clsPrinters::CellGap).
    void fitText(const QString &text);
    bool bonus() const { return m_bonus; }
    bool otherCourse() const { return m_otherCourse; }
    qint16 evnum() const;
    // Measures afresh with the current marks; stores and gives the width in twips.
    qint16 width();
    // The width measured last.
    qint16 storedWidth() const { return m_width; }
    const Meet::EventPtr &getEvent() const { return m_event; }
    // " 9:99.99 " (" 19:99.99 " over 500 or for a longer time), then "B"
    // when bonus, then "L" when off-course.
    QString timeTemplate() const;

private:
    Meet::EventPtr m_event;
    clsPrinters *m_printer = nullptr;
    bool m_bonus = false;
    bool m_otherCourse = false;
    bool m_longTimes = false;
    qint16 m_fitWidth = 0;
    qint16 m_width = 0;
};
