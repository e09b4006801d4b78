// The relay listings: the web page's relay part, the printed listing, the
// proofs of computed relays and the team counts by sex.
#include "relays/RelayEntries.h"

#include "foundation/Numbers.h"
#include "foundation/Windows1252.h"
#include "foundation/clsPrinters.h"
#include "foundation/times.h"
#include "meets/clsEvents.h"
#include "roster/kids.h"

#include <QIODevice>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr qint16 ListingTabWidth = 35;

} // namespace

// One age group and sex: its columns (event, teams) and its row count.
struct RelayEntries::ListingBlock
{
    std::vector<std::pair<Meet::EventPtr, RelayEventEntryPtr>> columns;
    int rows = 0;

    // The printed lines of row k's tallest cell: the team and its names.
    int rowLines(int k, bool showNames) const
    {
        int lines = 0;
        for (const auto &column : columns)
            if (column.second->count() >= k)
                lines = std::max(lines, 1 + (showNames ? column.second->getRelayEntry(k)->nameCount() : 0));
        return lines;
    }
};

void RelayEntries::setHtml(QIODevice &page)
{
    m_page = &page;
    m_pageStream = nullptr;
}

void RelayEntries::setHtml(QTextStream &page)
{
    m_page = nullptr;
    m_pageStream = &page;
}

void RelayEntries::printEntry(clsPrinters &printer, const QDate &ageDate, bool showNames)
{
    m_ageDate = ageDate;
    if (m_page || m_pageStream)
        HTprintEntry();
    else
        pprintEntry(printer, showNames);
}

std::vector<RelayEntries::ListingBlock> RelayEntries::listingBlocks()
{
    m_listedEvents.clear();
    for (qint16 i = 1; i <= meet().eventCount(); ++i) {
        const Meet::EventPtr event = meet().getEvent(i);
        if (event && event->isRelay()) {
            event->setUsed(false);
            m_listedEvents.push_back(event);
        }
    }
    std::vector<ListingBlock> blocks;
    for (const AgeGroup &group : m_ageGroups)
        for (const QString &sex : {QStringLiteral("F"), QStringLiteral("M"), QStringLiteral("N")}) {
            ListingBlock block;
            for (const Meet::EventPtr &event : m_listedEvents) {
                if (event->Sex() != sex || event->used() || !group.matchEvent(*event))
                    continue;
                for (const RelayEventEntryPtr &entry : m_eventEntries)
                    if (entry->getEventNumber() == event->eventnumber()) {
                        block.columns.emplace_back(event, entry);
                        block.rows = std::max(block.rows, entry->count());
                    }
            }
            // An event is listed under the first group that takes it only.
            for (const auto &column : block.columns)
                column.first->setUsed(true);
            blocks.push_back(block);
        }
    return blocks;
}

QString RelayEntries::columnHeader(const clsEvents &event)
{
    return Numbers::str(int(event.eventnumber())) + QStringLiteral(". ") + event.AgeString()
           + Numbers::str(int(event.Distance())) + u' ' + event.stroke();
}

QString RelayEntries::teamText(const RelayEntry &team)
{
    times shown(4000);
    float time = team.getTime();
    shown.setSingle(time);
    return team.getName() + QStringLiteral(". ") + shown.getFormatted();
}

void RelayEntries::writeHtml(const QString &text)
{
    if (m_pageStream)
        *m_pageStream << text;
    else if (m_page)
        m_page->write(Windows1252::encode(text));
}

void RelayEntries::HTprintEntry()
{
    const QString end = QStringLiteral("\r\n");
    writeHtml(QStringLiteral("<h3>Relay Entries</h3>") + end);
    for (const ListingBlock &block : listingBlocks()) {
        // An age group and sex without teams gets no empty table.
        if (block.columns.empty())
            continue;
        writeHtml(QStringLiteral("<table border>") + end + QStringLiteral("<tr>") + end);
        for (const auto &[event, entry] : block.columns)
            writeHtml(QStringLiteral("<td>") + columnHeader(*event) + QStringLiteral("</td>"));
        writeHtml(QStringLiteral("</tr>") + end);
        for (int k = 1; k <= block.rows; ++k) {
            writeHtml(QStringLiteral("<tr>"));
            for (const auto &[event, entry] : block.columns) {
                if (entry->count() < k)
                    writeHtml(QStringLiteral("<td>-</td>") + end);
                else
                    writeHtml(QStringLiteral("<td>") + teamText(*entry->getRelayEntry(k)) + QStringLiteral("</td>"));
            }
            writeHtml(QStringLiteral("</tr>"));
        }
        writeHtml(QStringLiteral("</table>") + end);
    }
}

