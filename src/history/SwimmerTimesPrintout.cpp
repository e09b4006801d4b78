#include "history/SwimmerTimesPrintout.h"

#include "foundation/DateText.h"
#include "foundation/PlaceLine.h"
#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "foundation/course.h"
#include "history/FastestSwims.h"
#include "history/StoredDay.h"
#include "platform/WaitCursor.h"
#include "foundation/times.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "roster/SwimmerAge.h"

#include <QVariant>

#include <algorithm>

namespace {

// Every real swim of the course after the day, lowest time first within
// each stroke and distance: the grid marks its rows and takes the best
// column from it.
const QString gridBestSql = QStringLiteral(
    "SELECT SwimEvents.strokeKey, SwimEvents.Distance, SwimEvents.swimtime AS swimTime, Meets.MeetDate "
    "FROM SwimEvents INNER JOIN Meets ON Meets.MeetKey = SwimEvents.meetKey "
    "WHERE SwimEvents.kidKey = ? AND date(Meets.MeetDate) > date(?) AND Meets.ResultCourse = ? "
    "AND ") + times::packedTimeSql(QStringLiteral("SwimEvents.swimtime")) + QStringLiteral(" "
    "ORDER BY SwimEvents.strokeKey, SwimEvents.Distance, SwimEvents.swimtime");

// The meets of the course after the day at which the swimmer swam, oldest first.
const QString gridMeetsSql = QStringLiteral(
    "SELECT DISTINCT Meets.MeetKey, Meets.MeetDate FROM Meets "
    "INNER JOIN SwimEvents ON Meets.MeetKey = SwimEvents.meetKey "
    "WHERE SwimEvents.kidKey = ? AND date(Meets.MeetDate) > date(?) AND Meets.ResultCourse = ? "
    "ORDER BY Meets.MeetDate, Meets.MeetKey");

constexpr qint16 GridFirstTab = 15;
constexpr qint16 GridColumnTabs = 8;

// The birthday on the name line; nothing without one (none, or 1-1-1900).
QString swimmerDate(const QDate &date)
{
    return SwimmerAge::shown(date, QStringLiteral("mm-dd-yyyy"));
}

} // namespace

SwimmerTimesPrintout::SwimmerTimesPrintout(Database &db, clsPrinters &pages)
    : m_db(db), m_pages(pages), m_age25s(Setupdata().getAge25s())
{
    m_grid.setDB(db);
}

SwimmerTimesPrintout::Swimmer SwimmerTimesPrintout::readSwimmer(qint32 kidKey) const
{
    auto row = m_db.openRecordset(
        QStringLiteral("SELECT Active, Nickname, Lname, Sex, Birthday, IDNumber FROM Kids WHERE KidKey = ?"),
        RecordsetType::Snapshot, {kidKey});
    Swimmer swimmer;
    if (row->eof())
        return swimmer;
    swimmer.found = true;
    swimmer.active = !row->value(0).isNull() && row->value(0).toInt() != 0;
    swimmer.nickname = row->value(1).toString();
    swimmer.lastName = row->value(2).toString();
    swimmer.sex = row->value(3).toString();
    swimmer.birthday = storedDay(row->value(4));
    swimmer.idNumber = row->value(5).toString();
    return swimmer;
}

std::optional<qint16> SwimmerTimesPrintout::printSwimmerHeader(const Swimmer &swimmer, const QDate &today)
{
    m_pages.testPage(14);
    // Without a birthday (none, or 1-1-1900) no age is printed.
    const std::optional<qint16> age = FastestSwims::ageOn(swimmer.birthday, today);
    m_nameLine = swimmer.nickname + u' ' + swimmer.lastName + u' ' + swimmer.sex + u' ' + swimmerDate(swimmer.birthday);
    m_ageText = age ? QStringLiteral("    %1").arg(*age) : QString();
    printNameLine();
    m_pages.lPrintcr(swimmer.idNumber);
    m_pages.newLine();
    return age;
}

