#include "interchange/SDIFile.h"

#include "foundation/DateText.h"
#include "foundation/FieldRange.h"
#include "foundation/Meets.h"
#include "foundation/Numbers.h"
#include "foundation/Setupdata.h"
#include "foundation/TeamInitials.h"
#include "foundation/course.h"
#include "foundation/dates.h"
#include "foundation/stroke.h"
#include "interchange/FittingSwimmers.h"
#include "interchange/HeldName.h"
#include "interchange/ImportHost.h"
#include "interchange/ImportTransaction.h"
#include "interchange/NamedProblems.h"
#include "interchange/SdifReader.h"
#include "interchange/SdifSwimmerColumns.h"
#include "interchange/SwimRows.h"
#include "platform/db/Database.h"
#include "platform/db/Today.h"
#include "relays/RelayKid.h"
#include "relays/Relays.h"
#include "roster/Parents.h"
#include "roster/kids.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int SdifMaxPushedBack = 11;

// What the import takes of each record: the code of every record, the
// header's columns, the club code of C1 and the columns of the club's own
// swims; relay and split records of the club are read whole.
const SdifColumnList ResultsCodeColumns = {{1, 2}};
const SdifColumnList ResultsA0Columns = {{1, 2}, {106, 113}};
const SdifColumnList ResultsB1Columns = {{1, 2}, {12, 41}, {86, 105}, {106, 107}, {122, 129}};
const SdifColumnList ResultsC1Columns = {{1, 2}, {14, 17}, {150, 150}};
// Field by field: a file that ends between two of them ends no field.
const SdifColumnList ResultsD0Columns = {{1, 2},     {12, 39},   {40, 51},   {52, 52},   {56, 63},   {66, 66},
                                         {68, 71},   {72, 72},   {89, 96},   {97, 97},   {98, 105},  {106, 106},
                                         {116, 123}, {124, 124}, {136, 138}, {139, 142}};
// The file's first D0, of any club, gives the course of the file.
const SdifColumnList ResultsFirstD0Columns = {{1, 2}, {106, 106}, {124, 124}};
const SdifColumnList ResultsD3Columns = {{1, 2}, {3, 16}};
const SdifColumnList ResultsWholeRecord = {{1, SdifRecord::Width}};

} // namespace

SDIFile::SDIFile() = default;
SDIFile::~SDIFile() = default;

void SDIFile::setLSC(const QString &lsc)
{
    m_lsc = lsc;
}

bool SDIFile::readMeet(const QString &path)
{
    const SdifFileContents contents = SdifReader::read(path, takenColumns);
    readHeader(contents.records);
    m_headerProblem = contents.problem;
    return contents.problem.isEmpty();
}

std::vector<const SdifColumnList *> SDIFile::takenColumns(const std::vector<SdifRecord> &records)
{
    // The header's records and the club's own; another club's records are
    // skipped unread, whatever bytes they hold.
    const QString team = Setupdata().TeamInitials();
    std::vector<const SdifColumnList *> used(records.size(), &ResultsCodeColumns);
    // Whose records follow changes only at a C1: asked once a club, not once a record.
    bool own = TeamInitials::sameClub(QString(), team);
    bool firstD0 = true;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const SdifRecord &record = records[i];
        const QString code = record.code();
        if (code == u"C1") {
            own = TeamInitials::sameClub(sdifClubCode(record), team);
            used[i] = &ResultsC1Columns;
        } else if (code == u"A0") {
            used[i] = &ResultsA0Columns;
        } else if (code == u"B1") {
            used[i] = &ResultsB1Columns;
        } else if (code == u"D0") {
            used[i] = own ? &ResultsD0Columns : firstD0 ? &ResultsFirstD0Columns : &ResultsCodeColumns;
            firstD0 = false;
        } else if (code == u"D3" && own) {
            used[i] = &ResultsD3Columns;
        } else if ((code == u"E0" || code == u"F0" || code == u"G0") && own) {
            used[i] = &ResultsWholeRecord;
        }
    }
    return used;
}

