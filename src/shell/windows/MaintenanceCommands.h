#pragma once

#include "shell/Dupes.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class Database;
class Ledra6;
class Parents;
class Setupdata;

// The main window's housekeeping commands on the open club database: File >
// Maintenance, Bill > Compress bills to single balances and Family > Delete
// family. Each runs to its end at once; the window guards them first.
class MaintenanceCommands
{
public:
    // File > Maintenance > Remove duplicate times (after a question that
    // lists what goes) / Remove zero times; the number removed is reported.
    static void removeDuplicateTimes(Ledra6 &window);
    static void removeZeroTimes(Ledra6 &window);
    // File > Maintenance > Make zip backup file. Nothing without an open
    // database; whatever happens after the file is chosen, the window runs its
    // start-up again, which opens the database.
    static void makeZipBackup(Ledra6 &window, Setupdata &setup);
    // File > Maintenance > Convert names to mixed case.
    static void convertNames(Ledra6 &window);
    // Bill > Compress bills to single balances, after a question.
    static void compressBills(Ledra6 &window);
    // Family > Delete family on the chosen family, after a question; a second
    // question keeps or undoes the deletion.
    static void deleteFamily(Ledra6 &window, Parents &parents, qint32 familyKey);

private:
    // Names the duplicates found and asks whether they go.
    static QString duplicatesQuestion(const QList<Dupes::Duplicate> &found);
    // The family as the question names it: "Smith, John".
    static QString familyName(Database &db, qint32 familyKey);
};
