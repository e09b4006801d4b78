/*
 * Writes the entry sheets as HTML into the caller's QTextStream, one piece per call, in the order
 * the sheet driver makes them: team heading, then per group an event header row and one row per
 * swimmer, long-form tables, relay-only swimmers, fee totals, and end. Text from swimmers, events
 * and the heading goes through escaped(). Numbers, times and amounts are written through the
 * shared formatting helpers.
 */
#include "entries/EntriesWebPage.h"

#include "entries/Proofs.h"
#include "entries/Swimmer.h"
#include "entries/kidEntry.h"
#include "meets/clsEvents.h"

using namespace EntrySheetText;

namespace {
// One shared cell, used for columns with no entry, for scratched entries and for "-" given to
// cells().
const QString EntriesWebPageDash = QStringLiteral("<td>-</td>");
}

QString EntriesWebPage::escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // By character, not UTF-16 unit: an emoji is one reference, not two
    // halves a browser cannot show.
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        default:
            // Every ASCII character other than the four escaped ones, control characters included,
            // is copied as it is.
            if (c < 128)
                out += QChar(char16_t(c));
            else
                out += QStringLiteral("&#%1;").arg(quint32(c));
        }
    }
    return out;
}

void EntriesWebPage::teamHead(const EntrySheetHeading &heading)
{
    m_page << "<center>\n"
           << "<h1>" << escaped(heading.team) << "</h1>\n";
    if (!heading.address.isEmpty())
        m_page << "<h2>" << escaped(heading.address) << "</h2>\n";
    if (!heading.town.isEmpty())
        m_page << escaped(heading.town) << "<br>";
    // The email, meet, squads and contact lines are always written; only the address and town are
    // left out when they are empty.
    m_page << "<b>" << escaped(heading.email) << "<br>\n"
           << escaped(heading.meet) << "<br></center>\n"
           << escaped(heading.squads) << "<br>Contact: </b>" << escaped(heading.contact) << "\n";
}

void EntriesWebPage::message(const QString &text) { m_page << "<hl>" << escaped(text) << "<hl>\n"; }

void EntriesWebPage::eventHead(const EntrySheetGroup &group)
{
    // Decided once per group, so every event column has the same number of cut lines.
    const bool slow = group.hasSlowCuts();
    const bool fast = group.hasFastCuts();
    m_page << "<table border>\n<tr>" << EntriesWebPageDash << EntriesWebPageDash;
    for (const printEvent &column : group.events) {
        const clsEvents &event = *column.getEvent();
        m_page << "<td>" << number(event.eventnumber()) << "<br>" << number(event.Distance()) << "<br>"
               << escaped(event.stroke()) << "<br>";
        if (slow)
            m_page << formatted(m_times, event.slowcut()) << "<br>";
        if (fast)
            m_page << formatted(m_times, event.fastcut()) << "<br>";
        m_page << "</td>";
    }
    m_page << "</tr>\n";
}

void EntriesWebPage::swimmerRow(EntrySheetGroup &group, Swimmer &swimmer, const EntrySheetOptions &options,
                                Proofs &proofs)
{
    m_page << "<tr><td>" << escaped(swimmerName(swimmer));
    // The ID is shown when either option is on.
    if (options.idNumbers || options.timesOmitted)
        m_page << "<br>" << escaped(swimmer.getID());
    m_page << "</td><td>" << (swimmer.hasAge() ? number(swimmer.getAge()) : QString()) << "</td>";
    for (const printEvent &column : group.events) {
        // Each entry of the swimmer in this event gets its own cell; a swimmer with no entry there
        // gets one dash.
        const std::vector<kidEntry *> entries = entriesIn(swimmer, column.evnum());
        if (entries.empty())
            m_page << EntriesWebPageDash;
        for (kidEntry *entry : entries) {
            if (entry->isScratched()) {
                m_page << EntriesWebPageDash;
                continue;
            }
            m_page << "<td>" << formatted(m_times, entry->getTime());
            // A proof entry's meet key is passed to proofs and shown under the time as "#key".
            if (options.proofs && Proofs::isProof(entry->getMeetKey())) {
                proofs.addKey(entry->getMeetKey());
                m_page << "<br> #" << entry->getMeetKey();
            }
            m_page << "</td>";
        }
    }
    m_page << "</tr>\n";
}