void SwimmerTimesPrintout::PrintTimes(qint32 kidKey, const QDate &since, bool yards, bool longCourse,
                                      bool shortCourse, const QDate &today)
{
    const Swimmer swimmer = readSwimmer(kidKey);
    if (!swimmer.active)
        return;
    m_pages.setDocumentTitle(QStringLiteral("Times of ") + swimmer.nickname + u' ' + swimmer.lastName);
    const std::optional<qint16> age = printSwimmerHeader(swimmer, today);
    m_pages.setPlain();
    const bool chosen[] = {yards, longCourse, shortCourse};
    for (qint16 courseKey = 1; courseKey <= 3; ++courseKey) {
        if (!chosen[courseKey - 1])
            continue;
        const QVariantList values{QVariant(kidKey), QVariant(since), QVariant(courseKey)};
        auto best = m_db.openRecordset(gridBestSql, RecordsetType::Snapshot, values);
        auto meets = m_db.openRecordset(gridMeetsSql, RecordsetType::Snapshot, values);
        m_grid.clear(kidKey, age);
        m_grid.addBest(best.get());
        for (; !meets->eof(); meets->moveNext())
            m_grid.add(meets->value(0).toInt());
        m_grid.buildStrokelist();
        printCourseGrid(courseKey);
        // The grid keeps no pointer to a list it does not own past this course.
        m_grid.clear(kidKey, age);
    }
}

void SwimmerTimesPrintout::printCourseGrid(qint16 courseKey)
{
    const qint16 blockWidth = m_pages.isLandscape() ? 15 : 10;
    for (qint16 first = 1; first <= m_grid.meetCount(); first = qint16(first + blockWidth))
        printGridBlock(first, std::min<qint16>(qint16(first + blockWidth - 1), m_grid.meetCount()), courseKey);
}

// A waiting page break comes before the line's first tab, so the new page's
// first line keeps its columns.
void SwimmerTimesPrintout::startLine()
{
    m_pages.lPrint(QString());
}

void SwimmerTimesPrintout::printNameLine()
{
    m_pages.setSubHeadFont();
    m_pages.performPendingBreak();
    m_pages.lPrint(m_pages.cutToWidth(m_nameLine, m_pages.rightMargin() - m_pages.X() - m_pages.textWidth(m_ageText)));
    m_pages.lPrintcr(m_ageText);
    m_pages.setPageFont();
}

void SwimmerTimesPrintout::printGridBlock(qint16 first, qint16 last, qint16 courseKey)
{
    // A block that does not fit below goes to the next page under the
    // swimmer's name, so no grid stands there without its swimmer; so does a
    // small block after a break the block before left waiting.
    const bool breakWaiting = m_pages.breakWaiting();
    if (!m_pages.testPage(m_grid.rowCount()) || breakWaiting) {
        printNameLine();
        m_pages.setPlain();
    }
    const QString courseLetter = course().getCourseString(courseKey).left(1).toUpper();
    const auto tabOf = [first](qint16 column) { return qint16(GridFirstTab + GridColumnTabs * (column - first)); };
    startLine();
    for (qint16 column = first; column <= last; ++column) {
        m_grid.MoveTo(column);
        m_pages.Tabbit(tabOf(column));
        // Wide letters would reach the next column's head: the name keeps to its own.
        const qint32 right = column < last ? m_pages.tabX(tabOf(qint16(column + 1))) : m_pages.printableRight();
        m_pages.lPrintTo(column == 1 ? QStringLiteral("Best") : m_grid.getMeetName().toLower().left(8), right);
    }
    m_pages.newLine();
    startLine();
    for (qint16 column = first; column <= last; ++column) {
        m_grid.MoveTo(column);
        m_pages.Tabbit(tabOf(column));
        m_pages.lPrint((column > 1 ? m_grid.getMeetDate().toString(QStringLiteral("MMddyy")) : QString())
                       + courseLetter);
    }
    m_pages.newLine();
    for (qint16 row = 1; row <= m_grid.rowCount(); ++row) {
        m_pages.lPrint(m_grid.getRowLabel(row));
        for (qint16 column = first; column <= last; ++column) {
            m_grid.MoveTo(column);
            m_pages.Tabbit(tabOf(column));
            m_pages.lPrint(m_grid.getColumn(row));
        }
        m_pages.newLine();
    }
    m_pages.newLine();
    m_pages.testPage(18);
}