void SDIFile::readHeader(const std::vector<SdifRecord> &records)
{
    SdifRecord b1;
    const SdifRecord *d0 = nullptr;
    dates fileDate;
    for (const SdifRecord &record : records) {
        if (record.code() == u"A0") {
            const QString created = record.columns(106, 113);
            fileDate.setStringDate(created.left(2) + u'-' + created.mid(2, 2) + u'-' + created.mid(4, 4));
        } else if (record.code() == u"B1") {
            b1 = record;
        } else if (record.code() == u"D0") {
            d0 = &record;
            break;
        }
    }
    m_fileCourseKey = 1;
    if (d0) {
        const int column = d0->isBlank(106) ? 124 : 106;
        if (const qint16 key = d0->courseCode(column))
            m_fileCourseKey = key;
    }
    m_meetName = b1.trimmed(12, 41);
    const QString city = b1.trimmed(86, 105);
    const QString state = b1.trimmed(106, 107);
    m_location = city.isEmpty() && state.isEmpty() ? QString() : city + QStringLiteral(", ") + state;
    m_date = DateText::readDigits(b1.columns(122, 129), QStringLiteral("mmddyyyy")).value_or(fileDate.getDate());
}

ImportReport SDIFile::import(const QString &path, const QString &meetName, const QString &location, const QDate &date,
                             const QString & /*chosen course: the file's is kept*/, bool includeSplits, bool useSeed,
                             ImportHost &host)
{
    m_report = ImportReport();
    m_skipped = SkippedValues();
    m_legsNotGiven.clear();
    m_fileName = QFileInfo(path).fileName();
    m_shownPath = QDir::toNativeSeparators(path);
    m_includeSplits = includeSplits;
    m_useSeed = useSeed;
    m_unmatchedNames.clear();
    m_unmatchedRecords.clear();

    // The file is read and checked whole before anything is stored.
    SdifFileContents contents = SdifReader::read(path, takenColumns);
    if (!contents.problem.isEmpty()) {
        const QString first = contents.isSdif() || contents.problemLine != 1
                                  ? QStringLiteral("The results file could not be read.")
                                  : SdifReader::notSdifText();
        m_report.problems << first + u'\r' + contents.problem;
        return m_report;
    }
    if (!m_db)
        throw std::logic_error("SDIFile::import before setDB");
    QString name = HeldName::held(meetName);
    if (name.isEmpty()) {
        m_report.problems << HeldName::noMeetNameText();
        return m_report;
    }
    name.replace(u'"', u'\'');
    Database &db = *m_db;
    runImportTransaction(db, path, m_report, [&] {
        Meets meets;
        meets.setDB(db);
        readHeader(contents.records);
        // The swims keep the file's course, whatever course was chosen: the
        // meet is stored with theirs.
        bool isNew = false;
        m_meetKey = meets.findResultsKey(name, date, location, course().getCourseString(m_fileCourseKey), isNew);
        // A meet only billed so far has no results: importing them is no duplicate.
        if (!isNew && meets.hasResults(m_meetKey) && !host.continueDuplicateMeet())
            return false;
        m_report.meetKey = m_meetKey;
        m_records = &contents.records;
        m_lines = &contents.lines;
        startRun(db);
        recordLoop(host);
        host.offerUnmatched(m_unmatchedNames, *this);
        // A file of nothing the club can keep (its own entry file picked by
        // mistake) must not leave the meet behind: the real results would be
        // refused as imported already.
        if (m_report.swims == 0 && m_report.relays == 0)
            throw ImportRefused{nothingStoredText(m_shownPath, m_teamInitials, isNew, m_skipped, m_clubsHeld)};
        m_rows->flush();
        m_report.seedTimes = m_useSeed && m_report.swims > 0;
        nameAddedWithoutBirthday();
        m_skipped.addTo(m_report);
        if (!m_legsNotGiven.isEmpty())
            m_report.problems << QStringLiteral("%1 relay %2 not stored: the file gives no finals leg order for %3 "
                                                "(column 79 is 0 or blank): %4.")
                                     .arg(m_legsNotGiven.size())
                                     .arg(m_legsNotGiven.size() == 1 ? QStringLiteral("swimmer was")
                                                                     : QStringLiteral("swimmers were"),
                                          m_legsNotGiven.size() == 1 ? QStringLiteral("this swimmer")
                                                                     : QStringLiteral("these swimmers"),
                                          m_legsNotGiven.join(QStringLiteral("; ")));
        m_report.problems << contents.notes;
        return true;
    });
    m_records = nullptr;
    m_lines = nullptr;
    m_rows.reset();
    return m_report;
}

