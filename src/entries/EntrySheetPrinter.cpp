#include "entries/EntrySheetPrinter.h"

#include "entries/Proofs.h"
#include "entries/RelayListing.h"
#include "entries/Swimmer.h"
#include "entries/kidEntry.h"
#include "foundation/clsPrinters.h"
#include "meets/clsEvents.h"

#include <QRegularExpression>

#include <algorithm>

using namespace EntrySheetText;

namespace {
// The lines of one swimmer of the long form.
constexpr qint16 LongFormLines = 4;

// The text in a ruled cell from the bar at X = left, its first letter at
// least clsPrinters::CellGap clear of that bar (where leading blanks leave
// less, at the 5 twips a bar moves on), cut to end CellGap before the bar at
// X = right.
void printInCell(clsPrinters &p, const QString &text, qint32 left, qint32 right)
{
    p.performPendingBreak();
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == u' ')
        ++blanks;
    const qint32 x = left + std::max<qint32>(5, clsPrinters::CellGap - p.textWidth(text.left(blanks)));
    p.setX(x);
    p.lPrint(p.cutToWidth(text, right - clsPrinters::CellGap - x));
}
}

EntrySheetPrinter::EntrySheetPrinter(clsPrinters &printer, float nameColumnInches, qint16 meetCourseKey)
    : m_printer(printer), m_nameColumn(nameColumnInches), m_meetCourseKey(meetCourseKey)
{
}

void EntrySheetPrinter::setProofSources(Database *db, RelayListing *relays)
{
    m_db = db;
    m_relays = relays;
}

qint32 EntrySheetPrinter::firstColumn() const
{
    m_printer.setXinch(m_nameColumn + 0.25f);
    return m_printer.X();
}

void EntrySheetPrinter::teamHead(const EntrySheetHeading &heading)
{
    clsPrinters &p = m_printer;
    // A long club or meet name goes on as many lines as it needs.
    p.setHeaderFont();
    p.centerWrapped(heading.team);
    p.setSubHeadFont();
    if (!heading.address.isEmpty())
        p.centerWrapped(heading.address);
    p.setPageFont();
    if (!heading.town.isEmpty())
        p.centerWrapped(heading.town);
    p.centerWrapped(heading.email);
    p.newLine();
    p.setBold();
    p.centerWrapped(heading.meet);
    // Every later page opens with the team and the meet.
    p.setHeader(heading.team);
    p.setSubHeader(heading.meet);
    p.setCenterHead(true);
    p.leftSide();
    p.printWrapped(heading.squads);
    p.lPrint(QStringLiteral("Contact: "));
    p.setPlain();
    p.lPrint(p.restOfLine(heading.contact));
    p.newLine();
}

void EntrySheetPrinter::message(const QString &text)
{
    clsPrinters &p = m_printer;
    p.HLineInMargins();
    p.newLine();
    // Lines end with a carriage return; a text box may give line feeds too.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : lines) {
        p.leftSide();
        p.printWrapped(line);
    }
    p.HLineInMargins();
    p.newLine();
}

void EntrySheetPrinter::columnRow(EntrySheetGroup &group, const std::function<QString(printEvent &)> &cellText)
{
    columnRow(group.events, [&](std::size_t i) { return cellText(group.events[i]); });
}

void EntrySheetPrinter::columnRow(std::vector<printEvent> &columns, const std::function<QString(std::size_t)> &cellText)
{
    clsPrinters &p = m_printer;
    // A waiting break would put the first cell at the margin of the new page.
    p.performPendingBreak();
    p.setX(firstColumn());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const qint32 start = p.X();
        const qint32 width = columns[i].storedWidth();
        // Clear of both bars; what the column cannot hold is cut, never
        // printed over the next.
        printInCell(p, cellText(i), start, start + width);
        p.setX(start + width);
        p.vBar();
    }
    p.newLine();
}

void EntrySheetPrinter::ruleFromFirstColumn()
{
    clsPrinters &p = m_printer;
    const qint32 y = p.Y();
    p.setX(firstColumn());
    p.drawLineHere(p.rightMargin(), y);
    p.setY(y);
    p.leftSide();
}

