#pragma once

#include <QString>
#include <QtGlobal>

// One session of a meet: its name, the number of its last event and the sex
// code it is for ("F", "M", "N").
class clsSession
{
public:
    void setSessionName(const QString &name) { m_sessionName = name; }
    void setLastEvent(qint16 number) { m_lastEvent = number; }
    qint16 lastEvent() const { return m_lastEvent; }
    // Keeps the text trimmed and in capitals.
    void setSex(const QString &sex) { m_sex = sex.trimmed().toUpper(); }
    QString Sex() const { return m_sex; }
    QString SessionName() const { return m_sessionName; }

private:
    QString m_sessionName;
    qint16 m_lastEvent = 0;
    QString m_sex;
};
