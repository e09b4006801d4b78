#pragma once

#include <QString>

#include <optional>

struct sqlite3;

// What SQL text handed to the layer from above it may do on a connection:
// read and write the club's rows, never loosen what holds them. While such
// text is prepared or runs (`Text`), the connection's authorizer refuses an
// ATTACH or DETACH, a pragma that turns a check off (foreign keys off,
// CHECKs ignored, the schema writable, its version set), DDL on the layer's
// own triggers, and any write or DDL on the tables where the layer keeps
// the fields' kinds, words, relations and keys.
// The layer's own statements run outside `Text` and are admitted (its
// compaction attaches the engine's work file), but for the pragma that
// ignores the file's checks: no statement runs that.
class SqlDoor
{
public:
    class Text
    {
    public:
        explicit Text(SqlDoor *door) : m_door(door)
        {
            if (m_door)
                ++m_door->m_text;
        }
        ~Text()
        {
            if (m_door && --m_door->m_text == 0)
                m_door->m_droppedTable.clear();
        }
        Text(const Text &) = delete;
        Text &operator=(const Text &) = delete;

    private:
        SqlDoor *m_door;
    };

    SqlDoor() = default;
    ~SqlDoor();
    SqlDoor(const SqlDoor &) = delete;
    SqlDoor &operator=(const SqlDoor &) = delete;

    // Whether the engine may go on with the action (the authorizer's
    // arguments); a refusal is kept for refusal().
    static bool admits(SqlDoor *door, int action, const char *a1, const char *a2);
    // The words of the last refusal on this thread, once: what the engine's
    // "not authorized" stood for.
    static std::optional<QString> takeRefusal();

private:
    bool admitsText(int action, const char *a1, const char *a2);
    // Keeps why for takeRefusal; false.
    static bool refuse(SqlDoor *door, const QString &why);

    int m_text = 0;
    // The table a DROP TABLE being prepared names: its triggers go with it.
    QString m_droppedTable;
    QString m_refusal;
};
