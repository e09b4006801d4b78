#include "history/SquadBestTimesPrintout.h"

#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "foundation/times.h"
#include "history/BestTimeList.h"
#include "history/FastestSwims.h"
#include "history/StoredDay.h"
#include "history/TimeClassLookup.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace {

// The courses' columns in tabs: the first at 10, each 35 on, the time 12 in.
constexpr qint16 FirstTab = 10;
constexpr qint16 CourseTabs = 35;
constexpr qint16 TimeTabs = 12;

} // namespace

void SquadBestTimesPrintout::print(const QList<Squad> &squads, const QList<qint16> &courses, const QDate &today)
{
    static const char *const headings[] = {"SC Yards", "LC Meters", "SC Meters"};
    Setupdata setup;
    times formatter(4000);
    m_pages.setPageNum(1);
    m_pages.setDocumentTitle(QStringLiteral("Best times"));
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
            QString header = swimmerName(kids->value(1).toString(), kids->value(2).toString());
            if (m_progress)
                m_progress(header);
            m_pages.testPage(14);
            m_pages.setBold();
            if (!sex.isEmpty())
                header += u' ' + sex;
            if (!kids->value(4).toString().isEmpty())
                header += u' ' + birthday.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral("--")
                          + kids->value(4).toString();
            m_pages.lPrint(header);
            m_pages.lPrintcr(QStringLiteral("    %1").arg(age));
            m_pages.setPlain();

            QList<QList<BestTimeList::Best>> lists;
            for (qint16 courseKey : courses)
                // Yards and short-course 25s only while the swimmer is young enough.
                lists.append(BestTimeList::load(m_db, kids->value(3).toInt(), courseKey, QDate(),
                                                courseKey != 2 && age > setup.getAge25s()));
            // A course's column is 35 tabs wide while the page holds them all;
            // three courses share what is left of the line.
            const qint32 firstX = m_pages.tabX(FirstTab);
            const qint32 pitch = std::min(m_pages.tabX(qint16(FirstTab + CourseTabs)) - firstX,
                                          (m_pages.printableRight() - firstX) / qint32(std::max<qsizetype>(1, courses.size())));
            const auto columnX = [firstX, pitch](int c) { return firstX + pitch * c; };
            const qint32 timeOffset = m_pages.tabX(qint16(FirstTab + TimeTabs)) - firstX;
            m_pages.performPendingBreak();
            m_pages.setItalic();
            for (int c = 0; c < courses.size(); ++c) {
                m_pages.setX(columnX(c));
                m_pages.lPrintTo(QString::fromLatin1(headings[courses[c] - 1]), columnX(c + 1));
            }
            m_pages.setPlain();
            m_pages.newLine();
            qsizetype lines = 0;
            for (const auto &list : lists)
                lines = std::max(lines, list.size());
            for (qsizetype row = 0; row < lines; ++row) {
                m_pages.performPendingBreak();
                for (int c = 0; c < courses.size(); ++c) {
                    if (row >= lists[c].size())
                        continue;
                    const BestTimeList::Best &cell = lists[c][row];
                    // Each cell keeps to its course's column: the label before
                    // the time, the class before the next course.
                    const qint32 end = c + 1 < courses.size() ? columnX(c + 1) : m_pages.printableRight();
                    m_pages.setX(columnX(c));
                    m_pages.lPrintTo(BestTimeList::label(cell), columnX(c) + timeOffset);
                    m_pages.setX(columnX(c) + timeOffset);
                    float time = cell.time;
                    formatter.setSingle(time);
                    m_pages.rightAlign(QStringLiteral("29:59.99"), formatter.getFormatted());
                    if (m_lookup != nullptr)
                        m_pages.lPrintTo(u' ' + m_lookup->className(age, courses[c], sex, formatter.getSingle(),
                                                                     cell.strokeKey, cell.distance),
                                         end);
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

QString SquadBestTimesPrintout::swimmerName(const QString &nickname, const QString &lname)
{
    return lname.isEmpty() ? nickname : nickname + u' ' + lname;
}