void EntrySheetPrinter::eventHead(EntrySheetGroup &group)
{
    columnRow(group, [](printEvent &e) { return number(e.evnum()); });
    columnRow(group, [](printEvent &e) { return number(e.getEvent()->Distance()); });
    columnRow(group, [](printEvent &e) { return e.getEvent()->stroke(); });
    if (group.hasSlowCuts())
        columnRow(group, [this](printEvent &e) { return ' ' + formatted(m_times, e.getEvent()->slowcut()); });
    if (group.hasFastCuts())
        columnRow(group, [this](printEvent &e) { return ' ' + formatted(m_times, e.getEvent()->fastcut()); });
    ruleFromFirstColumn();
}

void EntrySheetPrinter::tableHead(EntrySheetGroup &group)
{
    m_printer.HLineInMargins();
    eventHead(group);
    m_printer.HLineInMargins();
}

// The age group and sex, over the table and over each page it runs on to.
void EntrySheetPrinter::groupTitle(const EntrySheetGroup &group)
{
    clsPrinters &p = m_printer;
    p.setSubHeadFont();
    p.centerWrapped(group.heading);
    p.setPageFont();
}

void EntrySheetPrinter::group(EntrySheetGroup &group, const EntrySheetOptions &options, Proofs &proofs)
{
    for (printEvent &column : group.events)
        column.width();
    // The event columns a line cannot hold make a table of their own below,
    // with the swimmers entered in them.
    for (EntrySheetGroup &part : columnBands(group))
        table(part, options, proofs);
    if (options.pagePerGroup)
        m_printer.newPage();
}

std::vector<std::pair<std::size_t, std::size_t>> EntrySheetPrinter::columnRanges(const std::vector<printEvent> &columns) const
{
    const qint32 room = m_printer.rightMargin() - firstColumn();
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    qint32 used = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Each column ends with a bar, which moves the next five twips on.
        if (ranges.empty() || (used + columns[i].storedWidth() > room && ranges.back().second > ranges.back().first)) {
            ranges.emplace_back(i, i);
            used = 0;
        }
        ranges.back().second = i + 1;
        used += columns[i].storedWidth() + 5;
    }
    return ranges;
}

std::vector<EntrySheetGroup> EntrySheetPrinter::columnBands(const EntrySheetGroup &group) const
{
    const std::vector<std::pair<std::size_t, std::size_t>> ranges = columnRanges(group.events);
    if (ranges.size() <= 1)
        return {group};
    std::vector<EntrySheetGroup> bands;
    for (const auto &[first, end] : ranges) {
        EntrySheetGroup band{group.heading, {}, {}};
        band.events.assign(group.events.begin() + std::ptrdiff_t(first), group.events.begin() + std::ptrdiff_t(end));
        for (Swimmer *swimmer : group.swimmers) {
            // Relay-only swimmers stand in the first table.
            bool entered = first == 0 && swimmer->relayOnly();
            for (const printEvent &column : band.events)
                for (const kidEntry *entry : entriesIn(*swimmer, column.evnum()))
                    entered = entered || !entry->isScratched();
            if (entered)
                band.swimmers.push_back(swimmer);
        }
        if (!band.swimmers.empty())
            bands.push_back(std::move(band));
    }
    return bands;
}

void EntrySheetPrinter::table(EntrySheetGroup &group, const EntrySheetOptions &options, Proofs &proofs)
{
    clsPrinters &p = m_printer;
    p.HLineInMargins();
    p.newLine();
    p.testPage(8);
    groupTitle(group);
    tableHead(group);
    for (std::size_t i = 0; i < group.swimmers.size(); ++i) {
        // A swimmer's rows go on one page; the heads open each page of rows,
        // and only a page that has rows of this table.
        if (i > 0 && !p.testPage(3)) {
            p.performPendingBreak();
            groupTitle(group);
            tableHead(group);
        }
        swimmerRows(group, *group.swimmers[i], options, proofs);
        p.HLineInMargins();
    }
    p.HLineInMargins();
}

