/*
 * Ranks the team's bests per event. One query in readBests gathers each swimmer's best per event
 * of the course, sortFastestFirst orders each event's candidates, and fastestList takes the top
 * rows per sex, age group and event, all driven by rank. rankEvent runs its own narrower query for
 * one event and sex, with ages attached. Age groups come from presets files through readAgeGroups,
 * with the built-in groups used only when the file does not open.
 */
#include "history/FastestSwims.h"

#include "foundation/SizeLimitedFile.h"
#include "foundation/TextFileLines.h"
#include "history/StoredDay.h"
#include "meets/AgeGroup.h"
#include "platform/Folders.h"
#include "foundation/times.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "roster/SwimmerAge.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QVariant>
#include <algorithm>

namespace {

// One swimmer's best in one event as read. The sex is upper-cased, and the age is -1 when ages are
// not used or no birthday is known.
struct FastestBest
{
    qint32 kidKey;
    QString sex;
    qint16 age;
    qint16 strokeKey;
    qint16 distance;
    float time;
    // Index into CourseBests::names, shared by all of the swimmer's events.
    int nameIndex;
};

FastestSwims::AgeRange fastestRange(qint16 minage, qint16 maxage)
{
    AgeGroup group;
    return {minage, maxage, group.age_String(minage, maxage)};
}

// An event's bests are kept under its stroke and distance.
quint64 eventKey(qint16 strokeKey, qint16 distance)
{
    // The stroke goes in the upper 16 bits and the distance in the lower: stroke 2, distance 100
    // gives 0x20064.
    return quint64(quint16(strokeKey)) << 16 | quint16(distance);
}

// Each swimmer's best real time per event of the course; a swimmer's name
// is kept once.
struct CourseBests
{
    QList<QPair<QString, QString>> names;
    QHash<quint64, QList<FastestBest>> byEvent;
};

CourseBests readBests(Database &db, const FastestSwims::Options &options)
{
    // One pass over the course's swims.
    const QString activeCondition =
        options.activeOnly || options.byAge ? QStringLiteral(" AND Kids.Active <> 0") : QString();
    auto rows = db.openRecordset(
        QStringLiteral("SELECT Kids.KidKey, Kids.Frname, Kids.Lname, Kids.Sex, Kids.Birthday, "
                       "SwimEvents.strokeKey, SwimEvents.Distance, Min(SwimEvents.swimtime) AS best "
                       "FROM Kids INNER JOIN SwimEvents ON Kids.KidKey = SwimEvents.kidKey "
                       "WHERE SwimEvents.courseKey = ? AND ") + times::packedTimeSql(QStringLiteral("SwimEvents.swimtime")) + QStringLiteral(""
                       "%1 GROUP BY Kids.KidKey, SwimEvents.strokeKey, SwimEvents.Distance")
            .arg(activeCondition),
        RecordsetType::Snapshot, {options.courseKey});
    CourseBests bests;
    // Maps a kid key to its index in names, so each swimmer's name is stored once however many
    // events they swam.
    QHash<qint32, int> nameOf;
    for (; !rows->eof(); rows->moveNext()) {
        const qint32 kidKey = rows->value(0).toInt();
        auto found = nameOf.constFind(kidKey);
        if (found == nameOf.constEnd()) {
            found = nameOf.insert(kidKey, int(bests.names.size()));
            bests.names.append({rows->value(1).toString(), rows->value(2).toString()});
        }
        const QDate birthday = storedDay(rows->value(4));
        const qint16 strokeKey = qint16(rows->value(5).toInt());
        const qint16 distance = qint16(rows->value(6).toInt());
        // The query's Min is already the best per swimmer and event, so each append is one ranked
        // candidate.
        bests.byEvent[eventKey(strokeKey, distance)].append(
            {kidKey, rows->value(3).toString().toUpper(),
             options.byAge ? FastestSwims::ageOn(birthday, options.ageDate).value_or(qint16(-1)) : qint16(-1),
             strokeKey, distance, rows->value(7).toFloat(), *found});
    }
    return bests;
}

// Fastest first; equal times by name.
void sortFastestFirst(CourseBests &bests)
{
    for (auto &event : bests.byEvent)
        std::stable_sort(event.begin(), event.end(), [&](const FastestBest &a, const FastestBest &b) {
            if (a.time != b.time)
                return a.time < b.time;
            // Equal times compare the (first, last) name pair. stable_sort keeps query order when
            // the names also match.
            return bests.names[a.nameIndex] < bests.names[b.nameIndex];
        });
}

// The top swimmers of one sex, age group and event.
FastestSwims::List fastestList(const CourseBests &bests, const FastestSwims::Options &options, const QString &sex,
                               int group, const FastestSwims::Event &event)
{
    // Over all ages the list's group is -1, even though rank passes group 0.
    FastestSwims::List list{sex, options.byAge ? group : -1, event, {}};
    const auto eventBests = bests.byEvent.value(eventKey(event.strokeKey, event.distance));
    for (const FastestBest &best : eventBests) {
        // The event's candidates are already fastest first, so stopping at top gives the leaders.
        // A top of 0 or less yields no rows.
        if (list.rows.size() >= options.top)
            break;
        if (best.sex != sex)
            continue;
        // Both group ends count. An age of -1 falls below any minimum of 0 or more.
        if (options.byAge && (best.age < options.groups[group].minage || best.age > options.groups[group].maxage))
            continue;
        const auto &[firstName, lastName] = bests.names[best.nameIndex];
        list.rows.append({best.kidKey, firstName, lastName, best.time});
    }
    return list;
}

} // namespace

