#pragma once
#include <QString>
#include <QtGlobal>

// Names the time-standard class a swim reaches; the squad times printout
// asks it for every cell. The time-standards file answers it.
class TimeClassLookup
{
public:
    virtual ~TimeClassLookup() = default;
    // "" when no class is reached.
    virtual QString className(qint16 age, qint16 courseKey, const QString &sex, float time, qint16 strokeKey,
                              qint16 distance) = 0;
};
