#pragma once

#include <QString>

class Database;

// Files that go with a database change: a file written whole under a
// temporary name is recorded in the same transaction as the change, put in
// place after the commit, and its record then dropped. A kill between the
// commit and the rename leaves the record, and finishAll puts the file in
// place at the next opportunity, so the file and the stored rows never
// disagree for longer than until the database is next opened. A kill before
// the commit leaves neither the change nor the record: the temporary file is
// cleared later as any left-behind one is.
class PendingFiles
{
public:
    // Inside the caller's transaction: temporary is to replace target.
    static void record(Database &db, const QString &target, const QString &temporary);
    // After the commit: renames the file into place and drops its record.
    // Returns "" or why the file could not be put in place; the record then
    // stays for finishAll.
    static QString putInPlace(Database &db, const QString &target);
    // Puts in place every file that a kill left recorded. Returns "" or the
    // problems, one a line.
    static QString finishAll(Database &db);

private:
    static bool hasTable(Database &db);
    static QString finish(Database &db, const QString &target, const QString &temporary);
};
