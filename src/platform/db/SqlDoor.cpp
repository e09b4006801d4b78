#include "platform/db/SqlDoor.h"

#include <sqlite3.h>

#include <utility>

namespace {

// The door that refused last, until the layer turns the engine's "not
// authorized" into its words.
thread_local SqlDoor *refusingDoor = nullptr;

// The tables where the layer keeps each field's kind and words, the
// relations and the keys' history. Tables of the program's own above the
// layer (corvalin_club, ...) are written through plain SQL.
bool isLayerTable(const char *name)
{
    if (!name)
        return false;
    const QString table = QString::fromUtf8(name).toLower();
    return table == u"corvalin_kinds" || table == u"corvalin_captions" || table == u"corvalin_relations" || table == u"corvalin_keys";
}

// The relations' triggers are named "<relation>#<kind>"; the kinds' are
// temporary and named "corvalin kind ...".
bool isLayerTrigger(const char *name)
{
    return name && (QString::fromUtf8(name).contains(u'#') || QString::fromUtf8(name).startsWith(u"corvalin", Qt::CaseInsensitive));
}

bool isOn(const QString &value)
{
    const QString v = value.trimmed().toLower();
    return v == u"1" || v == u"on" || v == u"yes" || v == u"true";
}

bool isOff(const QString &value)
{
    const QString v = value.trimmed().toLower();
    return v == u"0" || v == u"off" || v == u"no" || v == u"false";
}

// A pragma that, set to this value, lets a row past a check.
bool loosens(const QString &pragma, const QString &value)
{
    const QString name = pragma.toLower();
    if (name == u"foreign_keys")
        return !isOn(value);
    if (name == u"ignore_check_constraints" || name == u"writable_schema")
        return !isOff(value);
    return name == u"schema_version";
}

} // namespace

SqlDoor::~SqlDoor()
{
    if (refusingDoor == this)
        refusingDoor = nullptr;
}

bool SqlDoor::refuse(SqlDoor *door, const QString &why)
{
    if (door) {
        door->m_refusal = why;
        refusingDoor = door;
    }
    return false;
}

bool SqlDoor::admits(SqlDoor *door, int action, const char *a1, const char *a2)
{
    // The kinds and ranges the file declares hold for every writer: no
    // statement turns the file's checks off, the layer's own neither, however
    // it is spelled.
    if (action == SQLITE_PRAGMA && a1 && sqlite3_stricmp(a1, "ignore_check_constraints") == 0)
        return refuse(door, QStringLiteral("The database refuses \"PRAGMA %1\": it would let values past the file's checks.")
                                .arg(QString::fromUtf8(a1)));
    return !door || door->m_text == 0 || door->admitsText(action, a1, a2);
}

bool SqlDoor::admitsText(int action, const char *a1, const char *a2)
{
    switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        // The layer's own compaction attaches its work file; SQL text never.
        return refuse(this, QStringLiteral("The database refuses to attach or detach another file: it works on its own file alone."));
    case SQLITE_PRAGMA:
        if (a2 && loosens(QString::fromUtf8(a1), QString::fromUtf8(a2)))
            return refuse(this, QStringLiteral("The database refuses \"PRAGMA %1 = %2\": it would let values past the file's checks.")
                              .arg(QString::fromUtf8(a1), QString::fromUtf8(a2)));
        return true;
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_TEMP_TRIGGER:
        // A table dropped takes its triggers with it.
        if (a2 && QString::fromUtf8(a2).compare(m_droppedTable, Qt::CaseInsensitive) == 0)
            return true;
        [[fallthrough]];
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_TEMP_TRIGGER:
        if (isLayerTrigger(a1) || action == SQLITE_CREATE_TEMP_TRIGGER || action == SQLITE_DROP_TEMP_TRIGGER)
            return refuse(this, QStringLiteral("The database refuses to change the trigger \"%1\": the database keeps it itself.")
                              .arg(QString::fromUtf8(a1)));
        return true;
    case SQLITE_DROP_TABLE:
        m_droppedTable = QString::fromUtf8(a1);
        [[fallthrough]];
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_DROP_INDEX:
        // The table is the first argument, but an index's is the second.
        if (isLayerTable(action == SQLITE_CREATE_INDEX || action == SQLITE_DROP_INDEX ? a2 : a1))
            return refuse(this, QStringLiteral("The database refuses to change its own table \"%1\": the database keeps it itself.")
                              .arg(QString::fromUtf8(action == SQLITE_CREATE_INDEX || action == SQLITE_DROP_INDEX ? a2 : a1)));
        return true;
    case SQLITE_ALTER_TABLE:
        if (isLayerTable(a2))
            return refuse(this, QStringLiteral("The database refuses to change its own table \"%1\": the database keeps it itself.")
                              .arg(QString::fromUtf8(a2)));
        return true;
    default: return true;
    }
}

std::optional<QString> SqlDoor::takeRefusal()
{
    SqlDoor *door = std::exchange(refusingDoor, nullptr);
    if (!door || door->m_refusal.isEmpty())
        return std::nullopt;
    return std::exchange(door->m_refusal, QString());
}
