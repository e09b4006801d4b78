/*
 * Creates club.db with the roster tables, plus the ledger or Meets tables chosen by bit flags; the
 * free functions add a squad and meets or copy a database file.
 */
#include "BenchClub.h"

#include "roster/RosterTables.h"

#include "foundation/Meets.h"

#include <QFile>

BenchClub::BenchClub(int tables, std::initializer_list<const char *> subfolders) : folder(subfolders)
{
    db.create(folder.filePath(QStringLiteral("club.db")));
    RosterTables::create(db);
    if (tables & Ledger)
        RosterTables::createSquadsAndLedger(db, QString());
    if (tables & Meets) {
        ::Meets meets;
        meets.setDB(db);
        meets.createTable();
    }
}

void addBenchSquad(Database &db)
{
    if (!db.hasTable(QStringLiteral("Squads")))
        db.execute(QStringLiteral("CREATE TABLE Squads (SquadKey INTEGER PRIMARY KEY, SquadName TEXT)"));
    db.execute(QStringLiteral("INSERT INTO Squads (SquadKey, SquadName) VALUES (1, 'Gold')"));
}

void addBenchMeets(Database &db, int count, const QDate &first, int daysApart)
{
    for (int m = 0; m < count; ++m)
        db.execute(QStringLiteral("INSERT INTO Meets (MeetName, MeetDate, ResultCourse) VALUES (?, ?, ?)"),
                   {QStringLiteral("Meet %1").arg(m), first.addDays(qint64(m) * daysApart), 1 + m % 3});
}

void copyBenchDatabase(const QString &source, const QString &target)
{
    // The empty suffix removes the target itself, which QFile::copy will not overwrite; leftover
    // -wal and -shm files would otherwise sit beside the copied database.
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(target + QString::fromLatin1(suffix));
    QFile::copy(source, target);
}
