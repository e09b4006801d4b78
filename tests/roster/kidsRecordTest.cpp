#include "SwimmerFixture.h"

#include "billing/Bills.h"
#include "platform/db/Currency.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "relays/RelayKid.h"
#include "roster/Squads.h"

#include <QDate>

using KidsRecord = SwimmerFixture;

TEST_F(KidsRecord, SettersStoreByTheTextRules)
{
    const QVariant null;
    struct Case
    {
        const char *what;
        std::function<void(kids &)> set;
        const char *column;
        QVariant stored;
        QVariant initial = "Z"; // what the setter left in Initial
    };
    const Case cases[] = {
        {"Anna M.", [](kids &k) { k.setFrname("Anna M."); }, "Frname", "Anna", "M"},
        {"John Q", [](kids &k) { k.setFrname("John Q"); }, "Frname", "John", "Q"},
        {"Anna", [](kids &k) { k.setFrname("Anna"); }, "Frname", "Anna"},
        {"Jo", [](kids &k) { k.setFrname("Jo"); }, "Frname", "Jo"},
        {"full stop alone", [](kids &k) { k.setFrname("."); }, "Frname", null},
        {"blank and letter", [](kids &k) { k.setFrname(" Q"); }, "Frname", null, "Q"},
        {"John Q. and a blank", [](kids &k) { k.setFrname("John Q. "); }, "Frname", "John Q."},
        {"nickname empty", [](kids &k) { k.setNickname(""); }, "Nickname", null},
        {"nickname blanks", [](kids &k) { k.setNickname("   "); }, "Nickname", ""},
        {"nickname quoted", [](kids &k) { k.setNickname(" \"the fish\" "); }, "Nickname", "\"the fish\""},
        {"last name of 20", [](kids &k) { k.setLastName("Abcdefghijklmnopqrst"); }, "Lname", "Abcdefghijklmnop"},
        {"last name in blanks", [](kids &k) { k.setLastName("  O'Brien  "); }, "Lname", "O'Brien"},
        {"last name empty", [](kids &k) { k.setLastName(""); }, "Lname", null},
        {"initial of a word", [](kids &k) { k.setInitial("quincy"); }, "Initial", "q", "q"},
        {"initial after a blank", [](kids &k) { k.setInitial(" Q"); }, "Initial", " ", " "},
        {"initial empty", [](kids &k) { k.setInitial(""); }, "Initial", null, null},
        {"initials NULL", [](kids &k) { k.setAll_initials("NULL"); }, "All_Initials", ""},
        {"initials in blanks", [](kids &k) { k.setAll_initials(" jm "); }, "All_Initials", "jm"},
        {"initials empty", [](kids &k) { k.setAll_initials(""); }, "All_Initials", null},
        {"sex F", [](kids &k) { k.setSex("F"); }, "Sex", "F"},
        {"sex f", [](kids &k) { k.setSex("f"); }, "Sex", "M"},
        {"sex Male", [](kids &k) { k.setSex("Male"); }, "Sex", "M"},
        {"citizen", [](kids &k) { k.setCitizen(" USA "); }, "Citizen", "USA"},
        {"ID number empty", [](kids &k) { k.setIdNumber(""); }, "IDNumber", null},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const qint32 key = add([&](kids &k) {
            k.setInitial("Z");
            k.setSex("M");
            c.set(k);
        });
        EXPECT_EQ(stored(c.column, key), c.stored);
        EXPECT_EQ(stored("Initial", key), c.initial);
    }
    swimmers.setKidkey(rows("SELECT KidKey FROM Kids WHERE Frname IS NULL AND Initial = 'Q'"));
    EXPECT_EQ(swimmers.frname(), ""); // Null reads as ""
    // Names are cut to their columns; other texts too long are refused.
    const qint32 longName = add([](kids &k) {
        k.setFrname(QString(16, u'x'));
        k.setNickname(QString(17, u'y'));
    });
    EXPECT_EQ(stored("Frname", longName), QString(15, u'x'));
    EXPECT_EQ(stored("Nickname", longName), QString(15, u'y'));
    EXPECT_THROW(add([](kids &k) { k.setCitizen(QString(40, u'z')); }), DbError);
}