void SwimmerTimesPrintout::printBestTimes(qint32 kidKey, const QDate &since, const QDate &today)
{
    const Swimmer swimmer = readSwimmer(kidKey);
    if (!swimmer.found)
        return;
    m_pages.setDocumentTitle(QStringLiteral("Best times of ") + swimmer.nickname + u' ' + swimmer.lastName);
    Setupdata setup;
    m_pages.setSubHeadFont();
    m_pages.Centerit(setup.Teamname());
    m_pages.setPageFont();
    m_pages.Centerit(PlaceLine::of(setup.teamTown(), setup.TeamState(), setup.TeamZip()));
    m_pages.Centerit(QStringLiteral("Best times ") + today.toString(QStringLiteral("MM-dd-yyyy")));
    m_pages.setPageFont();
    const std::optional<qint16> age = printSwimmerHeader(swimmer, today);
    // Yards and short-course 25s only while the swimmer is young enough;
    // long-course 25s always. No age leaves out nothing.
    const bool past25s = age && *age > m_age25s;
    const QList<BestTimeList::Best> lists[3] = {BestTimeList::load(m_db, kidKey, 1, since, past25s),
                                                BestTimeList::load(m_db, kidKey, 2, since, false),
                                                BestTimeList::load(m_db, kidKey, 3, since, past25s)};
    m_pages.setItalic();
    const char *const headings[] = {"SC Yards", "LC Meters", "SC Meters"};
    startLine();
    for (int c = 0; c < 3; ++c) {
        m_pages.Tabbit(qint16(22 + 20 * c));
        m_pages.lPrint(QString::fromLatin1(headings[c]));
    }
    m_pages.setPlain();
    const qsizetype lines = std::max({lists[0].size(), lists[1].size(), lists[2].size()});
    for (int row = 0; row < lines; ++row) {
        m_pages.newLine();
        printBestLine(lists, row);
    }
    m_pages.newLine();
    m_pages.endDoc();
}

// The n-th best of each course side by side: the three columns are lists
// of their own, so one line need not hold one event.
void SwimmerTimesPrintout::printBestLine(const QList<BestTimeList::Best> (&lists)[3], int row)
{
    startLine();
    for (int c = 0; c < 3; ++c) {
        if (row >= lists[c].size())
            continue;
        const BestTimeList::Best &best = lists[c][row];
        m_pages.Tabbit(qint16(10 + 20 * c));
        m_pages.lPrint(BestTimeList::label(best));
        m_pages.Tabbit(qint16(22 + 20 * c));
        float time = best.time;
        m_formatter.setSingle(time);
        m_pages.rightAlign(QStringLiteral("29:59.99"), m_formatter.getFormatted());
    }
}

void SwimmerTimesPrintout::bestTimesForSwimmer(Database &db, qint32 kidKey)
{
    const WaitCursor hourglass;
    clsPrinters pages;
    SwimmerTimesPrintout(db, pages).printBestTimes(kidKey, QDate(1990, 1, 1));
}

void SwimmerTimesPrintout::allTimesForSwimmer(Database &db, qint32 kidKey, bool yards, bool longCourse, bool shortCourse)
{
    const WaitCursor hourglass;
    clsPrinters pages;
    SwimmerTimesPrintout(db, pages).PrintTimes(kidKey, QDate(1990, 1, 1), yards, longCourse, shortCourse);
    pages.endDoc();
}
