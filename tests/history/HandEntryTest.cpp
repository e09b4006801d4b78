#include "HistoryDb.h"

#include "history/HandEntry.h"

class HandEntryTest : public HistoryDb
{
protected:
    void SetUp() override
    {
        HistoryDb::SetUp();
        kid = addKid("Ann", "Lee");
        meet = addMeet("Spring Invitational", QDate(2003, 3, 15), 1);
    }

    QVariantList stored() { return column("SwimEvents", "swimtime"); }

    qint32 kid = 0, meet = 0;
};

TEST_F(HandEntryTest, TypedTimesAreStoredAsTheRulesReadThemOrRefusedWithAMessage)
{
    HandEntry entry(db);
    struct Case { const char *typed; float stored; bool refused; };
    const Case cases[] = {
        {"1:05.32", 105.32f, false}, {"32.10", 32.10f, false}, {"105.32", 105.32f, false},
        {"dq", 20000, false}, {"Scr", 30000, false},
        // Digits past the hundredth are rounded away, as every grid shows the time.
        {"1:05.325", 105.33f, false}, {" 35.555 ", 35.56f, false}, {"59.996", 100, false},
        {"65.3", 0, true}, {"1:75", 0, true}, {"", 0, true}, {"0", 0, true}, {"NT", 0, true},
        {"100:00.00", 0, true}, {"200:00", 0, true}, {"1:05:32", 0, true}, {"1.05.32", 0, true},
        {"59,99", 0, true}, {"1:-5", 0, true}, {"1:05.32.5", 0, true}, {"abc", 0, true}, {"0.001", 0, true},
    };
    QVariantList expected;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString message = entry.addTime(kid, meet, 1, "50", c.typed);
        EXPECT_EQ(message.isEmpty(), !c.refused) << message.toStdString();
        if (!c.refused)
            expected << double(c.stored);
        EXPECT_EQ(stored(), expected);
    }
    EXPECT_EQ(entry.addTime(kid, meet, 1, "50", "1:05:32"),
              "\"1:05:32\" is not a swim time. Type minutes and seconds as 1:05.32, or seconds below a minute as 32.10.");
    // A distance is a whole number the column holds: never rounded or cut.
    for (const char *distance : {"free", "70000", "32768", "25.6", "-50", "0", "100 m"})
        EXPECT_NE(entry.addTime(kid, meet, 1, distance, "30.00"), "") << distance;
    EXPECT_EQ(entry.addTime(kid, meet, 1, "25.6", "30.00"),
              "\"25.6\" is not a distance. Type a whole number of yards or metres from 1 to 32767, as 100.");
    EXPECT_EQ(stored(), expected);
}

// A swim is of a distance its stroke is swum at in its meet's course, as
// the importers and the rankings hold them: 7 free, 32767 free, or 1650 free
// in a metres meet would stand among the best times for good, in no list.
TEST_F(HandEntryTest, ADistanceNoSwimOfTheStrokeAndCourseCanBeIsRefused)
{
    const qint32 shortMetres = addMeet("Autumn", QDate(2003, 10, 1), 3);
    const qint32 longMetres = addMeet("Summer", QDate(2003, 7, 1), 2);
    HandEntry entry(db);
    struct Case { qint32 meetKey; qint16 strokeKey; const char *distance; bool stored; };
    const Case cases[] = {
        {meet, 1, "7", false},   {meet, 1, "32767", false}, {meet, 1, "75", false}, {meet, 2, "400", false},
        {meet, 5, "50", false},  {meet, 1, "1500", false},  {meet, 1, "400", false}, {shortMetres, 1, "1650", false},
        {longMetres, 1, "500", false}, {shortMetres, 1, "1000", false},
        {meet, 1, "1650", true}, {meet, 1, "500", true},    {meet, 4, "25", true},   {meet, 5, "400", true},
        {meet, 3, " 200 ", true}, {shortMetres, 1, "1500", true}, {longMetres, 1, "400", true}, {shortMetres, 5, "100", true},
    };
    int storedCount = 0;
    for (const Case &c : cases) {
        const QString message = entry.addTime(kid, c.meetKey, c.strokeKey, c.distance, "30.00");
        EXPECT_EQ(message.isEmpty(), c.stored) << c.meetKey << " " << c.distance << ": " << message.toStdString();
        storedCount += c.stored ? 1 : 0;
    }
    EXPECT_EQ(stored().size(), storedCount);
    EXPECT_EQ(entry.addTime(kid, meet, 1, "7", "30.00"),
              "No Free swim is 7 long: it is 25, 50, 100, 200, 400, 500, 800, 1000, 1500 or 1650.");
    EXPECT_EQ(entry.addTime(kid, shortMetres, 1, "1650", "30.00"),
              "No Free swim in SCM is 1650 long: it is 25, 50, 100, 200, 400, 800 or 1500.");
    EXPECT_EQ(entry.addTime(kid, meet, 1, "1500", "30.00"),
              "No Free swim in YDS is 1500 long: it is 25, 50, 100, 200, 500, 1000 or 1650.");
}

TEST_F(HandEntryTest, ASwimTakesTheMeetsCourseAndTheGridShowsDqButNotScratch)
{
    const qint32 longCourse = addMeet("Summer", QDate(2003, 7, 1), 2);
    HandEntry entry(db);
    EXPECT_EQ(entry.addTime(kid, longCourse, 2, " 100 ", "1:10.00"), "");
    EXPECT_EQ(entry.addTime(kid, longCourse, 1, "50", "DQ"), "");
    EXPECT_EQ(entry.addTime(kid, longCourse, 1, "50", "S"), "");
    EXPECT_EQ(column("SwimEvents", "courseKey"), QVariantList({2, 2, 2}));
    EXPECT_EQ(column("SwimEvents", "Distance"), QVariantList({100, 50, 50}));

    // Stored values no swim can have (seconds of 60 or more, NT) are no row;
    // a file of an earlier release may hold them (the tables made now refuse them).
    writeAsEarlierRelease();
    for (const float notASwim : {99.8f, 75.5f, 10000.0f})
        addSwim(kid, longCourse, 3, 200, notASwim, 2);

    const QList<HandEntry::SwimRow> rows = entry.meetTimes(kid, longCourse);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].distance, 50);
    EXPECT_EQ(rows[0].time, "DQ");
    EXPECT_EQ(rows[1].strokeName, "Back");
    EXPECT_EQ(rows[1].time, "110.00");

    // Only meets holding swims are listed, newest first.
    const QList<HandEntry::MeetEntry> meets = entry.meetList();
    ASSERT_EQ(meets.size(), 1);
    EXPECT_EQ(meets[0].meetKey, longCourse);
    const qint32 created = entry.addMeet("Spring Invitational", "Pool", QDate(2003, 3, 15), 2);
    EXPECT_GT(created, longCourse);
    EXPECT_EQ(HandEntry::entryText("Spring Invitational", QDate(2003, 3, 15), 2), "Spring In\t03-15-03\tL");
    // A meet made here is listed after those with swims while it holds none
    // and is stored; once deleted elsewhere it goes.
    const QList<HandEntry::MeetEntry> withNew = entry.meetList({created, longCourse});
    ASSERT_EQ(withNew.size(), 2);
    EXPECT_EQ(withNew[1].meetKey, created);
    EXPECT_EQ(withNew[1].text, "Spring In\t03-15-03\tL");
    db.execute("DELETE FROM Meets WHERE MeetKey = ?", {created});
    EXPECT_EQ(entry.meetList({created}).size(), 1);
}
