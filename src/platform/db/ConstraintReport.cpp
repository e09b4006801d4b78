#include "platform/db/ConstraintReport.h"

#include "platform/ErrorResult.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldKinds.h"
#include "platform/db/FieldWords.h"
#include "platform/db/RelationStore.h"
#include "platform/db/SchemaStore.h"

#include <sqlite3.h>

#include <optional>

namespace {

using Rule = ConstraintFault::Rule;

struct Found
{
    ConstraintFault fault;
    QList<FieldDef> fields;
};

// What the engine names after its fixed "... constraint failed: ".
QString namedPart(const QString &message)
{
    const qsizetype at = message.indexOf(QStringLiteral(": "));
    return at < 0 ? QString() : message.mid(at + 2);
}

Rule checkRule(const FieldDef &field)
{
    return field.type == FieldType::Text ? Rule::TextLength : Rule::WholeRange;
}

// The check a field was given before checks were named, as the engine quotes
// it back: a text field's whole, a number's by its field's name alone.
bool wasUnnamedCheck(const FieldDef &field, const QString &quoted)
{
    if (field.type != FieldType::Text)
        return field.wholeRange().first < field.wholeRange().second && quoted.compare(field.name, Qt::CaseInsensitive) == 0;
    return quoted == field.checkText();
}

class Lookup
{
public:
    explicit Lookup(sqlite3 *db) : m_db(db), m_schema(db) {}

    Found of(int code, const QString &message)
    {
        switch (code) {
        case SQLITE_CONSTRAINT_CHECK: return check(namedPart(message));
        case SQLITE_CONSTRAINT_NOTNULL: return columns(Rule::NotNull, {namedPart(message)});
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY: {
            const QString named = namedPart(message);
            // An index on an expression is named by the index alone.
            if (named.startsWith(QStringLiteral("index ")))
                return indexed(named.mid(6).remove(u'\''));
            return columns(Rule::Unique, named.split(QStringLiteral(", ")));
        }
        case SQLITE_CONSTRAINT_TRIGGER: return relation(message);
        case SQLITE_CONSTRAINT_FOREIGNKEY: return {{.rule = Rule::ForeignKey}, {}};
        default: return {{.rule = Rule::Other}, {}};
        }
    }

private:
    // "Table.Field", as the engine names a column and the layer a check; a
    // table's name may hold a dot, so each is tried.
    std::optional<std::pair<QString, FieldDef>> column(const QString &qualified)
    {
        for (qsizetype dot = qualified.indexOf(u'.'); dot > 0; dot = qualified.indexOf(u'.', dot + 1)) {
            const std::optional<QString> table = m_schema.storedTableName(qualified.left(dot));
            if (!table)
                continue;
            const TableDef def = m_schema.tableDef(*table);
            if (const int i = def.fieldIndex(qualified.mid(dot + 1)); i >= 0)
                return std::make_pair(def.name, def.fields[i]);
        }
        return std::nullopt;
    }

    Found columns(Rule rule, const QStringList &qualified)
    {
        Found found{{.rule = rule}, {}};
        for (const QString &named : qualified) {
            const auto known = column(named);
            const QString table = known ? known->first : named.section(u'.', 0, -2);
            found.fault.table = found.fault.table.isEmpty() ? table : found.fault.table;
            found.fields << (known ? known->second : FieldDef{.name = named.section(u'.', -1)});
            found.fault.fields << found.fields.last().name;
        }
        return found;
    }

    // "Table.Index", as the layer names an index in the file.
    Found indexed(const QString &qualified)
    {
        for (qsizetype dot = qualified.indexOf(u'.'); dot > 0; dot = qualified.indexOf(u'.', dot + 1)) {
            const std::optional<QString> table = m_schema.storedTableName(qualified.left(dot));
            if (!table)
                continue;
            const TableDef def = m_schema.tableDef(*table);
            const int i = def.indexIndex(qualified.mid(dot + 1));
            if (i < 0)
                continue;
            Found found{{.rule = Rule::Unique, .table = def.name}, {}};
            for (const QString &field : def.indexes[i].fields()) {
                found.fields << def.field(field);
                found.fault.fields << found.fields.last().name;
            }
            return found;
        }
        return {{.rule = Rule::Unique}, {}};
    }

    Found check(const QString &named)
    {
        if (const std::optional<QString> kindOf = FieldKinds::checkedColumn(named)) {
            if (const auto known = column(*kindOf))
                return {{.rule = Rule::Kind, .table = known->first, .fields = {known->second.name}}, {known->second}};
        }
        if (const auto known = column(named))
            return {{.rule = checkRule(known->second), .table = known->first, .fields = {known->second.name}}, {known->second}};
        for (const QString &table : m_schema.tableNames()) {
            for (const FieldDef &field : m_schema.tableDef(table).fields) {
                if (wasUnnamedCheck(field, named))
                    return {{.rule = checkRule(field), .table = table, .fields = {field.name}}, {field}};
            }
        }
        return {{.rule = Rule::Other}, {}};
    }

    // A relation's trigger says which table it needs or guards; the field is
    // named where only one relation of that table says it.
    Found relation(const QString &message)
    {
        Found found{{.rule = Rule::Other}, {}};
        QStringList fields;
        for (const RelationDef &r : RelationStore(m_db).relations()) {
            const bool required = message == RelationStore::requiredMessage(r.table);
            const bool related = message == RelationStore::relatedMessage(r.foreignTable);
            if (!required && !related)
                continue;
            found.fault.rule = required ? Rule::RelatedRecordRequired : Rule::RelatedRecordsExist;
            found.fault.table = required ? r.table : r.foreignTable;
            const QString field = required ? r.field : (r.foreignField.isEmpty() ? r.field : r.foreignField);
            if (!fields.contains(field, Qt::CaseInsensitive))
                fields << field;
        }
        if (fields.size() == 1)
            found.fault.fields = fields;
        return found;
    }

    sqlite3 *m_db;
    SchemaStore m_schema;
};

QString wordsOf(const Found &found, int code, const QString &message)
{
    // A check the schema does not name: the engine's text is no one's words.
    if (found.fault.rule == Rule::Other && code == SQLITE_CONSTRAINT_CHECK)
        return QStringLiteral("A value typed is not one its field takes.");
    return FieldWords::of(found.fault.rule, found.fields, message);
}

} // namespace

DbError ConstraintReport::error(sqlite3 *db, int extendedCode)
{
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    const Found found = ErrorResult::orElse<DbError>([&] { return Lookup(db).of(extendedCode, message); },
                                                     [](const DbError &) { return Found{{.rule = Rule::Other}, {}}; });
    return DbError(wordsOf(found, extendedCode, message), extendedCode, found.fault);
}