void EntrySheetPrinter::nameAndAge(const QString &name, Swimmer &swimmer)
{
    clsPrinters &p = m_printer;
    const qint32 room = nameRoom();
    p.leftSide();
    if (p.textWidth(name) <= room) {
        p.lPrint(name);
    } else {
        // First name above, the rest on the row; either is cut at the bar.
        p.lPrintcr(p.cutToWidth(swimmer.Nickname(), room));
        p.lPrint(p.cutToWidth(name.mid(swimmer.Nickname().size() + 1), room));
    }
    ageColumn(swimmer.hasAge() ? number(swimmer.getAge()) : QString());
}

qint32 EntrySheetPrinter::nameRoom() const
{
    m_printer.setXinch(m_nameColumn);
    const qint32 bar = m_printer.X();
    m_printer.leftSide();
    // As a cell keeps five twips either side of its text.
    return bar - m_printer.X() - 10;
}

void EntrySheetPrinter::ageColumn(const QString &ageText)
{
    clsPrinters &p = m_printer;
    p.setXinch(m_nameColumn);
    p.vBar();
    if (!ageText.isEmpty())
        p.lPrint(ageText);
    p.setXinch(m_nameColumn + 0.25f);
    p.vBar();
}

QString EntrySheetPrinter::timeCell(Swimmer &swimmer, qint16 eventNumber, bool timesOmitted)
{
    QString cell;
    for (kidEntry *entry : entriesIn(swimmer, eventNumber)) {
        if (entry->isScratched())
            continue;
        if (!timesOmitted)
            cell += ' ' + formatted(m_times, entry->getTime());
        if (entry->getCourseKey() != m_meetCourseKey)
            cell += entry->getCourse().left(1);
        if (entry->getBonus())
            cell += 'B';
    }
    return cell;
}

void EntrySheetPrinter::swimmerRows(EntrySheetGroup &group, Swimmer &swimmer, const EntrySheetOptions &options,
                                    Proofs &proofs)
{
    clsPrinters &p = m_printer;
    nameAndAge(swimmerName(swimmer), swimmer);
    columnRow(group, [&](printEvent &e) { return timeCell(swimmer, e.evnum(), options.timesOmitted); });
    if (!options.idNumbers && !options.timesOmitted)
        return;
    p.leftSide();
    p.lPrint(p.cutToWidth(swimmer.getID(), nameRoom()));
    ageColumn(QString());
    columnRow(group, [&](printEvent &e) {
        QString cell;
        if (!options.proofs)
            return cell;
        for (kidEntry *entry : entriesIn(swimmer, e.evnum()))
            if (!entry->isScratched() && Proofs::isProof(entry->getMeetKey())) {
                proofs.addKey(entry->getMeetKey());
                cell += QStringLiteral(" #") + QString::number(entry->getMeetKey());
            }
        return cell;
    });
}

void EntrySheetPrinter::longFormTable(const LongFormTable &table)
{
    clsPrinters &p = m_printer;
    // The heading goes with its first swimmer, and opens each page its
    // swimmers run on to.
    p.testPage(LongFormLines + 2);
    longFormHeading(table.heading);
    for (Swimmer *swimmer : table.swimmers) {
        longFormSwimmer(*swimmer, table.heading);
        p.HLineInMargins();
    }
}

void EntrySheetPrinter::longFormHeading(const QString &heading)
{
    clsPrinters &p = m_printer;
    p.setSubHeadFont();
    p.leftSide();
    p.lPrintcr(p.restOfLine(heading));
    p.HLineInMargins();
    p.setPageFont();
}

