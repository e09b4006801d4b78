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
        {"65.3", 0, true}, {"1:75", 0, true}, {"", 0, true}, {"0", 0, true}, {"NT", 0, true},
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
    EXPECT_NE(entry.addTime(kid, meet, 1, "free", "30.00"), "");
    EXPECT_EQ(stored(), expected);
}

TEST_F(HandEntryTest, ASwimTakesTheMeetsCourseAndTheGridShowsDqButNotScratch)
{
    const qint32 longCourse = addMeet("Summer", QDate(2003, 7, 1), 2);
    HandEntry entry(db);
    EXPECT_EQ(entry.addTime(kid, longCourse, 2, "100 m", "1:10.00"), "");
    EXPECT_EQ(entry.addTime(kid, longCourse, 1, "50", "DQ"), "");
    EXPECT_EQ(entry.addTime(kid, longCourse, 1, "50", "S"), "");
    EXPECT_EQ(column("SwimEvents", "courseKey"), QVariantList({2, 2, 2}));
    EXPECT_EQ(column("SwimEvents", "Distance"), QVariantList({100, 50, 50}));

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
}
