#include "HistoryDb.h"

#include "history/MeetImprovements.h"

class MeetImprovementsTest : public HistoryDb {};

TEST_F(MeetImprovementsTest, OnlyEventsBestAtTheMeetWithARealPreviousBest)
{
    const qint32 kid = addKid("Ann", "Lee");
    const qint32 early = addMeet("Fall Open", QDate(2022, 10, 1));
    const qint32 meet = addMeet("Spring Champs", QDate(2023, 3, 4));
    const qint32 later = addMeet("Summer", QDate(2023, 7, 1));
    addSwim(kid, early, 1, 100, 107.40f);
    addSwim(kid, meet, 1, 100, 105.32f);    // improved 3.09 %
    addSwim(kid, early, 2, 100, 10000);     // NT before: no percentage
    addSwim(kid, early, 2, 100, 0);
    addSwim(kid, meet, 2, 100, 115.0f);
    addSwim(kid, early, 3, 50, 40.0f);      // slower at the meet: not listed
    addSwim(kid, meet, 3, 50, 41.0f);
    addSwim(kid, meet, 4, 50, 20000);       // DQ at the meet: not a best
    addSwim(kid, later, 1, 50, 29.0f);      // after the meet: not counted
    addSwim(kid, meet, 1, 50, 30.0f);
    addSwim(kid, early, 1, 200, 150.0f, 2); // other course

    const auto list = MeetImprovements::forSwimmer(db, kid, meet);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].distance, 50);
    EXPECT_FALSE(list[0].previous.has_value());
    EXPECT_EQ(list[1].distance, 100);
    ASSERT_TRUE(list[1].previous.has_value());
    EXPECT_NEAR(list[1].previous->improvement, 0.0309, 0.0001);
    EXPECT_EQ(list[1].previous->meetName, "Fall Open");
    EXPECT_EQ(list[1].previous->meetDate, QDate(2022, 10, 1));
    EXPECT_EQ(list[2].strokeKey, 2);
    EXPECT_FALSE(list[2].previous.has_value());
}
