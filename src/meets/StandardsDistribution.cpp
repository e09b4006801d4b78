/*
 * Counts a club's swims by time-standard class. compute loads every valid swim once, grouped by
 * swimmer, walks the swimmers table, has standards class each swim at the swimmer's age on the day
 * before the meet, and tallies the class keys in m_counts. Swimmers who have swims but no known
 * birthday are named instead of counted. count, lines and noBirthdayText read what the last
 * compute left, and save writes lines as Windows-1252 text with CR LF endings.
 */
#include "meets/StandardsDistribution.h"

#include "foundation/Windows1252.h"
#include "meets/TimeStandards.h"
#include "platform/ReplacingFile.h"
#include "foundation/times.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "roster/SwimmerAge.h"
#include "roster/kids.h"

#include <QHash>

namespace {

struct ClubSwim
{
    QDate meetDate;
    qint16 strokeKey;
    qint16 distance;
    float time;
    qint16 courseKey;
};

// Every swim timed above 0 and below 10000, splits included, by swimmer:
// one pass over the swims instead of one query per swimmer.
QHash<qint32, std::vector<ClubSwim>> validSwims(Database &club)
{
    QHash<qint32, std::vector<ClubSwim>> swims;
    const auto rows = club.openRecordset(
        QStringLiteral("SELECT SwimEvents.kidKey, Meets.MeetDate, SwimEvents.strokeKey, SwimEvents.Distance, "
                       "SwimEvents.swimtime, SwimEvents.courseKey "
                       "FROM Meets INNER JOIN SwimEvents ON Meets.Meetkey = SwimEvents.meetKey "
                       "WHERE ") + times::packedTimeSql(QStringLiteral("SwimEvents.swimtime")),
        RecordsetType::Snapshot);
    // Rows are grouped by the kidKey column, so each swimmer's swims are found with one hash
    // lookup.
    for (; !rows->eof(); rows->moveNext())
        swims[rows->value(0).toInt()].push_back(ClubSwim{rows->value(1).toDate(), qint16(rows->value(2).toInt()),
                                                         qint16(rows->value(3).toInt()), rows->value(4).toFloat(),
                                                         qint16(rows->value(5).toInt())});
    return swims;
}

} // namespace

void StandardsDistribution::compute(Database &club, TimeStandards &standards, const Progress &progress)
{
    // m_counts restarts with a single slot for key 0, which also takes every negative class key
    // through the max(0, ...) below.
    m_counts.assign(1, 0);
    m_noBirthday.clear();
    const QHash<qint32, std::vector<ClubSwim>> swims = validSwims(club);
    kids swimmers;
    swimmers.setDB(club);
    swimmers.openTable();
    const int total = swimmers.count();
    int done = 0;
    for (swimmers.MoveFirst(); !swimmers.eof(); swimmers.moveNext()) {
        if (progress)
            progress(swimmers.frname() + u' ' + swimmers.LastName(), done, total);
        const QDate birth = swimmers.birthday();
        const auto found = swims.constFind(swimmers.kidkey());
        // A swimmer with no swims is neither counted nor named, known birthday or not.
        if (found != swims.cend() && !SwimmerAge::isKnown(birth))
            m_noBirthday << swimmers.frname() + u' ' + swimmers.LastName();
        else if (found != swims.cend()) {
            standards.setSex(swimmers.Sex());
            for (const ClubSwim &swim : *found) {
                const std::optional<qint16> age = ageAt(birth, swim.meetDate);
                // Swims whose meet date is invalid, or whose age cannot be worked out, are skipped
                // without a note.
                if (!age)
                    continue;
                standards.setAge(*age);
                standards.setCourseKey(swim.courseKey);
                standards.getTimeStandard(swim.time, swim.strokeKey, swim.distance);
                // The key is whatever class standards reports after classing this time.
                const auto key = std::size_t(std::max(0, standards.getClassKey()));
                // The tally grows to fit any key: key 5 with one slot resizes it to six slots, and
                // the new slots start at 0.
                if (key >= m_counts.size())
                    m_counts.resize(key + 1, 0);
                ++m_counts[key];
            }
        }
        // Progress is reported twice per swimmer: before, with the swimmer's name, and after, with
        // no name and the new done count.
        ++done;
        if (progress)
            progress(QString(), done, total);
    }
}

qint64 StandardsDistribution::count(qint32 classKey) const
{
    if (classKey < 0 || std::size_t(classKey) >= m_counts.size())
        return 0;
    return m_counts[std::size_t(classKey)];
}

QStringList StandardsDistribution::lines(const TimeStandards &standards) const
{
    QStringList result;
    const QStringList names = standards.classNames();
    const auto countText = [this](qint32 key) { return u' ' + QString::number(count(key)); };
    // One line per class, "name<TAB> count", for keys 1 to the number of names.
    for (int p = 1; p <= names.size(); ++p)
        result << names.at(p - 1) + u'\t' + countText(p);
    // The last line, with a blank name, shows the key just past the last class: with three class
    // names, key 4.
    result << QStringLiteral(" \t") + countText(qint32(names.size()) + 1);
    return result;
}

QString StandardsDistribution::save(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += Windows1252::encode(line) + "\r\n";
    QString reason;
    // An empty result means the file was written; otherwise it holds ReplacingFile's reason.
    return ReplacingFile::write(path, bytes, &reason) ? QString() : reason;
}

std::optional<qint16> StandardsDistribution::ageAt(const QDate &birth, const QDate &meetDate)
{
    if (!meetDate.isValid())
        return std::nullopt;
    // The age is taken on the day before the meet date.
    const std::optional<int> age = SwimmerAge::byDays(birth, meetDate.addDays(-1));
    return age ? std::optional<qint16>(qint16(*age)) : std::nullopt;
}

QString StandardsDistribution::noBirthdayText() const
{
    if (m_noBirthday.isEmpty())
        return QString();
    // The swimmers are named in walk order, joined with ", ".
    return QStringLiteral("No birthday is stored for %1: their swims are not counted until the swimmer's "
                          "birthday is entered.")
        .arg(m_noBirthday.join(QStringLiteral(", ")));
}
