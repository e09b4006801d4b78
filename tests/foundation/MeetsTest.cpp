/*
 * Tests Meets over a fresh Meets table in each test. findKey looks a meet up by name, ignoring
 * case for any letters, and by calendar day, and adds it when absent. Names that describe bills
 * are never added, only found if already stored. Further tests cover lookups by key, AddMeet on
 * the keyed table, and the sorted view that walks newest first. Some calls need the keyed table,
 * while a lookup by name reopens it from the sorted view.
 */
#include "foundation/Meets.h"

#include "platform/db/DbError.h"
#include "support/ClubLayouts.h"

#include <QDate>

class MeetsTable : public ClubDbTest
{
protected:
    // The base SetUp must run first so db exists before setDB, and setDB must come before
    // createTable.
    void SetUp() override
    {
        ClubDbTest::SetUp();
        meets.setDB(db);
        meets.createTable();
    }

    // Wraps findKey with a fixed location and "YDS" as the default course; findKey sets isNew to
    // say whether it added the meet.
    qint32 find(const QString &name, const QDate &date, const QString &course = "YDS")
    {
        return meets.findKey(name, date, "Town Pool", course, isNew);
    }
    int count() { return db.scalar("SELECT count(*) FROM Meets").toInt(); }

    Meets meets;
    bool isNew = false;
    const QDate day{2024, 3, 9};
};

TEST_F(MeetsTable, FindKeyAddsAMeetOnceAndFindsItByNameInAnyCaseAndDay)
{
    const QString name = R"(Bob's "Big" Invite)";
    const qint32 key = find(name, day, "LCM");
    EXPECT_EQ(key, 1);
    EXPECT_TRUE(isNew);
    // The course is not part of the match: the same name and day with another course finds the
    // first meet.
    EXPECT_EQ(find(name, day), key);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(find(R"(BOB'S "big" INVITE)", day), key);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(count(), 1);

    const auto row = db.openRecordset("Meets", RecordsetType::Snapshot);
    const std::pair<const char *, QVariant> stored[] = {
        {"MeetName", name}, {"MeetLocation", "Town Pool"}, {"MeetDate", day}, {"SeedCourse", 2},
        {"ResultCourse", 2}, {"FinalCourse", QVariant()}, {"Billed", false}};
    for (const auto &[field, value] : stored)
        EXPECT_EQ(row->value(field), value) << field;

    // Another day, or a course text that is no course, makes another meet.
    EXPECT_EQ(find(name, day.addDays(1), ""), 2);
    EXPECT_TRUE(isNew);
    // A course text that names no course is stored as 1.
    EXPECT_EQ(db.scalar("SELECT ResultCourse FROM Meets WHERE Meetkey = 2"), 1);

    // Every letter, not only A to Z.
    const qint32 regional = find(QString::fromUtf8("Championnat Régional"), day);
    EXPECT_EQ(find(QString::fromUtf8("CHAMPIONNAT RÉGIONAL"), day), regional);
    EXPECT_FALSE(isNew);
}

TEST_F(MeetsTable, AStoredDateWithATimeOfDayIsStillThatDaysMeet)
{
    db.execute("INSERT INTO Meets (MeetName, MeetDate) VALUES ('Spring Open', '2024-03-09 17:30:00')");
    // The stored time of day is ignored, and only the date has to match.
    EXPECT_EQ(find("Spring Open", day), 1);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(find("Spring Open", day.addDays(-1)), 2);
}

TEST_F(MeetsTable, BillDescriptionsAreNeverAddedButStoredOnesAreFound)
{
    for (const char *name : {"uss deposit", "USS FEES 2024", "Transfer to Smith", "x TRANSFER"}) {
        // Each of these bill-description names gives key 0 with isNew true, and no row is written.
        EXPECT_EQ(find(name, day), 0) << name;
        EXPECT_TRUE(isNew) << name;
    }
    EXPECT_EQ(count(), 0);
    db.execute("INSERT INTO Meets (MeetName, MeetDate) VALUES ('USS Deposit', ?)", {day});
    // Once such a row is stored directly, findKey finds it like any other.
    EXPECT_EQ(find("uss deposit", day), 1);
    EXPECT_FALSE(isNew);
}

