/*
 * Builds each keyed template database at most once per process, through the caller's build
 * function, into a temporary folder. It then gives each test its own file by copying the template
 * with SQLite's online backup. The static map from key to template path is shared by every create
 * call, and the folder holding the templates is removed when the process ends.
 */
#include "support/BuiltOnce.h"

#include "platform/db/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>

#include <sqlite3.h>

namespace {

// The templates of this process, gone with it.
QTemporaryDir &folder()
{
    static QTemporaryDir templates;
    return templates;
}

std::map<QString, QString> &templates()
{
    static std::map<QString, QString> made;
    return made;
}

// Each attempt at a build writes a file of its own: one that failed leaves
// nothing the next attempt would stumble on.
QString newTemplate(const std::function<void(Database &)> &build)
{
    // The counter rises on every call, failed builds included, so the first template is
    // built-1.mdb and a retry after a failure writes built-2.mdb.
    static int attempts = 0;
    const QString file = BuiltOnce::templatePath(QStringLiteral("built-%1.mdb").arg(++attempts));
    Database made;
    made.create(file);
    build(made);
    made.close();
    return file;
}

} // namespace

void BuiltOnce::create(Database &db, const QString &path, const QString &key, const std::function<void(Database &)> &build)
{
    auto found = templates().find(key);
    if (found == templates().end())
        found = templates().emplace(key, newTemplate(build)).first;
    if (!copy(found->second, path))
        throw std::runtime_error(QStringLiteral("the template of \"%1\" could not be copied to %2").arg(key, path).toStdString());
    db.open(path);
}

bool BuiltOnce::copy(const QString &source, const QString &target)
{
    // An existing target is left untouched and reported as a failure, so a copy never overwrites a
    // test's file.
    if (QFileInfo::exists(target))
        return false;
    sqlite3 *from = nullptr;
    sqlite3 *to = nullptr;
    sqlite3_open_v2(QFile::encodeName(source).constData(), &from, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2(QFile::encodeName(target).constData(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_backup *backup = sqlite3_backup_init(to, "main", from, "main");
    // Starting at SQLITE_ERROR makes a null backup handle count as a failed copy.
    int done = SQLITE_ERROR;
    if (backup) {
        // A step count of -1 copies every page at once, and finish returns any error that step
        // hit.
        sqlite3_backup_step(backup, -1);
        done = sqlite3_backup_finish(backup);
    }
    sqlite3_close_v2(to);
    sqlite3_close_v2(from);
    // Both handles are already closed here, so the partial target can be removed.
    if (done != SQLITE_OK)
        QFile::remove(target);
    return done == SQLITE_OK;
}

QString BuiltOnce::templatePath(const QString &name)
{
    return folder().filePath(name);
}