void EntriesWebPage::group(EntrySheetGroup &group, const EntrySheetOptions &options, Proofs &proofs)
{
    m_page << "<center><h3>" << escaped(group.heading) << "</h3></center>\n";
    eventHead(group);
    for (Swimmer *swimmer : group.swimmers)
        swimmerRow(group, *swimmer, options, proofs);
    m_page << "</table>\n";
}

void EntriesWebPage::longFormTable(const LongFormTable &table)
{
    m_page << "<h3>" << escaped(table.heading) << "</h3>\n<HLine>\n<table border>\n";
    for (Swimmer *swimmer : table.swimmers) {
        // " UN" is added after the nickname of a swimmer who is not attached.
        m_page << "<tr><td>" << escaped(swimmer->Nickname()) << ' ' << (swimmer->isAttached() ? "" : " UN") << "<br>"
               << escaped(swimmer->LastName()) << "<br>" << escaped(swimmer->getID()) << "</td><td>"
               << (swimmer->hasAge() ? number(swimmer->getAge()) : QString()) << "</td>";
        // Entries are numbered from 1 to entryCount. Scratched entries get no cell here, whereas
        // group rows show a dash for them.
        for (int e = 1; e <= swimmer->entryCount(); ++e) {
            const kidEntry &entry = swimmer->getEntry(e);
            if (entry.isScratched())
                continue;
            m_page << "<td>" << number(entry.Eventnum()) << "<br>" << number(entry.dist()) << "<br>"
                   << escaped(entry.Strokename()) << "<br>" << formatted(m_times, entry.getTime()) << "</td>";
        }
        m_page << "</tr>\n";
    }
    m_page << "</table>\n";
}

void EntriesWebPage::relayOnly(const std::vector<Swimmer *> &swimmers)
{
    // With no relay-only swimmers the section, heading included, is left out.
    if (swimmers.empty())
        return;
    m_page << "<h2>Relay Only Swimmers</h2>\n<table border>\n";
    for (const Swimmer *swimmer : swimmers)
        m_page << "<tr><td>" << escaped(swimmer->getID()) << "</td><td>"
               << escaped(swimmer->Nickname() + ' ' + swimmer->LastName()) << "</td></tr>\n";
    m_page << "</table>\n";
}

void EntriesWebPage::cells(const QStringList &texts)
{
    m_page << "<tr>";
    for (const QString &text : texts)
        m_page << (text == QLatin1String("-") ? EntriesWebPageDash : "<td>" + text + "</td>");
    m_page << "</tr>\n";
}

void EntriesWebPage::totals(const EntryFeeTable &fees, const EntrySheetOptions &, Proofs &)
{
    m_page << "<h2>Total Swims and Fees</h2>\n<table border>\n";
    cells({"-", "Distance evts", "Swmrs", "Events", "Swmr fees", "<b>Total fees</b>"});
    for (const EntryFeeRow &row : fees.groups)
        cells({escaped(row.label), number(row.distanceSwims), number(row.swimmers), number(row.splashes),
               amount(row.swimmerFees), amount(row.eventFees)});
    // Relay rows have a count and a fee only; the other columns are dashes.
    cells({"Women's Relays", "-", number(fees.girlRelays), "-", "-", amount(fees.girlRelayFees())});
    cells({"Men's Relays", "-", number(fees.boyRelays), "-", "-", amount(fees.boyRelayFees())});
    cells({"Relay only swimmers", "-", number(fees.relayOnly), "-", "-", amount(fees.relayOnlyFees())});
    cells({"Total Fees", "-", "-", "-", "-", amount(fees.total())});
    m_page << "</table>\n";
}

void EntriesWebPage::end() { m_page << "</html>\n"; }
