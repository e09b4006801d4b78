#include "registration/RegistrationRecords.h"

#include "foundation/DateText.h"
#include "foundation/Setupdata.h"
#include "roster/SwimmerAge.h"

FixedRecord RegistrationRecords::fileHeader(const Setupdata &settings, const QString &versionText,
                                            const QString &fileCode, const QString &software,
                                            const QString &softwareVersion, const QDate &today)
{
    FixedRecord a0;
    a0.put(1, 2, QStringLiteral("A0"));
    a0.put(4, 8, versionText);
    a0.put(12, 2, fileCode);
    a0.put(44, 20, software);
    a0.put(64, 10, softwareVersion);
    a0.put(74, 20, settings.TeamContactName());
    a0.put(94, 12, settings.teamphone());
    a0.put(106, 8, mmddyyyy(today));
    return a0;
}

FixedRecord RegistrationRecords::club(const Setupdata &settings)
{
    const QString initials = settings.TeamInitials();
    FixedRecord c1;
    c1.put(1, 2, QStringLiteral("C1"));
    c1.put(3, 1, QStringLiteral("1"));
    c1.put(12, 6, settings.LSC() + initials.left(4));
    c1.put(18, 30, settings.Teamname());
    c1.put(48, 16, settings.shortTeamName());
    c1.put(64, 22, settings.Address1());
    c1.put(86, 22, settings.Address2());
    c1.put(108, 20, settings.teamTown());
    c1.put(128, 2, settings.TeamState().toUpper());
    c1.put(130, 10, settings.TeamZip());
    c1.put(140, 3, settings.Countrycode());
    c1.put(143, 1, settings.Region());
    c1.put(150, 1, initials.mid(4, 1));
    return c1;
}

void RegistrationRecords::putClub(FixedRecord &d1, const Setupdata &settings)
{
    const QString initials = settings.TeamInitials();
    d1.put(1, 2, QStringLiteral("D1"));
    d1.put(3, 1, QStringLiteral("1"));
    // The fifth initial has a column of its own.
    d1.put(12, 6, settings.LSC() + initials.left(4));
    d1.put(18, 1, initials.mid(4, 1));
}

QString RegistrationRecords::swimmerName(const QString &lname, const QString &frname, const QString &initial)
{
    QString name = lname + QStringLiteral(", ") + frname;
    if (!initial.isEmpty())
        name += u' ' + initial;
    return name;
}

FixedRecord RegistrationRecords::mailing(const FixedRecord &d1, const Family &family, const Setupdata &settings,
                                         bool otherFina)
{
    FixedRecord d2;
    d2.put(1, 2, QStringLiteral("D2"));
    d2.put(3, 1, d1.field(3, 1));
    d2.put(12, 6, d1.field(12, 6));
    d2.put(18, 1, d1.field(18, 1));
    d2.put(19, 28, d1.field(19, 28));
    d2.put(47, 30, family.frname1.trimmed() + u' ' + family.lname1.trimmed());
    d2.put(77, 30, family.address);
    d2.put(107, 20, family.town);
    d2.put(127, 2, family.state.toUpper());
    d2.put(129, 12, settings.Country());
    d2.put(141, 10, family.zip);
    d2.put(151, 3, settings.Countrycode());
    d2.put(154, 1, settings.Region());
    d2.put(155, 1, otherFina ? QStringLiteral("Y") : QStringLiteral("N"));
    d2.put(156, 1, QStringLiteral("N"));
    return d2;
}

FixedRecord RegistrationRecords::terminator(const Setupdata &settings, const Counts &counts)
{
    FixedRecord z0;
    z0.put(1, 2, QStringLiteral("Z0"));
    z0.put(12, 2, QStringLiteral("01"));
    // The title takes what room there is: the team name's own column in C1
    // names a name cut, and the title's end is the program's own word.
    constexpr int TitleWidth = 30;
    z0.put(14, TitleWidth, (settings.Teamname().trimmed() + QStringLiteral(" Registration")).left(TitleWidth),
           FixedRecord::Align::Left, FixedRecord::Said::ByCaller);
    z0.put(44, 3, QStringLiteral("  0"));
    z0.put(47, 3, QStringLiteral("  0"));
    z0.put(50, 4, QStringLiteral("   0"));
    z0.put(54, 4, QStringLiteral("   1"));
    z0.put(58, 6, FixedRecord::leadingBlank(counts.newCount + counts.renewCount + counts.deletedCount));
    z0.put(64, 6, FixedRecord::leadingBlank(counts.written));
    z0.put(70, 5, QStringLiteral("    0"));
    z0.put(75, 6, QStringLiteral("     0"));
    z0.put(81, 6, QStringLiteral("     0"));
    z0.put(87, 5, QStringLiteral("    0"));
    z0.put(92, 3, FixedRecord::shortForm(counts.newCount));
    z0.put(95, 3, FixedRecord::shortForm(counts.renewCount));
    z0.put(101, 3, FixedRecord::shortForm(counts.deletedCount));
    return z0;
}

QString RegistrationRecords::status(bool active, const QDate &regdateBefore)
{
    if (!active)
        return QStringLiteral("D");
    return regdateBefore.isValid() ? QStringLiteral("R") : QStringLiteral("N");
}

QString RegistrationRecords::birthDate(const QDate &birthday)
{
    return SwimmerAge::isKnown(birthday) ? mmddyyyy(birthday) : QString();
}

QString RegistrationRecords::mmddyyyy(const QDate &date)
{
    return date.isValid() ? DateText::format(date, QStringLiteral("mmddyyyy")) : QString();
}
