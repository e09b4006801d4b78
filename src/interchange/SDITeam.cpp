#include "interchange/SDITeam.h"

#include "interchange/HeldName.h"
#include "interchange/ImportTransaction.h"
#include "interchange/NamedProblems.h"
#include "interchange/SdifReader.h"
#include "interchange/SdifSwimmerColumns.h"

#include "foundation/DateKind.h"
#include "foundation/DateText.h"
#include "foundation/Setupdata.h"
#include "roster/KidNameIndex.h"
#include "roster/Parents.h"
#include "roster/kids.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// "LAST, FIRST M" split at the first comma; no comma makes it all last name.
struct ContactName
{
    QString last;
    QString first;
};

ContactName splitContactName(const QString &name)
{
    const qsizetype comma = name.indexOf(u',');
    if (comma < 0)
        return {name.trimmed(), {}};
    return {name.left(comma).trimmed(), name.mid(comma + 1).trimmed()};
}

// The names held as names (HeldName), saying what was taken out of them.
ContactName heldContactName(const ContactName &given, const QString &where, QStringList &said)
{
    return {HeldName::held(given.last, where, QStringLiteral("the last name"), said),
            HeldName::held(given.first, where, QStringLiteral("the first name"), said)};
}


// The parents' first names from the mailing name's first word, split at
// the first "/" or else the first "&".
void setContactParentNames(Parents &family, const QString &mailingName)
{
    const QString word = mailingName.section(u' ', 0, 0);
    qsizetype split = word.indexOf(u'/');
    if (split < 0)
        split = word.indexOf(u'&');
    if (split < 0) {
        family.setFrname1(SDITeam::properCase(word));
        return;
    }
    family.setFrname1(SDITeam::properCase(word.left(split)));
    family.setFrname2(SDITeam::properCase(word.mid(split + 1)));
}

// What the import takes of each record: the code of every record after the
// first line (up to Z0), and the named columns of D1 and D2 records.
const SdifColumnList ContactCodeColumns = {{1, 2}};
const SdifColumnList ContactD1Columns = {{1, 2}, {19, 46}, {51, 53}, {60, 60}, {64, 71}, {74, 74}, {125, 136}};
const SdifColumnList ContactD2Columns = {{1, 2}, {19, 46}, {47, 128}, {141, 150}};

const SdifColumnList ContactFirstLineColumns = {};

// The columns the import takes of each record: nothing of the first line.
std::vector<const SdifColumnList *> contactColumns(const std::vector<SdifRecord> &records)
{
    std::vector<const SdifColumnList *> taken;
    taken.reserve(records.size());
    for (const SdifRecord &record : records) {
        const QString code = record.code();
        taken.push_back(taken.empty()     ? &ContactFirstLineColumns
                        : code == u"D1" ? &ContactD1Columns
                        : code == u"D2" ? &ContactD2Columns
                                        : &ContactCodeColumns);
    }
    return taken;
}

// One run of the import: the swimmer of each D1, the family of the D2 after
// it. What the file holds that cannot be stored is named with its line.
class ContactsRun
{
public:
    ContactsRun(Database &db, const QString &fileName, const QDate &today, ImportReport &report)
        : m_db(db), m_report(report), m_today(today), m_fileName(fileName),
          m_skipped(QStringLiteral("Records and values of ") + fileName + QStringLiteral(" that were not stored (%1): %2.")),
          m_withoutBirthOrSex(QStringLiteral("Swimmers added without a birth date or a sex, as ") + fileName +
                              QStringLiteral(" gives none (%1): %2. Type them in each swimmer's record: until then "
                                             "no age or sex is known for the swimmer."))
    {
        m_swimmers.setDB(db);
        m_swimmers.openTable();
        m_families.setDB(db);
        m_families.openForAdding();
        m_names.load(db);
    }

