#pragma once

#include "platform/Passkey.h"

#include <QString>

#include <memory>

class Database;

// Builds a new, empty club database: every table with its fixed rows, the
// member types, the seven relations and the stamp "6.7". No windows: the main
// window asks the questions and hands the result to its own objects.
class DatabaseCreator
{
public:
    // A new club database always has this name, whatever name was typed.
    static QString fileName() { return QStringLiteral("Corvalin.mdb"); }

    // Gives an older club file the captions each table declares with its
    // fields (a file of an earlier release lacks them or has older words; a
    // table or field the file lacks is passed over). Nothing is written
    // once they are there.
    static void giveCaptions(Database &db);

    // A club database is made by Create database alone, which asks the
    // windows first and holds the result: only DatabaseLife (and the tests)
    // can make the key to make one.
    class CreateKey : public Passkey
    {
        friend class DatabaseLife;
        friend struct DatabaseCreatorTestAccess;
        CreateKey() = default;
    };

    // Builds the database beside path and moves it onto path only when it is
    // complete, replacing a file that stands there. Returns it open. A failure
    // throws std::runtime_error (its text names path and never the work file)
    // and leaves path as it was: a file the user agreed to replace is lost only
    // once its successor is whole. A missing folder is not made.
    // What teamlist.dat held that made no squad goes into notes (empty when
    // all was taken).
    static std::unique_ptr<Database> create(CreateKey, const QString &path, QString *notes = nullptr);

private:
    // The tables, rows and relations, in their order, on an open empty
    // database; the squads come from teamlist.dat of teamFolder.
    static void build(Database &db, const QString &teamFolder, QString *notes = nullptr);
    static void buildMemberTypes(Database &db);
};
