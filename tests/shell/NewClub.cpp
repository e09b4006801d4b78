/*
 * Gives tests new club database files by copying a prebuilt one instead of running the creator for
 * each call. madeFor keeps one prebuilt file for each distinct squad list text (or for none) for
 * the whole process, and NewClub::at copies the matching one to the path and gives the copy a
 * fresh identity with ClubIdentity::make.
 */
#include "NewClub.h"

#include "foundation/ClubIdentity.h"
#include "platform/Folders.h"
#include "support/BuiltOnce.h"
#include "support/DatabaseCreatorTestAccess.h"
#include "support/PlainConnection.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <optional>

namespace {

// The creator's file without its identity, which each copy makes anew; for
// the squad list's text, or for none.
QString madeFor(const std::optional<QByteArray> &squadList)
{
    // Keyed by the squad list's bytes, with no list as its own key, so each distinct list builds
    // once.
    static std::map<std::optional<QByteArray>, QString> made;
    if (const auto found = made.find(squadList); found != made.end())
        return found->second;
    // The folder name counts the entries made so far, so each list gets a folder of its own:
    // club-1, club-2 and so on.
    const QString folder = BuiltOnce::templatePath(QStringLiteral("club-%1").arg(made.size() + 1));
    QDir().mkpath(folder);
    if (squadList)
        writeFile(folder + "/teamlist.dat", *squadList);
    const QString file = folder + "/Corvalin.mdb";
    DatabaseCreatorTestAccess::create(file).reset();
    // Emptying corvalin_club strips the identity, which each copy then makes anew at NewClub::at.
    PlainConnection(file).run(QStringLiteral("DELETE FROM corvalin_club"));
    return made.emplace(squadList, file).first->second;
}

} // namespace

std::unique_ptr<Database> NewClub::at(const QString &path)
{
    const QFileInfo target(path);
    // A missing folder or an existing file falls back to the creator itself, which decides what
    // happens there.
    if (!target.absoluteDir().exists() || target.exists())
        return DatabaseCreatorTestAccess::create(path);
    const QString squadFile = Folders::findFile(target.absolutePath(), QStringLiteral("teamlist.dat"));
    std::optional<QByteArray> squadList;
    if (QFileInfo::exists(squadFile))
        squadList = readFile(squadFile);
    // If the copy fails, the creator makes the file itself.
    if (!BuiltOnce::copy(madeFor(squadList), path))
        return DatabaseCreatorTestAccess::create(path);
    auto db = std::make_unique<Database>();
    db->open(path);
    ClubIdentity::make(*db);
    return db;
}
