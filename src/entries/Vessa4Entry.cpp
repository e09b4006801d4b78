/*
 * Builds an entry file for the sibling program as text lines encoded in Windows-1252, each ending
 * in CRLF, and writes it into the meet's folder. buildEntry needs the database, entries, meet and
 * relays, and it points m_kids and m_meets at tables opened just for the build. It writes a team
 * header of four blocks, then one block for each swimmer who has an unscratched event or is
 * relay-only and whose age EntryFileAges holds, then relay blocks by team letter. Every line goes
 * through text, which fits it to the code page and keeps a note when the writer changed it.
 */
#include "entries/Vessa4Entry.h"

#include "meets/ExchangeFiles.h"
#include "entries/EntryFileAges.h"
#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "entries/kidEntry.h"
#include "foundation/DateText.h"
#include "foundation/FixedText.h"
#include "foundation/Meets.h"
#include "foundation/Setupdata.h"
#include "foundation/Windows1252.h"
#include "entries/EntryFileWriter.h"
#include "meets/Meet.h"
#include "roster/SwimmerAge.h"
#include "roster/kids.h"

#include <stdexcept>
#include <utility>

namespace {

// The end markers differ only in length: eight asterisks end a swimmer block or a full relay
// block, nine end a relay letter, and ten end a header block.
const char *const Vessa4SwimmerEnd = "********";
const char *const Vessa4LetterEnd = "*********";
const char *const Vessa4HeaderEnd = "**********";
// The number of relay events after which a relay block is closed and its header repeated.
constexpr int Vessa4EventsPerBlock = 12;

// Six digits, two-digit year first, then month and day.
QString vessa4Date(const QDate &date) { return DateText::format(date, "yymmdd"); }

// The block needs a date here: a swimmer without a birthday gets the one the
// sibling's own relay blocks carry, and the finalize names the swimmer.
QString vessa4Birthday(const QDate &birthday)
{
    return SwimmerAge::isKnown(birthday) ? vessa4Date(birthday) : QString::fromLatin1(Vessa4Entry::NoBirthday);
}

} // namespace

namespace {

// A negative number keeps its minus sign; any other number gets a blank in its place, and every
// line ends with a blank, so 42 gives " 42 " and -42 gives "-42 ".
QString signedLine(const QString &digits, bool negative) { return (negative ? digits : u' ' + digits) + u' '; }

} // namespace

QString Vessa4Entry::numberLine(qint64 value) { return signedLine(QString::number(value), value < 0); }

QString Vessa4Entry::timeLine(float time)
{
    // Up to seven significant digits, so a float such as 65.32 prints as "65.32" and not with all
    // its binary digits.
    return signedLine(QString::number(double(time), 'g', 7), time < 0);
}

// Every line folds as the SDIF columns do: one line stays one line, and a
// letter the code page lacks is its plain letter, never "?".
void Vessa4Entry::text(const QString &line, Said said)
{
    const FixedText::Fitted fitted = FixedText::fit(line);
    m_out += Windows1252::encode(fitted.text);
    m_out += "\r\n";
    const QString change = QStringLiteral("\"%1\" goes to the .Ent as \"%2\": %3").arg(line, fitted.text, fitted.why);
    // A note is kept only when the line was changed, the writer is the one to say so, and the same
    // note is not already there; ByCaller lines leave the note to the caller.
    if (!fitted.why.isEmpty() && said == Said::ByWriter && !m_notes.contains(change))
        m_notes << change;
}

bool Vessa4Entry::writeEntry(const QString &root)
{
    // Cleared first, so that after a failed write m_error holds only this write's error.
    m_error.clear();
    m_fileName = ExchangeFiles::hostName(ExchangeFiles::Kind::Sibling, root);
    const QByteArray bytes = buildEntry();
    return writeEntryFile(m_meet->getPath() + m_fileName, bytes, m_error);
}

QByteArray Vessa4Entry::buildEntry()
{
    // Thrown before any output, so m_out keeps what it held.
    if (!m_db || !m_entries || !m_meet || !m_relays)
        throw std::logic_error("Vessa4Entry needs the database, the entry, the meet and the relays");
    m_out.clear();
    m_notes.clear();
    kids swimmers;
    swimmers.setDB(*m_db);
    Meets meets;
    meets.setDB(*m_db);
    meets.openTable();
    // The tables live only for this call; the pointers are cleared before returning.
    m_kids = &swimmers;
    m_meets = &meets;
    writeTeamHeader();
    for (int i = 1; i <= m_entries->count(); ++i) {
        Swimmer &swimmer = m_entries->getSwimmer(i);
        // Swimmers with neither an unscratched event nor relay-only, or whose age the file cannot
        // hold, get no block.
        if ((swimmer.hasUnscratchedEvents() || swimmer.relayOnly()) && EntryFileAges::holds(swimmer))
            writeSwimmer(swimmer);
    }
    writeRelayEntries();
    m_kids = nullptr;
    m_meets = nullptr;
    // Hands out the bytes and leaves m_out empty for the next build.
    return std::exchange(m_out, QByteArray());
}

