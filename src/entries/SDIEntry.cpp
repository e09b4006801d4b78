/*
 * Builds the bytes of an SDIF entry file, the plain .sd3 or, with m_hytek, the cfile01.cl2, from
 * the entry list, the meet, the relays and the setup data. buildEntry writes the A0, B1, C1 and C2
 * header, then a D0 per individual entry with a D3 after each swimmer's first, then E0 and F0
 * records per relay team, then D0/D3 for relay-only swimmers, and a Z0 trailer. Every record
 * passes through appendRecord, which adds check digits to m_hytek records and gathers each field
 * change into m_notes once. m_entryRecords, m_relayTeams and m_kids hold values only for the build
 * under way.
 */
#include "entries/SDIEntry.h"

#include "entries/EntryFileAges.h"
#include "entries/SdifIdNumber.h"
#include "meets/ExchangeFiles.h"
#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "entries/kidEntry.h"
#include "foundation/DateText.h"
#include "foundation/Setupdata.h"
#include "foundation/times.h"
#include "entries/EntryFileWriter.h"
#include "meets/Meet.h"
#include "meets/clsEvents.h"
#include "roster/SwimmerAge.h"
#include "roster/kids.h"

#include <cmath>
#include <stdexcept>

namespace {

// An invalid date gives an empty field.
QString sdifDate(const QDate &date) { return date.isValid() ? DateText::format(date, "mmddyyyy") : QString(); }

// A birth date meet software takes as given: none (blank) for a swimmer
// without one, never the 1-1-1900 an import stores in its place.
QString sdifBirthday(const QDate &birthday) { return SwimmerAge::isKnown(birthday) ? sdifDate(birthday) : QString(); }

// Sex "N" goes out as "X"; any other sex goes out as stored.
QString sdifEventSex(const clsEvents &event) { return event.Sex() == u"N" ? QStringLiteral("X") : event.Sex(); }

// "UN"/minimum age, then "OV"/"99"/maximum age; senior events are "UNOV".
QString sdifEntryAgeCode(const clsEvents &event)
{
    if (event.isSenior())
        return QStringLiteral("UNOV");
    // Examples: minage 9 and maxage 10 give "0910"; minage 15 and maxage 120 give "1599"; minage 0
    // with isOver gives "UNOV".
    const auto twoDigits = [](qint16 age) { return QStringLiteral("%1").arg(age, 2, 10, QChar('0')); };
    const QString low = event.minage() == 0 ? QStringLiteral("UN") : twoDigits(event.minage());
    if (event.isOver())
        return low + QStringLiteral("OV");
    return low + (event.maxage() >= 100 ? QStringLiteral("99") : twoDigits(event.maxage()));
}

} // namespace

QString SDIEntry::intstring(qint16 number, qint16 width)
{
    // A number wider than width is not cut: intstring(50, 4) gives "  50", intstring(12345, 4)
    // gives "12345".
    return QString::number(number).rightJustified(width, u' ');
}

QString SDIEntry::timeText(float time)
{
    // Only a swim's time fits the eight columns as mm:ss.hh; any other
    // value (a code, 75, 99.5, 15000) goes out as no time.
    if (!times::isPackedTime(time))
        return QStringLiteral("NT");
    // The time is packed as minutes times 100 plus seconds. For example, 125.34 gives minutes 1
    // and seconds 25.34, written "01:25.34".
    const long minutes = std::lround(time) / 100;
    const double seconds = double(time) - 100.0 * double(minutes);
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QChar('0')).arg(seconds, 5, 'f', 2, QChar('0'));
}

QString SDIEntry::courseLetter(const QString &course)
{
    // Any other course gives an empty field.
    if (course == u"YDS")
        return QStringLiteral("Y");
    if (course == u"LCM")
        return QStringLiteral("L");
    if (course == u"SCM")
        return QStringLiteral("S");
    return {};
}

void SDIEntry::setCheckDigits(FixedRecord &record)
{
    qint32 sum = 0;
    // Columns 1-156 are encoded to Windows-1252 and each byte, less 32, is summed.
    for (char c : Windows1252::encode(record.field(1, 156)))
        sum += qint32(static_cast<unsigned char>(c)) - 32;
    // With C++ truncating division, a sum of 1000 gives 501 / 19 = 26, "026", so column 159 gets
    // "6" and 160 gets "2". A sum of 100 gives -21, "-021", so they get "1" and "0".
    const qint32 value = (sum - 499) / 19;
    const QString digits = value < 0 ? QStringLiteral("-%1").arg(-value, 3, 10, QChar('0'))
                                     : QStringLiteral("%1").arg(value, 3, 10, QChar('0'));
    // Columns 157-158 get " N" before the two digits.
    record.put(157, 2, QStringLiteral(" N"));
    record.put(159, 1, digits.right(1));
    record.put(160, 1, digits.mid(1, 1));
}

