/*
 * Writes the newer registration export. writeRegFile makes the header and a builder that, for each
 * row, fills D1 and D3 through buildRegRecords and derives D2 through
 * RegistrationRecords::mailing, then passes the summary line to RegistrationExport::write.
 * buildRegRecords also stamps the row with today's Regdate and may store rebuilt initials.
 * fixPhone fits a phone number to its 12 columns, and ethnicityCode turns the ethnicity flags into
 * two letters.
 */
#include "registration/RegistrationFile.h"

#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "platform/db/Recordset.h"
#include "registration/RegistrationRows.h"
#include "registration/RegistrationExport.h"

namespace {

// Builds "Last, First Middle" for the summary, with each separator added only when its part is
// present: "Lee", "Ann", "" gives "Lee, Ann", and "Lee", "", "B" gives "Lee B".
QString regSummaryName(const Recordset &rows)
{
    QString name = RegistrationRows::text(rows, "Lname");
    const QString frname = RegistrationRows::text(rows, "Frname");
    if (!frname.isEmpty())
        name += QStringLiteral(", ") + frname;
    const QString middle = RegistrationRows::text(rows, "Middle");
    if (!middle.isEmpty())
        name += u' ' + middle;
    return name;
}

} // namespace

RegistrationFile::RegistrationFile(Database &db, Setupdata &settings, clsPrinters &printer)
    : m_db(db), m_settings(settings), m_printer(printer)
{
}

QString RegistrationFile::writeRegFile(Recordset &rows, const QString &path, const QDate &today)
{
    const FixedRecord header = RegistrationRecords::fileHeader(m_settings, QStringLiteral("Ver. 3.0"), QStringLiteral("10"),
                                                               QStringLiteral("KVR Valin 6.7 Pro"), QStringLiteral("6.7"), today);
    // today is captured by reference; the builder runs only inside the write call below, while
    // today is still alive.
    const auto build = [this, &today](Recordset &row) {
        FixedRecord d1;
        FixedRecord d3;
        buildRegRecords(row, d1, d3, today);
        const FixedRecord d2 =
            RegistrationRecords::mailing(d1, RegistrationRows::family(row), m_settings, RegistrationRows::flag(row, "OtherFINA"));
        // The status comes back from D1's column 157; the summary ID is the stored IDNumber,
        // trimmed, not the 12 columns put in D1.
        return RegistrationExport::Swimmer{{d1, d2, d3}, d1.field(157, 1), regSummaryName(row),
                                           RegistrationRows::text(row, "IDNumber").trimmed(),
                                           d1.field(64, 8).trimmed().isEmpty(),
                                           {RegistrationRows::text(row, "Lname"), RegistrationRows::text(row, "Frname"),
                                            RegistrationRows::text(row, "Initial"), RegistrationRows::text(row, "Nickname")}};
    };
    return RegistrationExport::write(m_db, m_settings, m_printer, path, header, rows, build, m_counts);
}

