/*
 * Checks how the kids object builds and upgrades the Kids table in the test database. SetUp
 * prepares the database first and then hands it to the kids object. Each test builds the table at
 * some layout, from nothing or through the layouts helpers. It then compares the columns, indexes
 * and stored values with layouts::kids() or a leading part of it. The upgrade tests also run each
 * step a second time and expect a DbError with no change to the table.
 */
#include "roster/kids.h"

#include "platform/db/DbError.h"
#include "support/ClubLayouts.h"

#include <QDate>

class KidsTable : public ClubDbTest
{
protected:
    // The base SetUp must run first so that db exists before it is handed to the kids object.
    void SetUp() override
    {
        ClubDbTest::SetUp();
        swimmers.setDB(db);
    }

    kids swimmers;
};

TEST_F(KidsTable, ANewTableHasTheCurrentLayoutAndItsIndexes)
{
    swimmers.createTable();
    layouts::expectLayout(db, "Kids", layouts::kids());

    // The index names are expected in exactly this order, as layouts::indexNames reports them.
    EXPECT_EQ(layouts::indexNames(db, "Kids"), QStringList({"KidKey*", "Lname", "SquadKey", "Billnum", "Frname"}));

    // A swimmer added without the field is a US citizen; the other flags are off.
    db.execute("INSERT INTO Kids (Frname, Lname) VALUES ('Ann', 'O''Brien')");
    // These columns are left out of the INSERT, so the values come from the defaults that
    // createTable declared.
    EXPECT_EQ(column("Kids", "UsCitizen"), QVariantList{QVariant(true)});
    EXPECT_EQ(column("Kids", "Blind"), QVariantList{QVariant(false)});
    EXPECT_EQ(column("Kids", "KidKey"), QVariantList{QVariant(1)});
    // A second createTable on a table that already exists must fail with a DbError.
    EXPECT_THROW(swimmers.createTable(), DbError);
}

TEST_F(KidsTable, TheOldUpgradeFillsCitizenAndMiddleFromTheStoredRowsOnly)
{
    // Builds the table with only the first layouts::oldKidsColumns fields, which is the layout
    // from before the 60 to 62 upgrade.
    layouts::build(db, "Kids", layouts::kids(), layouts::oldKidsColumns);
    struct Row { QVariant citizen; QVariant initial; bool usCitizen; };
    // Only "USA" and "us" count as citizens, so the match ignores letter case. "CAN", a null and
    // the bare "U" all give false.
    const Row rows[] = {
        {"USA", "J", true}, {"us", "k", true}, {"CAN", "M", false}, {QVariant(), QVariant(), false}, {"U", "", false},
    };
    for (const Row &r : rows)
        db.execute("INSERT INTO Kids (Frname, Citizen, Initial) VALUES ('x', ?, ?)", {r.citizen, r.initial});

    swimmers.upgrade_60_62();
    // After the upgrade the table should match the first layouts::kids63Columns fields of the
    // current layout.
    layouts::expectLayout(db, "Kids", layouts::kids().mid(0, layouts::kids63Columns));
    const QVariantList citizens = column("Kids", "UsCitizen");
    const QVariantList middles = column("Kids", "Middle");
    ASSERT_EQ(citizens.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].citizen.toString().toStdString());
        EXPECT_EQ(citizens[int(i)], QVariant(rows[i].usCitizen));
        EXPECT_EQ(middles[int(i)], rows[i].initial);
    }
    // None of the stored rows has these new flags, so every row is expected to hold false.
    for (const char *flag : {"Registered", "DualCitizen", "Decline"})
        EXPECT_EQ(column("Kids", flag), QVariantList(std::size(rows), false)) << flag;
}

TEST_F(KidsTable, AnUpgradeRunTwiceFailsAtItsFirstFieldAndChangesNothing)
{
    // The table already has the upgraded fields, so the first field that upgrade_60_62 adds
    // already exists and the upgrade throws.
    layouts::build(db, "Kids", layouts::kids(), layouts::kids63Columns);
    db.execute("INSERT INTO Kids (Citizen, Initial, Middle, UsCitizen) VALUES ('CAN', 'J', 'James', 0)");

    EXPECT_THROW(swimmers.upgrade_60_62(), DbError);
    layouts::expectLayout(db, "Kids", layouts::kids().mid(0, layouts::kids63Columns));
    // Middle keeps 'James' rather than being filled from Initial, so the failed run wrote nothing.
    EXPECT_EQ(column("Kids", "Middle"), QVariantList{QVariant("James")});

    swimmers.upgrade_66_67();
    layouts::expectLayout(db, "Kids", layouts::kids());
    EXPECT_EQ(column("Kids", "Cognitive"), QVariantList{QVariant(false)});
    EXPECT_THROW(swimmers.upgrade_66_67(), DbError);
    // The failed second run added no field, so the field count still equals the current layout.
    EXPECT_EQ(db.tableDef("Kids").fields.size(), layouts::kids().size());
}
