#include "foundation/Categories.h"

#include "foundation/TableAccess.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

Categories::Categories() = default;
Categories::~Categories() = default;

void Categories::setDB(Database &db)
{
    m_types.reset();
    m_types = db.openRecordset(QStringLiteral("Membertypes"), RecordsetType::Table);
}

void Categories::MoveFirst()
{
    openedRecordset(m_types).moveFirst();
}

void Categories::moveNext()
{
    openedRecordset(m_types).moveNext();
}

bool Categories::endFile() const
{
    return openedRecordset(m_types).eof();
}

QString Categories::getCategory() const
{
    return openedRecordset(m_types).value(QStringLiteral("MemberType")).toString();
}
