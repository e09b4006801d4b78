#include "interchange/UssNumbersImport.h"

#include "interchange/ImportTransaction.h"
#include "interchange/NamedProblems.h"
#include "interchange/SdifReader.h"
#include "interchange/SdifSwimmerColumns.h"

#include "foundation/Setupdata.h"
#include "foundation/TeamInitials.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "roster/SwimmerAge.h"
#include "roster/kids.h"

#include <QFileInfo>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// The ID stored for each swimmer of the run and its line: a results file
// gives a swimmer's D3 after every swim, and two different IDs for one
// swimmer must not leave the last one unsaid.
struct UssNumberStored
{
    QString id;
    QString where;
};

// Stores the D3's ID into the swimmer its D0 names. A swimmer found by name
// alone whose stored birth date differs from the file's is another swimmer
// of that name: the ID stays where it is. What was not stored is named; the
// report counts swimmers, not records.
class UssNumbersRun
{
public:
    UssNumbersRun(Database &db, const QString &fileName, ImportReport &report)
        : m_db(db), m_report(report),
          m_notStored(QStringLiteral("ID numbers of ") + fileName + QStringLiteral(" that were not stored (%1): %2."))
    {
        m_swimmers.setDB(db);
    }
    void store(const SdifRecord &swimmer, const SdifRecord &idRecord, const QString &where);
    // Names the swimmer's ID as not stored, for the reason given.
    void refuse(const SdifRecord &swimmer, const QString &where, const QString &why)
    {
        m_notStored.add(QStringLiteral("%1: %2 (%3)").arg(where, why, swimmer.trimmed(12, 39)));
    }
    void finish() { m_notStored.addTo(m_report); }

private:
    // The swimmer's row when the D0 is the club's swimmer; else nothing, named.
    std::unique_ptr<Recordset> clubSwimmer(const SdifRecord &swimmer, const QString &name, const QString &where);
    // The stored birthday of each swimmer, as the messages show it.
    QStringList birthdays(const std::vector<qint32> &keys);
    static QString joinedDays(const QStringList &days)
    {
        return days.size() < 2 ? days.join(QString())
                               : days.first(days.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + days.last();
    }

    Database &m_db;
    ImportReport &m_report;
    NamedProblems m_notStored;
    kids m_swimmers;
    std::map<qint32, UssNumberStored> m_stored;
};

QStringList UssNumbersRun::birthdays(const std::vector<qint32> &keys)
{
    QStringList days;
    for (qint32 key : keys) {
        const QDate day = m_db.scalar(QStringLiteral("SELECT Birthday FROM Kids WHERE KidKey = ?"), {key}).toDate();
        days << (SwimmerAge::isKnown(day) ? day.toString(QStringLiteral("MM-dd-yyyy")) : QStringLiteral("on a day not stored"));
    }
    return days;
}

std::unique_ptr<Recordset> UssNumbersRun::clubSwimmer(const SdifRecord &swimmer, const QString &name, const QString &where)
{
    const SdifName parts = SdifName::split(name);
    const SdifIdentity who = SdifIdentity::read(swimmer, 40, 56);
    bool found = false;
    std::unique_ptr<Recordset> match =
        m_swimmers.findSwimmer(parts.last, parts.first, who.initials, who.birthText, QString(), found);
    if (!found) {
        m_notStored.add(QStringLiteral("%1: %2 is none of the club's swimmers").arg(where, name));
        return nullptr;
    }
    // Every namesake is named: the ID belongs to none of them, or the file
    // does not tell which.
    const std::vector<qint32> &fitting = m_swimmers.fittingSwimmers();
    const QStringList days = birthdays(fitting);
    const QString born = who.birthday ? who.birthday->toString(QStringLiteral("MM-dd-yyyy")) : QString();
    const bool namesakesOnly = who.birthday && !days.contains(born);
    // A swimmer stored without a birthday (none, or the 1-1-1900 an import
    // stores) is not the one the file's birth date names either.
    if (namesakesOnly) {
        m_notStored.add(QStringLiteral("%1: %2, born %3, has only the name of the club's %4 born %5")
                            .arg(where, name, born,
                                 days.size() == 1 ? QStringLiteral("swimmer") : QStringLiteral("swimmers"),
                                 joinedDays(days)));
        return nullptr;
    }
    if (fitting.size() > 1) {
        m_notStored.add(QStringLiteral("%1: %2 fits %3 of the club's swimmers alike, born %4: the file does not tell "
                                       "which")
                            .arg(where, name)
                            .arg(fitting.size())
                            .arg(joinedDays(days)));
        return nullptr;
    }
    return match;
}

void UssNumbersRun::store(const SdifRecord &swimmer, const SdifRecord &idRecord, const QString &where)
{
    const QString name = swimmer.trimmed(12, 39);
    const QString id = idRecord.trimmed(3, 16);
    if (id.isEmpty())
        return;
    if (!name.contains(u',')) {
        m_notStored.add(QStringLiteral("%1: \"%2\" is no swimmer's name").arg(where, name));
        return;
    }
    const std::unique_ptr<Recordset> match = clubSwimmer(swimmer, name, where);
    if (!match)
        return;
    const qint32 kidKey = match->value("KidKey").toInt();
    if (const auto earlier = m_stored.find(kidKey); earlier != m_stored.end()) {
        // The first ID read stays: which of the two is right, the user says.
        if (earlier->second.id != id)
            m_notStored.add(QStringLiteral("%1: %2 has a second ID number, %3, beside %4 of %5")
                                .arg(where, name, id, earlier->second.id, earlier->second.where));
        return;
    }
    match->edit();
    match->setValue("IDNumber", id);
    match->update();
    m_stored[kidKey] = {id, where};
    ++m_report.idNumbers;
}

// What the import takes: every record's code, the club's D0s' name, ID and
// birth date, the club's D3s' ID.
const SdifColumnList UssCodeColumns = {{1, 2}};
const SdifColumnList UssD0Columns = {{1, 2}, {12, 39}, {40, 51}, {56, 63}};
const SdifColumnList UssD3Columns = {{1, 2}, {3, 16}};
const SdifColumnList UssC1Columns = {{1, 2}, {14, 17}, {150, 150}};

// The lengths of a whole ID number: the 12 characters of the 1997 layout,
// the 14 of the later ones. A last ID of any other length the file ends
// inside was cut by it.
constexpr qsizetype ShortestUssId = 12;
constexpr qsizetype LongestUssId = 14;

bool isCutUssId(const QString &id)
{
    return id.size() < LongestUssId && id.size() != ShortestUssId;
}

// Whether each record is the club's own: every record of a file that names
// no club before it, else those after the club's C1. Another club's records
// are skipped unread, whatever bytes they hold, and give no ID to the club's
// swimmer before them.
std::vector<bool> ussOwnRecords(const std::vector<SdifRecord> &records, const QString &team)
{
    std::vector<bool> own(records.size(), false);
    bool ours = true;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].code() == u"C1")
            ours = TeamInitials::sameClub(sdifClubCode(records[i]), team);
        own[i] = ours;
    }
    return own;
}

