#include "foundation/Indexer.h"

#include "foundation/FieldRange.h"

#include "foundation/TableAccess.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

void Indexer::makeTable(Database &db, const QString &tableName)
{
    m_db = &db;
    m_def = TableDef{.name = tableName};
    m_stored = false;
    m_captionsOnly = false;
}

void Indexer::openTable(Database &db, const QString &tableName)
{
    m_def = db.tableDef(tableName);
    m_db = &db;
    m_stored = true;
    m_captionsOnly = false;
}

void Indexer::captionTable(Database &db, const QString &tableName)
{
    m_db = &db;
    m_def = db.hasTable(tableName) ? db.tableDef(tableName) : TableDef{.name = tableName};
    m_stored = true;
    m_captionsOnly = true;
}

void Indexer::giveCaptions(Database &db, const QString &tableName, const std::function<void(Indexer &)> &declare)
{
    Indexer builder;
    builder.captionTable(db, tableName);
    declare(builder);
}

void Indexer::addTable()
{
    if (m_stored)
        throw DbError(DbError::TableExists, QStringLiteral("Table '%1' already exists.").arg(m_def.name));
    database().createTable(m_def);
    m_stored = true;
}

Database &Indexer::database() const
{
    return givenDatabase(m_db);
}

void Indexer::append(const FieldDef &field)
{
    Database &db = database();
    if (m_captionsOnly) {
        giveCaption(field);
        return;
    }
    if (m_def.hasField(field.name))
        throw DbError(DbError::FieldDefinedTwice, QStringLiteral("Can't define field '%1' more than once.").arg(field.name));
    if (m_stored) {
        db.addField(m_def.name, field);
        m_def = db.tableDef(m_def.name);
    } else {
        m_def.fields << field;
    }
}

void Indexer::giveCaption(const FieldDef &field)
{
    if (!m_def.hasField(field.name))
        return;
    const FieldDef stored = m_def.field(field.name);
    // A caption or kind the file has is not written again.
    if (!field.caption.isEmpty() && stored.caption != field.caption)
        database().setCaption(m_def.name, field.name, field.caption);
    if (stored.kind != field.kind || stored.range != field.range || stored.takesAnyBecause != field.takesAnyBecause)
        database().setKind({}, m_def.name, field);
}

void Indexer::createKey(const QString &name)
{
    append(FieldDef::autoIncrementKey(name));
}

void Indexer::createText(const QString &name, qint16 size, FieldCaption caption)
{
    createField(FieldDef{.name = name, .type = FieldType::Text, .size = size, .defaultValue = QStringLiteral(""), .allowZeroLength = true}, caption);
}

void Indexer::createLong(const QString &name, FieldCaption caption)
{
    createField(FieldDef{.name = name, .type = FieldType::Long}, caption);
}

void Indexer::createInteger(const QString &name, FieldCaption caption)
{
    createField(FieldDef{.name = name, .type = FieldType::Integer}, caption);
}

void Indexer::createSingle(const QString &name, FieldCaption caption)
{
    createField(FieldDef{.name = name, .type = FieldType::Single}, caption);
}

void Indexer::createBoolean(const QString &name, FieldCaption caption)
{
    createField(FieldDef{.name = name, .type = FieldType::Boolean}, caption);
}

void Indexer::createBooleanTrue(const QString &name, FieldCaption caption)
{
    createField(FieldDef{.name = name, .type = FieldType::Boolean, .defaultValue = QStringLiteral("-1")}, caption);
}

void Indexer::createDateField(const QString &name, FieldCaption caption)
{
    createField(FieldDef{.name = name, .type = FieldType::Date}, caption);
}

void Indexer::createCurrency(const QString &name, FieldCaption caption)
{
    createField(FieldDef{.name = name, .type = FieldType::Currency, .kind = FieldKind::Cents}, caption);
}

void Indexer::createInteger(const QString &name, FieldCaption caption, const FieldRange &range)
{
    createField(FieldDef{.name = name, .type = FieldType::Integer, .range = wholeRange(range)}, caption);
}

void Indexer::createLong(const QString &name, FieldCaption caption, const FieldRange &range)
{
    createField(FieldDef{.name = name, .type = FieldType::Long, .range = wholeRange(range)}, caption);
}

void Indexer::createInteger(const QString &name, FieldCaption caption, TakesAny any)
{
    createField(FieldDef{.name = name, .type = FieldType::Integer, .takesAnyBecause = any.why()}, caption);
}

void Indexer::createLong(const QString &name, FieldCaption caption, TakesAny any)
{
    createField(FieldDef{.name = name, .type = FieldType::Long, .takesAnyBecause = any.why()}, caption);
}

void Indexer::createSingle(const QString &name, FieldCaption caption, TakesAny any)
{
    createField(FieldDef{.name = name, .type = FieldType::Single, .takesAnyBecause = any.why()}, caption);
}

void Indexer::createTime(const QString &name, FieldCaption caption)
{
    createField(FieldDef{.name = name, .type = FieldType::Single, .kind = FieldKind::SwimTime}, caption);
}

void Indexer::createPastDate(const QString &name, FieldCaption caption)
{
    createField(FieldDef{.name = name, .type = FieldType::Date, .kind = FieldKind::PastDate}, caption);
}

void Indexer::createName(const QString &name, qint16 size, FieldCaption caption)
{
    createField(FieldDef{.name = name, .type = FieldType::Text, .size = size, .defaultValue = QStringLiteral(""),
                         .allowZeroLength = true, .kind = FieldKind::Name},
                caption);
}

void Indexer::createDay(const QString &name, FieldCaption caption)
{
    createField(FieldDef{.name = name, .type = FieldType::Date, .kind = FieldKind::Day}, caption);
}

void Indexer::createRequiredName(const QString &name, qint16 size, FieldCaption caption)
{
    createField(FieldDef{.name = name, .type = FieldType::Text, .size = size, .defaultValue = QStringLiteral(""),
                         .allowZeroLength = true, .kind = FieldKind::RequiredName},
                caption);
}

std::pair<qint64, qint64> Indexer::wholeRange(const FieldRange &range)
{
    if (!range.isWhole())
        throw DbError(DbError::InvalidOperation, QStringLiteral("The %1 is no whole number to hold a field to.").arg(range.what()));
    return {qint64(range.least()), qint64(range.most())};
}

void Indexer::createField(FieldDef field, FieldCaption caption)
{
    field.caption = caption.words();
    append(field);
}

void Indexer::makeIndex(const QString &name, qint16 primary)
{
    appendIndex(IndexDef{.name = name, .field = name, .primary = primary != 0, .unique = primary != 0});
}

void Indexer::makeIndex(const QString &name, const QStringList &fields)
{
    if (fields.isEmpty())
        throw DbError(DbError::InvalidOperation, QStringLiteral("Index '%1' needs a field.").arg(name));
    appendIndex(IndexDef{.name = name, .field = fields.first(), .moreFields = fields.mid(1)});
}

void Indexer::makeIndex(const IndexDef &index)
{
    appendIndex(index);
}

void Indexer::appendIndex(const IndexDef &index)
{
    Database &db = database();
    if (m_captionsOnly)
        return;
    if (m_stored) {
        db.createIndex(m_def.name, index);
        m_def = db.tableDef(m_def.name);
        return;
    }
    if (m_def.indexIndex(index.name) >= 0)
        throw DbError(DbError::IndexExists, QStringLiteral("Index '%1' already exists on table '%2'.").arg(index.name, m_def.name));
    m_def.indexes << index;
}
