#include "interchange/Vessa5Data.h"

#include "foundation/FieldRange.h"
#include "foundation/Meets.h"
#include "foundation/Setupdata.h"
#include "foundation/TeamInitials.h"
#include "foundation/DateKind.h"
#include "foundation/DateText.h"
#include "foundation/stroke.h"
#include "foundation/times.h"
#include "interchange/FittingSwimmers.h"
#include "interchange/FormerVersionDate.h"
#include "interchange/HeldName.h"
#include "interchange/ImportHost.h"
#include "interchange/ImportTransaction.h"
#include "interchange/SkippedValues.h"
#include "interchange/SwimRows.h"
#include "meets/Meet.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "relays/RelayKid.h"
#include "relays/Relays.h"
#include "roster/kids.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString siblingTrimEnd(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

Vessa5Data::Vessa5Data()
    : m_meet(std::make_unique<Meet>())
{
}

Vessa5Data::~Vessa5Data() = default;

QString Vessa5Data::getMeetName() const
{
    return m_meet->Meetname();
}

QDate Vessa5Data::getMeetDate() const
{
    return m_meet->MeetDate();
}

bool Vessa5Data::loadMeet(const QString &meetFile)
{
    m_meet = std::make_unique<Meet>();
    // A .vs4 meet is read as it is: reading must not write a .vs6 beside it.
    const bool read = QFileInfo(meetFile).suffix().compare(u"vs4", Qt::CaseInsensitive) == 0
                          ? m_meet->readVessa5(meetFile)
                          : m_meet->readMeet(meetFile);
    if (!read) {
        m_report.problems << QStringLiteral("The meet file %1 could not be read.").arg(QFileInfo(meetFile).fileName());
        return false;
    }
    if (!m_records.load(meetFile, Setupdata().TeamInitials())) {
        m_report.problems << QStringLiteral("The results could not be read.\r") + m_records.problem();
        return false;
    }
    m_report.problems << m_records.notes();
    return true;
}

ImportReport Vessa5Data::import(const QString &meetFile, const QString &meetName, const QString &location,
                                const QDate &date, const QString &courseText, bool includeSplits, ImportHost &host)
{
    m_report = ImportReport();
    m_skipped = SkippedValues();
    m_unmatched.clear();
    m_matched.clear();
    m_fitAlike.clear();
    const QString name = HeldName::held(meetName);
    if (name.isEmpty()) {
        m_report.problems << HeldName::noMeetNameText();
        return m_report;
    }
    if (!loadMeet(meetFile))
        return m_report;
    m_meet->setMeetname(name);
    m_meet->setLocation(location.trimmed());
    m_meet->setMeetDate(date);
    m_meet->setCourse(courseText);
    m_splits = includeSplits;
    if (!m_db)
        throw std::logic_error("Vessa5Data::import before setDB");
    Database &db = *m_db;
    runImportTransaction(db, meetFile, m_report, [&] {
        Meets meets;
        meets.setDB(db);
        bool isNew = false;
        m_meetKey = meets.findResultsKey(m_meet->Meetname(), date, m_meet->location(), courseText, isNew);
        // A meet only billed so far has no results: importing them is no duplicate.
        if (!isNew && meets.hasResults(m_meetKey) && !host.continueDuplicateMeet())
            return false;
        m_report.meetKey = m_meetKey;
        startRun(db);
        walkSwimmers(host);
        host.offerUnmatched(m_unmatched, *this);
        if (m_report.swims == 0 && m_report.relays == 0)
            throw ImportRefused{
                nothingStoredText(QDir::toNativeSeparators(meetFile), m_teamInitials, isNew, m_skipped, clubsHeld())};
        m_skipped.addTo(m_report);
        return true;
    });
    m_running = false;
    m_rows.reset();
    return m_report;
}

void Vessa5Data::startRun(Database &db)
{
    const Setupdata settings;
    m_teamInitials = settings.TeamInitials();
    m_lsc = settings.LSC();
    m_kids = std::make_unique<kids>();
    m_kids->setDB(db);
    m_relays = std::make_unique<Relays>();
    m_relays->setDB(db);
    m_legs = std::make_unique<RelayKid>();
    m_legs->setDB(db);
    m_rows = std::make_unique<SwimRows>(db);
    m_running = true;
}

