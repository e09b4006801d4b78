/*
 * Prints the lists from FastestSwims::rank as one document: a centred title and date, then for
 * each list a heading and its ranked rows with times at a tab column. heading and rankLine build
 * the text lines. print drives the clsPrinters calls and ends the document only when it started
 * one.
 */
#include "history/FastestSwimsPrintout.h"

#include "foundation/clsPrinters.h"
#include "foundation/stroke.h"
#include "foundation/times.h"

#include <algorithm>

namespace {

// The tab column of the times, in widths of "n".
constexpr qint16 TimeColumn = 30;

} // namespace

QString FastestSwimsPrintout::heading(const QString &sex, const QString &ageText, const FastestSwims::Event &event,
                                      qint16 courseKey)
{
    // Course key 1 reads Yd, 2 reads Lcm and any other Scm. With no age text, "Girls " and " 50"
    // leave two blanks: "Girls  50 Yd Free".
    const char *courseText = courseKey == 1 ? " Yd " : courseKey == 2 ? " Lcm " : " Scm ";
    return (sex == u"F" ? QStringLiteral("Girls ") : QStringLiteral("Boys ")) + ageText
           + QStringLiteral(" %1").arg(event.distance) + QString::fromLatin1(courseText)
           + stroke().getStrokeName(event.strokeKey);
}

QString FastestSwimsPrintout::rankLine(int rank, const QString &firstName, const QString &lastName)
{
    QString line;
    if (!firstName.isEmpty())
        line = QStringLiteral(" %1 %2").arg(rank).arg(firstName);
    // The last name is appended whenever it is present, so an empty first name gives " Lee" with
    // no rank.
    if (!lastName.isEmpty())
        line += u' ' + lastName;
    return line;
}

bool FastestSwimsPrintout::print(Database &db, clsPrinters &pages, const FastestSwims::Options &options,
                                 const QString &topText, const QDate &today)
{
    const QList<FastestSwims::List> lists = FastestSwims::rank(db, options);
    // Pages of headings alone tell the club nothing: no document at all.
    if (std::none_of(lists.begin(), lists.end(), [](const FastestSwims::List &list) { return !list.rows.isEmpty(); }))
        return false;
    const QString title = QStringLiteral("Top ") + topText + QStringLiteral(" Times");
    pages.setDocumentTitle(title);
    pages.setHeaderFont();
    pages.Centerit(title);
    // One document: later pages, and the boys' part on a page of its own,
    // carry the title.
    pages.setHeader(title);
    pages.setCenterHead(true);
    pages.setSubHeadFont();
    pages.Centerit(today.toString(QStringLiteral("MM-dd-yyyy")));
    pages.newLine();

    times formatter(4000);
    QString sexPrinted;
    for (const FastestSwims::List &list : lists) {
        // The page breaks only when the sex changes, so lists of one sex run on and the boys' part
        // starts fresh.
        if (!sexPrinted.isEmpty() && list.sex != sexPrinted)
            pages.newPage();
        sexPrinted = list.sex;
        pages.setSubHeadFont();
        pages.lPrintcr(heading(list.sex, list.group >= 0 ? options.groups[list.group].label : QString(), list.event,
                               options.courseKey));
        pages.newLine();
        pages.setPageFont();
        int rank = 0;
        for (const FastestSwims::Ranked &row : list.rows) {
            // The rank and name are printed up to the time column, so the times line up at
            // TimeColumn widths of n.
            pages.lPrintTo(rankLine(++rank, row.firstName, row.lastName), pages.tabX(TimeColumn));
            pages.Tabbit(TimeColumn);
            float time = row.time;
            formatter.setSingle(time);
            pages.lPrintcr(formatter.getFormatted());
        }
        pages.newLine();
        // Passes top + 4 to testPage, 14 for the default top of 10, before the next list.
        pages.testPage(qint16(options.top + 4));
    }
    pages.endDoc();
    return true;
}
