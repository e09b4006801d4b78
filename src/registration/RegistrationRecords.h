#pragma once

#include "foundation/FixedRecord.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Setupdata;

// The records both registration exports share: the club record, the mailing
// record of a swimmer and the terminator. Swimmer records are built by each
// export itself.
class RegistrationRecords
{
public:
    struct Counts
    {
        int newCount = 0;
        int renewCount = 0;
        int deletedCount = 0;
        int written = 0;
        // The swimmers listed whose D1 holds no birth date.
        QStringList withoutBirthday;
        // Why a swimmer's name is not whole in the file, per swimmer.
        QStringList unwritableNames;
        // What the records' columns changed of the values given them (an
        // address cut to its width), the swimmer's name first.
        QStringList changedFields;
    };
    // The family columns of a swimmer's mailing record.
    struct Family
    {
        QString frname1, lname1, address, town, state, zip;
    };

    // A0 with the file code, software name and version of the export.
    static FixedRecord fileHeader(const Setupdata &settings, const QString &versionText, const QString &fileCode,
                                  const QString &software, const QString &softwareVersion, const QDate &today);
    static FixedRecord club(const Setupdata &settings);
    // The club columns of D1 (3, 12-17, 18), shared by both exports.
    static void putClub(FixedRecord &d1, const Setupdata &settings);
    // "Lname, Frname" and " Initial" when there is one.
    static QString swimmerName(const QString &lname, const QString &frname, const QString &initial);
    // D2: the club and name columns copied from the D1 just written.
    static FixedRecord mailing(const FixedRecord &d1, const Family &family, const Setupdata &settings,
                              bool otherFina);
    static FixedRecord terminator(const Setupdata &settings, const Counts &counts);
    // The status letter of D1: "D" inactive, "N" never registered, "R" else.
    static QString status(bool active, const QDate &regdateBefore);
    static QString mmddyyyy(const QDate &date);
    // D1's birth date: blank for a swimmer without one (none, or the
    // 1-1-1900 an import stores), never that placeholder as a real date.
    static QString birthDate(const QDate &birthday);
};
