#pragma once

#include <QDate>
#include <QString>

#include <optional>

class SdifRecord;
struct ImportReport;

// "Smith, John Q": the last name before the first comma, the first name
// after it without a trailing middle initial. All empty without a comma.
struct SdifName
{
    QString last;
    QString first;
    QString middle;

    static SdifName split(const QString &name);
};

// What a swimmer's ID and birth-date columns tell (D0: ID 40-51, birth date
// 56-63; F0: ID 51-62, birth date 66-73). Only an ID of the 1997 layout
// holds the initials and a birth date (mmddyy), the birth date also with the
// digit and initials left blank; later IDs are hashes or codes, and the
// birth date is in its own columns.
struct SdifIdentity
{
    bool datedId = false;
    // The ID's three initials (empty for later IDs).
    QString initials;
    // The birth date as kids::findSwimmer takes it (mmddyyyy or mmddyy);
    // empty when the record gives none.
    QString birthText;
    // A birthday (DateKind::Birthday): a date no swimmer is born on is none,
    // and birthRefusal names it.
    std::optional<QDate> birthday;
    QString birthRefusal;

    static SdifIdentity read(const SdifRecord &record, int idColumn, int birthColumn);
    // The ID's layout and initials alone, no birth date: all a look-up by ID
    // number takes, and a birth date costs more to read than the rest.
    static SdifIdentity readId(const SdifRecord &record, int idColumn);
};

// The club code of a C1 record (columns 14-17 and 150, trailing blanks
// cut): the club whose records follow it.
QString sdifClubCode(const SdifRecord &c1);

// Notes in the report a swimmer's name that is longer than the columns it
// is stored in (it is stored cut).
void noteCutName(ImportReport &report, const QString &lastName, const QString &firstName);
