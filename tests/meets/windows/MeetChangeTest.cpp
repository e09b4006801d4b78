#include "meets/Meet.h"
#include "meets/windows/MeetChange.h"

#include <QObject>

#include <gtest/gtest.h>

// A part of the meet changed by one window (the prices typed as an entry is
// printed) reaches every other window that follows the meet.
TEST(MeetChange, APartChangedTellsTheOtherFollowers)
{
    Meet meet;
    MeetChange change(meet);
    QObject changer;
    QObject panels;
    QStringList told;
    change.follow(&changer, [&] { told << "changer"; });
    change.follow(&panels, [&] { told << "panels saw " + meet.Meetname(); });
    change.changePart(&changer, [](Meet &changed) { changed.setMeetname("Summer"); });
    EXPECT_EQ(told, QStringList{"panels saw Summer"});
}
