#include "relays/EntryFilesRenumbering.h"

#include "entries/EntryClub.h"
#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "foundation/file.h"
#include "meets/EventRenumbering.h"
#include "relays/RelayEntries.h"

#include <functional>

namespace {

// A meet of four events (the fourth a relay) whose squad file and relays.ini
// name events 1, 2, 3 and 4; the meet's events are then renumbered.
class EntryFilesRenumberingTest : public EntryClub
{
protected:
    void SetUp() override
    {
        EntryClub::SetUp();
        addEvent("F", 9, 10, 50, 1);
        addEvent("M", 9, 10, 100, 3);
        addEvent("F", 9, 10, 100, 2);
        addEvent("F", 9, 10, 200, 6);
        before = EventRenumbering::eventsOf(meet);
        ann = addKid("Ann", "Lee", "F", QDate(2014, 5, 1));
        cal = addKid("Cal", "Roe", "M", QDate(2014, 3, 3));
        const QByteArray swimmer = "NickName=%1\r\nFirstName=%1\r\nLastName=%2\r\nKidkey= %3\r\nAge= 10\r\nSex=%4\r\n"
                                   "SquadKey= 1\r\n";
        writeFile(meetFolder + "Gold.ini",
                  "[Meet]\r\nName=Summer Open\r\nEntryCount= 2\r\n[Swimmer 1]\r\n"
                      + QString::fromLatin1(swimmer).arg("Ann", "Lee").arg(ann).arg("F").toLatin1()
                      + "EventCount= 2\r\nEvent 1= 1,  32.1,  0, OK\r\nCourse 1=YDS\r\n"
                        "Event 2= 3,  105.32,  7, Scratched\r\nBonus 2=True\r\nCourse 2=LCM\r\n[Swimmer 2]\r\n"
                      + QString::fromLatin1(swimmer).arg("Cal", "Roe").arg(cal).arg("M").toLatin1()
                      + "EventCount= 1\r\nEvent 1= 2,  75.5,  0, OK\r\nCourse 1=YDS\r\n");
        writeFile(meetFolder + "relays.ini", "[Meet]\r\nRelays= 1\r\n[Relay 1]\r\nEvent= 4\r\nTeams= 1\r\n"
                                             "A= 150.5;\r\nANames= 12, 30, 13, 31\r\n");
    }

    // Renumbers the meet's events as `change` does, and the files with them.
    QString renumber(const std::function<void()> &change)
    {
        change();
        return EntryFilesRenumbering::follow(EventRenumbering(meetFolder, before, meet));
    }
    // Event, time, bonus, course and scratch of each entry read back, by swimmer.
    QStringList entriesReadBack()
    {
        clsEntries list;
        list.setDB(db);
        list.setMeet(meet);
        file squadFile;
        squadFile.setFile(meetFolder + "Gold.ini");
        list.readEntry(squadFile);
        EXPECT_TRUE(list.takeProblems().isEmpty());
        QStringList read;
        for (int i = 1; i <= list.count(); ++i) {
            Swimmer &swimmer = list.getSwimmer(i);
            for (int e = 1; e <= swimmer.entryCount(); ++e) {
                const kidEntry &entry = swimmer.getEntry(e);
                read << QStringLiteral("%1 %2 %3 %4%5%6").arg(swimmer.FirstName()).arg(entry.Eventnum())
                            .arg(entry.getTime()).arg(entry.getCourse(), entry.getBonus() ? " B" : "",
                                                      entry.isScratched() ? " S" : "");
            }
        }
        return read;
    }
    QString relayEventsReadBack()
    {
        RelayEntries relays;
        relays.setMeet(meet);
        file stored;
        stored.setFile(meetFolder + "relays.ini");
        EXPECT_TRUE(relays.readRelays(stored).isEmpty());
        QStringList read;
        for (int i = 1; i <= relays.count(); ++i) {
            const RelayEventEntryPtr event = relays.getRevEntry(i);
            read << QStringLiteral("%1: %2 %3").arg(event->getEventNumber()).arg(event->count())
                        .arg(event->getRelayEntry(1)->getTime());
        }
        return read.join(", ");
    }

    std::vector<Meet::EventPtr> before;
    qint32 ann = 0;
    qint32 cal = 0;
};

} // namespace

// Entries and teams stay with their events; those of a deleted event are
// dropped and named.
TEST_F(EntryFilesRenumberingTest, EntriesAndRelayTeamsFollowTheirEvents)
{
    EXPECT_EQ(renumber([this] { meet.deleteEvent(2); }),
              "These entries were of events deleted from the meet and were dropped:\rCal Roe in event 2");
    EXPECT_EQ(entriesReadBack(), QStringList({"Ann 1 32.1 YDS", "Ann 2 105.32 LCM B S"}));
    EXPECT_EQ(relayEventsReadBack(), "3: 1 150.5");
}

TEST_F(EntryFilesRenumberingTest, AnEventInsertedBeforeTheFirstMovesEveryEntryUpByOne)
{
    EXPECT_EQ(renumber([this] { meet.insertEvent(1, std::make_shared<clsEvents>()); }), "");
    EXPECT_EQ(entriesReadBack(), QStringList({"Ann 2 32.1 YDS", "Ann 4 105.32 LCM B S", "Cal 3 75.5 YDS"}));
    EXPECT_EQ(relayEventsReadBack(), "5: 1 150.5");
}

TEST_F(EntryFilesRenumberingTest, TheTeamsOfADeletedRelayAreDroppedAndNamed)
{
    EXPECT_EQ(renumber([this] { meet.deleteEvent(4); }),
              "These entries were of events deleted from the meet and were dropped:\rrelay teams A of event 4");
    EXPECT_EQ(entriesReadBack(), QStringList({"Ann 1 32.1 YDS", "Ann 3 105.32 LCM B S", "Cal 2 75.5 YDS"}));
    EXPECT_EQ(relayEventsReadBack(), "");
}

// A relays.ini whose event is no relay event of the meet now (renumbered by
// an older copy of the program): its teams are left out and said.
TEST_F(EntryFilesRenumberingTest, TeamsOfAnEventThatIsNoRelayAreLeftOutWhenRead)
{
    writeFile(meetFolder + "relays.ini", "[Meet]\r\nRelays= 3\r\n[Relay 1]\r\nEvent= 3\r\nTeams= 1\r\nA= 150.5;\r\n"
                                         "[Relay 2]\r\nEvent= 9\r\nTeams= 1\r\nA= 150.5;\r\n"
                                         "[Relay 3]\r\nEvent= 4\r\nTeams= 1\r\nA= 150.5;\r\n");
    RelayEntries relays;
    relays.setMeet(meet);
    file stored;
    stored.setFile(meetFolder + "relays.ini");
    EXPECT_EQ(relays.readRelays(stored),
              QStringList({"The relay teams of event 3 were left out: the meet has no relay event 3 now.",
                           "The relay teams of event 9 were left out: the meet has no relay event 9 now."}));
    ASSERT_EQ(relays.count(), 1);
    EXPECT_EQ(relays.getRevEntry(1)->getEventNumber(), 4);
}
