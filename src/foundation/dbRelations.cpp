#include "foundation/dbRelations.h"

#include "foundation/TableAccess.h"
#include "platform/db/Database.h"

#include <QSet>

void dbRelations::setRelation(const QString &primaryTable, const QString &foreignTable, const QString &key)
{
    Database &db = givenDatabase(m_db);
    const RelationDef relation{.name = freeName(key), .table = primaryTable, .foreignTable = foreignTable,
                               .field = key, .foreignField = key};
    db.createRelation(relation);
    m_relation = relation;
}

QString dbRelations::freeName(const QString &key) const
{
    QSet<QString> taken;
    for (const RelationDef &existing : m_db->relations())
        taken.insert(existing.name.toLower());
    for (int n = 1;; ++n) {
        const QString name = key + u'_' + key + u'_' + QString::number(n);
        if (!taken.contains(name.toLower()))
            return name;
    }
}