void Vessa5Data::walkSwimmers(ImportHost &host)
{
    for (int i = 1; i <= m_records.swimmerCount(); ++i) {
        if (!host.progress(swimmerName(i), i, m_records.swimmerCount()))
            throw ImportStopped();
        const Vessa5Swimmer &s = m_records.swimmer(i);
        if (!TeamInitials::sameClub(s.team, m_teamInitials))
            continue;
        if (isRelayRecord(i)) {
            importRelays(i);
            continue;
        }
        if (const std::optional<qint32> kid = matchSwimmer(i)) {
            m_kidKey = *kid;
            m_matched[i] = *kid;
            storeSwims(i);
            continue;
        }
        const QString first = s.firstName.trimmed();
        const QString last = s.lastName.trimmed();
        // Records of relay teams are passed over.
        if (first.toUpper() != s.team.trimmed() && first.toUpper() != u"RELAY" && last.size() > 1)
            m_unmatched << u' ' + QString::number(i) + u' ' + swimmerName(i);
    }
}

QStringList Vessa5Data::clubsHeld() const
{
    QStringList clubs;
    for (int i = 1; i <= m_records.swimmerCount(); ++i) {
        const QString team = m_records.swimmer(i).team.trimmed();
        if (!team.isEmpty() && !clubs.contains(team))
            clubs << team;
    }
    return clubs;
}

QString Vessa5Data::swimmerName(int i) const
{
    const Vessa5Swimmer &s = m_records.swimmer(i);
    return siblingTrimEnd(s.firstName) + u' ' + siblingTrimEnd(s.lastName);
}

bool Vessa5Data::isRelayRecord(int i) const
{
    const qint16 first = m_records.swimmer(i).firstEntry;
    if (first <= 0)
        return false;
    const Meet::EventPtr event = m_meet->getEvent(m_records.entry(first).event);
    return event && (event->strokeKey() == 6 || event->strokeKey() == 7);
}

std::optional<qint32> Vessa5Data::matchSwimmer(int record)
{
    const Vessa5Swimmer &s = m_records.swimmer(record);
    // A birth number of 0 (or below) is no birthday: the swimmer is looked up
    // by name, as an SDIF record without one is, not among the swimmers born
    // on the 1-1-1980 the date reader makes of it; so is one that makes no
    // day a swimmer is born on.
    QString birthText;
    if (s.birth > 0) {
        const DateKind::Taken born =
            DateKind::Birthday.take(SkippedValues::shown(double(s.birth)), FormerVersionDate::read(double(s.birth)));
        if (born.day)
            birthText = DateText::format(*born.day, QStringLiteral("mmddyy"));
    }
    // The fields lose their trailing blanks: the finder looks names up as
    // whole texts.
    const std::optional<qint32> match =
        m_kids->findSwimmerKey(siblingTrimEnd(s.lastName), siblingTrimEnd(s.firstName),
                               siblingTrimEnd(s.initials), birthText, QString());
    if (!match)
        return std::nullopt;
    if (FittingSwimmers::alike(m_kids->fittingSwimmers())) {
        if (m_fitAlike.insert(record).second)
            m_report.problems << FittingSwimmers::text(m_records.swimmerPlace(record), swimmerName(record),
                                                       m_kids->fittingSwimmers(),
                                                       QStringLiteral("its swims and relay legs were not stored on either."));
        return std::nullopt;
    }
    return match;
}

// A time the program takes (not 0, no exclusion mark) and a swim can be.
bool Vessa5Data::prelimUsable(const Vessa5Entry &entry)
{
    return entry.prelimTime != 0 && entry.prelimMarkA == 0 && entry.prelimMarkB == 0 &&
           SkippedValues::isSwimTime(entry.prelimTime);
}

bool Vessa5Data::finalsUsable(const Vessa5Entry &entry)
{
    return entry.finalsTime != 0 && entry.finalsMarkA == 0 && entry.finalsMarkB == 0 &&
           SkippedValues::isSwimTime(entry.finalsTime);
}

void Vessa5Data::noteImpossibleTimes(const Vessa5Entry &entry)
{
    const auto note = [&](float time, quint8 markA, quint8 markB, const char *round) {
        if (time != 0 && markA == 0 && markB == 0 && !SkippedValues::isSwimTime(time))
            m_skipped.add(SkippedKind::Time, QStringLiteral("%1: %2 time %3")
                              .arg(m_records.entryPlace(entry), QLatin1String(round), SkippedValues::shown(double(time))));
    };
    note(entry.prelimTime, entry.prelimMarkA, entry.prelimMarkB, "prelim");
    note(entry.finalsTime, entry.finalsMarkA, entry.finalsMarkB, "finals");
}