TEST_F(MeetsTable, ANameTooLongForItsColumnIsRefused)
{
    // 101 characters overflow the name column; the DbError reaches the caller and no row is left
    // behind.
    EXPECT_THROW(find(QString(101, 'x'), day), DbError);
    EXPECT_EQ(count(), 0);
}

TEST_F(MeetsTable, LookupsByKey)
{
    EXPECT_EQ(meets.getName(0), "");
    // A key of zero or below gives today's date; a missing positive key gives a fixed early date
    // instead.
    EXPECT_EQ(meets.getDate(-1), QDate::currentDate());
    EXPECT_EQ(meets.getName(5), "");
    EXPECT_EQ(meets.getDate(5), QDate(1899, 12, 30));
    EXPECT_EQ(meets.getCourse(5), 0);

    find("Winter Champs", day, "SCM");
    find("Fall Classic", day.addMonths(-5));
    EXPECT_EQ(meets.getName(1), "Winter Champs");
    EXPECT_EQ(meets.getDate(1), day);
    // "SCM" is stored as 3.
    EXPECT_EQ(meets.getCourse(1), 3);
    EXPECT_EQ(meets.getName(2), "Fall Classic");
    // getKey gives the key of the meet added last.
    EXPECT_EQ(meets.getKey(), 2);

    // getCourse and AddMeet need the keyed table; a lookup by name reopens it.
    meets.openSorted();
    // In the sorted view getCourse and AddMeet throw.
    EXPECT_THROW(meets.getCourse(1), DbError);
    EXPECT_THROW(meets.AddMeet("x", "", day, 1), DbError);
    // getName reopens the keyed table, so getCourse works again afterwards.
    EXPECT_EQ(meets.getName(1), "Winter Champs");
    EXPECT_EQ(meets.getCourse(2), 1);
}

TEST_F(MeetsTable, AddMeetGivesItsKeyPast16Bits)
{
    db.execute("INSERT INTO Meets (Meetkey, MeetName) VALUES (39999, 'Old')");
    meets.openTable();
    meets.AddMeet(R"(O'Hare "Sprint")", "Chicago", day, 2);
    // The next key follows the stored 39999, past the range of 16 bits.
    EXPECT_EQ(meets.getKey(), 40000);
    EXPECT_EQ(meets.getName(40000), R"(O'Hare "Sprint")");
    EXPECT_EQ(meets.getCourse(40000), 2);
    const auto row = db.openRecordset("SELECT * FROM Meets WHERE Meetkey = 40000", RecordsetType::Snapshot);
    for (const char *field : {"SeedCourse", "ResultCourse", "FinalCourse"})
        EXPECT_EQ(row->value(field), 2) << field;
    // AddMeet writes its course into all three course fields and marks the meet billed, unlike
    // meets added by findKey.
    EXPECT_EQ(row->value("Billed"), true);
    EXPECT_EQ(find(R"(o'hare "sprint")", day), 40000);
}

TEST_F(MeetsTable, TheSortedListWalksNewestFirst)
{
    for (const auto &[name, date] : {std::pair{"B", QDate(2023, 6, 1)}, {"C", QDate(2024, 1, 5)}, {"A", QDate(2022, 2, 2)}})
        find(name, date);
    meets.openSorted();
    QStringList walked;
    for (; !meets.eof(); meets.moveNext())
        walked << QString("%1 %2 %3").arg(meets.getMeetKey()).arg(meets.Meetname(), meets.MeetDate().toString(Qt::ISODate));
    // The sorted view orders by date, newest first, so keys come out as 2, 1, 3.
    EXPECT_EQ(walked, QStringList({"2 C 2024-01-05", "1 B 2023-06-01", "3 A 2022-02-02"}));
    // A lookup by key still works after the walk has reached the end.
    EXPECT_EQ(meets.getName(3), "A");
}
