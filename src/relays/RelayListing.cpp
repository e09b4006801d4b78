// The relay listings: the web page's relay part, the printed listing, the
// proofs of computed relays and the team counts by sex.
#include "relays/RelayEntries.h"

#include "foundation/Numbers.h"
#include "foundation/Windows1252.h"
#include "foundation/clsPrinters.h"
#include "foundation/times.h"
#include "platform/printer/Printer.h"
#include "meets/clsEvents.h"
#include "roster/SwimmerAge.h"
#include "roster/kids.h"

#include <QIODevice>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace {

constexpr qint16 ListingTabWidth = 35;

} // namespace

// One age group and sex: its columns (event, teams) and its row count.
struct RelayEntries::ListingBlock
{
    std::vector<std::pair<Meet::EventPtr, RelayEventEntryPtr>> columns;
    int rows = 0;

    // The block as blocks of at most perBand columns each.
    std::vector<ListingBlock> bands(std::size_t perBand) const
    {
        std::vector<ListingBlock> result;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i % perBand == 0)
                result.emplace_back();
            result.back().columns.push_back(columns[i]);
            result.back().rows = std::max(result.back().rows, columns[i].second->count());
        }
        return result;
    }
};

// Where each column of the printed listing starts and how wide its text may
// be: a column every 35 widths of "n" of the page font, none past the line.
struct RelayEntries::ListingColumns
{
    explicit ListingColumns(const clsPrinters &printer)
        : left(printer.leftMarginX()), right(printer.rightMargin()),
          step(qRound(ListingTabWidth * Printer::current().textWidth(QStringLiteral("n"))))
    {
    }
    std::size_t perLine() const { return std::size_t(std::max<qint32>(1, (right - left) / std::max<qint32>(1, step))); }
    qint32 start(std::size_t column) const { return left + qint32(column) * step; }
    qint32 width(std::size_t column) const
    {
        return std::min(step, right - start(column)) - clsPrinters::ColumnGap;
    }

    qint32 left;
    qint32 right;
    qint32 step;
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
    const ListingColumns layout(printer);
    // The columns a line cannot hold follow below, under heads of their own.
    for (const ListingBlock &whole : listingBlocks())
        for (const ListingBlock &block : whole.bands(layout.perLine())) {
            // The titles go on the page of the first teams: room for the
            // empty line, the titles and the whole first row.
            printer.testPage(qint16(std::max(block.rows, rowLines(printer, block, 1, showNames, layout)) + 2));
            if (block.rows > 0)
                printer.newLine();
            printListingHeads(printer, block, layout);
            for (int k = 1; k <= block.rows; ++k) {
                printListingRow(printer, block, k, showNames, layout);
                printer.newLine();
            }
            if (block.rows > 0)
                printer.newLine();
        }
}

void RelayEntries::printListingHeads(clsPrinters &printer, const ListingBlock &block, const ListingColumns &layout)
{
    printer.performPendingBreak();
    printer.setBold();
    for (std::size_t i = 0; i < block.columns.size(); ++i) {
        printer.setX(layout.start(i));
        printer.lPrint(printer.cutToWidth(columnHeader(*block.columns[i].first), layout.width(i)));
    }
    printer.setPlain();
    printer.newLine();
}

// Row k: every column's team k starts on the same line, its named swimmers
// below it; the row ends below its tallest cell.
void RelayEntries::printListingRow(clsPrinters &printer, const ListingBlock &block, int k, bool showNames,
                                   const ListingColumns &layout)
{
    // The whole row goes on one page, under its event heads.
    if (!printer.testPage(qint16(rowLines(printer, block, k, showNames, layout))))
        printListingHeads(printer, block, layout);
    printer.performPendingBreak();
    const qint32 top = printer.Y();
    qint32 bottom = top;
    for (std::size_t i = 0; i < block.columns.size(); ++i) {
        const RelayEventEntryPtr &entry = block.columns[i].second;
        if (entry->count() < k)
            continue;
        const RelayEntry &team = *entry->getRelayEntry(k);
        printer.setY(top);
        printer.setX(layout.start(i));
        printer.lPrintcr(printer.cutToWidth(teamText(team), layout.width(i)));
        if (showNames)
            for (const QString &line : namedLegLines(printer, team, layout.width(i))) {
                printer.performPendingBreak();
                printer.setX(layout.start(i));
                printer.lPrintcr(line);
            }
        bottom = std::max(bottom, printer.Y());
    }
    printer.setY(bottom);
}

int RelayEntries::rowLines(clsPrinters &printer, const ListingBlock &block, int k, bool showNames,
                           const ListingColumns &layout)
{
    int lines = 0;
    for (std::size_t i = 0; i < block.columns.size(); ++i) {
        const RelayEventEntryPtr &entry = block.columns[i].second;
        if (entry->count() < k)
            continue;
        const qsizetype named = showNames ? namedLegLines(printer, *entry->getRelayEntry(k), layout.width(i)).size() : 0;
        lines = std::max(lines, 1 + int(named));
    }
    return lines;
}

QStringList RelayEntries::namedLegLines(clsPrinters &printer, const RelayEntry &team, qint32 width)
{
    QStringList lines;
    if (!m_db)
        return lines;
    kids roster;
    roster.setDB(*m_db);
    for (int leg = 1; leg <= team.nameCount(); ++leg) {
        const RelayLegPtr named = team.getEntryleg(leg);
        if (!named || named->getKidKey() <= 0)
            continue;
        const QString name = roster.getName(named->getKidKey());
        // No age is printed for a swimmer without a birthday.
        std::optional<int> age = 0;
        QString id;
        if (!name.isEmpty()) {
            age = SwimmerAge::on(roster.birthday(), m_ageDate);
            id = roster.IdNumber();
        }
        // A name that leaves no room for the age and ID number beside it
        // keeps its own line and they go, indented, on the next: legs of one
        // first name are still told apart.
        const QString tail = (age ? Numbers::str(*age) : QString()) + u' ' + id;
        if (printer.textWidth(name + tail) <= width) {
            lines << name + tail;
            continue;
        }
        lines << printer.cutToWidth(name, width) << printer.cutToWidth(QStringLiteral("  ") + tail, width);
    }
    return lines;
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
            float teamTime = team->getTime();
            shown.setSingle(teamTime);
            printer.leftSide();
            printer.lPrintcr(printer.restOfLine(Numbers::str(int(entry->getEventNumber())) + u' '
                                                                    + meet().eventName(entry->getEventNumber()) + u' '
                                                                    + team->getName() + u' ' + shown.getFormatted()));
            // The legs in a row; a leg the line cannot hold starts the next.
            const qint32 right = printer.rightMargin();
            for (int leg = 1; leg <= RelayEntry::LegsPerTeam; ++leg) {
                const RelayLegPtr computed = team->getLeg(leg);
                float time = computed->getTime();
                shown.setSingle(time);
                const QString part = (m_db ? roster.getName(computed->getKidKey()) : QString()) + u' '
                                     + shown.getFormatted() + QStringLiteral(";  ");
                if (leg > 1 && printer.X() + printer.textWidth(part.trimmed()) > right)
                    printer.newLine();
                printer.lPrint(printer.restOfLine(part));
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
