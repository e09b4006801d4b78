/*
 * Adapts a time-standards file to TimeClassLookup: setFile opens it, and each className call first
 * sets age, course and sex on the one shared TimeStandards object, then asks it for the class.
 */
#include "history/TimeStandardsClasses.h"

#include "platform/Folders.h"

void TimeStandardsClasses::setFile(const QString &path)
{
    m_standards.setFile(Folders::findPath(Folders::fromWindowsPath(path)));
}

QString TimeStandardsClasses::className(qint16 age, qint16 courseKey, const QString &sex, float time,
                                        qint16 strokeKey, qint16 distance)
{
    m_standards.setAge(age);
    m_standards.setCourseKey(courseKey);
    m_standards.setSex(sex);
    return m_standards.getTimeStandard(time, strokeKey, distance);
}