QString SDIEntry::fileName() const
{
    return ExchangeFiles::hostName(m_hytek ? ExchangeFiles::Kind::Hytek : ExchangeFiles::Kind::Sdif);
}

bool SDIEntry::writeEntry(QString &name, bool noEvents)
{
    m_error.clear();
    name = fileName();
    QString folder = m_meet->getPath();
    // An empty meet path gives the bare file name; otherwise exactly one '/' joins folder and
    // name.
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    // m_error holds writeEntryFile's reason when the write fails.
    return writeEntryFile(folder + name, buildEntry(noEvents), m_error);
}

QString SDIEntry::lscCode() const
{
    const QString lsc = m_lsc.trimmed();
    // For example, " PC " gives "PC"; a blank or one-letter LSC gives "ZZ".
    return lsc.size() < 2 ? QStringLiteral("ZZ") : lsc.left(2);
}

Swimmer *SDIEntry::listedSwimmer(qint32 kidKey) const
{
    // A linear search over the list; null when no listed swimmer has that kid key, as for a relay
    // leg not on the entry list.
    for (int i = 1; i <= m_entries->count(); ++i)
        if (m_entries->getSwimmer(i).getKidKey() == kidKey)
            return &m_entries->getSwimmer(i);
    return nullptr;
}

void SDIEntry::appendRecord(QByteArray &out, FixedRecord &record, bool checked)
{
    // Check digits go only on m_hytek records passed as checked; F0 legs pass false.
    if (m_hytek && checked)
        setCheckDigits(record);
    out += record.bytes();
    // Each change a field reported goes into m_notes once.
    for (const QString &change : record.changes())
        if (!m_notes.contains(change))
            m_notes << change;
}

QByteArray SDIEntry::buildEntry(bool noEvents)
{
    // All four setters must have run; otherwise this throws before building anything.
    if (!m_db || !m_entries || !m_meet || !m_relays)
        throw std::logic_error("SDIEntry needs the database, the entry, the meet and the relays");
    const Setupdata setup;
    // The LSC and initials are read anew each build, so a settings change shows in the next one.
    m_lsc = setup.LSC();
    m_initials = setup.TeamInitials().trimmed();
    m_relayTeams = 0;
    m_entryRecords = 0;
    m_notes.clear();
    QByteArray out;
    // swimmers lives only in this call. m_kids points at it for appendRelayTeam's leg lookups and
    // is set back to null before returning.
    kids swimmers;
    swimmers.setDB(*m_db);
    m_kids = &swimmers;
    appendHeader(out);
    for (int i = 1; i <= m_entries->count(); ++i) {
        Swimmer &swimmer = m_entries->getSwimmer(i);
        // With noEvents each swimmer is marked relay-only and gets no individual records, so each
        // held swimmer later gets a D0/D3 without events. The mark stays on the list's swimmers.
        if (noEvents)
            swimmer.setRelayOnly(true);
        else if (swimmer.hasEvents() && EntryFileAges::holds(swimmer))
            appendIndividual(out, swimmer);
    }
    writeRelayEntries(out);
    // Relay-only swimmers come after all relay teams.
    for (int i = 1; i <= m_entries->count(); ++i)
        if (m_entries->getSwimmer(i).relayOnly() && EntryFileAges::holds(m_entries->getSwimmer(i)))
            appendRelayOnly(out, m_entries->getSwimmer(i));
    // A swimmer left out for an age or birthday no file holds is no swimmer of the file.
    int written = 0;
    // The trailer's swimmer count takes every listed swimmer EntryFileAges holds, whether or not
    // any record was written for them.
    for (int i = 1; i <= m_entries->count(); ++i)
        written += EntryFileAges::holds(m_entries->getSwimmer(i)) ? 1 : 0;
    FixedRecord last = trailer(written);
    appendRecord(out, last);
    m_kids = nullptr;
    return out;
}

