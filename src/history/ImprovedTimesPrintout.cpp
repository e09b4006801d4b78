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
void printSwimLine(clsPrinters &pages, times &formatter, qint16 distance, qint16 strokeKey, float time, qint16 place,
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
}

// The title and the meet, which open every page. A long meet name is cut so
// that the date after it stays whole.
void printImprovedHeading(Database &db, clsPrinters &pages, qint32 meetKey, bool improvedOnly)
{
    Meets meets;
    meets.setDB(db);
    const QString title = improvedOnly ? QStringLiteral("Swimmers achieving best times")
                                       : QStringLiteral("Times for swimmers in this meet");
    const QString name = meets.getName(meetKey);
    const QString dated = QStringLiteral(" - ") + DateText::shortDate(meets.getDate(meetKey));
    pages.setDocumentTitle(improvedOnly ? QStringLiteral("Best times at ") + name : QStringLiteral("Times at ") + name);
    pages.setHeaderFont();
    pages.Centerit(title);
    pages.setSubHeadFont();
    const QString meetLine = pages.cutToWidth(name, pages.printableRight() - pages.textWidth(dated)) + dated;
    pages.Centerit(meetLine);
    pages.setHeader(title);
    pages.setSubHeader(meetLine);
    pages.setCenterHead(true);
    pages.newLine();
    pages.setPageFont();
}

// How far right the improvement columns move so that the widest swim line of
// the meet (a time with the largest place and points) never reaches them:
// every row's improvement starts at the same place.
qint32 improvementShift(Database &db, clsPrinters &pages, qint32 meetKey)
{
    auto most = db.openRecordset(QStringLiteral("SELECT MAX(Place), MAX(Points) FROM SwimEvents WHERE meetKey = ?"),
                                 RecordsetType::Snapshot, {meetKey});
    const qint16 place = qint16(most->value(0).toInt());
    const float points = most->value(1).toFloat();
    QString widest = QStringLiteral("88:88.88");
    if (place > 0 || points > 0)
        widest += QStringLiteral("  %1  %2").arg(place).arg(double(points));
    return std::max(0, pages.tabX(20) + pages.textWidth(widest) + clsPrinters::ColumnGap - pages.tabX(30));
}

// Opens the printout at its first swimmer, so a meet where no swimmer of the
// squads has a time to print prints nothing; counts the swimmers printed.
struct ImprovedTimesOpening
{
    Database &db;
    clsPrinters &pages;
    qint32 meetKey;
    bool improvedOnly;
    int swimmers = 0;
    qint32 shift = 0;

    void beforeSwimmer()
    {
        if (swimmers++ > 0)
            return;
        printImprovedHeading(db, pages, meetKey, improvedOnly);
        shift = improvementShift(db, pages, meetKey);
    }
};

void printAllAtMeet(ImprovedTimesOpening &opening, times &formatter, qint32 squadKey)
{
    Database &db = opening.db;
    clsPrinters &pages = opening.pages;
    const qint32 meetKey = opening.meetKey;
    auto rows = db.openRecordset(
        QStringLiteral("SELECT Kids.KidKey, Kids.Nickname, Kids.Lname, SwimEvents.strokeKey, SwimEvents.Distance, "
                       "SwimEvents.swimtime, SwimEvents.Place, SwimEvents.Points "
                       "FROM Kids INNER JOIN SwimEvents ON Kids.KidKey = SwimEvents.kidKey "
                       "WHERE ") + times::swimOrCodeSql(QStringLiteral("SwimEvents.swimtime")) + QStringLiteral(
                       " AND Kids.SquadKey = ? AND SwimEvents.meetKey = ? "
                       "ORDER BY Kids.Lname, Kids.KidKey, SwimEvents.strokeKey, SwimEvents.Distance, SwimEvents.swimtime"),
        RecordsetType::Snapshot, {squadKey, meetKey});
    qint32 previous = -1;
    for (; !rows->eof(); rows->moveNext()) {
        if (rows->value(0).toInt() != previous) {
            previous = rows->value(0).toInt();
            opening.beforeSwimmer();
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

// The improvement on the previous best after a swim line.
void printImprovement(clsPrinters &pages, times &formatter, qint32 shift, const MeetImprovements::PreviousBest &previous)
{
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
void printImprovedSwimmer(ImprovedTimesOpening &opening, times &formatter, const Recordset &kid)
{
    clsPrinters &pages = opening.pages;
    const QList<MeetImprovements::Improved> events =
        MeetImprovements::forSwimmer(opening.db, kid.value(0).toInt(), opening.meetKey);
    if (events.isEmpty())
        return;
    opening.beforeSwimmer();
    pages.testPage(7);
    pages.setBold();
    pages.lPrintcr(kid.value(1).toString() + u' ' + kid.value(2).toString());
    pages.setPlain();
    for (const MeetImprovements::Improved &event : events) {
        printSwimLine(pages, formatter, event.distance, event.strokeKey, event.time, event.place, event.points);
        if (event.previous)
            printImprovement(pages, formatter, opening.shift, *event.previous);
        pages.newLine();
    }
    pages.newLine();
}

} // namespace

QString ImprovedTimesPrintout::percent(float share)
{
    return FormatMask::format(double(share) * 100, QStringLiteral("###.00")) + u'%';
}

int ImprovedTimesPrintout::print(Database &db, clsPrinters &pages, qint32 meetKey,
                                  const QList<SquadBestTimesPrintout::Squad> &squads, bool improvedOnly,
                                  const SwimmerProgress &progress)
{
    ImprovedTimesOpening opening{db, pages, meetKey, improvedOnly};
    times formatter(4000);
    for (const auto &squad : squads) {
        if (!improvedOnly) {
            printAllAtMeet(opening, formatter, squad.key);
            continue;
        }
        auto kids = db.openRecordset(QStringLiteral("SELECT KidKey, Nickname, Lname FROM Kids WHERE SquadKey = ?"),
                                     RecordsetType::Snapshot, {squad.key});
        for (; !kids->eof(); kids->moveNext()) {
            if (progress)
                progress(SquadBestTimesPrintout::swimmerName(kids->value(1).toString(), kids->value(2).toString()));
            printImprovedSwimmer(opening, formatter, *kids);
        }
    }
    if (opening.swimmers > 0)
        pages.endDoc();
    return opening.swimmers;
}