QList<FastestSwims::Event> FastestSwims::eventList(qint16 courseKey)
{
    QList<Event> events;
    QList<qint16> free = {25, 50, 100, 200};
    // Course key 1 takes the yard distances and any other key the metric ones, 22 events in all.
    free += courseKey == 1 ? QList<qint16>{500, 1000, 1650} : QList<qint16>{400, 800, 1500};
    for (qint16 d : free)
        events.append({1, d});
    for (qint16 strokeKey = 2; strokeKey <= 4; ++strokeKey)
        for (qint16 d : {25, 50, 100, 200})
            events.append({strokeKey, d});
    for (qint16 d : {100, 200, 400})
        events.append({5, d});
    return events;
}

std::optional<qint16> FastestSwims::ageOn(const QDate &birthday, const QDate &ageDate)
{
    const std::optional<int> age = SwimmerAge::byDays(birthday, ageDate);
    // The +100 keeps a byDays result from -100 to -1 non-negative: 12 stays 12, and -1 becomes 99.
    return age ? std::optional<qint16>(qint16((*age + 100) % 100)) : std::nullopt;
}

QList<FastestSwims::AgeRange> FastestSwims::readAgeGroups(const QByteArray &bytes)
{
    QList<qint16> numbers;
    // Only lines made wholly of comma-separated integers, possibly negative, are read further.
    static const QRegularExpression numberLine(QStringLiteral("^\\s*-?\\d+\\s*(,\\s*-?\\d+\\s*)*$"));
    for (const QString &line : TextFileLines::decodedLines(bytes)) {
        if (!numberLine.match(line).hasMatch())
            continue;
        QList<qint16> lineNumbers;
        for (const QString &number : line.split(u',')) {
            bool ok = false;
            const int value = number.trimmed().toInt(&ok);
            if (!ok || value < 0 || value > AgeGroup::OPENMEET())
                break;
            lineNumbers.append(qint16(value));
        }
        // A negative or over-OPENMEET value stops the line's parse early, so the count falls short
        // and the whole line is dropped.
        if (lineNumbers.size() == line.count(u',') + 1)
            numbers += lineNumbers;
    }
    QList<AgeRange> groups;
    // Numbers pair across lines in file order: lines "0, 10", then "11", then "12" give 0-10 and
    // 11-12. A pair whose minimum is not below its maximum is dropped but still uses up both
    // numbers.
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
        if (numbers[i] < numbers[i + 1])
            groups.append(fastestRange(numbers[i], numbers[i + 1]));
    return groups;
}

