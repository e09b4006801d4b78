#pragma once

#include <QString>
#include <QVariant>

// A stored value read as a number for a caller that must not convert a
// variant itself (a window). The engine keeps whatever another program
// wrote, so a text in a number column is a fault of the file, refused with
// 3464, never read as its leading digits. Null reads 0.
class StoredNumber
{
public:
    // `what` names the value in the refusal ("field 'KidKey'").
    static qint64 whole(const QVariant &stored, const QString &what);
    static qint32 whole32(const QVariant &stored, const QString &what);
    static float single(const QVariant &stored, const QString &what);
};
