#include "history/SquadAllTimesPrintout.h"

#include "foundation/clsPrinters.h"
#include "history/SwimmerTimesPrintout.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QVariant>

void SquadAllTimesPrintout::print(const QList<SquadBestTimesPrintout::Squad> &squads, const Options &options,
                                  const QDate &today)
{
    // Landscape fits fifteen meet columns a block instead of ten.
    if (options.landscape)
        m_pages.setLandscape();
    m_pages.setPageNum(1);
    m_pages.setDocumentTitle(QStringLiteral("Time records"));
    SwimmerTimesPrintout swimmer(m_db, m_pages);
    for (const SquadBestTimesPrintout::Squad &squad : squads) {
        SquadBestTimesPrintout::printSquadHeading(m_pages, squad.name,
                                                  QStringLiteral("Time records for -- ") + squad.name + u' '
                                                      + today.toString(QStringLiteral("MM-dd-yyyy")));
        auto kids = m_db.openRecordset(QStringLiteral("SELECT KidKey, Nickname, Lname FROM Kids WHERE Active <> 0 AND SquadKey = ? "
                                                      "ORDER BY Sex, Lname"),
                                       RecordsetType::Snapshot, {squad.key});
        for (; !kids->eof(); kids->moveNext()) {
            if (m_progress)
                m_progress(SquadBestTimesPrintout::swimmerName(kids->value(1).toString(), kids->value(2).toString()));
            swimmer.PrintTimes(kids->value(0).toInt(), options.since, options.courses[0], options.courses[1],
                               options.courses[2], today);
            if (options.onePerPage)
                m_pages.newPage();
        }
    }
    m_pages.endDoc();
    // The next report on this printer starts upright again.
    if (options.landscape)
        m_pages.setPortrait();
}