QList<FastestSwims::AgeRange> FastestSwims::defaultAgeGroups()
{
    return {fastestRange(0, 10), fastestRange(11, 12), fastestRange(13, 14), fastestRange(15, 100)};
}

QList<FastestSwims::AgeRange> FastestSwims::presetGroups(const QString &fileName)
{
    SizeLimitedFile file(Folders::programFile(fileName));
    // Only a file that fails to open falls back. A file that opens but holds no valid pair gives
    // no groups.
    if (!file.open())
        return defaultAgeGroups();
    return readAgeGroups(file.readAll());
}

QList<FastestSwims::List> FastestSwims::rank(Database &db, const Options &options)
{
    CourseBests bests = readBests(db, options);
    sortFastestFirst(bests);
    const QList<Event> events = eventList(options.courseKey);
    // Without age groups, one pass per sex and event runs, and fastestList marks it as over all
    // ages.
    const int groupCount = options.byAge ? int(options.groups.size()) : 1;
    QList<List> lists;
    for (const QString &sex : {QStringLiteral("F"), QStringLiteral("M")})
        for (int group = 0; group < groupCount; ++group)
            for (const Event &event : events)
                if (event.distance != 25 || !options.skip25)
                    lists.append(fastestList(bests, options, sex, group, event));
    return lists;
}

QList<FastestSwims::AgedRow> FastestSwims::rankEvent(Database &db, const EventChoice &choice, QStringList *withoutBirthday)
{
    auto rows = db.openRecordset(
        QStringLiteral("SELECT Kids.KidKey, Kids.Frname, Kids.Lname, Kids.Birthday, Min(SwimEvents.swimtime) "
                       "FROM Kids INNER JOIN SwimEvents ON Kids.KidKey = SwimEvents.kidKey "
                       "WHERE SwimEvents.courseKey = ? AND SwimEvents.strokeKey = ? AND SwimEvents.Distance = ? "
                       "AND upper(Kids.Sex) = ? AND Kids.Active <> 0 "
                       "AND ") + times::packedTimeSql(QStringLiteral("SwimEvents.swimtime")) + QStringLiteral(" "
                       "GROUP BY Kids.KidKey"),
        RecordsetType::Snapshot,
        {choice.courseKey, choice.event.strokeKey, choice.event.distance, choice.sex.toUpper()});
    QList<AgedRow> list;
    for (; !rows->eof(); rows->moveNext()) {
        // No age group takes a swimmer without a birthday.
        const std::optional<qint16> age = ageOn(storedDay(rows->value(3)), choice.ageDate);
        // The name is recorded only when a list is given. First and last are trimmed, joined and
        // trimmed again, so a missing first name leaves just the last.
        if (!age && withoutBirthday != nullptr)
            withoutBirthday->append((rows->value(1).toString().trimmed() + u' ' + rows->value(2).toString().trimmed()).trimmed());
        if (!age || *age < choice.minage || *age > choice.maxage)
            continue;
        list.append({{rows->value(0).toInt(), rows->value(1).toString(), rows->value(2).toString(),
                      rows->value(4).toFloat()},
                     *age});
    }
    // Ties are broken by last name, then first, unlike rank's first-then-last order.
    std::stable_sort(list.begin(), list.end(), [](const AgedRow &a, const AgedRow &b) {
        if (a.swimmer.time != b.swimmer.time)
            return a.swimmer.time < b.swimmer.time;
        return std::pair(a.swimmer.lastName, a.swimmer.firstName) < std::pair(b.swimmer.lastName, b.swimmer.firstName);
    });
    return list;
}
