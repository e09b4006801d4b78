#pragma once

#include "meets/AgeGroup.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>
#include <vector>

class Database;

// Fills a new time-standards file: its classes, and a row with a cut time of
// 0 for every ticked course and sex, class, chosen age group and standard
// event of that group and course. The times are typed later in the editor.
class StandardsBuilder
{
public:
    struct Choice
    {
        QStringList classNames;
        std::vector<AgeGroup> ageGroups;
        std::vector<qint16> courseKeys; // 1 YDS, 2 LCM, 3 SCM
        QStringList sexes;              // "F", "M"
    };
    // (stroke key, distance) of the standard events of a group's maximum age
    // in a course: Free, Back, Breast, Fly, IM in that order.
    static std::vector<std::pair<qint16, qint16>> standardEvents(qint16 courseKey, qint16 maxage);
    // Adds the rows in one transaction: all or nothing.
    static void buildDatabase(Database &db, const Choice &choice);

    // Builds the file at path: made whole beside it under workFile(path),
    // which then takes its name in one rename, so the old file stands until
    // then. A build that fails raises the reason (the disk full said as any
    // other save says it) and leaves nothing beside the old file.
    static void buildFile(const QString &path, const Choice &choice);
    static QString workFile(const QString &path) { return path + QStringLiteral(".new"); }
    // Removes what killed builds left in the folder (work files and their
    // journals), once untouched for a minute: a build of another copy of the
    // program may still be writing a fresh one.
    static void clearLeftovers(const QString &folder);
};