void SDIEntry::appendHeader(QByteArray &out)
{
    const Setupdata setup;
    FixedRecord a0("A0");
    // The m_hytek A0 carries fixed texts. The plain A0 carries the club's town, contact and phone,
    // with "KVR Vl 6.6" at columns 64-73, which MeetEntryFiles' writtenAsEntryFile looks for.
    if (m_hytek) {
        a0.put(3, 11, QStringLiteral("TM Entrie20"));
        a0.put(14, 13, QStringLiteral("Meet Entries "));
        a0.put(44, 20, QStringLiteral("Hy-Tek, Ltd"));
        a0.put(64, 10, QStringLiteral("CL II  5.1"));
        a0.put(74, 20, QStringLiteral("Hy-Tek, Ltd"));
        a0.put(94, 12, QStringLiteral("000-000-0000"));
        a0.put(150, 7, QStringLiteral("TM41"));
    } else {
        a0.put(3, 1, QStringLiteral("1"));
        a0.put(12, 2, QStringLiteral("01"));
        a0.put(44, 20, setup.teamTown());
        a0.put(64, 10, QStringLiteral("KVR Vl 6.6"));
        a0.put(74, 20, setup.TeamContactName());
        a0.put(94, 12, setup.teamphone());
    }
    // Columns 106-113 hold the build date, m_today.
    a0.put(106, 8, sdifDate(m_today));
    appendRecord(out, a0);

    FixedRecord b1("B1");
    b1.put(3, 1, QStringLiteral("1"));
    b1.put(12, 30, m_meet->Meetname());
    // The meet date goes in columns 122 and 130. The course at 150 is blank for a course
    // courseLetter does not know.
    b1.put(122, 8, sdifDate(m_meet->MeetDate()));
    b1.put(130, 8, sdifDate(m_meet->MeetDate()));
    b1.put(150, 1, courseLetter(m_meet->course()));
    b1.put(151, 4, QStringLiteral("   0"));
    appendRecord(out, b1);

    FixedRecord c1("C1");
    c1.put(3, 1, QStringLiteral("1"));
    // Only the m_hytek file puts the raw LSC's first two letters in columns 4-11.
    if (m_hytek)
        c1.put(4, 8, m_lsc.left(2));
    // For example, LSC "PC" and initials "ABCDE" give "PCABCD", and putFifthInitial puts "E" in
    // column 150.
    c1.put(12, 6, lscCode() + m_initials.left(4));
    c1.put(18, 30, setup.Teamname());
    c1.put(48, 16, setup.shortTeamName());
    c1.put(64, 22, setup.Address1());
    c1.put(86, 22, setup.Address2());
    c1.put(108, 20, setup.ContactTown());
    c1.put(128, 2, setup.ContactState());
    c1.put(130, 10, setup.Contactzip());
    // The club code is columns 14-17 and 150 to every reader, ours included.
    putFifthInitial(c1);
    appendRecord(out, c1);

    FixedRecord c2("C2");
    c2.put(3, 1, QStringLiteral("1"));
    c2.put(12, 6, lscCode() + m_initials.left(4));
    c2.put(18, 30, setup.getCoachName());
    c2.put(48, 12, setup.contactphone());
    c2.put(89, 16, setup.shortTeamName());
    putFifthInitial(c2);
    appendRecord(out, c2);
}

void SDIEntry::putFifthInitial(FixedRecord &team) const
{
    // Only initials longer than four letters have a fifth to write.
    if (m_initials.size() > 4)
        team.put(150, 1, m_initials.mid(4, 1));
}

// Columns 1-66 and 81-88 of a swimmer's D0, shared by entries and relay-only.
FixedRecord SDIEntry::swimmerRecord(Swimmer &swimmer, const QString &name, const QString &id)
{
    FixedRecord d0("D0");
    d0.put(3, 1, QStringLiteral("1"));
    if (m_hytek)
        d0.put(4, 8, m_lsc.left(2));
    d0.put(12, 28, name, FixedRecord::Align::Left, FixedRecord::Said::ByCaller);
    // An ID that writtenWhole accepts fills columns 40-51 with its first twelve trimmed
    // characters.
    if (SdifIdNumber::writtenWhole(id)) {
        // Receiving meet software matches athletes by these columns.
        d0.put(40, 12, id.trimmed().left(12));
    } else {
        // Otherwise the ID is rebuilt: the LSC in 40-41, the meet year's last digit in 42, ID
        // characters 4-6 in 43-45 and its last six characters in 46-51.
        d0.put(40, 2, m_lsc);
        d0.put(42, 1, QString::number(m_meet->MeetDate().year()).right(1));
        d0.put(43, 3, id.mid(3, 3));
        d0.put(46, 6, id.right(6));
    }
    d0.put(52, 1, swimmer.isAttached() ? QStringLiteral("A") : QStringLiteral("U"));
    d0.put(56, 8, sdifBirthday(swimmer.bday()));
    // Birthday and age stay blank for a swimmer without them.
    d0.put(64, 2, swimmer.hasAge() ? intstring(swimmer.getAge(), 2) : QString());
    d0.put(66, 1, swimmer.Sex());
    d0.put(81, 8, sdifDate(m_meet->MeetDate()));
    return d0;
}

