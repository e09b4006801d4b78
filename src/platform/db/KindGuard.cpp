#include "platform/db/KindGuard.h"

#include "platform/db/FieldKinds.h"
#include "platform/db/SchemaStore.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

#include <QSet>

#include <sqlite3.h>

namespace {

const QString GuardTriggerPrefix = QStringLiteral("corvalin kind ");
const QString GuardFunction = QStringLiteral("corvalin_kind");
const QString PlainFunction = QStringLiteral("corvalin_kind_plain");

// The guard whose trigger refused a value last, until the layer turns the
// engine's error into a DbError: the engine carries only its words.
thread_local KindGuard *refusingKindGuard = nullptr;

// A value as the engine hands it to a function, in the layer's stored form.
QVariant guardedValue(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return qlonglong(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return sqlite3_value_double(value);
    case SQLITE_TEXT: {
        const auto *text = static_cast<const char16_t *>(sqlite3_value_text16(value));
        return QString::fromUtf16(text, sqlite3_value_bytes16(value) / 2);
    }
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
    default: return {};
    }
}

QString guardKey(const QString &table, const QString &field)
{
    return (table + u'.' + field).toCaseFolded();
}

} // namespace

KindGuard::KindGuard(sqlite3 *db) : m_db(db)
{
    sqlite3_create_function_v2(db, GuardFunction.toUtf8().constData(), 2, SQLITE_UTF8, this, &KindGuard::checkValue, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(db, PlainFunction.toUtf8().constData(), 0, SQLITE_UTF8, this, &KindGuard::plainRuns, nullptr,
                               nullptr, nullptr);
}

KindGuard::~KindGuard()
{
    if (refusingKindGuard == this)
        refusingKindGuard = nullptr;
    sqlite3_create_function_v2(m_db, GuardFunction.toUtf8().constData(), 2, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(m_db, PlainFunction.toUtf8().constData(), 0, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void KindGuard::plainRuns(sqlite3_context *context, int, sqlite3_value **)
{
    sqlite3_result_int(context, static_cast<KindGuard *>(sqlite3_user_data(context))->m_plain > 0 ? 1 : 0);
}

void KindGuard::checkValue(sqlite3_context *context, int, sqlite3_value **values)
{
    sqlite3_result_null(context);
    auto *guard = static_cast<KindGuard *>(sqlite3_user_data(context));
    const auto number = std::size_t(sqlite3_value_int(values[0]));
    if (number >= guard->m_fields.size())
        return;
    const auto &[table, field] = guard->m_fields[number];
    const QVariant stored = guardedValue(values[1]);
    if (FieldKinds::holds(field, stored))
        return;
    guard->m_refusal.reset();
    guard->m_refusal.emplace(FieldKinds::refusal(field, stored, table));
    refusingKindGuard = guard;
    sqlite3_result_error(context, guard->m_refusal->message().toUtf8().constData(), -1);
    sqlite3_result_error_code(context, SQLITE_CONSTRAINT_FUNCTION);
}

std::optional<DbError> KindGuard::takeRefusal(sqlite3 *db)
{
    KindGuard *guard = refusingKindGuard;
    if (!guard || guard->m_db != db || !guard->m_refusal)
        return std::nullopt;
    refusingKindGuard = nullptr;
    const bool same = QString::fromUtf8(sqlite3_errmsg(db)) == guard->m_refusal->message();
    std::optional<DbError> refusal(std::move(guard->m_refusal));
    guard->m_refusal.reset();
    return same ? refusal : std::nullopt;
}

int KindGuard::fieldNumber(const QString &table, const FieldDef &field)
{
    const QString key = guardKey(table, field.name);
    auto found = m_numbers.constFind(key);
    if (found == m_numbers.cend()) {
        found = m_numbers.insert(key, int(m_fields.size()));
        m_fields.emplace_back(table, field);
    }
    m_fields[std::size_t(*found)] = {table, field};
    return *found;
}

void KindGuard::follow(SchemaStore &schema, const QString &table)
{
    const TableDef def = schema.tableDef(table);
    const QString on = QStringLiteral("main.") + SqlText::name(def.name);
    QHash<QString, QString> wanted;
    QStringList inserted;
    for (const FieldDef &field : def.fields) {
        if (field.kind == FieldKind::Any && !field.range)
            continue;
        const QString check =
            QStringLiteral("%1(%2, NEW.%3)").arg(GuardFunction).arg(fieldNumber(def.name, field)).arg(SqlText::name(field.name));
        inserted << check;
        // One trigger a column, so an UPDATE is held only on what it sets:
        // a row holding an old value outside still takes its other fields.
        const QString name = SqlText::name(GuardTriggerPrefix + QStringLiteral("update ") + def.name + u'.' + field.name);
        wanted.insert(name, QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3 FOR EACH ROW WHEN %4() BEGIN SELECT %5; END")
                                .arg(name, SqlText::name(field.name), on, PlainFunction, check));
    }
    if (!inserted.isEmpty()) {
        const QString name = SqlText::name(GuardTriggerPrefix + QStringLiteral("insert ") + def.name);
        wanted.insert(name, QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW WHEN %3() BEGIN SELECT %4; END")
                                .arg(name, on, PlainFunction, inserted.join(QStringLiteral(", "))));
    }
    replaceTriggers(def.name, wanted);
}

void KindGuard::followAll(SchemaStore &schema)
{
    QStringList tables;
    {
        Statement held(m_db, QStringLiteral("SELECT DISTINCT tbl_name FROM sqlite_temp_schema WHERE type = 'trigger' AND "
                                            "substr(name, 1, length(?1)) = ?1"));
        held.bind(1, GuardTriggerPrefix);
        Statement::Reset reset(held);
        while (held.step())
            tables << held.column(0).toString();
    }
    Statement kindsKept(m_db, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'corvalin_kinds'"));
    const bool kept = [&] {
        Statement::Reset reset(kindsKept);
        return kindsKept.step() && kindsKept.columnInt64(0) > 0;
    }();
    if (kept) {
        Statement kinded(m_db, QStringLiteral("SELECT DISTINCT table_name FROM corvalin_kinds"));
        Statement::Reset reset(kinded);
        while (kinded.step())
            tables << kinded.column(0).toString();
    }
    QSet<QString> done;
    for (const QString &table : std::as_const(tables)) {
        if (done.contains(table.toCaseFolded()))
            continue;
        done.insert(table.toCaseFolded());
        if (const std::optional<QString> stored = schema.storedTableName(table))
            follow(schema, *stored);
        else
            forget(table);
    }
}

void KindGuard::forget(const QString &table)
{
    replaceTriggers(table, {});
}

QHash<QString, QString> KindGuard::triggersOf(const QString &table)
{
    Statement triggers(m_db, QStringLiteral("SELECT name, sql FROM sqlite_temp_schema WHERE type = 'trigger' AND "
                                            "tbl_name = ?1 COLLATE NOCASE AND substr(name, 1, length(?2)) = ?2"));
    triggers.bind(1, table);
    triggers.bind(2, GuardTriggerPrefix);
    Statement::Reset reset(triggers);
    QHash<QString, QString> found;
    while (triggers.step())
        found.insert(SqlText::name(triggers.column(0).toString()), triggers.column(1).toString());
    return found;
}

void KindGuard::replaceTriggers(const QString &table, const QHash<QString, QString> &wanted)
{
    ++m_follows;
    const QHash<QString, QString> standing = triggersOf(table);
    for (auto it = standing.cbegin(); it != standing.cend(); ++it)
        if (wanted.value(it.key()) != it.value())
            Statement::exec(m_db, QStringLiteral("DROP TRIGGER temp.") + it.key());
    const QString create = QStringLiteral("CREATE TRIGGER ");
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
        if (standing.value(it.key()) != it.value())
            Statement::exec(m_db, QStringLiteral("CREATE TEMP TRIGGER ") + it.value().mid(create.size()));
}
