#pragma once
#include <QDate>
#include <QDateTime>
#include <QVariant>

// A stored date reads back as a QDate, or as a QDateTime when it carries a
// time of day; the times history wants the day either way.
inline QDate storedDay(const QVariant &value)
{
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
}
