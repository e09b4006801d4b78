#include "foundation/MeetType.h"

#include "foundation/Indexer.h"
#include "foundation/TableAccess.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

const QString KeyField = QStringLiteral("MeetTypeKey");
const QString NameField = QStringLiteral("MeetTypeName");

} // namespace

MeetType::MeetType() = default;
MeetType::~MeetType() = default;

void MeetType::setDB(Database &db)
{
    m_db = &db;
    m_types.reset();
}

void MeetType::createTable()
{
    Indexer builder;
    builder.makeTable(givenDatabase(m_db), getTableName());
    builder.createKey(KeyField);
    builder.createText(NameField, 20);
    builder.makeIndex(KeyField, true);
    builder.addTable();
    openTable();
    for (const char *name : {"AgeGroup", "Senior", "Varsity", "Junior Varsity", "Masters", "Special Olympics", "Open"})
        addType(QString::fromLatin1(name));
    closeTable();
}

void MeetType::addType(const QString &name)
{
    Recordset &types = openedRecordset(m_types);
    types.addNew();
    types.setValue(NameField, name);
    types.update();
}

void MeetType::openTable()
{
    m_types = givenDatabase(m_db).openRecordset(getTableName(), RecordsetType::Table);
}

void MeetType::closeTable()
{
    m_types.reset();
}

QString MeetType::typeName() const
{
    return openedRecordset(m_types).value(NameField).toString();
}

void MeetType::moveNext()
{
    openedRecordset(m_types).moveNext();
}

bool MeetType::endFile() const
{
    return openedRecordset(m_types).eof();
}

QString MeetType::getTypeName(qint32 key)
{
    Recordset &types = openedRecordset(m_types);
    types.setIndex(KeyField);
    return types.seek(QStringLiteral("="), key) ? types.value(NameField).toString() : QString();
}
