#include "platform/db/KindScan.h"

#include "platform/db/Database.h"
#include "platform/db/FieldKinds.h"
#include "platform/db/FieldWords.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

QStringList KindScan::notices()
{
    QStringList notices;
    for (const QString &table : m_db.tableNames()) {
        const TableDef def = m_db.tableDef(table);
        QString key = QStringLiteral("_rowid_");
        for (const FieldDef &field : def.fields)
            key = field.autoIncrement ? field.name : key;
        for (const FieldDef &field : def.fields)
            scan(def.name, key, field, notices);
    }
    return notices;
}

void KindScan::scan(const QString &table, const QString &key, const FieldDef &field, QStringList &notices)
{
    const QString outside = FieldKinds::outsideSql(field);
    if (outside.isEmpty())
        return;
    int count = 0;
    m_db.readRows(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 ORDER BY 1")
                      .arg(SqlText::name(key), SqlText::name(field.name), SqlText::name(table), outside),
                  {}, [&](const Statement &row) {
                      if (++count > RowsNamed)
                          return;
                      notices << QStringLiteral("%1, %2 %3: the %4 is %5, which it cannot be; it takes %6. Mend it "
                                                "where it is edited: nothing else of the row is held back.")
                                     .arg(table, key, row.column(0).toString(), FieldWords::name(field),
                                          FieldKinds::shown(field, row.column(1)), FieldKinds::takes(field));
                  });
    if (count > RowsNamed)
        notices << QStringLiteral("%1: %2 more rows hold a %3 it cannot be.").arg(table).arg(count - RowsNamed).arg(FieldWords::name(field));
}
