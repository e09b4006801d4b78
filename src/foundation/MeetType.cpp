#include "foundation/MeetType.h"

#include "foundation/Indexer.h"
#include "foundation/TableAccess.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

const QString KeyField = QStringLiteral("MeetTypeKey");
const QString NameField = QStringLiteral("MeetTypeName");

void declareMeetTypeFields(Indexer &builder)
{
    builder.createKey(KeyField);
    builder.createText(NameField, 20, "meet type");
}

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
    declareMeetTypeFields(builder);
    builder.makeIndex(KeyField, true);
    builder.addTable();
    openTable();
    for (const char *name : {"AgeGroup", "Senior", "Varsity", "Junior Varsity", "Masters", "Special Olympics", "Open"})
        addType(QString::fromLatin1(name));
    closeTable();
}

void MeetType::giveCaptions(Database &db)
{
    Indexer::giveCaptions(db, QStringLiteral("MeetType"), declareMeetTypeFields);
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