void SDIFile::startRun(Database &db)
{
    m_next = 0;
    m_line = 0;
    m_pushedBack.clear();
    m_teamInitials = Setupdata().TeamInitials();
    m_clubCode.clear();
    m_ownClub = TeamInitials::sameClub(m_clubCode, m_teamInitials);
    m_clubsHeld.clear();
    m_previousName.reset();
    m_found = false;
    m_kidKey = 0;
    m_lastSwim.reset();
    m_lastRelay = 0;
    m_kids = std::make_unique<kids>();
    m_kids->setDB(db);
    m_addedWithoutBirthday.clear();
    m_parents.reset();
    m_addedSquad.reset();
    m_addedCountry.reset();
    m_relays = std::make_unique<Relays>();
    m_relays->setDB(db);
    m_legs = std::make_unique<RelayKid>();
    m_legs->setDB(db);
    m_rows = std::make_unique<SwimRows>(db);
}

void SDIFile::recordLoop(ImportHost &host)
{
    // A record pushed back after the last line is still processed.
    while (std::optional<SdifRecord> record = getRec()) {
        // Compared where it stands: a copy of the code cost an allocation a record.
        const QStringView code = QStringView(record->text()).first(2);
        if (code == u"C1") {
            m_clubCode = sdifClubCode(*record);
            m_ownClub = TeamInitials::sameClub(m_clubCode, m_teamInitials);
            if (!m_clubsHeld.contains(m_clubCode))
                m_clubsHeld << m_clubCode;
        } else if (code == u"D0") {
            // A swim of another club ends the current swimmer; so does every D0
            // until its own swims are stored (no split joins a wrong swim).
            m_lastSwim.reset();
            if (!ownClub()) {
                // The club's next record is looked up again, even when it
                // is the swimmer before (a club in two blocks of the file).
                m_found = false;
                m_previousName.reset();
                continue;
            }
            const int line = m_line;
            QString id;
            if (std::optional<SdifRecord> next = getRec()) {
                if (next->text().startsWith(u"D3"))
                    id = next->trimmed(3, 16);
                else
                    pushBack(*next);
            }
            enterSwimmer(*record, line, id, host);
        } else if (code == u"E0") {
            m_lastSwim.reset();
            m_lastRelay = 0;
            if (ownClub())
                enter_relay(*record);
        } else if (code == u"F0") {
            if (ownClub())
                enter_relayname(*record);
        } else if (code == u"G0") {
            readSplits(*record);
        }
    }
}

std::optional<SdifRecord> SDIFile::getRec()
{
    if (!m_pushedBack.empty()) {
        SdifLine kept = m_pushedBack.back();
        m_pushedBack.pop_back();
        m_line = kept.line;
        return kept.record;
    }
    if (!m_records || m_next >= m_records->size())
        return std::nullopt;
    m_line = m_lines && m_next < m_lines->size() ? (*m_lines)[m_next] : int(m_next) + 1;
    return (*m_records)[m_next++];
}

std::optional<SdifRecord> SDIFile::peekRec() const
{
    if (!m_pushedBack.empty())
        return m_pushedBack.back().record;
    if (!m_records || m_next >= m_records->size())
        return std::nullopt;
    return (*m_records)[m_next];
}

void SDIFile::pushBack(const SdifRecord &record)
{
    if (m_pushedBack.size() < SdifMaxPushedBack)
        m_pushedBack.push_back({record, m_line});
}

bool SDIFile::ownClub() const
{
    return m_ownClub;
}