std::vector<const SdifColumnList *> ussColumns(const std::vector<SdifRecord> &records, const QString &team)
{
    const std::vector<bool> own = ussOwnRecords(records, team);
    std::vector<const SdifColumnList *> taken;
    taken.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QString code = records[i].code();
        taken.push_back(code == u"C1"             ? &UssC1Columns
                        : own[i] && code == u"D0" ? &UssD0Columns
                        : own[i] && code == u"D3" ? &UssD3Columns
                                                  : &UssCodeColumns);
    }
    return taken;
}

bool holdsCode(const std::vector<SdifRecord> &records, const char *code)
{
    return std::any_of(records.begin(), records.end(), [code](const SdifRecord &r) { return r.code() == QLatin1String(code); });
}

// Why a file gives no swimmer an ID: it holds no swimmer of the club.
QString noClubSwimmerText(const std::vector<SdifRecord> &records, const QString &fileName, const QString &team)
{
    // Without initials no club of the file can be told as this one.
    const auto named = std::find_if(records.begin(), records.end(), [](const SdifRecord &r) {
        return r.code() == u"C1" && !sdifClubCode(r).isEmpty();
    });
    if (team.trimmed().isEmpty() && named != records.end())
        return QStringLiteral("%1 holds the swimmers of the club \"%2\", and this club has no team initials: enter them "
                              "in Setup > Program parameters, then import the file again. No ID number was stored.")
            .arg(fileName, sdifClubCode(*named));
    if (holdsCode(records, "D0"))
        return QStringLiteral("%1 holds no swimmer (D0 record) of the club \"%2\": no ID number was stored.")
            .arg(fileName, team);
    if (holdsCode(records, "D1"))
        return QStringLiteral("%1 is a registration file (D1 and D3 records, no D0 swimmer records), as the program "
                              "writes for the club: it gives no swimmer an ID number. ID numbers are read from a meet "
                              "entry or results file. No ID number was stored.")
            .arg(fileName);
    return QStringLiteral("%1 holds no swimmer (D0 record): no ID number was stored.").arg(fileName);
}

} // namespace

ImportReport UssNumbersImport::importFile(Database &db, const QString &path)
{
    ImportReport report;
    const QString team = Setupdata().TeamInitials();
    const SdifFileContents contents =
        SdifReader::read(path, [&team](const std::vector<SdifRecord> &records) { return ussColumns(records, team); });
    if (!contents.problem.isEmpty()) {
        report.problems << contents.problem;
        return report;
    }
    report.problems << contents.notes;
    const QString fileName = QFileInfo(path).fileName();
    const std::vector<bool> own = ussOwnRecords(contents.records, team);
    runImportTransaction(db, path, report, [&] {
        UssNumbersRun run(db, fileName, report);
        const SdifRecord *current = nullptr;
        bool clubSwimmers = false;
        for (std::size_t at = 0; at < contents.records.size(); ++at) {
            const SdifRecord &record = contents.records[at];
            const QString where = QStringLiteral("line %1").arg(contents.lineOf(at));
            if (record.code() == u"D0") {
                current = own[at] ? &record : nullptr;
                clubSwimmers = clubSwimmers || own[at];
            } else if (record.code() == u"D3" && current && own[at]) {
                // The file ends inside the last ID: too short to be one.
                const bool cut = at + 1 == contents.records.size() && contents.lastOpen && isCutUssId(record.trimmed(3, 16));
                if (cut)
                    run.refuse(*current, where,
                               QStringLiteral("the file ends inside the ID number \"%1\"").arg(record.trimmed(3, 16)));
                else
                    run.store(*current, record, where);
            }
        }
        if (!clubSwimmers)
            report.problems << noClubSwimmerText(contents.records, fileName, team);
        run.finish();
        return true;
    });
    return report;
}
