#include "DbFixture.h"

#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>

using Grid = DbFixture;

TEST_F(Grid, ModelsOnTheSameConnectionSeeRowsAddedThroughARecordset)
{
    makeKids();
    auto rs = db.openRecordset("Kids", RecordsetType::Table);
    for (const char *name : {"Ann", "Bo"}) {
        rs->addNew();
        rs->setValue("Frname", name);
        rs->update();
    }
    {
        QSqlQueryModel query;
        query.setQuery("SELECT Frname FROM Kids ORDER BY Frname", db.sqlDatabase());
        ASSERT_EQ(query.rowCount(), 2) << query.lastError().text().toStdString();
        EXPECT_EQ(query.data(query.index(1, 0)), QVariant("Bo"));

        QSqlTableModel table(nullptr, db.sqlDatabase());
        table.setTable("Kids");
        ASSERT_TRUE(table.select());
        EXPECT_EQ(table.rowCount(), 2);
        EXPECT_EQ(table.record(0).value("Frname"), QVariant("Ann"));
    }
    rs->addNew();
    rs->setValue("Frname", "Cy");
    rs->update();
    QSqlQueryModel again;
    again.setQuery("SELECT count(*) FROM Kids", db.sqlDatabase());
    EXPECT_EQ(again.data(again.index(0, 0)).toInt(), 3);
}