void SDIFile::enterSwimmer(const SdifRecord &d0, int line, const QString &id, ImportHost &host)
{
    const QString name = d0.trimmed(12, 39);
    if (!host.progress(name, qint64(m_next), qint64(m_records->size())))
        throw ImportStopped();
    if (m_lsc && d0.columns(40, 41) != *m_lsc) {
        m_found = false;
    } else if (m_previousName && *m_previousName == name) {
        if (m_found)
            storeSwims(d0, line, m_kidKey, true);
        else
            m_unmatchedRecords.push_back({d0, line});
    } else {
        const SdifName parts = SdifName::split(name);
        // A swimmer with an ID number is looked up by it: the birth date is
        // read only for one added.
        const bool byId = !id.trimmed().isEmpty();
        const SdifIdentity known = byId ? SdifIdentity::readId(d0, 40) : SdifIdentity::read(d0, 40, 56);
        const std::optional<qint32> match =
            m_kids->findSwimmerKey(parts.last, parts.first, known.initials, known.birthText, id);
        bool found = match.has_value();
        // Two of the club's swimmers the record fits alike: which one swam,
        // the user says in the unmatched list.
        const std::vector<qint32> &fitting = m_kids->fittingSwimmers();
        const bool twoFit = found && FittingSwimmers::alike(fitting);
        if (twoFit)
            m_report.problems << FittingSwimmers::text(where(line), name, fitting,
                                                       QStringLiteral("the swims were not stored on either and wait "
                                                                      "in the unmatched list."));
        found = found && !twoFit;
        m_found = found;
        if (found) {
            m_kidKey = *match;
            storeSwims(d0, line, m_kidKey, true);
        } else if (m_addUnmatched && !twoFit && addable(parts, line, name)) {
            const SdifIdentity who = byId ? SdifIdentity::read(d0, 40, 56) : known;
            m_kidKey = addSwimmer(d0, parts, line, who);
            if (who.birthRefusal.isEmpty() && !who.birthday)
                m_addedWithoutBirthday << QStringLiteral("line %1: %2").arg(line).arg(name);
            else if (!who.birthday)
                m_report.problems << QStringLiteral("%1: %2 was added without a birth date: %3.")
                                         .arg(where(line), name, who.birthRefusal);
            m_found = true;
            storeSwims(d0, line, m_kidKey, true);
        } else {
            m_unmatchedNames << name + QStringLiteral(" - ") + m_clubCode;
            m_unmatchedRecords.push_back({d0, line});
        }
    }
    m_previousName = name;
}

// A swimmer added from a record without a birth date has no age until one
// is typed in: the user is told whom to look after.
void SDIFile::nameAddedWithoutBirthday()
{
    NamedProblems named(QStringLiteral("Swimmers added without a birth date, as ") + m_fileName +
                        QStringLiteral(" gives none (%1): %2. Type each one's birthday in the swimmer's record: "
                                       "until then no age is known for the swimmer."));
    for (const QString &swimmer : m_addedWithoutBirthday)
        named.add(swimmer);
    named.addTo(m_report);
}

// No swimmer is added without a first and a last name: the record waits in
// the unmatched list, named.
bool SDIFile::addable(const SdifName &parts, int line, const QString &name)
{
    const bool noLast = HeldName::held(parts.last).isEmpty();
    if (!noLast && !HeldName::held(parts.first).isEmpty())
        return true;
    m_report.problems << HeldName::emptyText(where(line), QStringLiteral("the %1 name of \"%2\"")
                                                              .arg(noLast ? QStringLiteral("last") : QStringLiteral("first"), name),
                                             QStringLiteral("no swimmer is added without one, and the swims wait in the "
                                                            "unmatched list."));
    return false;
}