    // The records after the first line, from the first D1 up to Z0; false
    // when there was no D1.
    bool readRecords(const SdifFileContents &contents)
    {
        bool started = false;
        for (std::size_t at = 1; at < contents.records.size(); ++at) {
            const SdifRecord &record = contents.records[at];
            const QString code = record.code();
            started = started || code == u"D1";
            if (!started)
                continue;
            if (code == u"Z0")
                break;
            if (code == u"D1")
                storePendingSwimmer();
            const QString where = QStringLiteral("line %1").arg(contents.lineOf(at));
            if (code == u"D1")
                addSwimmer(record, where);
            else if (code == u"D2")
                addFamily(record, where);
        }
        storePendingSwimmer();
        writeQueuedSwimmers();
        m_skipped.addTo(m_report);
        m_withoutBirthOrSex.addTo(m_report);
        return started;
    }

private:
    void addSwimmer(const SdifRecord &record, const QString &where);
    void setBirthDateAndSex(const SdifRecord &record, const QString &where, const QString &name);
    void addFamily(const SdifRecord &record, const QString &where);
    // Whether the D2's name is that of a stored swimmer, tried first on the
    // swimmer of the D1 before it.
    bool namesASwimmer(const ContactName &name);
    void joinPendingSwimmer(qint32 familyKey);
    // Keeps the swimmer of the latest D1, joined to a family or not, for
    // writing with the swimmers after it.
    void storePendingSwimmer();
    // Writes the swimmers kept and holds their names for the look-ups.
    void writeQueuedSwimmers();

    Database &m_db;
    ImportReport &m_report;
    const QDate m_today;
    const QString m_fileName;
    NamedProblems m_skipped;
    NamedProblems m_withoutBirthOrSex;
    kids m_swimmers;
    Parents m_families;
    KidNameIndex m_names;
    const QString m_country = Setupdata().Countrycode();
    QString m_phone;
    // The swimmer of the latest D1 not yet joined to a family: a second D2
    // does not move a joined swimmer to another family. Its row is written
    // once, joined or at the next D1 (written and then edited, it cost the
    // import a second write of every swimmer with a family).
    bool m_pending = false;
    bool m_pendingUnsaved = false;
    // The latest D1 was skipped: the D2 after it gives its family, skipped
    // with it.
    bool m_swimmerSkipped = false;
    // Its names as stored, for the D2's look-up.
    QString m_pendingLast;
    QString m_pendingFirst;
    QString m_pendingNick;
    std::optional<qint32> m_squad;
    // The names of the swimmers kept, in the order kept.
    struct QueuedNames
    {
        QString last;
        QString first;
        QString nick;
    };
    std::vector<QueuedNames> m_queuedNames;
};

// Swimmers kept before they are written: many a statement, written before
// any look-up that must see them.
constexpr qsizetype SwimmersQueued = 512;

void ContactsRun::addSwimmer(const SdifRecord &record, const QString &where)
{
    if (!m_squad)
        m_squad = squadForAddedSwimmers(m_db, m_report);
    const QString fullName = record.trimmed(19, 46);
    const ContactName name = heldContactName(splitContactName(fullName), m_fileName + QStringLiteral(", ") + where,
                                             m_report.problems);
    // No swimmer is stored without a first and a last name.
    m_swimmerSkipped = name.last.isEmpty() || name.first.isEmpty();
    if (m_swimmerSkipped) {
        m_skipped.add(QStringLiteral("%1: \"%2\" has no %3 name: the swimmer was not stored, nor a family for it")
                          .arg(where, fullName, name.last.isEmpty() ? QStringLiteral("last") : QStringLiteral("first")));
        m_pending = false;
        return;
    }
    m_swimmers.addNew();
    m_swimmers.setLastName(name.last);
    m_swimmers.setFrname(name.first);
    m_swimmers.setNickname(name.first);
    m_swimmers.setAttached(record.column(60) != u'U');
    m_swimmers.setActive(true);
    m_swimmers.setSquadkey(*m_squad);
    m_swimmers.setStartDate(m_today);
    m_swimmers.setCitizen(m_country);
    setBirthDateAndSex(record, where, fullName);
    const QString initials = record.columns(51, 53);
    m_swimmers.setAll_initials(initials);
    m_swimmers.setInitial(initials.trimmed().right(1));
    m_phone = record.trimmed(125, 136);
    m_pending = true;
    m_pendingUnsaved = true;
    m_pendingLast = m_swimmers.LastName();
    m_pendingFirst = m_swimmers.frname();
    m_pendingNick = m_swimmers.Nickname();
    ++m_report.swimmersAdded;
    noteCutName(m_report, name.last, name.first);
}

