#include "foundation/VERSION.h"

#include "foundation/Indexer.h"
#include "foundation/TableAccess.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <QScopeGuard>

namespace {

const QString Vernum = QStringLiteral("Vernum");

void declareVersionFields(Indexer &builder)
{
    builder.createKey(QStringLiteral("vkey"));
    builder.createText(Vernum, 10, "version number");
}

} // namespace

VERSION::VERSION() = default;
VERSION::~VERSION() = default;

void VERSION::setDB(Database &db)
{
    closeTable();
    m_db = &db;
}

void VERSION::createTable()
{
    Indexer builder;
    builder.makeTable(givenDatabase(m_db), getTableName());
    declareVersionFields(builder);
    builder.makeIndex(QStringLiteral("vkey"), true);
    builder.addTable();
    openTable();
    // Closed however this ends, so the next read or write starts clean.
    const auto after = qScopeGuard([this] { closeTable(); });
    m_table->addNew();
    m_table->setValue(Vernum, current());
    m_table->update();
}

void VERSION::giveCaptions(Database &db)
{
    Indexer::giveCaptions(db, QStringLiteral("Version"), declareVersionFields);
}

void VERSION::openTable()
{
    if (m_open)
        return;
    m_table = givenDatabase(m_db).openRecordset(getTableName(), RecordsetType::Table);
    m_open = true;
}

void VERSION::closeTable()
{
    m_table.reset();
    m_open = false;
}

QString VERSION::getVersion()
{
    openTable();
    const auto after = qScopeGuard([this] { closeTable(); });
    m_table->moveFirst();
    const QVariant stamp = m_table->value(Vernum);
    if (stamp.isNull())
        throw DbError(DbError::NotFromDao, QStringLiteral("Invalid use of Null: table Version holds no stamp."));
    return stamp.toString();
}

void VERSION::setVersion(const QString &stamp)
{
    openTable();
    const auto after = qScopeGuard([this] { closeTable(); });
    m_table->moveFirst();
    m_table->edit();
    m_table->setValue(Vernum, stamp);
    m_table->update();
}
