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
#include "roster/SwimmerAge.h"

#include <algorithm>

namespace {

// The courses' columns in tabs: the first at 10, each 35 on, the time 12 in.
constexpr qint16 FirstTab = 10;
constexpr qint16 CourseTabs = 35;
constexpr qint16 TimeTabs = 12;

} // namespace

void SquadBestTimesPrintout::print(const QList<Squad> &squads, const QList<qint16> &courses, const QDate &today)
{
    const qint16 age25s = Setupdata().getAge25s();
    times formatter(4000);
    m_pages.setPageNum(1);
    m_pages.setDocumentTitle(QStringLiteral("Best times"));
    for (const Squad &squad : squads) {
        printSquadHeading(m_pages, squad.name,
                          QStringLiteral("Best times -") + squad.name + u' ' + today.toString(QStringLiteral("MM-dd-yyyy")));
        auto kids = m_db.openRecordset(
            QStringLiteral("SELECT Sex, Nickname, Lname, KidKey, IDNumber, Birthday FROM Kids "
                           "WHERE Active <> 0 AND SquadKey = ? ORDER BY Sex, Lname"),
            RecordsetType::Snapshot, {squad.key});
        for (; !kids->eof(); kids->moveNext()) {
            const SquadSwimmer swimmer = squadSwimmer(*kids, today);
            printSwimmerHeader(swimmer);
            QList<QList<BestTimeList::Best>> lists;
            for (qint16 courseKey : courses)
                // Yards and short-course 25s only while the swimmer is young enough.
                lists.append(BestTimeList::load(m_db, swimmer.kidKey, courseKey, QDate(), courseKey != 2 && swimmer.age > age25s));
            printCourseColumns(swimmer, courses, lists, formatter);
            m_pages.newLine();
            if (m_onePerPage)
                m_pages.newPage();
        }
        m_pages.newPage();
    }
    m_pages.endDoc();
}

void SquadBestTimesPrintout::printSquadHeading(clsPrinters &pages, const QString &squadName, const QString &line)
{
    pages.setHeader(squadName);
    pages.setHeaderFont();
    pages.lPrintcr(line);
    pages.newLine();
    pages.setPageFont();
}

SquadBestTimesPrintout::SquadSwimmer SquadBestTimesPrintout::squadSwimmer(const Recordset &kids, const QDate &today)
{
    SquadSwimmer swimmer;
    swimmer.sex = kids.value(0).toString();
    swimmer.name = swimmerName(kids.value(1).toString(), kids.value(2).toString());
    swimmer.kidKey = kids.value(3).toInt();
    swimmer.idNumber = kids.value(4).toString();
    swimmer.birthday = storedDay(kids.value(5));
    const std::optional<qint16> age = FastestSwims::ageOn(swimmer.birthday, today);
    swimmer.hasAge = age.has_value();
    swimmer.age = age.value_or(0);
    return swimmer;
}

void SquadBestTimesPrintout::printSwimmerHeader(const SquadSwimmer &swimmer)
{
    if (m_progress)
        m_progress(swimmer.name);
    m_pages.testPage(14);
    m_pages.setBold();
    QString header = swimmer.name;
    if (!swimmer.sex.isEmpty())
        header += u' ' + swimmer.sex;
    if (!swimmer.idNumber.isEmpty())
        header += u' ' + SwimmerAge::shown(swimmer.birthday, QStringLiteral("mm-dd-yyyy")) + QStringLiteral("--") + swimmer.idNumber;
    m_pages.lPrint(header);
    m_pages.lPrintcr(swimmer.hasAge ? QStringLiteral("    %1").arg(swimmer.age) : QString());
    m_pages.setPlain();
}

SquadBestTimesPrintout::CourseColumns SquadBestTimesPrintout::courseColumns(qsizetype courseCount) const
{
    // A course's column is 35 tabs wide while the page holds them all;
    // three courses share what is left of the line.
    CourseColumns columns;
    columns.firstX = m_pages.tabX(FirstTab);
    columns.pitch = std::min(m_pages.tabX(qint16(FirstTab + CourseTabs)) - columns.firstX,
                             (m_pages.printableRight() - columns.firstX) / qint32(std::max<qsizetype>(1, courseCount)));
    columns.timeOffset = m_pages.tabX(qint16(FirstTab + TimeTabs)) - columns.firstX;
    return columns;
}

void SquadBestTimesPrintout::printCourseColumns(const SquadSwimmer &swimmer, const QList<qint16> &courses,
                                                const QList<QList<BestTimeList::Best>> &lists, times &formatter)
{
    static const char *const headings[] = {"SC Yards", "LC Meters", "SC Meters"};
    const CourseColumns columns = courseColumns(courses.size());
    m_pages.performPendingBreak();
    m_pages.setItalic();
    for (int c = 0; c < courses.size(); ++c) {
        m_pages.setX(columns.x(c));
        m_pages.lPrintTo(QString::fromLatin1(headings[courses[c] - 1]), columns.x(c + 1));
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
            // Each cell keeps to its course's column: the label before the
            // time, the class before the next course.
            const qint32 end = c + 1 < courses.size() ? columns.x(c + 1) : m_pages.printableRight();
            printBestTime(swimmer, courses[c], lists[c][row], columns.x(c), columns.x(c) + columns.timeOffset, end, formatter);
        }
        m_pages.newLine();
    }
}

void SquadBestTimesPrintout::printBestTime(const SquadSwimmer &swimmer, qint16 courseKey, const BestTimeList::Best &cell,
                                           qint32 x, qint32 timeX, qint32 end, times &formatter)
{
    m_pages.setX(x);
    m_pages.lPrintTo(BestTimeList::label(cell), timeX);
    m_pages.setX(timeX);
    float time = cell.time;
    formatter.setSingle(time);
    m_pages.rightAlign(QStringLiteral("29:59.99"), formatter.getFormatted());
    // A class by age is none without an age.
    if (m_lookup != nullptr && swimmer.hasAge)
        m_pages.lPrintTo(u' ' + m_lookup->className(swimmer.age, courseKey, swimmer.sex, formatter.getSingle(),
                                                     cell.strokeKey, cell.distance),
                         end);
}

QString SquadBestTimesPrintout::swimmerName(const QString &nickname, const QString &lname)
{
    return lname.isEmpty() ? nickname : nickname + u' ' + lname;
}