// A birth date or sex the file gives that is none is left empty, and named.
void ContactsRun::setBirthDateAndSex(const SdifRecord &record, const QString &where, const QString &name)
{
    const QString digits = record.columns(64, 71);
    QStringList notGiven;
    // The program's date reader of digits: QDate::fromString with a format
    // builds a parser per call, the better part of a record's time.
    const DateKind::Taken born = DateKind::Birthday.takeDigits(digits, QStringLiteral("mmddyyyy"));
    if (born.day)
        m_swimmers.setBirthday(*born.day);
    else if (born.refused())
        m_skipped.add(QStringLiteral("%1: the birth date of %2: %3").arg(where, name, born.refusal));
    else
        notGiven << QStringLiteral("no birth date");
    const QString sex = record.columns(74, 74);
    if (sex == u"F" || sex == u"M")
        m_swimmers.setSex(sex);
    else if (!sex.trimmed().isEmpty())
        m_skipped.add(QStringLiteral("%1: the sex \"%2\" of %3 is neither F nor M").arg(where, sex, name));
    else
        notGiven << QStringLiteral("no sex");
    // A D1 trimmed before its birth date adds a swimmer of no age: said.
    if (!notGiven.isEmpty())
        m_withoutBirthOrSex.add(QStringLiteral("%1: %2 (%3)").arg(where, name, notGiven.join(QStringLiteral(", "))));
}

bool ContactsRun::namesASwimmer(const ContactName &name)
{
    // Most often the D2 names the swimmer of the D1 before it: that swimmer
    // is tried first, by key; any other through the names in memory, so many
    // swimmers of one last name are not read through again for every record.
    if (KidNameIndex::fits(m_pendingLast, m_pendingFirst, m_pendingNick, name.last, name.first))
        return true;
    writeQueuedSwimmers();
    return m_names.findKeybyName(name.last, name.first) != 0;
}

void ContactsRun::addFamily(const SdifRecord &record, const QString &where)
{
    const QString fullName = record.trimmed(19, 46);
    const ContactName given = splitContactName(fullName);
    const ContactName name{HeldName::held(given.last), HeldName::held(given.first)};
    if (std::exchange(m_swimmerSkipped, false))
        return;
    if (!m_pending) {
        m_skipped.add(QStringLiteral("%1: the contact record of %2 follows no swimmer without a family").arg(where, fullName));
        return;
    }
    if (!namesASwimmer(name)) {
        m_skipped.add(QStringLiteral("%1: the contact record's name %2 is none of the swimmers").arg(where, fullName));
        return;
    }
    m_families.addNew();
    m_families.setPhone(m_phone);
    const QString mailing =
        HeldName::held(record.trimmed(47, 76), m_fileName + QStringLiteral(", ") + where, QStringLiteral("the mailing name"),
                       m_report.problems);
    if (mailing.isEmpty()) {
        m_families.setLname1(name.last);
        m_families.setFrname1(name.first);
    } else {
        m_families.setLname1(SDITeam::properCase(name.last));
        setContactParentNames(m_families, mailing);
    }
    m_families.setAddress(record.trimmed(77, 106));
    m_families.setTown(record.trimmed(107, 126));
    m_families.setState(record.trimmed(127, 128));
    m_families.setZip(record.trimmed(141, 150));
    m_families.setCategoryKey(1);
    m_families.setActive(true);
    joinPendingSwimmer(m_families.addStored());
    ++m_report.familiesAdded;
}

void ContactsRun::joinPendingSwimmer(qint32 familyKey)
{
    m_swimmers.setLastName(SDITeam::properCase(m_swimmers.LastName()));
    m_swimmers.setFrname(SDITeam::properCase(m_swimmers.frname()));
    m_swimmers.setNickname(SDITeam::properCase(m_swimmers.frname()));
    m_swimmers.setParentkeyProc(familyKey);
    storePendingSwimmer();
    m_pending = false;
}

