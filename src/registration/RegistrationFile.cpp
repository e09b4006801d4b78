#include "registration/RegistrationFile.h"

#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "platform/Ui.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "registration/RegistrationRows.h"
#include "registration/RegistrationSummary.h"

#include <QSaveFile>

namespace {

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

RegistrationRecords::Family regFamilyOf(const Recordset &rows)
{
    return {RegistrationRows::text(rows, "Frname1"), RegistrationRows::text(rows, "Lname1"),
            RegistrationRows::text(rows, "Address"), RegistrationRows::text(rows, "Town"),
            RegistrationRows::text(rows, "State"), RegistrationRows::text(rows, "Zip")};
}

} // namespace

RegistrationFile::RegistrationFile(Database &db, Setupdata &settings, clsPrinters &printer)
    : m_db(db), m_settings(settings), m_printer(printer)
{
}

QString RegistrationFile::writeRegFile(Recordset &rows, const QString &path, const QDate &today)
{
    WaitCursor wait;
    m_counts = {};
    // Replaced only when the whole file is written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();

    // The swimmers are stamped registered only when their file exists.
    Transaction stamps(m_db);
    RegistrationSummary::printHeader(m_printer, m_settings);
    m_settings.putProfile(QStringLiteral("Team"), QStringLiteral("Batch"), QStringLiteral(" 1"));
    file.write(RegistrationRecords::fileHeader(m_settings, QStringLiteral("Ver. 3.0"), QStringLiteral("10"),
                                               QStringLiteral("KVR Valin 6.7 Pro"), QStringLiteral("6.7"), today)
                   .bytes());
    file.write(RegistrationRecords::club(m_settings).bytes());

    FixedRecord d1;
    FixedRecord d3;
    for (; !rows.eof(); rows.moveNext()) {
        d1.clear();
        buildRegRecords(rows, d1, d3, today);
        file.write(d1.bytes());
        file.write(RegistrationRecords::mailing(d1, regFamilyOf(rows), m_settings,
                                                RegistrationRows::flag(rows, "OtherFINA"))
                       .bytes());
        file.write(d3.bytes());
        ++m_counts.written;
        const QString status = d1.field(157, 1);
        if (status == u"D")
            continue;
        RegistrationSummary::printSwimmer(m_printer, status, regSummaryName(rows),
                                          RegistrationRows::text(rows, "IDNumber").trimmed());
        (status == u"R" ? m_counts.renewCount : m_counts.newCount) += 1;
    }
    file.write(RegistrationRecords::terminator(m_settings, m_counts).bytes());
    const bool written = file.commit();
    if (written)
        stamps.commit();
    RegistrationSummary::printTotals(m_printer, m_counts);
    return written ? QString() : file.errorString();
}

void RegistrationFile::buildRegRecords(Recordset &rows, FixedRecord &d1, FixedRecord &d3, const QDate &today) const
{
    using R = RegistrationRows;
    const QDate regdateBefore = rows.value("Regdate").toDate();
    RegistrationRecords::putClub(d1, m_settings);
    const QString lname = R::text(rows, "Lname");
    const QString frname = R::text(rows, "Frname");
    const QString initial = R::text(rows, "Initial").trimmed();
    d1.put(19, 28, RegistrationRecords::swimmerName(lname, frname, initial));

    QString initials = R::text(rows, "All_Initials");
    const bool rebuild = initials.size() < 3;
    if (rebuild)
        initials = lname.left(1) + frname.left(1) + initial;

    d1.put(60, 1, R::flag(rows, "Attached") ? QStringLiteral("A") : QStringLiteral("U"));
    d1.put(61, 3, R::flag(rows, "DualCitizen") ? QStringLiteral("2AL")
                  : R::flag(rows, "UsCitizen") ? QStringLiteral("USA")
                                                : QStringLiteral("FGN"));
    d1.put(64, 8, RegistrationRecords::mmddyyyy(rows.value("Birthday").toDate()));
    d1.put(74, 1, R::text(rows, "Sex"));
    d1.put(125, 12, fixPhone(R::text(rows, "Phone")));
    d1.put(137, 12, fixPhone(R::text(rows, "AltPhone")));
    d1.put(157, 1, RegistrationRecords::status(R::flag(rows, "Active"), regdateBefore));
    d1.put(149, 8, RegistrationRecords::mmddyyyy(today));

    d3.clear();
    const QString id = R::text(rows, "IDNumber").trimmed();
    d3.put(1, 2, QStringLiteral("D3"));
    d3.put(17, 15, R::text(rows, "Nickname"));
    d3.put(3, 14, id);
    d1.put(48, 12, d3.field(3, 12).trimmed());
    static const struct { int column; const char *flag; } surveyFlags[] = {
        {34, "JrHi"},     {35, "SrHi"}, {36, "YMCA"}, {37, "College"}, {39, "Summer"},  {41, "Masters"},
        {42, "Disabled"}, {43, "Blind"}, {44, "Deaf"}, {45, "Amputee"}, {46, "Cognitive"}};
    d3.put(34, 13, QString(13, u'F'));
    for (const auto &f : surveyFlags) {
        if (R::flag(rows, f.flag))
            d3.put(f.column, 1, QStringLiteral("T"));
    }
    d3.put(32, 2, ethnicityCode(rows));

    rows.edit();
    if (rebuild)
        rows.setValue("All_Initials", initials);
    rows.setValue("Regdate", today);
    rows.update();
}

QString RegistrationFile::fixPhone(const QString &phone)
{
    QString text = phone.trimmed();
    if (text.size() > 12) {
        if (text.startsWith(u'('))
            text.remove(0, 1);
        const qsizetype close = text.indexOf(u')');
        // The blank after the area code may be missing: it is added, never
        // taken from the number.
        if (close >= 0)
            text = text.left(close) + u' ' + text.mid(close + 1).trimmed();
    }
    return text.left(12);
}

QString RegistrationFile::ethnicityCode(const Recordset &rows)
{
    if (RegistrationRows::flag(rows, "Decline"))
        return QStringLiteral("WW");
    static const struct { const char *flag; char letter; } groups[] = {
        {"African", 'Q'}, {"Asian", 'R'}, {"Caucasian", 'S'}, {"Hispanic", 'T'}, {"NativeAmerican", 'U'}, {"Other", 'V'}};
    QString letters;
    for (const auto &g : groups) {
        if (RegistrationRows::flag(rows, g.flag))
            letters += QLatin1Char(g.letter);
    }
    if (letters.isEmpty())
        return QStringLiteral("SX");
    return letters.size() == 1 ? letters + u'X' : letters.left(2);
}