TEST_F(KidsRecord, NewSwimmerDefaultsAndTheOtherColumns)
{
    const qint32 plain = add([](kids &) {});
    EXPECT_EQ(stored("Nickname", plain), "");
    EXPECT_EQ(stored("UsCitizen", plain), true);
    EXPECT_EQ(stored("ParentKey", plain), family);
    EXPECT_EQ(swimmers.StartDate(), QDate(1980, 1, 1));
    EXPECT_EQ(swimmers.birthday(), QDate());
    EXPECT_FALSE(swimmers.Active());

    const qint32 full = add([](kids &k) {
        k.setBirthday(QDate(2012, 7, 4));
        k.setRegdate(QDate(2023, 9, 1));
        k.setStartDate(QDate(2020, 2, 29));
        k.setActive(true);
        k.setAttached(true);
        k.setBillstat(true);
        k.setMedicalrel(true);
        k.setConductcode(true);
        k.setBillnum(-7);
        k.setSquadkey(70000);
        k.setIdNumber("070412ANNSMI");
    });
    swimmers.setKidkey(full);
    EXPECT_EQ(swimmers.birthday(), QDate(2012, 7, 4));
    EXPECT_EQ(swimmers.Regdate(), QDate(2023, 9, 1));
    EXPECT_EQ(swimmers.StartDate(), QDate(2020, 2, 29));
    EXPECT_TRUE(swimmers.Active() && swimmers.Attached() && swimmers.Billstat() && swimmers.Medicalrel() &&
                swimmers.conductcode());
    EXPECT_EQ(swimmers.billnum(), -7);
    EXPECT_EQ(swimmers.squadkey(), 70000);
    EXPECT_EQ(swimmers.IdNumber(), "070412ANNSMI");
    EXPECT_EQ(swimmers.parentkey(), family);
}

TEST_F(KidsRecord, FamilyRecordsetWalkAndCount)
{
    const qint32 empty = RosterTables::addFamily(db, "Jones", "Jim");
    swimmers.setParentkey(empty);
    EXPECT_TRUE(swimmers.eof());
    swimmers.MoveFirst(); // does nothing
    EXPECT_EQ(swimmers.count(), 0);
    EXPECT_EQ(swimmers.parentkey(), empty);

    const qint32 amy = add([](kids &k) { k.setFrname("Amy"); k.setNickname("O'Neil"); });
    const qint32 ben = add([](kids &k) { k.setFrname("Ben"); k.setNickname("Nick \"the fish\""); });
    swimmers.setParentkey(family);
    EXPECT_EQ(swimmers.Size(), 1); // reached so far
    EXPECT_EQ(swimmers.count(), 2);
    EXPECT_EQ(swimmers.kidkey(), amy);
    swimmers.find("nick \"THE fish\"");
    EXPECT_EQ(swimmers.kidkey(), ben);
    swimmers.find("o'neil");
    EXPECT_EQ(swimmers.kidkey(), amy);
    swimmers.moveNext();
    swimmers.moveNext();
    EXPECT_TRUE(swimmers.eof());
    EXPECT_EQ(swimmers.IdNumber(), "0000000000");

    swimmers.openTable();
    EXPECT_THROW(swimmers.find("Amy"), DbError); // not on the table
}

TEST_F(KidsRecord, StoredRowStaysCurrentAndMovesWithItsFamily)
{
    const qint32 jones = RosterTables::addFamily(db, "Jones", "Jim");
    const qint32 amy = add([](kids &k) { k.setFrname("Amy"); });
    const qint32 ben = add([](kids &k) { k.setFrname("Ben"); });
    EXPECT_EQ(swimmers.frname(), "Ben");

    swimmers.MoveFirst();
    swimmers.Edit();
    swimmers.setParentkeyProc(jones); // moved to the Jones family
    swimmers.update();
    EXPECT_EQ(swimmers.kidkey(), amy);
    EXPECT_EQ(stored("ParentKey", amy), jones);
    EXPECT_EQ(swimmers.parentkey(), jones);

    swimmers.setKidkey(ben);
    swimmers.Edit();
    swimmers.setNickname("Benny");
    swimmers.updateRecord(); // ParentKey is left as stored
    EXPECT_EQ(stored("ParentKey", ben), family);
    EXPECT_EQ(swimmers.Nickname(), "Benny");

    swimmers.openTable();
    swimmers.addNew();
    swimmers.setFrname("Cal");
    swimmers.updateRecord();
    EXPECT_EQ(swimmers.frname(), "Cal");
    EXPECT_TRUE(stored("ParentKey", swimmers.kidkey()).isNull());
}

