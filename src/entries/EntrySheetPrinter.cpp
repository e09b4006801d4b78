#include "entries/EntrySheetPrinter.h"

#include "entries/Proofs.h"
#include "entries/RelayListing.h"
#include "entries/Swimmer.h"
#include "entries/kidEntry.h"
#include "foundation/clsPrinters.h"
#include "meets/clsEvents.h"

#include <QRegularExpression>

using namespace EntrySheetText;

namespace {
// The lines of one swimmer of the long form.
constexpr qint16 LongFormLines = 4;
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
    p.setHeaderFont();
    p.Centerit(heading.team);
    p.setSubHeadFont();
    if (!heading.address.isEmpty())
        p.Centerit(heading.address);
    p.setPageFont();
    if (!heading.town.isEmpty())
        p.Centerit(heading.town);
    p.Centerit(heading.email);
    p.newLine();
    p.setBold();
    p.Centerit(heading.meet);
    p.leftSide();
    p.lPrintcr(heading.squads);
    p.lPrint(QStringLiteral("Contact: "));
    p.setPlain();
    p.lPrint(heading.contact);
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
    for (const QString &line : lines)
        p.lPrintcr(line);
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
        p.setX(start + 5);
        p.lPrint(cellText(i));
        p.setX(start + columns[i].storedWidth());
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
    p.Centerit(group.heading);
    p.setPageFont();
}

void EntrySheetPrinter::group(EntrySheetGroup &group, const EntrySheetOptions &options, Proofs &proofs)
{
    clsPrinters &p = m_printer;
    p.HLineInMargins();
    p.newLine();
    p.testPage(8);
    groupTitle(group);
    for (printEvent &column : group.events)
        column.width();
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
    if (options.pagePerGroup)
        p.newPage();
}

void EntrySheetPrinter::nameAndAge(const QString &name, Swimmer &swimmer)
{
    clsPrinters &p = m_printer;
    p.leftSide();
    p.setXinch(m_nameColumn);
    const qint32 nameColumnEnd = p.X();
    p.leftSide();
    if (p.textWidth(name) < nameColumnEnd) {
        p.lPrint(name);
    } else {
        p.lPrintcr(swimmer.Nickname());
        p.lPrint(name.mid(swimmer.Nickname().size() + 1));
    }
    ageColumn(number(swimmer.getAge()));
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
    p.lPrint(swimmer.getID());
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
    // The heading goes with its first swimmer.
    p.testPage(LongFormLines + 2);
    p.setSubHeadFont();
    p.lPrintcr(table.heading);
    p.HLineInMargins();
    p.setPageFont();
    for (Swimmer *swimmer : table.swimmers) {
        p.testPage(LongFormLines);
        longFormSwimmer(*swimmer);
        p.HLineInMargins();
    }
}

void EntrySheetPrinter::longFormSwimmer(Swimmer &swimmer)
{
    clsPrinters &p = m_printer;
    // No bonus or course marks: each column is as wide as its event's time.
    std::vector<printEvent> columns(std::size_t(swimmer.entryCount()));
    for (int e = 1; e <= swimmer.entryCount(); ++e)
        columns[std::size_t(e - 1)].setEvent(swimmer.getEntry(e).event(), p);
    // A scratched entry keeps its column, empty.
    const auto cells = [&](const std::function<QString(const kidEntry &)> &cellText) {
        columnRow(columns, [&](std::size_t i) {
            const kidEntry &entry = swimmer.getEntry(int(i) + 1);
            return entry.isScratched() ? QString() : cellText(entry);
        });
    };
    const struct { QString name; QString age; std::function<QString(const kidEntry &)> cell; } lines[] = {
        {swimmer.Nickname() + ' ' + (swimmer.isAttached() ? QString() : QStringLiteral(" UN")),
         number(swimmer.getAge()), [](const kidEntry &e) { return number(e.Eventnum()); }},
        {swimmer.LastName(), ' ' + swimmer.Sex(), [](const kidEntry &e) { return number(e.dist()); }},
        {swimmer.getID(), QString(), [](const kidEntry &e) { return e.Strokename(); }},
        {QString(), QString(), [this](const kidEntry &e) { return formatted(m_times, e.getTime()); }},
    };
    for (const auto &line : lines) {
        p.performPendingBreak();
        p.leftSide();
        if (!line.name.isEmpty())
            p.lPrint(line.name);
        ageColumn(line.age);
        cells(line.cell);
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
    for (const Swimmer *swimmer : swimmers) {
        p.lPrint(swimmer->getID());
        p.Tabbit(20);
        p.lPrintcr(swimmer->Nickname() + ' ' + swimmer->LastName());
    }
}

void EntrySheetPrinter::feeRow(const QString &label, const std::vector<std::pair<qint16, QString>> &cells)
{
    clsPrinters &p = m_printer;
    p.leftSide();
    p.lPrint(label);
    for (const auto &[tab, cell] : cells) {
        p.Tabbit(tab);
        p.lPrint(cell);
    }
    p.newLine();
}

void EntrySheetPrinter::feeTable(const EntryFeeTable &fees)
{
    feeRow(QString(), {{27, QStringLiteral("Distance evts")},
                       {40, QStringLiteral("Swmrs")},
                       {50, QStringLiteral("Events")},
                       {60, QStringLiteral("Swmr fees")},
                       {70, QStringLiteral("Total fees")}});
    for (const EntryFeeRow &row : fees.groups)
        feeRow(row.label, {{30, number(row.distanceSwims)},
                           {40, number(row.swimmers)},
                           {50, number(row.splashes)},
                           {60, amount(row.swimmerFees)},
                           {70, amount(row.eventFees)}});
    feeRow(QStringLiteral("Women's Relays"), {{40, number(fees.girlRelays)}, {70, amount(fees.girlRelayFees())}});
    feeRow(QStringLiteral("Men's Relays"), {{40, number(fees.boyRelays)}, {70, amount(fees.boyRelayFees())}});
    feeRow(QStringLiteral("Relay only swimmers"), {{40, number(fees.relayOnly)}, {70, amount(fees.relayOnlyFees())}});
    m_printer.setBold();
    feeRow(QStringLiteral("Total Fees"), {{50, amount(fees.total())}});
    m_printer.setPlain();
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
    if (options.proofs) {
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