void Vessa4Entry::writeTeamHeader()
{
    const Setupdata setup;
    // Four blocks of three lines each, written row by row, and every block is followed by the same
    // tail.
    const QString blocks[4][3] = {
        {setup.Teamname(), setup.Address1(), setup.TeamInitials()},
        {setup.ContactName(), QString(), setup.LSC()},
        {setup.Address2(), setup.contactphone(), setup.teamTown()},
        {setup.ContactTown(), setup.Contactzip(), setup.ContactState()},
    };
    for (const auto &block : blocks) {
        for (const QString &line : block)
            text(line);
        writeHeaderTail();
    }
}

void Vessa4Entry::writeHeaderTail()
{
    text(QStringLiteral("M"));
    number(800000);
    number(100);
    number(10);
    // Every header block ends with the ten-asterisk marker.
    text(QString::fromLatin1(Vessa4HeaderEnd));
}

// The head lines come from the swimmer's row; a swimmer no longer stored
// is written from the entry's own copy, so its block stays whole.
void Vessa4Entry::writeSwimmer(Swimmer &swimmer)
{
    // The finalize names a name the file cannot hold by the swimmer.
    text(swimmer.Nickname(), Said::ByCaller);
    text(swimmer.LastName(), Said::ByCaller);
    kids &stored = *m_kids;
    // The name is never empty for a stored swimmer (it holds the blank).
    const bool found = !stored.getName(swimmer.getKidKey()).isEmpty();
    // Without a stored row, the initials are written blank and the sex and birthday come from the
    // entry's own copy.
    text(found ? stored.all_initials() : QString(), Said::ByCaller);
    text(found ? stored.Sex() : swimmer.Sex());
    text(vessa4Birthday(found ? stored.birthday() : swimmer.bday()));
    // The sign of the kid key carries the attached flag: an attached key 57 writes 57, an
    // unattached one writes -57.
    number(swimmer.isAttached() ? qint64(swimmer.getKidKey()) : -qint64(swimmer.getKidKey()));
    number(swimmer.getAge());
    Meets &meets = *m_meets;
    for (int i = 1; i <= swimmer.entryCount(); ++i) {
        const kidEntry &entry = swimmer.getEntry(i);
        // Scratched entries and entries that are not individual events of this meet are left out.
        if (entry.isScratched() || !entry.isIndividualEventOf(*m_meet))
            continue;
        number(entry.Eventnum());
        time(entry.getTime());
        // A bonus entry's course is written in lower case, so "LCM" becomes "lcm".
        text(entry.getBonus() ? entry.getCourse().toLower() : entry.getCourse());
        text(meets.getName(entry.getMeetKey()));
        // An entry with no meet key (0 or less) is dated with m_today.
        text(vessa4Date(entry.getMeetKey() > 0 ? meets.getDate(entry.getMeetKey()) : m_today));
    }
    text(QString::fromLatin1(Vessa4SwimmerEnd));
}

void Vessa4Entry::writeRelayHeader(const QString &letter)
{
    text(Setupdata().Teamname());
    text(letter);
    text(QStringLiteral("ABC"));
    text(QStringLiteral("F"));
    number(800101);
    number(10);
    number(1);
}

void Vessa4Entry::writeRelayEntries()
{
    const ExportRelays relays = relayEventsOfMeet(*m_relays, *m_meet);
    const std::size_t most = maxRelayTeams(relays);
    // Letter k is each relay event's k-th team, A for the first; most is the largest team count,
    // so the last letter is the deepest event's.
    for (std::size_t k = 1; k <= most; ++k) {
        const QString letter = QString(QChar(u'A' + int(k - 1)));
        writeRelayHeader(letter);
        int inBlock = 0;
        for (const ExportRelayEvent &event : relays) {
            // Events with fewer than k teams have no team under this letter.
            if (event.teams.size() < k)
                continue;
            number(event.eventNumber);
            time(event.teams[k - 1].time);
            text(m_meet->course());
            text(QStringLiteral("anywhere"));
            number(800101);
            // inBlock rises before the test, so the block closes only after the event that carries
            // it past Vessa4EventsPerBlock; counting then restarts under a repeated header for the
            // same letter.
            if (++inBlock > Vessa4EventsPerBlock) {
                text(QString::fromLatin1(Vessa4SwimmerEnd));
                writeRelayHeader(letter);
                inBlock = 0;
            }
        }
        // Each letter ends with the nine-asterisk marker, even right after a repeated header.
        text(QString::fromLatin1(Vessa4LetterEnd));
    }
}