// A run of adds takes each key from the insert, on the table and on a
// family's list alike: after a deleted last swimmer the key is the next
// unused one, and the row holds the same defaults as one stored by update.
TEST_F(KidsRecord, AddStoredGivesTheKeyTheRowGot)
{
    const qint32 amy = add([](kids &k) { k.setFrname("Amy"); });
    db.execute(QStringLiteral("DELETE FROM Kids WHERE KidKey = ?"), {add([](kids &) {})});
    for (const bool onTable : {true, false}) {
        SCOPED_TRACE(onTable ? "table" : "family");
        onTable ? swimmers.openTable() : swimmers.setParentkey(family);
        swimmers.addNew();
        swimmers.setFrname("Cal");
        const qint32 key = swimmers.addStored();
        EXPECT_EQ(key, rows("SELECT max(KidKey) FROM Kids"));
        EXPECT_EQ(stored("Frname", key), "Cal");
        EXPECT_EQ(stored("Nickname", key), "");
        EXPECT_EQ(stored("UsCitizen", key), true);
        if (onTable) {
            EXPECT_EQ(swimmers.kidkey(), amy); // nothing read back: the row before stays current
        }
    }
    EXPECT_EQ(rows("SELECT count(*) FROM Kids"), 3);
}

TEST_F(KidsRecord, TableAndNamesByKey)
{
    const qint32 amy = add([](kids &k) { k.setFrname("Amy"); k.setLastName("O'Brien"); });
    const qint32 nameless = add([](kids &k) { k.setLastName("Smith"); });

    swimmers.openTable();
    swimmers.setParentkey(family);
    swimmers.setKidkey(amy); // the table is current again, on Amy
    EXPECT_EQ(swimmers.frname(), "Amy");
    swimmers.openTable(); // already current: stays on Amy
    EXPECT_EQ(swimmers.kidkey(), amy);

    EXPECT_EQ(swimmers.getName(amy), "Amy O'Brien");
    EXPECT_EQ(swimmers.getSDIName(amy), "O'Brien, Amy");
    EXPECT_EQ(swimmers.getName(nameless), " Smith");
    EXPECT_EQ(swimmers.getSDIName(nameless), "Smith, ");
    EXPECT_EQ(swimmers.getName(999), "");
    EXPECT_EQ(swimmers.IdNumber(), "0000000000"); // no row after a key nobody has
    swimmers.MoveFirst();
    EXPECT_EQ(swimmers.kidkey(), amy); // still the table

    swimmers.closeTable();
    EXPECT_THROW(swimmers.frname(), DbError);
    swimmers.openTable();
    EXPECT_EQ(swimmers.kidkey(), amy);
}

TEST_F(KidsRecord, SquadNameByKey)
{
    writeFile(folders.path("teamlist.dat"), "Gold,1,2\r\nSilver,1,2\r\n");
    Squads squads;
    squads.setFile(folders.path("teamlist.dat"));
    squads.setDB(db);
    squads.ImportSquads();
    const qint32 silver = squads.getSquadKey("Silver");
    add([&](kids &k) { k.setSquadkey(silver); });
    EXPECT_EQ(swimmers.squad(), "Silver");
    db.execute("UPDATE Squads SET SquadName = ? WHERE SquadKey = ?", {"Platinum", silver});
    EXPECT_EQ(swimmers.squad(), "Platinum") << "an edited squad is read again";
    Database other;
    other.open(db.path());
    other.execute("UPDATE Squads SET SquadName = ? WHERE SquadKey = ?", {"Bronze", silver});
    EXPECT_EQ(swimmers.squad(), "Bronze") << "a squad edited through another connection";
    add([&](kids &k) { k.setSquadkey(99); });
    EXPECT_EQ(swimmers.squad(), "");
}

TEST_F(KidsRecord, FindKeyByFormerNumber)
{
    const qint32 twelve = add([](kids &k) { k.setBillnum(12); });
    EXPECT_EQ(swimmers.findKey("any", "name", -12), twelve);
    EXPECT_EQ(swimmers.findKey("", "", 13), 0);
    swimmers.addNew(); // on the table it sought in
    swimmers.setFrname("New");
    swimmers.updateRecord();
    EXPECT_EQ(rows("SELECT count(*) FROM Kids"), 2);
}

