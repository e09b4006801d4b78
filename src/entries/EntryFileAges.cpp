/*
 * Collects every reason a swimmer cannot go into the entry files and joins them into one sentence
 * naming the swimmer. There are two checks: the age must fit the two-digit age columns (0 to
 * MostAge), and a known birth date must read back unchanged after being written as yymmdd.
 */
#include "entries/EntryFileAges.h"

#include "entries/Swimmer.h"
#include "foundation/DateText.h"
#include "roster/SwimmerAge.h"

#include <QStringList>

QString EntryFileAges::refusal(const Swimmer &swimmer)
{
    QStringList why;
    // An unknown age is not refused; only a known age outside 0..99 is.
    if (const std::optional<qint16> age = swimmer.age(); age && (*age < 0 || *age > MostAge))
        why << QStringLiteral("aged %1 at the meet, which their age columns (0 to %2) cannot hold").arg(*age).arg(MostAge);
    const QDate born = swimmer.bday();
    if (SwimmerAge::isKnown(born)) {
        const QString written = DateText::format(born, QStringLiteral("yymmdd"));
        // A round trip through the file's own yymmdd form: when the reader maps two-digit years
        // into a window, a birth year outside it reads back in another century, differs, and is
        // refused.
        const std::optional<QDate> read = DateText::readDigits(written, QStringLiteral("yymmdd"));
        if (read != born)
            why << QStringLiteral("born %1, which the .Ent gives as %2, read as %3")
                       .arg(DateText::format(born, QStringLiteral("mm-dd-yyyy")), written,
                            read ? DateText::format(*read, QStringLiteral("mm-dd-yyyy")) : QStringLiteral("no date"));
    }
    // No reasons means the files hold the swimmer, which is what holds() tests.
    if (why.isEmpty())
        return {};
    return QStringLiteral("%1 %2 is left out of the entry files: %3.")
        .arg(swimmer.FirstName(), swimmer.LastName(), why.join(QStringLiteral("; ")));
}
