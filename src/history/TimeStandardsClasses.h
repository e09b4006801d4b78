#pragma once
#include "history/TimeClassLookup.h"
#include "meets/TimeStandards.h"

// The class names of a time-standards file, for the squad times printout.
class TimeStandardsClasses : public TimeClassLookup
{
public:
    // Opens the file (a stored Windows path is read as ours). Throws DbError
    // when it cannot be opened or is no time-standards file.
    void setFile(const QString &path);
    bool isOpen() const { return m_standards.isOpen(); }
    QString className(qint16 age, qint16 courseKey, const QString &sex, float time, qint16 strokeKey,
                      qint16 distance) override;

private:
    TimeStandards m_standards;
};
