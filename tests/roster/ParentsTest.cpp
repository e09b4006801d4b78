#include "RosterTables.h"

#include "billing/Bills.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "roster/Parents.h"
#include "roster/kids.h"
#include "support/ClubLayouts.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <functional>

class ParentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.create(folders.path("club.db"));
        RosterTables::create(db);
        family.setDB(db);
    }

    // Adds a family through the setters; it is current afterwards.
    qint32 add(const std::function<void()> &set)
    {
        family.openTable();
        family.addNew();
        set();
        family.update();
        return family.parentkey();
    }

    int rows(const QString &sql, const QVariantList &params = {}) { return db.scalar(sql, params).toInt(); }

    TestFolders folders;
    Database db;
    Parents family;
};

TEST_F(ParentsTest, CreateTableMakesTheFamilyLayout)
{
    using namespace layouts;
    expectLayout(db, "Parents",
                 {key("Parentkey"), text("Frname1", 20), text("Frname2", 20), text("Lname1", 20), text("Lname2", 20),
                  text("Address", 30), text("Town", 20), text("State", 2), text("Zip", 12), text("Phone", 18),
                  text("AltPhone", 18), of("Active", FieldType::Boolean), of("FundRaising", FieldType::Currency),
                  of("PayMethod", FieldType::Long), text("Email", 35), of("Memberkey", FieldType::Long)});
    EXPECT_EQ(indexNames(db, "Parents"), QStringList({"Parentkey*", "Lname1"}));
    EXPECT_THROW(family.createTable(), DbError);
}