FixedRecord SDIEntry::idRecord(Swimmer &swimmer, const QString &id)
{
    FixedRecord d3("D3");
    d3.put(3, 14, id);
    d3.put(17, 15, swimmer.Nickname(), FixedRecord::Align::Left, FixedRecord::Said::ByCaller);
    return d3;
}

void SDIEntry::appendIndividual(QByteArray &out, Swimmer &swimmer)
{
    const QString id = swimmer.getID();
    // The name goes out as "Last, First I".
    const QString name = swimmer.LastName() + QStringLiteral(", ") + swimmer.FirstName() + u' ' + swimmer.Initial();
    bool first = true;
    for (int i = 1; i <= swimmer.entryCount(); ++i) {
        const kidEntry &entry = swimmer.getEntry(i);
        // A scratched entry, or one not of an individual event of this meet, gets no record.
        if (entry.isScratched() || !entry.isIndividualEventOf(*m_meet))
            continue;
        FixedRecord d0 = swimmerRecord(swimmer, name, id);
        // Sex and age code are written only when the entry has an event; otherwise columns 67 and
        // 77-80 stay blank.
        if (entry.hasEvent()) {
            const clsEvents &event = *entry.event();
            d0.put(67, 1, sdifEventSex(event));
            d0.put(77, 4, sdifEntryAgeCode(event));
        }
        d0.put(68, 4, intstring(entry.dist(), 4));
        d0.put(72, 1, QString::number(entry.strokeKey()));
        // The plain file puts the event number in three columns and a space. The m_hytek file
        // leaves 73-76 blank and repeats column 72's stroke in column 150.
        if (!m_hytek)
            d0.put(73, 4, intstring(entry.Eventnum(), 3) + u' ');
        d0.put(89, 8, timeText(entry.getTime()));
        d0.put(97, 1, courseLetter(entry.getCourse()));
        if (m_hytek)
            d0.put(150, 1, d0.field(72, 1));
        appendRecord(out, d0);
        // This counts the individual D0 records for the trailer.
        ++m_entryRecords;
        // A D3 follows only the swimmer's first written D0; a swimmer whose entries are all
        // skipped gets neither record.
        if (first) {
            FixedRecord d3 = idRecord(swimmer, id);
            appendRecord(out, d3);
            first = false;
        }
    }
}

void SDIEntry::appendRelayOnly(QByteArray &out, Swimmer &swimmer)
{
    const QString id = swimmer.getID();
    // The relay-only name has no initial, and no event columns are filled.
    FixedRecord d0 = swimmerRecord(swimmer, swimmer.LastName() + QStringLiteral(", ") + swimmer.FirstName(), id);
    appendRecord(out, d0);
    FixedRecord d3 = idRecord(swimmer, id);
    appendRecord(out, d3);
}

void SDIEntry::writeRelayEntries(QByteArray &out)
{
    const ExportRelays relays = relayEventsOfMeet(*m_relays, *m_meet);
    // most is the largest team count of any relay event of the meet.
    const std::size_t most = maxRelayTeams(relays);
    // Teams go out round by round: every event's A team, then every B team. Event 1 with two teams
    // and event 2 with one give 1A, 2A, 1B.
    for (std::size_t k = 1; k <= most; ++k)
        for (const ExportRelayEvent &event : relays)
            if (event.teams.size() >= k)
                appendRelayTeam(out, event, int(k));
}

