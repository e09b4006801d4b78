#pragma once

#include "platform/db/DbError.h"
#include "platform/db/FieldDef.h"

#include <QHash>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;
class SchemaStore;

// Holds every write of a field of a kind on a connection to the field's
// kind and declared range, whatever statement makes it: the layer's own
// writers and plain INSERT and UPDATE text alike, in a file made with the
// kinds' CHECKs or before them, today's date included. Triggers of the
// connection's temporary schema (never stored in the file, so any SQLite
// tool reads and writes it as before) pass each value a statement inserts,
// or each column an UPDATE sets, to the layer's rule; a value outside is
// refused with the words of the layer's own refusal (DbError 3317). The
// layer's own writers hold each value before they write it, so the
// triggers check only while plain SQL text runs (`Plain`): checking the
// same values twice cost an import a third of its time.
class KindGuard
{
public:
    // Plain SQL text running on the guard's connection: its writes are held.
    class Plain
    {
    public:
        explicit Plain(KindGuard *guard) : m_guard(guard)
        {
            if (m_guard)
                ++m_guard->m_plain;
        }
        ~Plain()
        {
            if (m_guard)
                --m_guard->m_plain;
        }
        Plain(const Plain &) = delete;
        Plain &operator=(const Plain &) = delete;

    private:
        KindGuard *m_guard;
    };

    explicit KindGuard(sqlite3 *db);
    ~KindGuard();
    KindGuard(const KindGuard &) = delete;
    KindGuard &operator=(const KindGuard &) = delete;

    // Holds the table's fields as the file now declares them: after the
    // table, one of its fields, or a field's kind or caption changed.
    void follow(SchemaStore &schema, const QString &table);
    // The same for every table: on opening, and after a rollback, which
    // takes back the triggers made inside it.
    void followAll(SchemaStore &schema);
    // A table dropped: its triggers go with it.
    void forget(const QString &table);
    // Counts the follows, so a rollback follows again only when one ran
    // inside what it takes back.
    int follows() const { return m_follows; }

    // The refusal of a write the triggers refused on db, once, when the
    // engine's error is that refusal.
    static std::optional<DbError> takeRefusal(sqlite3 *db);

private:
    static void checkValue(sqlite3_context *context, int count, sqlite3_value **values);
    static void plainRuns(sqlite3_context *context, int count, sqlite3_value **values);
    // The number the triggers name a field by, the same for the
    // connection's life, so a trigger's text changes only with the fields
    // it holds.
    int fieldNumber(const QString &table, const FieldDef &field);
    // Each trigger of the table, by name, as the engine keeps its text.
    QHash<QString, QString> triggersOf(const QString &table);
    void replaceTriggers(const QString &table, const QHash<QString, QString> &wanted);

    sqlite3 *m_db;
    QHash<QString, int> m_numbers; // by "table.field" in lower case
    std::vector<std::pair<QString, FieldDef>> m_fields;
    int m_follows = 0;
    int m_plain = 0;
    // The refusal the engine's error now in hand stands for.
    std::optional<DbError> m_refusal;
};