// A swimmer with swims, bills and relay legs beside another one.
class SwimmerDelete : public SwimmerFixture
{
protected:
    void SetUp() override
    {
        SwimmerFixture::SetUp();
        Bills().createTable(db);
        RosterTables::relateBills(db);
        RelayKid legs;
        legs.setDB(db);
        legs.createTable();
        for (const char *name : {"Amy", "Ben"}) {
            const qint32 kid = add([&](kids &k) { k.setFrname(name); });
            for (int i = 0; i < 3; ++i)
                RosterTables::addSwim(db, kid);
            for (int i = 0; i < 2; ++i)
                db.execute("INSERT INTO Bills (KidKey, BillType, BillAmt, Desc) VALUES (?, 1, ?, 'Dues')",
                       {kid, QVariant::fromValue(Currency::fromUnits(-10))});
            legs.addSwimmer(1, kid, 1);
            keys << kid;
        }
    }

    // Swims, bills and the swimmer row with that key.
    int rowsOf(qint32 kid)
    {
        return rows("SELECT (SELECT count(*) FROM SwimEvents WHERE kidKey = ?1) + (SELECT count(*) FROM Bills WHERE "
                    "KidKey = ?1) + (SELECT count(*) FROM Kids WHERE KidKey = ?1)",
                    {kid});
    }
    int legsOf(qint32 kid) { return rows("SELECT count(*) FROM RelayKid WHERE KidKey = ?", {kid}); }

    // The engine refuses to delete a swimmer that a row of this table names.
    void guardSwimmer(qint32 kid)
    {
        db.createTable({.name = "Guard", .fields = {FieldDef::autoIncrementKey("GuardKey"), FieldDef{.name = "KidKey", .type = FieldType::Long}}});
        db.createRelation({.name = "kidkey_kidkey_9", .table = "Kids", .foreignTable = "Guard", .field = "KidKey"});
        db.execute("INSERT INTO Guard (KidKey) VALUES (?)", {kid});
    }

    QList<qint32> keys;
};

TEST_F(SwimmerDelete, TakesSwimsAndBillsAndLeavesRelayLegs)
{
    swimmers.setParentkey(family);
    swimmers.deleteSwimmer(); // Amy, the first of the family
    EXPECT_EQ(rowsOf(keys[0]), 0);
    EXPECT_EQ(legsOf(keys[0]), 1);
    EXPECT_EQ(rowsOf(keys[1]), 3 + 2 + 1);
    EXPECT_EQ(swimmers.IdNumber(), "0000000000"); // the table, with no row
    swimmers.MoveFirst();
    EXPECT_EQ(swimmers.kidkey(), keys[1]);
}

TEST_F(SwimmerDelete, DeleteAllTakesTheFamilyRecordset)
{
    const qint32 empty = RosterTables::addFamily(db, "Jones", "Jim");
    swimmers.setParentkey(empty);
    swimmers.deleteAll();
    swimmers.setParentkey(family);
    swimmers.deleteAll();
    EXPECT_EQ(rowsOf(keys[0]) + rowsOf(keys[1]), 0);
    EXPECT_EQ(legsOf(keys[0]) + legsOf(keys[1]), 2);
    EXPECT_EQ(swimmers.parentkey(), family);
}

TEST_F(SwimmerDelete, RefusedDeleteLeavesSwimsAndBills)
{
    guardSwimmer(keys[0]);
    swimmers.setKidkey(keys[0]);
    EXPECT_THROW(swimmers.deleteSwimmer(), DbError);
    EXPECT_EQ(rowsOf(keys[0]), 3 + 2 + 1);

    // Inside the caller's transaction only the refused swimmer's unit is undone.
    swimmers.setParentkey(family);
    Transaction outer(db);
    swimmers.moveNext();
    swimmers.deleteSwimmer(); // Ben
    swimmers.setKidkey(keys[0]);
    EXPECT_THROW(swimmers.deleteSwimmer(), DbError);
    outer.commit();
    EXPECT_EQ(rowsOf(keys[0]), 3 + 2 + 1);
    EXPECT_EQ(rowsOf(keys[1]), 0);
}

TEST_F(SwimmerDelete, RefusedDeleteAllKeepsTheSwimmersBeforeItDeleted)
{
    guardSwimmer(keys[1]);
    swimmers.setParentkey(family);
    EXPECT_THROW(swimmers.deleteAll(), DbError);
    EXPECT_EQ(rowsOf(keys[0]), 0); // each swimmer is a unit of its own
    EXPECT_EQ(rowsOf(keys[1]), 3 + 2 + 1);
}