TEST_F(ParentsTest, SettersStoreByTheirRules)
{
    using Setter = void (Parents::*)(const QString &);
    using Getter = QString (Parents::*)() const;
    struct Case
    {
        Setter set;
        Getter get;
        QString given;
        QString stored;
    };
    const QString long40 = QString(40, u'x');
    const Case cases[] = {
        {&Parents::setFrname1, &Parents::frname1, "John Q.", "John"},
        {&Parents::setFrname1, &Parents::frname1, "John Q", "John"},
        {&Parents::setFrname1, &Parents::frname1, "John.", "John"},
        {&Parents::setFrname1, &Parents::frname1, "Jo Ann", "Jo Ann"},
        {&Parents::setFrname1, &Parents::frname1, "J", "J"},
        {&Parents::setFrname1, &Parents::frname1, " Q", ""},
        {&Parents::setState, &Parents::State, "ny", "NY"},
        {&Parents::setState, &Parents::State, "Texas", "TE"},
        {&Parents::setState, &Parents::State, "T", ""},
        {&Parents::setState, &Parents::State, "", ""},
        // Every text is cut to its column, so an overlong one is never refused.
        {&Parents::setLname1, &Parents::lname1, QString(25, u'a'), QString(20, u'a')},
        {&Parents::setAddress, &Parents::address, long40, QString(30, u'x')},
        {&Parents::setFrname1, &Parents::frname1, long40, QString(20, u'x')},
        {&Parents::setFrname2, &Parents::frname2, long40, QString(20, u'x')},
        {&Parents::setLname2, &Parents::lname2, long40, QString(20, u'x')},
        {&Parents::setTown, &Parents::Town, long40, QString(20, u'x')},
        {&Parents::setZip, &Parents::Zip, long40, QString(12, u'x')},
        {&Parents::setPhone, &Parents::Phone, long40, QString(18, u'x')},
        {&Parents::setAltphone, &Parents::Altphone, long40, QString(18, u'x')},
        {&Parents::setEmail, &Parents::Email, long40, QString(35, u'x')},
        {&Parents::setFrname2, &Parents::frname2, "Mary Q.", "Mary Q."}, // only the first parent's initial goes
        {&Parents::setLname1, &Parents::lname1, "O'Brien \"Bo\"", "O'Brien \"Bo\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        const qint32 key = add([&] { (family.*c.set)(c.given); });
        family.openTable();
        ASSERT_TRUE(family.find(key));
        EXPECT_EQ((family.*c.get)(), c.stored);
    }
    EXPECT_EQ(rows("SELECT count(*) FROM Parents WHERE State IS NULL"), 2); // a short State is Null, not ""
}

TEST_F(ParentsTest, NameLine)
{
    struct Case
    {
        const char *frname2, *lname2, *line;
    };
    const Case cases[] = {
        {"Mary", "", "John & Mary Smith"},
        {"Mary", "Smith", "John & Mary Smith"},
        {"Mary", "Jones", "John Smith & Mary Jones"},
        {"Mary", "smith", "John Smith & Mary smith"}, // letter case counts
        {"", "", "John &  Smith"},                    // no second parent
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        add([&] {
            family.setFrname1("John");
            family.setLname1("Smith");
            family.setFrname2(c.frname2);
            family.setLname2(c.lname2);
        });
        EXPECT_EQ(family.nameString(), c.line);
    }
}

TEST_F(ParentsTest, NewFamilyIsCurrentAfterUpdate)
{
    RosterTables::addFamily(db, "Adams", "Ann");
    RosterTables::addFamily(db, "Zorn", "Zed");
    const qint32 key = add([&] {
        family.setLname1("Miller");
        family.Edit(); // leaves the new row being added
        family.setFrname1("Kay");
    });
    EXPECT_EQ(family.lname1(), "Miller");
    EXPECT_EQ(family.frname1(), "Kay");
    EXPECT_TRUE(family.Active());
    EXPECT_EQ(rows("SELECT count(*) FROM Parents"), 3);
    EXPECT_EQ(rows("SELECT Memberkey FROM Parents WHERE Parentkey = ?", {key}), 1);

    family.openTable();
    ASSERT_TRUE(family.find(key));
    EXPECT_EQ(family.getCategory(), "General");
    family.Edit();
    family.setCategoryKey(2);
    family.setActive(false);
    family.setTown("Salem");
    family.update();
    EXPECT_EQ(family.parentkey(), key); // the changed row stays current
    family.openTable();
    ASSERT_TRUE(family.find(key));
    EXPECT_EQ(family.getCategory(), "Board");
    EXPECT_FALSE(family.Active());
    EXPECT_EQ(family.Town(), "Salem");
}

// A run of adds takes each key from the insert: after a deleted last family
// the key is the next unused one, as the table's own numbering gives it, and
// the row holds the same member type and defaults as one added on the list.
TEST_F(ParentsTest, FamilyAddedOnTheTableGivesTheKeyTheRowGot)
{
    RosterTables::addFamily(db, "Adams", "Ann");
    const qint32 gone = RosterTables::addFamily(db, "Zorn", "Zed");
    db.execute(QStringLiteral("DELETE FROM Parents WHERE Parentkey = ?"), {gone});
    const qint32 listed = add([&] { family.setLname1("Listed"); });
    for (const bool onTable : {true, false}) {
        SCOPED_TRACE(onTable ? "table" : "list");
        onTable ? family.openForAdding() : family.openTable();
        family.addNew();
        family.setLname1("Miller");
        const qint32 key = family.addStored();
        EXPECT_EQ(key, rows("SELECT max(Parentkey) FROM Parents"));
        EXPECT_GT(key, listed);
        EXPECT_EQ(rows("SELECT count(*) FROM Parents WHERE Parentkey = ? AND Lname1 = 'Miller' AND Memberkey = 1 "
                       "AND Active AND Frname1 IS (SELECT Frname1 FROM Parents WHERE Parentkey = ?)",
                       {key, listed}),
                  1);
    }
}

TEST_F(ParentsTest, WalkByLastNameLeavesOutUnknownMemberTypes)
{
    RosterTables::addFamily(db, "smith", "Sam");
    const qint32 stray = RosterTables::addFamily(db, "Baker", "Bo", 9);
    RosterTables::addFamily(db, "Adams", "Ann");
    RosterTables::addFamily(db, "Smith", "Al");
    family.openTable();
    QStringList walked;
    for (family.MoveFirst(); !family.eof(); family.moveNext())
        walked << family.lname1() + " " + family.frname1();
    EXPECT_EQ(walked, (QStringList{"Adams Ann", "smith Sam", "Smith Al"}));
    EXPECT_EQ(family.RecordCount(), 3);
    EXPECT_FALSE(family.find(stray));
    EXPECT_TRUE(family.eof());
}

TEST_F(ParentsTest, FindByNameAndKey)
{
    const qint32 obrien = RosterTables::addFamily(db, "O'Brien", "Sean");
    RosterTables::addFamily(db, "Nick \"the fish\"", "Ed");
    family.openTable();
    EXPECT_TRUE(family.findName("o'brien", "SEAN")); // letter case aside
    EXPECT_EQ(family.parentkey(), obrien);
    const qint32 muller = RosterTables::addFamily(db, QString::fromUtf8("Müller"), QString::fromUtf8("Zoë"));
    family.openTable();
    EXPECT_TRUE(family.findName(QString::fromUtf8("MÜLLER"), QString::fromUtf8("ZOË"))); // of every letter
    EXPECT_EQ(family.parentkey(), muller);
    EXPECT_TRUE(family.findName("Nick \"the fish\"", "Ed"));
    EXPECT_EQ(family.frname1(), "Ed");
    EXPECT_FALSE(family.findName("O'Brien", "Ed"));
    EXPECT_TRUE(family.eof()); // no family is current
    EXPECT_THROW(family.frname1(), DbError);
    EXPECT_TRUE(family.find(obrien));
}

class FamilyDelete : public ParentsTest
{
protected:
    void SetUp() override
    {
        ParentsTest::SetUp();
        Bills ledger;
        ledger.createTable(db);
        RosterTables::relateBills(db);
        smiths = RosterTables::addFamily(db, "Smith", "John");
        jones = RosterTables::addFamily(db, "Jones", "Jim");
        for (const char *name : {"Amy", "Ben"}) {
            const qint32 kid = RosterTables::addKid(db, smiths, name);
            RosterTables::addSwim(db, kid);
            RosterTables::addSwim(db, kid);
            db.execute("INSERT INTO Bills (KidKey, BillType, BillAmt, Desc) VALUES (?, 1, ?, 'Dues')",
                       {kid, QVariant::fromValue(Currency::fromUnits(-10))});
        }
        jonesKid = RosterTables::addKid(db, jones, "Cal");
        RosterTables::addSwim(db, jonesKid);
        family.openTable();
    }

    int clubRows() { return rows("SELECT (SELECT count(*) FROM Parents) + (SELECT count(*) FROM Kids) + "
                                 "(SELECT count(*) FROM SwimEvents) + (SELECT count(*) FROM Bills)"); }

    qint32 smiths = 0;
    qint32 jones = 0;
    qint32 jonesKid = 0;
};

TEST_F(FamilyDelete, TakesSwimmersSwimsAndBills)
{
    family.deleteFamily(smiths);
    EXPECT_EQ(rows("SELECT count(*) FROM Parents WHERE Parentkey = ?", {smiths}), 0);
    EXPECT_EQ(rows("SELECT count(*) FROM Kids"), 1);
    EXPECT_EQ(rows("SELECT count(*) FROM SwimEvents"), 1);
    EXPECT_EQ(rows("SELECT count(*) FROM Bills"), 0);
    EXPECT_EQ(clubRows(), 3); // the Jones family, its swimmer and swim
}

TEST_F(FamilyDelete, CallersRollbackBringsEverythingBack)
{
    const int before = clubRows();
    db.beginTrans();
    family.deleteFamily(smiths);
    EXPECT_EQ(clubRows(), before - 1 - 2 - 4 - 2);
    db.rollback();
    EXPECT_EQ(clubRows(), before);
}

TEST_F(FamilyDelete, UnknownKeyDeletesNothing)
{
    ASSERT_TRUE(family.find(smiths));
    const int before = clubRows();
    family.deleteFamily(99);
    EXPECT_EQ(clubRows(), before);
}

TEST_F(FamilyDelete, RefusedSwimmerDeleteKeepsTheWholeFamily)
{
    // A relation the club database does not have: the engine refuses to
    // delete a swimmer that a row of it names.
    db.createTable({.name = "Legs", .fields = {FieldDef::autoIncrementKey("LegKey"), FieldDef{.name = "KidKey", .type = FieldType::Long}}});
    db.createRelation({.name = "kidkey_kidkey_3", .table = "Kids", .foreignTable = "Legs", .field = "KidKey"});
    const qint32 ben = rows("SELECT KidKey FROM Kids WHERE Frname = 'Ben'");
    db.execute("INSERT INTO Legs (KidKey) VALUES (?)", {ben});
    const int before = clubRows();

    EXPECT_THROW(family.deleteFamily(smiths), DbError); // Amy went first, and came back
    EXPECT_EQ(clubRows(), before);
}

TEST_F(FamilyDelete, KiddiesGivesTheCurrentFamilysSwimmers)
{
    ASSERT_TRUE(family.find(smiths));
    const std::unique_ptr<kids> swimmers = family.kiddies();
    EXPECT_EQ(swimmers->parentkey(), smiths);
    EXPECT_EQ(swimmers->count(), 2);
    EXPECT_EQ(swimmers->frname(), "Amy");
    EXPECT_NE(family.kiddies().get(), swimmers.get()); // a new record each call
}
