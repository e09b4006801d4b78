/*
 * Writes the older registration export. createFile needs setDB first, builds the header, and hands
 * every swimmer row to RegistrationExport::write with regUssSwimmer as the builder; the counts end
 * up in m_counts. regUssSwimmer fills one D1 record column by column, builds the swimmer's ID from
 * the LSC, the year's last character, the initials and the birth date, stamps the row registered
 * today, and derives D2 from D1 and the family fields.
 */
#include "registration/RegUss.h"

#include "foundation/DateText.h"
#include "foundation/FixedRecord.h"
#include "foundation/Setupdata.h"
#include "roster/SwimmerAge.h"
#include "platform/db/Recordset.h"
#include "registration/RegistrationExport.h"
#include "registration/RegistrationFile.h"
#include "registration/RegistrationRows.h"

#include <stdexcept>

namespace {

// D1 of the older export for the current row; stamps the row.
RegistrationExport::Swimmer regUssSwimmer(Recordset &row, const Setupdata &settings, const QString &regyear,
                                          const QDate &today)
{
    using R = RegistrationRows;
    // Each put gives a starting column and a width.
    FixedRecord d1;
    RegistrationRecords::putClub(d1, settings);
    const QString lname = R::text(row, "Lname");
    const QString frname = R::text(row, "Frname");
    const QString initial = R::text(row, "Initial").trimmed();
    const QString name = RegistrationRecords::swimmerName(lname, frname, initial);
    d1.put(19, 28, name, FixedRecord::Align::Left, FixedRecord::Said::ByCaller);

    QString initials = R::text(row, "All_Initials");
    // Fewer than 3 stored initials are rebuilt from the first letters of last and first name plus
    // the initial: "Smith", "Anna", "K" gives "SAK". The rebuilt text is written back to the row
    // below, and only then.
    const bool rebuild = initials.size() < 3;
    if (rebuild)
        initials = lname.left(1) + frname.left(1) + initial;
    const QDate birthday = row.value("Birthday").toDate();
    // A swimmer without a birthday gets an ID without the date.
    const QString birth6 = SwimmerAge::isKnown(birthday) ? DateText::format(birthday, QStringLiteral("mmddyy")) : QString();
    // The ID is the LSC, the last character of regyear (" 2027" gives "7"), the initials and
    // mmddyy; with no known birthday the date part is left off.
    d1.put(48, 12, settings.LSC() + regyear.right(1) + initials + birth6);
    d1.put(60, 1, R::flag(row, "Attached") ? QStringLiteral("A") : QStringLiteral("U"));
    const QString citizen = R::text(row, "Citizen").trimmed();
    // A stored citizenship is used only when it is exactly 3 characters; otherwise the settings'
    // country code goes in.
    d1.put(61, 3, citizen.size() == 3 ? citizen : settings.Countrycode());
    d1.put(64, 8, RegistrationRecords::birthDate(birthday));
    d1.put(74, 1, R::text(row, "Sex"));
    // Normalised first, "(860) 555-1234" fits the 12 columns.
    d1.put(125, 12, RegistrationFile::fixPhone(R::text(row, "Phone")));
    // Status is worked out from Regdate as it stood before this run, since the row is stamped with
    // today below.
    const QString status = RegistrationRecords::status(R::flag(row, "Active"), row.value("Regdate").toDate());
    d1.put(157, 1, status);
    d1.put(149, 8, RegistrationRecords::mmddyyyy(today));

    // These edits fall inside the transaction RegistrationExport::write holds open, so the stamp
    // stands only if the file is kept and the commit is made.
    row.edit();
    if (rebuild)
        row.setValue("All_Initials", initials);
    row.setValue("Regdate", today);
    row.update();

    const FixedRecord d2 = RegistrationRecords::mailing(d1, R::family(row), settings, false);
    // The summary's ID is read back from D1's ID columns; noBirthday is true when D1's birth date
    // columns are blank.
    return {{d1, d2}, status, name, d1.field(48, 12), d1.field(64, 8).trimmed().isEmpty(),
            {lname, frname, initial}};
}

} // namespace

RegUss::RegUss(Setupdata &settings, clsPrinters &printer) : m_settings(settings), m_printer(printer) {}

void RegUss::setDB(Database &db) { m_db = &db; }

QString RegUss::proposedYear(const QDate &today)
{
    // September through December propose the next year: 2026-09-01 gives " 2027", 2026-08-31 gives
    // " 2026".
    return QStringLiteral(" ") + QString::number(today.month() >= 9 ? today.year() + 1 : today.year());
}

QString RegUss::createFile(const QString &path, const QString &regyear, const QDate &today)
{
    // Calling createFile before setDB throws instead of writing a file.
    if (!m_db)
        throw std::logic_error("the older registration export has no database");
    const FixedRecord header = RegistrationRecords::fileHeader(m_settings, QString(), QStringLiteral("01"),
                                                               QStringLiteral("KVR Valin 6.0 Pro"),
                                                               QStringLiteral("5.50"), today);
    auto rows = RegistrationRows::allSwimmers(*m_db);
    const auto build = [this, &regyear, &today](Recordset &row) { return regUssSwimmer(row, m_settings, regyear, today); };
    return RegistrationExport::write(*m_db, m_settings, m_printer, path, header, *rows, build, m_counts);
}
