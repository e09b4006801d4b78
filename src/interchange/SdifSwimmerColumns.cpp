/*
 * Reads a swimmer's name, identity and club from SDIF record columns, and reports names that the
 * roster's columns cut short. The birth date in a dated ID is held first. A full mmddyyyy birth
 * column that reads as a date then replaces it. A birth column that is no date only gives its
 * refusal when the ID gave no birthday.
 */
#include "interchange/SdifSwimmerColumns.h"

#include "entries/SdifIdNumber.h"
#include "foundation/DateKind.h"
#include "foundation/DateText.h"
#include "interchange/ImportReport.h"
#include "interchange/SdifRecord.h"
#include "roster/kids.h"

#include <algorithm>

SdifName SdifName::split(const QString &name)
{
    const qsizetype comma = name.indexOf(u',');
    // A name without a comma gives an empty name. The last name is the text before the comma, not
    // trimmed.
    if (comma < 0)
        return {};
    QString first = name.mid(comma + 1).trimmed();
    QString middle;
    // A single character after a blank ends the first name as its middle initial: "John A" gives
    // first "John", middle "A".
    if (first.size() >= 2 && first.at(first.size() - 2) == u' ') {
        middle = first.right(1);
        first.chop(2);
    }
    return {name.left(comma), first, middle};
}

namespace {

// The 1997 layout with its digit and initials left blank ("CT    010113"):
// the LSC and the birth date, still a date to compare.
bool sdifIdWithoutInitials(const QString &id)
{
    const auto letter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // The ID spans 12 columns: two letters, four blanks, then six digits, as in "CT    010113".
    if (id.size() != 12 || !letter(id[0]) || !letter(id[1]) || id.mid(2, 4).trimmed().size() != 0)
        return false;
    return std::all_of(id.begin() + 6, id.end(), digit);
}

} // namespace

SdifIdentity SdifIdentity::readId(const SdifRecord &record, int idColumn)
{
    SdifIdentity who;
    who.datedId = SdifIdNumber::isDatedLayout(record.columns(idColumn, idColumn + 11));
    // The initials stand in the ID's columns 4-6.
    if (who.datedId)
        who.initials = record.columns(idColumn + 3, idColumn + 5);
    return who;
}

SdifIdentity SdifIdentity::read(const SdifRecord &record, int idColumn, int birthColumn)
{
    SdifIdentity who = readId(record, idColumn);
    const QString id = record.columns(idColumn, idColumn + 11);
    const auto hold = [&who](const QString &text, const std::optional<QDate> &read) {
        who.birthText = text;
        const DateKind::Taken born = DateKind::Birthday.take(text, read);
        who.birthday = born.day;
        who.birthRefusal = born.refusal;
    };
    if (who.datedId || sdifIdWithoutInitials(id)) {
        // The ID's last six columns hold the birth date as mmddyy.
        const QString inId = record.columns(idColumn + 6, idColumn + 11);
        hold(inId, DateText::readDigits(inId, QStringLiteral("mmddyy")));
    }
    const QString written = record.columns(birthColumn, birthColumn + 7);
    if (const std::optional<QDate> born = DateText::readDigits(written, QStringLiteral("mmddyyyy"))) {
        hold(written, born);
    } else if (!who.birthday) {
        // A birth date that is no date ("02302012") is named as that, not
        // as none given; blanks or zeros give none.
        const DateKind::Taken taken = DateKind::Birthday.takeDigits(written, QStringLiteral("mmddyyyy"));
        who.birthRefusal = taken.refusal;
    }
    return who;
}

QString sdifClubCode(const SdifRecord &c1)
{
    // Columns 14-17 are joined with column 150, and only trailing blanks are dropped. "AB  " with
    // "C" gives "AB  C"; with a blank it gives "AB".
    QString code = c1.columns(14, 17) + c1.column(150);
    while (code.endsWith(u' '))
        code.chop(1);
    return code;
}

void noteCutName(ImportReport &report, const QString &lastName, const QString &firstName)
{
    const QString last = lastName.trimmed();
    const QString first = firstName.trimmed();
    // A stored last name that differs from the trimmed one was cut to its column.
    if (kids::storedLastName(last) != last)
        report.problems << QStringLiteral("The last name \"%1\" is longer than its column: it was stored as \"%2\".")
                               .arg(last, kids::storedLastName(last));
    if (kids::firstNameCut(first))
        report.problems << QStringLiteral("The first name \"%1\" is longer than its column: it was stored as \"%2\".")
                               .arg(first, kids::storedFirstName(first));
}