void EntrySheetPrinter::longFormSwimmer(Swimmer &swimmer, const QString &heading)
{
    clsPrinters &p = m_printer;
    // No bonus or course marks: each column is as wide as its event's time
    // (and its distance and stroke).
    std::vector<printEvent> columns(std::size_t(swimmer.entryCount()));
    for (int e = 1; e <= swimmer.entryCount(); ++e) {
        printEvent &column = columns[std::size_t(e - 1)];
        const kidEntry &entry = swimmer.getEntry(e);
        column.setEvent(entry.event(), p);
        column.fitTime(formatted(m_times, entry.getTime()));
        column.fitText(entry.Strokename());
    }
    // The entries a line cannot hold go on four more lines below; the
    // swimmer's lines go on one page.
    const std::vector<std::pair<std::size_t, std::size_t>> bands = columnRanges(columns);
    if (!p.testPage(qint16(LongFormLines * std::max<std::size_t>(1, bands.size())))) {
        p.performPendingBreak();
        longFormHeading(heading);
    }
    for (std::size_t b = 0; b < std::max<std::size_t>(1, bands.size()); ++b) {
        const std::pair<std::size_t, std::size_t> range = b < bands.size() ? bands[b] : std::pair<std::size_t, std::size_t>(0, 0);
        // Named, not bound: a lambda below captures the first column.
        const std::size_t first = range.first;
        const std::size_t end = range.second;
        std::vector<printEvent> band(columns.begin() + std::ptrdiff_t(first), columns.begin() + std::ptrdiff_t(end));
        // A scratched entry keeps its column, empty.
        const auto cells = [&](const std::function<QString(const kidEntry &)> &cellText) {
            columnRow(band, [&](std::size_t i) {
                const kidEntry &entry = swimmer.getEntry(int(first + i) + 1);
                return entry.isScratched() ? QString() : cellText(entry);
            });
        };
        const bool named = b == 0;
        const struct { QString name; QString age; std::function<QString(const kidEntry &)> cell; } lines[] = {
            {swimmer.Nickname() + ' ' + (swimmer.isAttached() ? QString() : QStringLiteral(" UN")),
             swimmer.hasAge() ? number(swimmer.getAge()) : QString(), [](const kidEntry &e) { return number(e.Eventnum()); }},
            {swimmer.LastName(), ' ' + swimmer.Sex(), [](const kidEntry &e) { return number(e.dist()); }},
            {swimmer.getID(), QString(), [](const kidEntry &e) { return e.Strokename(); }},
            {QString(), QString(), [this](const kidEntry &e) { return formatted(m_times, e.getTime()); }},
        };
        for (const auto &line : lines) {
            p.performPendingBreak();
            p.leftSide();
            if (named && !line.name.isEmpty())
                p.lPrint(p.cutToWidth(line.name, nameRoom()));
            ageColumn(named ? line.age : QString());
            cells(line.cell);
        }
    }
}

void EntrySheetPrinter::squadEnd(const EntrySheetOptions &options)
{
    if (options.pagePerGroup)
        m_printer.newPage();
}

void EntrySheetPrinter::relayOnly(const std::vector<Swimmer *> &swimmers)
{
    if (swimmers.empty())
        return;
    clsPrinters &p = m_printer;
    p.newLine();
    p.setSubHeadFont();
    p.lPrintcr(QStringLiteral("Relay Only Swimmers"));
    p.setPageFont();
    p.leftSide();
    for (const Swimmer *swimmer : swimmers) {
        p.lPrintTo(swimmer->getID(), p.tabX(20));
        p.Tabbit(20);
        p.lPrintcr(p.restOfLine(swimmer->Nickname() + ' ' + swimmer->LastName()));
    }
}

