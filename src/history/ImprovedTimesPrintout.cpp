#include "history/ImprovedTimesPrintout.h"

#include "foundation/DateText.h"
#include "foundation/FormatMask.h"
#include "foundation/Meets.h"
#include "foundation/clsPrinters.h"
#include "foundation/stroke.h"
#include "foundation/times.h"
#include "history/MeetImprovements.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace {

// Distance, stroke at column 7, time at 20 with place and points when set.
// Returns the X where the line's text ends.
qint32 printSwimLine(clsPrinters &pages, times &formatter, qint16 distance, qint16 strokeKey, float time, qint16 place,
                     float points)
{
    pages.lPrint(QStringLiteral(" %1").arg(distance));
    pages.Tabbit(7);
    pages.lPrint(stroke().getStrokeName(strokeKey));
    pages.Tabbit(20);
    formatter.setSingle(time);
    QString text = formatter.getFormatted();
    if (place > 0 || points > 0)
        text += QStringLiteral("  %1  %2").arg(place).arg(double(points));
    pages.lPrint(text);
    return pages.X();
}

void printAllAtMeet(Database &db, clsPrinters &pages, times &formatter, qint32 meetKey, qint32 squadKey)
{
    auto rows = db.openRecordset(
        QStringLiteral("SELECT Kids.KidKey, Kids.Nickname, Kids.Lname, SwimEvents.strokeKey, SwimEvents.Distance, "
                       "SwimEvents.swimtime, SwimEvents.Place, SwimEvents.Points "
                       "FROM Kids INNER JOIN SwimEvents ON Kids.KidKey = SwimEvents.kidKey "
                       "WHERE SwimEvents.swimtime > 0 AND Kids.SquadKey = ? AND SwimEvents.meetKey = ? "
                       "ORDER BY Kids.Lname, Kids.KidKey, SwimEvents.strokeKey, SwimEvents.Distance, SwimEvents.swimtime"),
        RecordsetType::Snapshot, {squadKey, meetKey});
    qint32 previous = -1;
    for (; !rows->eof(); rows->moveNext()) {
        if (rows->value(0).toInt() != previous) {
            previous = rows->value(0).toInt();
            pages.testPage(7);
            pages.setBold();
            pages.lPrintcr(rows->value(1).toString() + u' ' + rows->value(2).toString());
            pages.setPlain();
        }
        printSwimLine(pages, formatter, qint16(rows->value(4).toInt()), qint16(rows->value(3).toInt()),
                      rows->value(5).toFloat(), qint16(rows->value(6).toInt()), rows->value(7).toFloat());
        pages.newLine();
    }
    if (previous != -1)
        pages.newLine();
}

// The title and the meet, which open every page.
void printImprovedHeading(Database &db, clsPrinters &pages, qint32 meetKey, bool improvedOnly)
{
    Meets meets;
    meets.setDB(db);
    const QString title = improvedOnly ? QStringLiteral("Swimmers achieving best times")
                                       : QStringLiteral("Times for swimmers in this meet");
    const QString meetLine = meets.getName(meetKey) + QStringLiteral(" - ") + DateText::shortDate(meets.getDate(meetKey));
    pages.setDocumentTitle(improvedOnly ? QStringLiteral("Best times at ") + meets.getName(meetKey)
                                        : QStringLiteral("Times at ") + meets.getName(meetKey));
    pages.setHeaderFont();
    pages.Centerit(title);
    pages.setSubHeadFont();
    pages.Centerit(meetLine);
    pages.setHeader(title);
    pages.setSubHeader(meetLine);
    pages.setCenterHead(true);
    pages.newLine();
    pages.setPageFont();
}

// The improvement on the previous best after a swim line that ended at end.
void printImprovement(clsPrinters &pages, times &formatter, qint32 end, const MeetImprovements::PreviousBest &previous)
{
    // A place and points can reach past column 30: the improvement moves right
    // by what they take, so it never prints over them.
    const qint32 shift = std::max(0, end + clsPrinters::ColumnGap - pages.tabX(30));
    const auto column = [&pages, shift](qint16 n) { return pages.tabX(n) + shift; };
    float time = previous.time;
    formatter.setSingle(time);
    pages.setX(column(30));
    pages.lPrintTo(ImprovedTimesPrintout::percent(previous.improvement), column(40));
    pages.setX(column(40));
    pages.lPrintTo(QStringLiteral("( ") + formatter.getFormatted(), column(50));
    pages.setX(column(50));
    pages.lPrintTo(previous.meetName, column(65));
    pages.setX(column(65));
    pages.lPrintTo(DateText::shortDate(previous.meetDate) + QStringLiteral(" )"), pages.printableRight());
}

// The swimmer's name and each swim of the meet that bettered a best time;
// nothing when none did.
void printImprovedSwimmer(Database &db, clsPrinters &pages, times &formatter, qint32 meetKey, const Recordset &kid)
{
    const QList<MeetImprovements::Improved> events = MeetImprovements::forSwimmer(db, kid.value(0).toInt(), meetKey);
    if (events.isEmpty())
        return;
    pages.testPage(7);
    pages.setBold();
    pages.lPrintcr(kid.value(1).toString() + u' ' + kid.value(2).toString());
    pages.setPlain();
    for (const MeetImprovements::Improved &event : events) {
        const qint32 end =
            printSwimLine(pages, formatter, event.distance, event.strokeKey, event.time, event.place, event.points);
        if (event.previous)
            printImprovement(pages, formatter, end, *event.previous);
        pages.newLine();
    }
    pages.newLine();
}

} // namespace

QString ImprovedTimesPrintout::percent(float share)
{
    return FormatMask::format(double(share) * 100, QStringLiteral("###.00")) + u'%';
}

void ImprovedTimesPrintout::print(Database &db, clsPrinters &pages, qint32 meetKey,
                                  const QList<SquadBestTimesPrintout::Squad> &squads, bool improvedOnly,
                                  const SwimmerProgress &progress)
{
    printImprovedHeading(db, pages, meetKey, improvedOnly);
    times formatter(4000);
    for (const auto &squad : squads) {
        if (!improvedOnly) {
            printAllAtMeet(db, pages, formatter, meetKey, squad.key);
            continue;
        }
        auto kids = db.openRecordset(QStringLiteral("SELECT KidKey, Nickname, Lname FROM Kids WHERE SquadKey = ?"),
                                     RecordsetType::Snapshot, {squad.key});
        for (; !kids->eof(); kids->moveNext()) {
            if (progress)
                progress(SquadBestTimesPrintout::swimmerName(kids->value(1).toString(), kids->value(2).toString()));
            printImprovedSwimmer(db, pages, formatter, meetKey, *kids);
        }
    }
    pages.endDoc();
}