void RelayEntries::pprintEntry(clsPrinters &printer, bool showNames)
{
    for (const ListingBlock &block : listingBlocks()) {
        // The titles go on the page of the first teams: room for the empty
        // line, the titles and the whole first row.
        printer.testPage(qint16(std::max(block.rows, block.rowLines(1, showNames)) + 2));
        if (block.rows > 0)
            printer.newLine();
        printer.setBold();
        qint16 tab = 0;
        for (const auto &[event, entry] : block.columns) {
            printer.lPrint(columnHeader(*event));
            tab = qint16(tab + ListingTabWidth);
            printer.Tabbit(tab);
        }
        printer.setPlain();
        if (!block.columns.empty())
            printer.newLine();
        for (int k = 1; k <= block.rows; ++k) {
            printListingRow(printer, block, k, showNames);
            printer.newLine();
        }
        if (block.rows > 0)
            printer.newLine();
    }
}

// Row k: every column's team k starts on the same line, its named swimmers
// below it; the row ends below its tallest cell.
void RelayEntries::printListingRow(clsPrinters &printer, const ListingBlock &block, int k, bool showNames)
{
    // The whole row goes on one page; a break taken by the text would put
    // it at the margin.
    printer.testPage(qint16(block.rowLines(k, showNames)));
    printer.performPendingBreak();
    const qint32 top = printer.Y();
    qint32 bottom = top;
    qint16 tab = 0;
    for (const auto &[event, entry] : block.columns) {
        if (entry->count() >= k) {
            const RelayEntry &team = *entry->getRelayEntry(k);
            printer.setY(top);
            printer.Tabbit(tab);
            printer.lPrintcr(teamText(team));
            if (showNames)
                printNamedSwimmers(printer, team, tab);
            bottom = std::max(bottom, printer.Y());
        }
        tab = qint16(tab + ListingTabWidth);
    }
    printer.setY(bottom);
}

void RelayEntries::printNamedSwimmers(clsPrinters &printer, const RelayEntry &team, qint16 tab)
{
    if (!m_db)
        return;
    kids roster;
    roster.setDB(*m_db);
    for (int leg = 1; leg <= team.nameCount(); ++leg) {
        const RelayLegPtr named = team.getEntryleg(leg);
        if (!named || named->getKidKey() <= 0)
            continue;
        const QString name = roster.getName(named->getKidKey());
        int age = 0;
        QString id;
        if (!name.isEmpty()) {
            const QDate birthday = roster.birthday();
            if (birthday.isValid()) {
                age = m_ageDate.year() - birthday.year();
                if (100 * m_ageDate.month() + m_ageDate.day() < 100 * birthday.month() + birthday.day())
                    --age;
            }
            id = roster.IdNumber();
        }
        printer.performPendingBreak();
        printer.Tabbit(tab);
        printer.lPrintcr(name + Numbers::str(age) + u' ' + id);
    }
}

void RelayEntries::printProof(clsPrinters &printer)
{
    const auto proven = [](const RelayEntryPtr &team) { return team->legCount() == RelayEntry::LegsPerTeam; };
    bool any = false;
    for (const RelayEventEntryPtr &entry : m_eventEntries)
        for (int t = 1; t <= entry->count(); ++t)
            any = any || proven(entry->getRelayEntry(t));
    if (!any)
        return;
    kids roster;
    if (m_db)
        roster.setDB(*m_db);
    times shown(4000);
    printer.setSubHeadFont();
    printer.lPrintcr(QStringLiteral("Proofs of computed relays"));
    printer.newLine();
    printer.setPageFont();
    for (const RelayEventEntryPtr &entry : m_eventEntries)
        for (int t = 1; t <= entry->count(); ++t) {
            const RelayEntryPtr team = entry->getRelayEntry(t);
            if (!proven(team))
                continue;
            printer.lPrint(Numbers::str(int(entry->getEventNumber())) + u' ' + meet().eventName(entry->getEventNumber()) + u' ');
            float teamTime = team->getTime();
            shown.setSingle(teamTime);
            printer.lPrintcr(team->getName() + u' ' + shown.getFormatted());
            for (int leg = 1; leg <= RelayEntry::LegsPerTeam; ++leg) {
                const RelayLegPtr computed = team->getLeg(leg);
                float time = computed->getTime();
                shown.setSingle(time);
                printer.lPrint((m_db ? roster.getName(computed->getKidKey()) : QString()) + u' ' + shown.getFormatted()
                               + QStringLiteral(";  "));
            }
            printer.newLine();
        }
}

qint16 RelayEntries::countTeamsOfSex(const QString &sex) const
{
    int teams = 0;
    for (const RelayEventEntryPtr &entry : m_eventEntries) {
        const Meet::EventPtr event = m_meet ? m_meet->getEvent(entry->getEventNumber()) : nullptr;
        if (event && event->Sex() == sex)
            teams += entry->count();
    }
    return qint16(teams);
}
