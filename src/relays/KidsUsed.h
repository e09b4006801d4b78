#pragma once

#include <QSet>
#include <QtGlobal>

// The swimmers placed on the teams of one medley selection so far.
class KidsUsed
{
public:
    // Keys of 0 and below are no swimmers and are not kept.
    void Addkid(qint32 kidKey)
    {
        if (kidKey > 0)
            m_keys.insert(kidKey);
    }
    bool isUsed(qint32 kidKey) const { return m_keys.contains(kidKey); }
    void clear() { m_keys.clear(); }

private:
    QSet<qint32> m_keys;
};
