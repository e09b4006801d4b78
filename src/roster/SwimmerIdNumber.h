#pragma once

#include <QDate>
#include <QString>

// The swimmer ID number made by [ID Numbers] Method, by the swimmer editor
// for a swimmer stored without one and by "Build them now". Other meet
// programs read it from the SDIF files: it holds capitals A-Z, digits and "*"
// only, so each name is taken in those (idLetters) before its part is cut.
class SwimmerIdNumber
{
public:
    // "USS 1997": LSC, "8", the first letters of the last and first names, the
    // initial, the birth date mmddyy (NE8SAM031405).
    // "USS 1998": the birth date mmddyy, the first three letters of the
    // first name and the initial, the first four of the last name, names
    // filled up with "*" (031405AL*MLI**).
    // Any other method ("Manual ID"), and a birth date that is none: "", no
    // number is made.
    static QString build(const QString &method, const QString &lsc, const QDate &birthDate, const QString &firstName,
                         const QString &initial, const QString &lastName);
    // A name as an ID holds it: accents folded to their letter, in capitals,
    // without what is no letter, digit or "*" ("O'Néil" is "ONEIL").
    static QString idLetters(const QString &name);
    // The date an import stores for a swimmer its file gave no birthday
    // (1-1-1900): no ID is built from it.
    static bool isBirthday(const QDate &date);
};
