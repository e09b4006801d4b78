#pragma once

#include <QDate>
#include <QString>

// The swimmer ID number the swimmer editor makes for a swimmer stored without
// one, by [ID Numbers] Method. Names are taken as typed: nothing is trimmed
// and letter case stays.
class SwimmerIdNumber
{
public:
    // "USS 1997": LSC, "8", the first letters of the last and first names, the
    // initial, the birth date mmddyy (NE8SAM031405).
    // "USS 1998": the birth date mmddyy, the first three characters of the
    // first name and the initial, the first four of the last name, names
    // filled up with "*" (031405Al*mLi**).
    // Any other method ("Manual ID"): "", no number is made.
    static QString build(const QString &method, const QString &lsc, const QDate &birthDate, const QString &firstName,
                         const QString &initial, const QString &lastName);
};