std::optional<std::pair<float, int>> Vessa5Data::chooseTime(const Vessa5Entry &entry) const
{
    const bool prelim = prelimUsable(entry);
    const bool finals = finalsUsable(entry);
    switch (m_choice) {
    case TimeChoice::Better:
        if (prelim && finals)
            return entry.prelimTime < entry.finalsTime ? std::pair(entry.prelimTime, 1)
                                                       : std::pair(entry.finalsTime, 2);
        if (prelim)
            return std::pair(entry.prelimTime, 1);
        if (finals)
            return std::pair(entry.finalsTime, 2);
        return std::nullopt;
    case TimeChoice::Finals:
        return finals ? std::optional(std::pair(entry.finalsTime, 2)) : std::nullopt;
    case TimeChoice::Prelims:
    case TimeChoice::Both:
        break;
    }
    return prelim ? std::optional(std::pair(entry.prelimTime, 1)) : std::nullopt;
}

void Vessa5Data::storeSwims(int i)
{
    for (const Vessa5Entry *entry : m_records.entriesOf(i)) {
        // An entry of an event the meet file does not have stores nothing.
        const Meet::EventPtr event = m_meet->getEvent(entry->event);
        if (!event)
            continue;
        noteImpossibleTimes(*entry);
        // The distance is named once, and only for a swim that would be
        // stored.
        if (!prelimUsable(*entry) && !finalsUsable(*entry))
            continue;
        if (!eventDistance(*entry, *event, stroke::isSwimDistance))
            continue;
        if (m_choice == TimeChoice::Both) {
            if (prelimUsable(*entry))
                storeSwim(*entry, *event, entry->prelimTime, 1, true);
            if (finalsUsable(*entry))
                storeSwim(*entry, *event, entry->finalsTime, 2, false);
        } else if (const auto chosen = chooseTime(*entry)) {
            storeSwim(*entry, *event, chosen->first, chosen->second, true);
        }
    }
}

bool Vessa5Data::eventDistance(const Vessa5Entry &entry, const clsEvents &event, bool (*held)(qint32, double))
{
    if (held(event.strokeKey(), event.Distance()))
        return true;
    m_skipped.add(SkippedKind::Distance, QStringLiteral("%1: event %2, distance %3 of %4")
                                             .arg(m_records.entryPlace(entry))
                                             .arg(event.eventnumber())
                                             .arg(event.Distance())
                                             .arg(stroke().getStrokeName(event.strokeKey())));
    return false;
}

void Vessa5Data::storeSwim(const Vessa5Entry &entry, const clsEvents &event, float time, int round, bool withPlace)
{
    SwimRow row;
    row.kidKey = m_kidKey;
    row.meetKey = m_meetKey;
    row.strokeKey = event.strokeKey();
    row.distance = event.Distance();
    row.time = times::inHundredths(time);
    row.courseKey = m_meet->courseKey();
    row.attached = entry.attached == 1;
    if (withPlace) {
        row.place = qint16(event.final() ? entry.finalsPlace : entry.prelimPlace);
        // Points are kept in hundredths: -500 is no -5 points.
        const double points = entry.points / 100.0;
        if (FieldRange::Points.holds(points))
            row.points = float(points);
        else
            m_skipped.add(SkippedKind::Points,
                          QStringLiteral("%1: points %2").arg(m_records.entryPlace(entry), SkippedValues::shown(points)));
    }
    const qint32 key = m_rows->store(row);
    ++m_report.swims;
    m_strokeKey = row.strokeKey;
    m_attached = row.attached;
    if (m_splits)
        storeSplits(key, entry, event, round);
}

bool Vessa5Data::add_swevents(qint32 kidKey, qint32 record, QString *refusal)
{
    if (!m_running || record < 1 || record > m_records.swimmerCount())
        return false;
    const std::unique_ptr<Recordset> kid = m_db->openRecordset(QStringLiteral("SELECT Sex FROM Kids WHERE KidKey = ?"),
                                                              RecordsetType::Snapshot, {kidKey});
    if (kid->bof() && kid->eof())
        return false;
    const QVariant sex = kid->value(0);
    if (!sex.isNull() && !sex.toString().isEmpty() && sex.toString() != m_records.swimmer(record).sex.trimmed()) {
        if (refusal)
            *refusal = QStringLiteral("Swimmers are not of same sex");
        return false;
    }
    m_kidKey = kidKey;
    storeSwims(record);
    return true;
}