void ContactsRun::storePendingSwimmer()
{
    if (!m_pendingUnsaved)
        return;
    // The names as set are the names stored: nothing in the engine changes them.
    m_queuedNames.push_back({m_swimmers.LastName(), m_swimmers.frname(), m_swimmers.Nickname()});
    m_swimmers.addQueued();
    m_pendingUnsaved = false;
    if (m_swimmers.queuedCount() >= SwimmersQueued)
        writeQueuedSwimmers();
}

void ContactsRun::writeQueuedSwimmers()
{
    const std::vector<qint32> keys = m_swimmers.storeQueued();
    for (size_t i = 0; i < keys.size(); ++i)
        m_names.add(keys[i], m_queuedNames[i].last, m_queuedNames[i].first, m_queuedNames[i].nick);
    m_queuedNames.clear();
}

// A meet's results or entries (D0 records) picked by mistake are named as
// such, with the command that reads them.
QString noSwimmerRecordsText(const SdifFileContents &contents, const QString &fileName)
{
    const bool results = std::any_of(contents.records.begin(), contents.records.end(),
                                     [](const SdifRecord &r) { return r.code() == u"D0"; });
    if (!results)
        return QStringLiteral("%1 holds no swimmer (D1) records: nothing was imported.").arg(fileName);
    return QStringLiteral("%1 holds no swimmer (D1) records: it is a meet results file (D0 records), which Meets > Import "
                          "meet results reads. Nothing was imported.")
        .arg(fileName);
}

// A family is a D1 and the D2 after it: a D2 the file ends inside takes the
// swimmer of its D1 with it, so that no swimmer is stored without the
// family the file was giving it. The note of the cut record says so.
void leaveOutCutFamily(SdifFileContents &contents)
{
    if (contents.cutLine == 0 || contents.cutCode != u"D2" || contents.records.size() < 2 ||
        contents.records.back().code() != u"D1")
        return;
    const QString cutNote = RecordFileEnd::cutText(QStringLiteral("%1, line %2").arg(contents.shownPath).arg(contents.cutLine));
    const QString name = contents.records.back().trimmed(19, 46);
    const int swimmerLine = contents.lineOf(contents.records.size() - 1);
    contents.records.pop_back();
    contents.lines.pop_back();
    contents.notes.replaceInStrings(cutNote,
                                    QStringLiteral("%1, line %2: the file ends inside this record: nothing of it was "
                                                   "stored, nor the swimmer %3 of line %4 whose family it gives.")
                                        .arg(contents.shownPath)
                                        .arg(contents.cutLine)
                                        .arg(name)
                                        .arg(swimmerLine));
}

} // namespace

QString SDITeam::properCase(const QString &text)
{
    if (text != text.toUpper() || text.size() <= 1)
        return text;
    return text.left(1) + text.mid(1).toLower();
}

ImportReport SDITeam::readContacts(const QString &path)
{
    ImportReport report;
    // The first line is skipped whatever it holds.
    SdifFileContents contents =
        SdifReader::read(path, contactColumns, SdifReader::Lines::Trimmed, SdifReader::FirstLine::Skipped);
    // An image or an archive renamed .cl2 holds no record at all: said so,
    // before what its bytes are.
    if (!contents.records.empty() &&
        std::none_of(contents.records.begin(), contents.records.end(), [](const SdifRecord &r) { return r.hasRecordCode(); })) {
        report.problems << QStringLiteral("%1 holds no SDIF record (a line beginning with a record code such as A0 or "
                                          "D1): it is no registration file. Nothing was imported.")
                               .arg(contents.shownPath);
        return report;
    }
    if (!contents.problem.isEmpty()) {
        report.problems << contents.problem;
        return report;
    }
    leaveOutCutFamily(contents);
    const QStringList notes = contents.notes;
    const QString fileName = QFileInfo(path).fileName();
    runImportTransaction(*m_db, path, report, [&] {
        report.problems << notes;
        ContactsRun run(*m_db, fileName, m_today.isValid() ? m_today : QDate::currentDate(), report);
        // A file whose one family was cut is refused for that, not as a
        // file without swimmers.
        if (!run.readRecords(contents))
            throw ImportRefused{contents.cutLine > 0 ? notes.join(u'\r') : noSwimmerRecordsText(contents, fileName)};
        return true;
    });
    return report;
}
