#include "BenchFloor.h"

#include "platform/db/Database.h"

#include <QFile>
#include <QStringList>

#include <sqlite3.h>

sqlite3 *openBenchFloor(const QString &path, bool readOnly)
{
    sqlite3 *db = nullptr;
    const int access = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, access | Database::engineOpenFlags(), nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    for (const QString &setting : Database::connectionSettings(readOnly)) {
        if (sqlite3_exec(db, setting.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return nullptr;
        }
    }
    return db;
}
