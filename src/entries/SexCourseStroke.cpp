/*
 * Holds one conversion factor's key and reads or writes its value through the bound Conversions
 * store, which required() demands be set first.
 */
#include "entries/SexCourseStroke.h"

#include "entries/Conversions.h"
#include "foundation/Required.h"

void SexCourseStroke::setData(const QString &sex, qint16 courseKey, qint16 strokeKey, qint16 distance)
{
    m_sex = sex;
    m_courseKey = courseKey;
    m_strokeKey = strokeKey;
    m_distance = distance;
}

double SexCourseStroke::getVal() const { return required(m_conversions, "conversions").getSxFactor(*this); }

void SexCourseStroke::putVal(float value) { required(m_conversions, "conversions").putSxFactor(*this, value); }
