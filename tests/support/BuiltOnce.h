#pragma once

#include <QString>

#include <functional>

class Database;

// Tables (and rows) a fixture builds the same way for every test: built once
// a process for each key, into a file of their own, and copied page for page
// by the engine's backup for each test. Every test still gets a file of its
// own, as the build would have left it, without paying for the build again.
class BuiltOnce
{
public:
    // Opens db on a new file at path holding what build made on an empty
    // database. The key names the build and everything it reads besides the
    // database (a squad list's text), so that one key is one file.
    static void create(Database &db, const QString &path, const QString &key,
                       const std::function<void(Database &)> &build);
    // The file at source copied page for page to target, which must not
    // exist, by the engine alone; no connection of the program's is open on
    // either. False (with target gone) when the engine fails.
    static bool copy(const QString &source, const QString &target);
    // A file name for a template of this process, in a folder that goes with it.
    static QString templatePath(const QString &name);
};
