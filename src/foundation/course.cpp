#include "foundation/course.h"

QString course::getCourseString(qint16 key) const
{
    switch (key) {
    case YDS(): return QStringLiteral("YDS");
    case LCM(): return QStringLiteral("LCM");
    case SCM(): return QStringLiteral("SCM");
    default: return {};
    }
}

qint16 course::getKey(const QString &text) const
{
    if (text == u"LCM" || text == u"L")
        return LCM();
    if (text == u"SCM" || text == u"S")
        return SCM();
    return YDS();
}
