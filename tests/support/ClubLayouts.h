#pragma once

// The club database's table layouts as the tests expect them, the old layouts
// of earlier releases (each a first part of the current one) built through the
// table builder, and a fixture holding one database file. Header-only: only
// the suites that link the data foundation include it.

#include "foundation/Indexer.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include <optional>

struct ColumnSpec
{
    QString name;
    FieldType type;
    int size = 0; // text only
    std::optional<QString> defaultValue = std::nullopt;
};
using Layout = QList<ColumnSpec>;

namespace layouts {

inline ColumnSpec key(const char *name) { return {name, FieldType::Long}; }
inline ColumnSpec text(const char *name, int size) { return {name, FieldType::Text, size, QString("")}; }
inline ColumnSpec of(const char *name, FieldType type) { return {name, type}; }

// Fields 1-23 the oldest layout, 24-43 the 6.0 to 6.2 upgrade, 44-47 the 6.6 to 6.7 one.
inline Layout kids()
{
    Layout l{key("KidKey"), of("ParentKey", FieldType::Long), text("Frname", 15), text("Lname", 16),
             text("Nickname", 15), text("Initial", 1), text("All_Initials", 3), of("Birthday", FieldType::Date),
             text("Sex", 1), of("Active", FieldType::Boolean), of("Attached", FieldType::Boolean),
             of("Regdate", FieldType::Date), of("Startdate", FieldType::Date), text("Citizen", 3),
             of("MedicalRel", FieldType::Boolean), of("ConductCode", FieldType::Boolean), text("IDNumber", 16),
             of("SquadKey", FieldType::Long), of("Billstat", FieldType::Boolean), of("Billnum", FieldType::Integer),
             of("CatKey1", FieldType::Integer), of("CatKey2", FieldType::Integer), of("CatKey3", FieldType::Integer),
             text("Middle", 15)};
    for (const char *flag : {"Registered", "JrHi", "SrHi", "YMCA", "College", "Summer", "Masters", "Disabled",
                             "WaterPolo", "African", "Asian", "Caucasian", "Hispanic", "NativeAmerican", "Other"})
        l << of(flag, FieldType::Boolean);
    l << ColumnSpec{"UsCitizen", FieldType::Boolean, 0, QString("-1")};
    for (const char *flag : {"DualCitizen", "OtherFINA", "Decline", "Blind", "Deaf", "Amputee", "Cognitive"})
        l << of(flag, FieldType::Boolean);
    return l;
}
constexpr int oldKidsColumns = 23;
constexpr int kids63Columns = 43;

inline Layout swimEvents()
{
    return {key("eventKey"), of("strokeKey", FieldType::Long), of("Distance", FieldType::Integer),
            of("swimtime", FieldType::Single), of("courseKey", FieldType::Long), of("meetKey", FieldType::Long),
            of("kidKey", FieldType::Long), of("swimTypeKey", FieldType::Long), of("attached", FieldType::Boolean),
            of("SplitEventKey", FieldType::Long), of("Place", FieldType::Integer), of("Points", FieldType::Single)};
}
constexpr int oldSwimColumns = 10;

inline Layout relays()
{
    return {key("relayKey"), text("relayName", 1), of("minage", FieldType::Integer), of("maxage", FieldType::Integer),
            of("Senior", FieldType::Boolean), text("Sex", 1), of("courseKey", FieldType::Long),
            of("strokeKey", FieldType::Long), of("distance", FieldType::Integer), of("SwimTime", FieldType::Single),
            of("Meetkey", FieldType::Long)};
}
constexpr int oldRelayColumns = 10;

// Builds table with the first columns of the layout through the table
// builder: the key first, with its primary index.
inline void build(Database &db, const QString &table, const Layout &layout, int columns)
{
    Indexer builder;
    builder.makeTable(db, table);
    // An older release's layout: its files kept no captions.
    const FieldCaption none = FieldCaption::none("an older release's layout");
    for (int i = 0; i < columns; ++i) {
        const ColumnSpec &c = layout[i];
        switch (c.type) {
        case FieldType::Text: builder.createText(c.name, qint16(c.size), none); break;
        case FieldType::Integer: builder.createInteger(c.name, none); break;
        case FieldType::Single: builder.createSingle(c.name, none); break;
        case FieldType::Date: builder.createDateField(c.name, none); break;
        case FieldType::Currency: builder.createCurrency(c.name, none); break;
        case FieldType::Boolean:
            c.defaultValue ? builder.createBooleanTrue(c.name, none) : builder.createBoolean(c.name, none);
            break;
        default:
            i == 0 ? builder.createKey(c.name) : builder.createLong(c.name, none);
            break;
        }
    }
    builder.makeIndex(layout.front().name, 1);
    builder.addTable();
}

// The stored table has exactly the layout's columns, in order, with their
// types, text sizes and defaults, and its key numbers new rows itself.
inline void expectLayout(Database &db, const QString &table, const Layout &layout)
{
    const TableDef stored = db.tableDef(table);
    ASSERT_EQ(stored.fields.size(), layout.size()) << table.toStdString();
    for (int i = 0; i < layout.size(); ++i) {
        const FieldDef &f = stored.fields[i];
        const ColumnSpec &c = layout[i];
        SCOPED_TRACE((table + "." + c.name).toStdString());
        EXPECT_EQ(f.name, c.name);
        EXPECT_EQ(f.type, c.type);
        EXPECT_EQ(f.defaultValue, c.defaultValue);
        EXPECT_EQ(f.autoIncrement, i == 0);
        if (c.type == FieldType::Text) {
            EXPECT_EQ(f.size, c.size);
            EXPECT_TRUE(f.allowZeroLength);
        }
    }
}

// The values of one field over a table or query, in its order.
inline QVariantList values(Database &db, const QString &source, const QString &field)
{
    QVariantList values;
    const auto rs = db.openRecordset(source, RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        values << rs->value(field);
    return values;
}

// The table's indexes in order, "*" marking the primary (and unique) one and
// "!" one that is only unique.
inline QStringList indexNames(Database &db, const QString &table)
{
    QStringList names;
    for (const IndexDef &index : db.tableDef(table).indexes)
        names << index.name + (index.primary && index.unique ? "*" : index.unique ? "!" : "");
    return names;
}

} // namespace layouts

// One database file in a temporary folder, open in db.
class ClubDbTest : public ::testing::Test
{
protected:
    void SetUp() override { db.create(dbPath()); }

    QString dbPath() const { return folders.path("Corvalin.mdb"); }
    QVariantList column(const QString &source, const QString &field) { return layouts::values(db, source, field); }

    TestFolders folders;
    Database db;
};