void SDIEntry::appendRelayTeam(QByteArray &out, const ExportRelayEvent &event, int k)
{
    const ExportRelayTeam &team = event.teams[std::size_t(k - 1)];
    // Team k gets letter 'A' + k - 1: 1 gives "A", 2 gives "B".
    const QString letter = QString(QChar(u'A' + (k - 1)));
    const QString meetCourse = courseLetter(m_meet->course());
    FixedRecord e0("E0");
    e0.put(3, 1, QStringLiteral("1"));
    if (m_hytek)
        e0.put(4, 8, m_lsc.left(2));
    e0.put(12, 1, letter);
    e0.put(13, 6, m_lsc.rightJustified(2, u' ') + m_initials.left(4));
    // The event's fields are filled only when the meet has that event number; the number itself
    // always goes in 27-30.
    if (const Meet::EventPtr relayEvent = m_meet->getEvent(event.eventNumber)) {
        e0.put(21, 1, sdifEventSex(*relayEvent));
        e0.put(22, 4, intstring(relayEvent->Distance(), 4));
        e0.put(26, 1, QString::number(relayEvent->strokeKey()));
        e0.put(31, 4, relayEvent->sdiAgeString());
    }
    e0.put(27, 4, u' ' + QString::number(event.eventNumber));
    e0.put(46, 8, timeText(team.time));
    e0.put(54, 1, meetCourse);
    appendRecord(out, e0);
    ++m_relayTeams;

    kids &swimmers = *m_kids;
    for (std::size_t leg = 0; leg < team.legKidKeys.size(); ++leg) {
        const qint32 key = team.legKidKeys[leg];
        const QString sdiName = swimmers.getSDIName(key);
        // ", " at least for a stored swimmer, empty for a key not stored. A leg
        // without a stored swimmer has nothing meet software could take; one
        // whose age no file holds is left out, and the finalize names it.
        Swimmer *listed = listedSwimmer(key);
        if (sdiName.isEmpty() || (listed && !EntryFileAges::holds(*listed)))
            continue;
        // IdNumber, birthday and Sex take no key. They are read after getSDIName(key) for this
        // leg.
        const QString storedId = swimmers.IdNumber();
        FixedRecord f0("F0");
        f0.put(3, 1, QStringLiteral("1"));
        f0.put(16, 6, (m_lsc + m_initials).left(6));
        f0.put(22, 1, letter);
        f0.put(23, 28, sdiName, FixedRecord::Align::Left, FixedRecord::Said::ByCaller);
        // A stored ID shorter than twelve characters leaves columns 51-62 blank.
        if (storedId.size() >= 12)
            f0.put(51, 12, storedId.left(12));
        f0.put(66, 8, sdifBirthday(swimmers.birthday()));
        f0.put(76, 1, swimmers.Sex());
        // A leg not on the entry list gets age "00"; a listed swimmer without an age gets a blank
        // age.
        if (!listed)
            f0.put(74, 2, QStringLiteral("00"));
        else if (listed->hasAge())
            f0.put(74, 2, QStringLiteral("%1").arg(listed->getAge(), 2, 10, QChar('0')));
        // Leg numbers follow legKidKeys from 1 and count skipped legs too.
        f0.put(77, 1, QString::number(leg + 1));
        f0.put(78, 2, QStringLiteral("00"));
        f0.put(88, 1, meetCourse);
        // Columns 93-106 take the listed swimmer's ID, else the stored one.
        f0.put(93, 14, listed ? listed->getID() : storedId);
        appendRecord(out, f0, false);
    }
}

FixedRecord SDIEntry::trailer(int entryCount)
{
    FixedRecord z0("Z0");
    // The plain trailer carries only its fixed columns.
    if (!m_hytek) {
        z0.put(3, 1, QStringLiteral("1"));
        z0.put(12, 2, QStringLiteral("01"));
        return z0;
    }
    z0.put(3, 9, QStringLiteral("TM Entrie"));
    z0.put(14, 30, QStringLiteral("Successful Build on ") + DateText::format(m_today, "mm-dd-yyyy"));
    z0.put(44, 3, QStringLiteral("  1"));
    z0.put(47, 3, QStringLiteral("  1"));
    z0.put(50, 4, QStringLiteral("   1"));
    z0.put(54, 4, QStringLiteral("   1"));
    // Columns 58 to 74 hold three counts: the individual D0 records, the swimmers held (cast to
    // qint16) and the relay teams.
    z0.put(58, 6, intstring(m_entryRecords, 6));
    z0.put(64, 6, intstring(qint16(entryCount), 6));
    z0.put(70, 5, intstring(m_relayTeams, 5));
    z0.put(75, 6, QStringLiteral("     0"));
    z0.put(81, 6, QStringLiteral("     0"));
    return z0;
}
