/*
 * Builds a new time-standards database. standardEvents lists the (stroke, distance) pairs for a
 * course and maximum age, and buildDatabase inserts the class names and then a zero-time row for
 * each course, sex, class, age group and event, all in one transaction. buildFile first clears
 * stale work files that killed builds left in the target's folder, then has DatabaseFile build
 * into the work file beside the target. The rows use class keys 1 up to the number of class names,
 * in the order the names are inserted.
 */
#include "meets/StandardsBuilder.h"

#include "foundation/course.h"
#include "foundation/stroke.h"
#include "meets/TimeStandards.h"
#include "platform/ReplacingFile.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFile.h"
#include "platform/db/Transaction.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace {

using StandardEventList = std::vector<std::pair<qint16, qint16>>;

void addFreeRows(StandardEventList &events, qint16 courseKey, qint16 maxage)
{
    const bool yards = courseKey == course::YDS();
    // Free rows: 50, 100 and 200 at every age; over 10 adds 500 yards or 400 metres; over 12 adds
    // 1000/800 and 1650/1500. A maximum age of 12 in yards gives 50, 100, 200 and 500.
    for (qint16 distance : {50, 100, 200})
        events.emplace_back(stroke::getFree(), distance);
    if (maxage > 10)
        events.emplace_back(stroke::getFree(), yards ? 500 : 400);
    if (maxage > 12) {
        events.emplace_back(stroke::getFree(), yards ? 1000 : 800);
        events.emplace_back(stroke::getFree(), yards ? 1650 : 1500);
    }
}

// Back, breast and fly share their distances.
void addFormRows(StandardEventList &events, qint16 strokeKey, qint16 maxage)
{
    // The 50 of back, breast and fly is only for groups whose maximum age is 12 or under.
    if (maxage <= 12)
        events.emplace_back(strokeKey, 50);
    events.emplace_back(strokeKey, 100);
    events.emplace_back(strokeKey, 200);
}

void addIMRows(StandardEventList &events, qint16 courseKey, qint16 maxage)
{
    // The 100 IM is in SCM at every age, in yards only at 12 and under, and never in LCM. An LCM
    // group of maximum age 10 therefore gets only the 200 IM.
    if (courseKey == course::SCM() || (courseKey == course::YDS() && maxage <= 12))
        events.emplace_back(stroke::getIM(), 100);
    events.emplace_back(stroke::getIM(), 200);
    if (maxage > 12)
        events.emplace_back(stroke::getIM(), 400);
}

} // namespace

std::vector<std::pair<qint16, qint16>> StandardsBuilder::standardEvents(qint16 courseKey, qint16 maxage)
{
    StandardEventList events;
    addFreeRows(events, courseKey, maxage);
    for (qint16 strokeKey : {stroke::getBack(), stroke::getBreast(), stroke::getFly()})
        addFormRows(events, strokeKey, maxage);
    addIMRows(events, courseKey, maxage);
    return events;
}

void StandardsBuilder::buildDatabase(Database &db, const Choice &choice)
{
    Transaction transaction(db);
    for (const QString &name : choice.classNames)
        db.execute(QStringLiteral("INSERT INTO TimeClass (className) VALUES (?)"), {name});
    const QString addTimeRow = QStringLiteral(
        "INSERT INTO Times (StrokeKey, Distance, Minage, Maxage, Sex, ClassKey, CourseKey, Time) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 0)");
    for (qint16 courseKey : choice.courseKeys) {
        for (const QString &sex : choice.sexes) {
            // Rows multiply across the loops: one yards course, two sexes, three classes and one
            // group of maximum age 10 (3 free + 9 form + 2 IM = 14 events) give 2 × 3 × 14 = 84
            // rows.
            for (int classKey = 1; classKey <= choice.classNames.size(); ++classKey) {
                for (AgeGroup group : choice.ageGroups) {
                    for (const auto &[strokeKey, distance] : standardEvents(courseKey, group.maxage()))
                        db.execute(addTimeRow, {strokeKey, distance, group.minage(), group.maxage(), sex, classKey,
                                                courseKey});
                }
            }
        }
    }
    // An insert that throws skips this commit, so the transaction is never committed.
    transaction.commit();
}

void StandardsBuilder::buildFile(const QString &path, const Choice &choice)
{
    const QString built = workFile(path);
    // Leftovers are cleared before the build, in the target's own folder.
    clearLeftovers(QFileInfo(path).absolutePath());
    // This file's own work file goes however fresh: only a build of this
    // file writes it.
    DatabaseFile::buildBeside(built, path, [&] {
        TimeStandards standards;
        Database *db = standards.createDb(built);
        // A null database is turned into an exception, which leaves buildFile through buildBeside
        // like any other build failure.
        if (!db)
            throw std::runtime_error(QStringLiteral("the file %1 is in the way").arg(built).toStdString());
        buildDatabase(*db, choice);
        db->close();
    });
}

void StandardsBuilder::clearLeftovers(const QString &folder)
{
    // The pattern "Times*.mdb.new*" (letter case kept) finds work files and their journals. Each
    // match is cut back to the work file's path and gathered in a set, so a work file and its
    // journals count once. A name whose ending after ".mdb.new" is not a journal ending is left
    // alone.
    const QString work = workFile(QStringLiteral(".mdb"));
    const QStringList journalEnds = DatabaseFile::journals(QString());
    QSet<QString> works;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("Times*") + work + u'*'}, QDir::Files | QDir::Hidden | QDir::CaseSensitive)) {
        const qsizetype end = name.lastIndexOf(work) + work.size();
        const QString rest = name.mid(end);
        if (rest.isEmpty() || journalEnds.contains(rest))
            works << dir.absoluteFilePath(name.left(end));
    }
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-ReplacingFile::staleSeconds);
    for (const QString &path : works) {
        const QStringList files = QStringList{path} + DatabaseFile::journals(path);
        // A work file is removed only when it and every journal are absent or older than
        // staleSeconds. One recent file keeps the whole group, because another build may still be
        // writing it.
        const bool stale = std::all_of(files.begin(), files.end(), [&before](const QString &file) {
            const QFileInfo info(file);
            return !info.exists() || info.lastModified().toUTC() <= before;
        });
        if (stale)
            DatabaseFile::removeWithJournals(path);
    }
}
