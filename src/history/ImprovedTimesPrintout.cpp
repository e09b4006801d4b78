#include "history/ImprovedTimesPrintout.h"

#include "foundation/Meets.h"
#include "foundation/clsPrinters.h"
#include "foundation/stroke.h"
#include "foundation/times.h"
#include "history/MeetImprovements.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

QString ImprovedTimesPrintout::percent(float share)
{
    return QString::number(double(share) * 100, 'f', 2) + u'%';
}

void ImprovedTimesPrintout::print(Database &db, clsPrinters &pages, qint32 meetKey,
                                  const QList<SquadBestTimesPrintout::Squad> &squads, const QLocale &locale)
{
    Meets meets;
    meets.setDB(db);
    pages.setHeaderFont();
    pages.Centerit(QStringLiteral("Swimmers achieving best times"));
    pages.setSubHeadFont();
    pages.Centerit(meets.getName(meetKey) + QStringLiteral(" - ")
                   + locale.toString(meets.getDate(meetKey), QLocale::ShortFormat));
    pages.newLine();
    pages.setPageFont();
    times formatter(4000);
    const auto formatted = [&formatter](float time) {
        formatter.setSingle(time);
        return formatter.getFormatted();
    };
    for (const auto &squad : squads) {
        auto kids = db.openRecordset(QStringLiteral("SELECT KidKey, Nickname, Lname FROM Kids WHERE SquadKey = ?"),
                                     RecordsetType::Snapshot, {squad.key});
        for (; !kids->eof(); kids->moveNext()) {
            const QList<MeetImprovements::Improved> events =
                MeetImprovements::forSwimmer(db, kids->value(0).toInt(), meetKey);
            if (events.isEmpty())
                continue;
            pages.testPage(7);
            pages.setBold();
            pages.lPrintcr(kids->value(1).toString() + u' ' + kids->value(2).toString());
            pages.setPlain();
            for (const MeetImprovements::Improved &event : events) {
                pages.lPrint(QStringLiteral(" %1").arg(event.distance));
                pages.Tabbit(7);
                pages.lPrint(stroke().getStrokeName(event.strokeKey));
                pages.Tabbit(20);
                QString time = formatted(event.time);
                if (event.place > 0 || event.points > 0)
                    time += QStringLiteral("  %1  %2").arg(event.place).arg(double(event.points));
                pages.lPrint(time);
                if (event.previous) {
                    pages.Tabbit(30);
                    pages.lPrint(percent(event.previous->improvement));
                    pages.Tabbit(40);
                    pages.lPrint(QStringLiteral("( ") + formatted(event.previous->time));
                    pages.Tabbit(50);
                    pages.lPrint(event.previous->meetName);
                    pages.Tabbit(65);
                    pages.lPrint(locale.toString(event.previous->meetDate, QLocale::ShortFormat) + QStringLiteral(" )"));
                }
                pages.newLine();
            }
            pages.newLine();
        }
    }
    pages.endDoc();
}