qint32 SDIFile::addSwimmer(const SdifRecord &d0, const SdifName &name, int line, const SdifIdentity &who)
{
    if (!m_addedSquad)
        m_addedSquad = squadForAddedSwimmers(*m_db, m_report);
    if (!m_addedCountry)
        m_addedCountry = Setupdata().Countrycode();
    if (!m_parents) {
        m_parents = std::make_unique<Parents>();
        m_parents->setDB(*m_db);
        m_parents->openForAdding();
    }
    // Where the record stands is written out only for a name that is said.
    const QString lastName = HeldName::held(name.last);
    const QString firstName = HeldName::held(name.first);
    if (HeldName::changed(name.last, lastName) || HeldName::changed(name.first, firstName)) {
        const QString at = where(line);
        HeldName::sayChanged(name.last, lastName, at, QStringLiteral("the last name"), m_report.problems);
        HeldName::sayChanged(name.first, firstName, at, QStringLiteral("the first name"), m_report.problems);
    }
    m_parents->addNew();
    m_parents->setLname1(lastName);
    m_parents->setFrname1(firstName);
    const qint32 family = m_parents->addStored();

    // Asking the clock's time zone is a system call; the day is kept.
    const QDate today = Today::date();
    kids &kid = *m_kids;
    // The table stays open for the run, and nothing added is read back: a
    // reopening or a read per swimmer added cost more than the row itself.
    kid.openTable();
    kid.addNew();
    kid.setFrname(firstName);
    kid.setLastName(lastName);
    kid.setNickname(firstName);
    kid.setActive(true);
    kid.setAttached(true);
    kid.setSex(d0.column(66));
    kid.setParentkeyProc(family);
    kid.setBirthday(who.birthday.value_or(QDate(1900, 1, 1)));
    kid.setSquadkey(*m_addedSquad);
    kid.setStartDate(today);
    kid.setCitizen(*m_addedCountry);
    if (who.datedId) {
        kid.setAll_initials(who.initials);
        kid.setInitial(who.initials.right(1).trimmed());
    } else {
        kid.setInitial(name.middle);
    }
    const qint32 key = kid.addStored();
    ++m_report.swimmersAdded;
    noteCutName(m_report, lastName, firstName);
    return key;
}

QString SDIFile::where(int line) const
{
    return QStringLiteral("%1, line %2").arg(m_fileName).arg(line);
}

std::optional<float> SDIFile::swimTime(const SdifRecord &record, int line, int first, int last, const char *what)
{
    const std::optional<float> read = record.time(first, last);
    if (!read)
        return std::nullopt;
    const float time = *read;
    if (SkippedValues::isSwimTime(time))
        return time;
    m_skipped.add(SkippedKind::Time, QStringLiteral("%1: %2 time \"%3\"").arg(where(line), QLatin1String(what), record.trimmed(first, last)));
    return std::nullopt;
}

bool SDIFile::swimDistance(const SdifRecord &d0, int line)
{
    const qint32 strokeKey = Numbers::toLong(d0.whole(72, 72));
    if (stroke::isSwimDistance(strokeKey, d0.whole(68, 71)))
        return true;
    QString strokeName = stroke().getStrokeName(qint16(strokeKey));
    if (strokeName.isEmpty())
        strokeName = QStringLiteral("stroke \"%1\"").arg(d0.column(72));
    m_skipped.add(SkippedKind::Distance, QStringLiteral("%1: distance \"%2\" of %3").arg(where(line), d0.trimmed(68, 71), strokeName));
    return false;
}

std::optional<SDIFile::TakenTime> SDIFile::roundTime(const SdifRecord &record, int line, const Round &round)
{
    const std::optional<float> time = swimTime(record, line, round.first, round.last, round.what);
    const qint16 course = record.courseCode(round.courseColumn);
    if (time && course != 0)
        return TakenTime{*time, course};
    return std::nullopt;
}

std::optional<SDIFile::TakenTime> SDIFile::chooseTime(const std::optional<TakenTime> &p,
                                                      const std::optional<TakenTime> &f) const
{
    switch (m_choice) {
    case TimeChoice::Finals:
        return f;
    case TimeChoice::Better:
        if (p && f)
            return p->time < f->time ? p : f;
        return p ? p : f;
    case TimeChoice::Prelims:
    case TimeChoice::Both:
        break;
    }
    return p ? p : f;
}

qint16 SDIFile::courseOr(const SdifRecord &record, int column, qint16 fallback) const
{
    const qint16 key = record.courseCode(column);
    return key != 0 ? key : fallback;
}

