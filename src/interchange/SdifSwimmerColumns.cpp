#include "interchange/SdifSwimmerColumns.h"

#include "entries/SdifIdNumber.h"
#include "foundation/DateText.h"
#include "interchange/ImportReport.h"
#include "interchange/SdifRecord.h"
#include "roster/kids.h"

SdifName SdifName::split(const QString &name)
{
    const qsizetype comma = name.indexOf(u',');
    if (comma < 0)
        return {};
    QString first = name.mid(comma + 1).trimmed();
    QString middle;
    if (first.size() >= 2 && first.at(first.size() - 2) == u' ') {
        middle = first.right(1);
        first.chop(2);
    }
    return {name.left(comma), first, middle};
}

SdifIdentity SdifIdentity::read(const SdifRecord &record, int idColumn, int birthColumn)
{
    SdifIdentity who;
    who.datedId = SdifIdNumber::isDatedLayout(record.columns(idColumn, idColumn + 11));
    if (who.datedId) {
        who.initials = record.columns(idColumn + 3, idColumn + 5);
        who.birthText = record.columns(idColumn + 6, idColumn + 11);
        who.birthday = DateText::readDigits(who.birthText, QStringLiteral("mmddyy"));
    }
    const QString written = record.columns(birthColumn, birthColumn + 7);
    if (const std::optional<QDate> born = DateText::readDigits(written, QStringLiteral("mmddyyyy"))) {
        who.birthText = written;
        who.birthday = born;
    }
    return who;
}

void noteCutName(ImportReport &report, const QString &lastName, const QString &firstName)
{
    const QString last = lastName.trimmed();
    const QString first = firstName.trimmed();
    if (kids::storedLastName(last) != last)
        report.problems << QStringLiteral("The last name \"%1\" is longer than its column: it was stored as \"%2\".")
                               .arg(last, kids::storedLastName(last));
    if (kids::firstNameCut(first))
        report.problems << QStringLiteral("The first name \"%1\" is longer than its column: it was stored as \"%2\".")
                               .arg(first, kids::storedFirstName(first));
}