void EntrySheetPrinter::feeTable(const EntryFeeTable &fees)
{
    std::vector<FeeTableRow> rows;
    rows.push_back({QString(), {{0, 27, QStringLiteral("Distance evts")}, {1, 40, QStringLiteral("Swmrs")},
                                {2, 50, QStringLiteral("Events")}, {3, 60, QStringLiteral("Swmr fees")},
                                {4, 70, QStringLiteral("Total fees")}}});
    for (const EntryFeeRow &row : fees.groups)
        rows.push_back({row.label, {{0, 30, number(row.distanceSwims)}, {1, 40, number(row.swimmers)},
                                    {2, 50, number(row.splashes)}, {3, 60, amount(row.swimmerFees)},
                                    {4, 70, amount(row.eventFees)}}});
    rows.push_back({QStringLiteral("Women's Relays"), {{1, 40, number(fees.girlRelays)}, {4, 70, amount(fees.girlRelayFees())}}});
    rows.push_back({QStringLiteral("Men's Relays"), {{1, 40, number(fees.boyRelays)}, {4, 70, amount(fees.boyRelayFees())}}});
    rows.push_back({QStringLiteral("Relay only swimmers"),
                    {{1, 40, number(fees.relayOnly)}, {4, 70, amount(fees.relayOnlyFees())}}});
    rows.push_back({QStringLiteral("Total Fees"), {{2, 50, amount(fees.total())}}, true});
    const FeeColumns columns = feeColumns(rows);
    for (const FeeTableRow &row : rows)
        feeRow(row, columns);
}

EntrySheetPrinter::FeeColumns EntrySheetPrinter::feeColumns(const std::vector<FeeTableRow> &rows) const
{
    // Each column starts at its tab, or further right when the widest value
    // of the column before would reach it: a large amount moves the columns
    // after it, never prints over them. Tabs are of the page font, the bold
    // total's too.
    static constexpr qint16 firstTabs[FeeColumnCount] = {27, 40, 50, 60, 70};
    clsPrinters &p = m_printer;
    std::array<qint32, FeeColumnCount> widest{};
    for (const FeeTableRow &row : rows) {
        for (const FeeCell &cell : row.cells) {
            const qint32 indent = p.tabX(cell.tab) - p.tabX(firstTabs[cell.column]);
            if (row.bold)
                p.setBold();
            const qint32 width = p.textWidth(cell.text);
            if (row.bold)
                p.setPlain();
            widest[size_t(cell.column)] = std::max(widest[size_t(cell.column)], indent + width);
        }
    }
    FeeColumns columns;
    for (size_t c = 0; c < FeeColumnCount; ++c) {
        columns.x[c] = p.tabX(firstTabs[c]);
        if (c > 0)
            columns.x[c] = std::max(columns.x[c], columns.x[c - 1] + widest[c - 1] + 2 * clsPrinters::ColumnGap);
        columns.shift[c] = columns.x[c] - p.tabX(firstTabs[c]);
    }
    return columns;
}

void EntrySheetPrinter::feeRow(const FeeTableRow &row, const FeeColumns &columns)
{
    clsPrinters &p = m_printer;
    std::vector<qint32> starts;
    for (const FeeCell &cell : row.cells)
        starts.push_back(p.tabX(cell.tab) + columns.shift[size_t(cell.column)]);
    if (row.bold)
        p.setBold();
    p.leftSide();
    if (!row.cells.empty())
        p.lPrintTo(row.label, starts.front());
    for (size_t i = 0; i < row.cells.size(); ++i) {
        p.setX(starts[i]);
        const size_t next = size_t(row.cells[i].column) + 1;
        p.lPrintTo(row.cells[i].text, next < FeeColumnCount ? columns.x[next] : p.printableRight());
    }
    p.newLine();
    if (row.bold)
        p.setPlain();
}

void EntrySheetPrinter::totals(const EntryFeeTable &fees, const EntrySheetOptions &options, Proofs &proofs)
{
    clsPrinters &p = m_printer;
    // The fee table stays on one page: an empty line, the title (a line of
    // the larger font), the head row, a row per group, three more and the total.
    p.testPage(qint16(fees.groups.size() + 8));
    p.newLine();
    p.setSubHeadFont();
    p.lPrintcr(QStringLiteral("Total Swims and Fees"));
    p.setPageFont();
    feeTable(fees);
    // A page of proofs only when some time on the sheets points to one.
    if (options.proofs && !proofs.keys().empty()) {
        p.newPage();
        if (m_db)
            proofs.setDB(*m_db);
        proofs.setPrinter(p);
        proofs.printMeets();
    }
    if (m_relays) {
        p.newPage();
        m_relays->printProof(p);
    }
}