void SDIFile::storeSwims(const SdifRecord &d0, int line, qint32 kidKey, bool forSplits)
{
    static constexpr Round prelim{98, 105, 106, "prelim"};
    static constexpr Round finals{116, 123, 124, "finals"};
    // At most two rows (Both), kept in place: a list would cost an
    // allocation a record.
    std::array<TakenTime, 2> taken{};
    std::size_t rows = 0;
    if (m_choice == TimeChoice::Both) {
        // Both rounds, whatever their course columns hold.
        for (const Round &round : {prelim, finals}) {
            if (const std::optional<float> time = swimTime(d0, line, round.first, round.last, round.what))
                taken[rows++] = {*time, courseOr(d0, round.courseColumn, m_fileCourseKey)};
        }
    } else if (m_useSeed) {
        if (const std::optional<float> seed = swimTime(d0, line, 89, 96, "seed"))
            taken[rows++] = {*seed, courseOr(d0, 97, m_fileCourseKey)};
    } else {
        // Each round is read (and named) in file order.
        const std::optional<TakenTime> p = roundTime(d0, line, prelim);
        if (const std::optional<TakenTime> chosen = chooseTime(p, roundTime(d0, line, finals)))
            taken[rows++] = *chosen;
    }
    // The distance is named once, and only for a swim that would be stored.
    if (rows == 0 || !swimDistance(d0, line))
        return;
    const Standing standing{standingValue(d0, line, 136, 138, SkippedKind::Place),
                            standingValue(d0, line, 139, 142, SkippedKind::Points)};
    for (std::size_t row = 0; row < rows; ++row)
        storeSwim(d0, kidKey, taken[row], standing, forSplits);
}

std::optional<double> SDIFile::standingValue(const SdifRecord &d0, int line, int first, int last, SkippedKind kind)
{
    // The declared range of a place or points; a place is digits only.
    const bool place = kind == SkippedKind::Place;
    const double value = place ? d0.whole(first, last) : d0.number(first, last);
    if ((place ? FieldRange::Place : FieldRange::Points).holds(value))
        return value;
    const char *what = kind == SkippedKind::Place ? "place" : "points";
    m_skipped.add(kind, QStringLiteral("%1: %2 \"%3\"").arg(where(line), QLatin1String(what), d0.trimmed(first, last)));
    return std::nullopt;
}

void SDIFile::storeSwim(const SdifRecord &d0, qint32 kidKey, const TakenTime &taken, const Standing &standing,
                        bool forSplits)
{
    SwimRow row;
    row.kidKey = kidKey;
    row.meetKey = m_meetKey;
    row.strokeKey = Numbers::toLong(d0.whole(72, 72));
    row.distance = Numbers::toInteger(d0.whole(68, 71));
    row.time = taken.time;
    row.courseKey = taken.courseKey;
    row.attached = d0.column(52) == u'A';
    if (standing.place)
        row.place = Numbers::toInteger(*standing.place);
    if (standing.points)
        row.points = Numbers::toSingle(*standing.points);
    ++m_report.swims;
    // Only splits need the swim's key: without them the rows go in bulk.
    if (!forSplits || !m_includeSplits) {
        m_rows->queue(row);
        return;
    }
    const qint32 key = m_rows->store(row);
    m_lastSwim = LastSwim{key, row.time, row.distance, row.strokeKey, row.courseKey, row.attached};
}

void SDIFile::setMatched(const QStringList &assignments)
{
    // Assignments belong to the run that is waiting for them.
    if (!m_rows)
        return;
    for (const QString &assignment : assignments) {
        const qsizetype hyphen = assignment.indexOf(u'-');
        const qsizetype first = assignment.indexOf(QStringLiteral(" - "));
        const qsizetype last = assignment.lastIndexOf(QStringLiteral(" - "));
        if (hyphen < 0 || first < 0 || last <= first)
            continue;
        // The key the assignment list wrote before its first " - ".
        const std::optional<qint32> kidKey =
            Numbers::storedWhole(assignment.left(hyphen), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        if (!kidKey)
            continue;
        const QString name = assignment.mid(first + 3, last - first - 3).trimmed();
        for (const SdifLine &d0 : m_unmatchedRecords) {
            if (d0.record.trimmed(12, 39) == name)
                storeSwims(d0.record, d0.line, *kidKey, false);
        }
    }
}
