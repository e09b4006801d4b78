#include "history/SquadBestTimesPrintout.h"

#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "foundation/times.h"
#include "history/FastestSwims.h"
#include "history/StoredDay.h"
#include "history/TimeClassLookup.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

struct SquadBestCell
{
    qint16 strokeKey;
    qint16 distance;
    QString strokeName;
    float time;
};

QList<SquadBestCell> squadBestList(Database &db, qint32 kidKey, qint16 courseKey, qint16 age, qint16 age25s)
{
    auto rows = db.openRecordset(
        QStringLiteral("SELECT SwimEvents.strokeKey, SwimEvents.Distance, Strokes.strokeName, "
                       "Min(SwimEvents.swimtime) AS MinOfswimtime "
                       "FROM (SwimEvents INNER JOIN Meets ON Meets.MeetKey = SwimEvents.meetKey) "
                       "INNER JOIN Strokes ON SwimEvents.strokeKey = Strokes.strokeKey "
                       "WHERE SwimEvents.kidKey = ? AND Meets.ResultCourse = ? "
                       "AND SwimEvents.swimtime > 0 AND SwimEvents.swimtime < 10000 "
                       "GROUP BY SwimEvents.strokeKey, SwimEvents.Distance, Strokes.strokeName "
                       "ORDER BY SwimEvents.strokeKey, SwimEvents.Distance"),
        RecordsetType::Snapshot, {kidKey, courseKey});
    QList<SquadBestCell> cells;
    for (; !rows->eof(); rows->moveNext()) {
        const qint16 distance = qint16(rows->value(1).toInt());
        // Yards and short-course 25s only while the swimmer is young enough.
        if (distance == 25 && courseKey != 2 && age > age25s)
            continue;
        cells.append({qint16(rows->value(0).toInt()), distance, rows->value(2).toString(), rows->value(3).toFloat()});
    }
    return cells;
}

} // namespace

void SquadBestTimesPrintout::print(const QList<Squad> &squads, const QList<qint16> &courses, const QDate &today)
{
    static const char *const headings[] = {"SC Yards", "LC Meters", "SC Meters"};
    Setupdata setup;
    times formatter(4000);
    m_pages.setPageNum(1);
    for (const Squad &squad : squads) {
        m_pages.setHeaderFont();
        m_pages.lPrintcr(QStringLiteral("Best times -") + squad.name + u' ' + today.toString(QStringLiteral("MM-dd-yyyy")));
        m_pages.setHeader(squad.name);
        m_pages.newLine();
        m_pages.setPageFont();
        auto kids = m_db.openRecordset(
            QStringLiteral("SELECT Sex, Nickname, Lname, KidKey, IDNumber, Birthday FROM Kids "
                           "WHERE Active <> 0 AND SquadKey = ? ORDER BY Sex, Lname"),
            RecordsetType::Snapshot, {squad.key});
        for (; !kids->eof(); kids->moveNext()) {
            const QString sex = kids->value(0).toString();
            const QDate birthday = storedDay(kids->value(5));
            const qint16 age = birthday.isValid() ? FastestSwims::ageOn(birthday, today) : qint16(0);
            m_pages.testPage(14);
            m_pages.setBold();
            QString header = kids->value(1).toString();
            if (!kids->value(2).toString().isEmpty())
                header += u' ' + kids->value(2).toString();
            if (!sex.isEmpty())
                header += u' ' + sex;
            if (!kids->value(4).toString().isEmpty())
                header += u' ' + birthday.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral("--")
                          + kids->value(4).toString();
            m_pages.lPrint(header);
            m_pages.lPrintcr(QStringLiteral("    %1").arg(age));
            m_pages.setPlain();

            QList<QList<SquadBestCell>> lists;
            for (qint16 courseKey : courses)
                lists.append(squadBestList(m_db, kids->value(3).toInt(), courseKey, age, setup.getAge25s()));
            m_pages.Tabbit(10);
            m_pages.setItalic();
            for (int c = 0; c < courses.size(); ++c) {
                m_pages.Tabbit(qint16(10 + 35 * c));
                m_pages.lPrint(QString::fromLatin1(headings[courses[c] - 1]));
            }
            m_pages.setPlain();
            m_pages.newLine();
            qsizetype lines = 0;
            for (const auto &list : lists)
                lines = std::max(lines, list.size());
            for (qsizetype row = 0; row < lines; ++row) {
                for (int c = 0; c < courses.size(); ++c) {
                    if (row >= lists[c].size())
                        continue;
                    const SquadBestCell &cell = lists[c][row];
                    const qint16 column = qint16(10 + 35 * c);
                    m_pages.Tabbit(column);
                    m_pages.lPrint(QStringLiteral(" %1 %2").arg(cell.distance).arg(cell.strokeName));
                    m_pages.Tabbit(qint16(column + 12));
                    float time = cell.time;
                    formatter.setSingle(time);
                    m_pages.rightAlign(QStringLiteral("29:59.99"), formatter.getFormatted());
                    if (m_lookup != nullptr)
                        m_pages.lPrint(u' ' + m_lookup->className(age, courses[c], sex, formatter.getSingle(),
                                                                   cell.strokeKey, cell.distance));
                }
                m_pages.newLine();
            }
            m_pages.newLine();
            if (m_onePerPage)
                m_pages.newPage();
        }
        m_pages.newPage();
    }
    m_pages.endDoc();
}
