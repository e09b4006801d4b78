#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// A stored value read as a date for a caller that must not convert a variant
// itself (a window). Dates are stored as "yyyy-MM-dd" texts, with a time when
// one was given; any other text (another program's row) or a number is a
// fault of the file, refused with 3464, never parsed in some other form.
// Null reads a null QDate.
class StoredDate
{
public:
    // `what` names the value in the refusal ("the field 'Birthday'").
    static QDate date(const QVariant &stored, const QString &what);
};