void RegistrationFile::buildRegRecords(Recordset &rows, FixedRecord &d1, FixedRecord &d3, const QDate &today) const
{
    using R = RegistrationRows;
    // Read before the row is stamped at the end, so D1's status reflects the registration date
    // from before this run.
    const QDate regdateBefore = rows.value("Regdate").toDate();
    RegistrationRecords::putClub(d1, m_settings);
    const QString lname = R::text(rows, "Lname");
    const QString frname = R::text(rows, "Frname");
    const QString initial = R::text(rows, "Initial").trimmed();
    // The export names a name the file cannot hold.
    d1.put(19, 28, RegistrationRecords::swimmerName(lname, frname, initial), FixedRecord::Align::Left,
           FixedRecord::Said::ByCaller);

    QString initials = R::text(rows, "All_Initials");
    // Fewer than 3 stored initials are rebuilt ("Smith", "Anna", "K" gives "SAK"), but here they
    // are only stored back, never written into a record.
    const bool rebuild = initials.size() < 3;
    if (rebuild)
        initials = lname.left(1) + frname.left(1) + initial;

    d1.put(60, 1, R::flag(rows, "Attached") ? QStringLiteral("A") : QStringLiteral("U"));
    // A dual citizen gets "2AL" even when UsCitizen is also set; anyone who is neither gets "FGN".
    d1.put(61, 3, R::flag(rows, "DualCitizen") ? QStringLiteral("2AL")
                  : R::flag(rows, "UsCitizen") ? QStringLiteral("USA")
                                                : QStringLiteral("FGN"));
    d1.put(64, 8, RegistrationRecords::birthDate(rows.value("Birthday").toDate()));
    d1.put(74, 1, R::text(rows, "Sex"));
    d1.put(125, 12, fixPhone(R::text(rows, "Phone")));
    d1.put(137, 12, fixPhone(R::text(rows, "AltPhone")));
    d1.put(157, 1, RegistrationRecords::status(R::flag(rows, "Active"), regdateBefore));
    d1.put(149, 8, RegistrationRecords::mmddyyyy(today));

    d3.clear();
    const QString id = R::text(rows, "IDNumber").trimmed();
    d3.put(1, 2, QStringLiteral("D3"));
    d3.put(17, 15, R::text(rows, "Nickname"), FixedRecord::Align::Left, FixedRecord::Said::ByCaller);
    // The ID fills D3's 14 columns from column 3; D1's 12-column ID takes the first 12 of them,
    // trimmed, so a 14-character ID loses its last 2 in D1.
    d3.put(3, 14, id);
    d1.put(48, 12, d3.field(3, 12).trimmed());
    static const struct { int column; const char *flag; } surveyFlags[] = {
        {34, "JrHi"},     {35, "SrHi"}, {36, "YMCA"}, {37, "College"}, {39, "Summer"},  {41, "Masters"},
        {42, "Disabled"}, {43, "Blind"}, {44, "Deaf"}, {45, "Amputee"}, {46, "Cognitive"}};
    // Columns 34 to 46 start as 'F' and each set flag turns its own column to 'T'; columns 38 and
    // 40 have no flag and always stay 'F'.
    d3.put(34, 13, QString(13, u'F'));
    for (const auto &f : surveyFlags) {
        if (R::flag(rows, f.flag))
            d3.put(f.column, 1, QStringLiteral("T"));
    }
    d3.put(32, 2, ethnicityCode(rows));

    // As in the older export, the stamp is made inside the transaction of
    // RegistrationExport::write and stands only with the commit.
    rows.edit();
    if (rebuild)
        rows.setValue("All_Initials", initials);
    rows.setValue("Regdate", today);
    rows.update();
}

QString RegistrationFile::fixPhone(const QString &phone)
{
    QString text = phone.trimmed();
    // Only text longer than 12 is reshaped: "(860)555-1234" (13) loses its "(" and becomes "860
    // 555-1234" (12); text of 12 or fewer characters is returned trimmed.
    if (text.size() > 12) {
        if (text.startsWith(u'('))
            text.remove(0, 1);
        const qsizetype close = text.indexOf(u')');
        // The blank after the area code may be missing: it is added, never
        // taken from the number.
        if (close >= 0)
            text = text.left(close) + u' ' + text.mid(close + 1).trimmed();
    }
    // Its column cuts a number longer than 12 and names it.
    return text;
}

QString RegistrationFile::ethnicityCode(const Recordset &rows)
{
    // Decline overrides every group flag.
    if (RegistrationRows::flag(rows, "Decline"))
        return QStringLiteral("WW");
    static const struct { const char *flag; char letter; } groups[] = {
        {"African", 'Q'}, {"Asian", 'R'}, {"Caucasian", 'S'}, {"Hispanic", 'T'}, {"NativeAmerican", 'U'}, {"Other", 'V'}};
    QString letters;
    for (const auto &g : groups) {
        if (RegistrationRows::flag(rows, g.flag))
            letters += QLatin1Char(g.letter);
    }
    // No group gives "SX", one group its letter plus 'X' (Asian gives "RX"), and two or more the
    // first two in table order (African and Hispanic give "QT").
    if (letters.isEmpty())
        return QStringLiteral("SX");
    return letters.size() == 1 ? letters + u'X' : letters.left(2);
}
