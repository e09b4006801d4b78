#include "relays/EntryFilesRenumbering.h"

#include "entries/clsEntries.h"
#include "entries/EntryClub.h"
#include "entries/MeetEntryFiles.h"
#include "entries/Swimmer.h"
#include "foundation/ClubIdentity.h"
#include "foundation/Setupdata.h"
#include "foundation/file.h"
#include "meets/EventRenumbering.h"
#include "meets/ExchangeFiles.h"
#include "meets/MeetFilesSave.h"
#include "platform/ReplacingFile.h"
#include "platform/ReplacingFileSet.h"
#include "relays/RelayEntries.h"
#include "support/KilledAtStep.h"
#include "support/ScriptedUi.h"

#include <QDir>
#include <QScopeGuard>

#include <functional>
#include <map>

#include <unistd.h>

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
                      + "EventCount= 1\r\nEvent 1= 2,  115.5,  0, OK\r\nCourse 1=YDS\r\n");
        writeFile(meetFolder + "relays.ini", "[Meet]\r\nRelays= 1\r\n[Relay 1]\r\nEvent= 4\r\nTeams= 1\r\n"
                                             "A= 150.5;\r\nANames= 12, 30, 13, 31\r\n");
    }

    // Renumbers the meet's events as `change` does, and the files with them.
    QString renumber(const std::function<void()> &change)
    {
        change();
        QString said;
        ReplacingFileSet files(meetFolder);
        EXPECT_TRUE(EntryFilesRenumbering::follow(EventRenumbering(meetFolder, before, meet), files, said));
        EXPECT_TRUE(files.commit());
        return said;
    }
    // The squad file read into the list as the club of that database reads it.
    bool readInto(clsEntries &list, Database &club, const QString &name)
    {
        list.setDB(club);
        list.setMeet(meet);
        file squadFile;
        squadFile.setFile(meetFolder + name);
        return list.readEntry(squadFile);
    }
    // Event, time, bonus, course and scratch of each entry read back, by swimmer.
    QStringList entriesReadBack()
    {
        clsEntries list;
        readInto(list, db, "Gold.ini");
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

// Before an event is changed into another, the entries it would lose are
// named from its files; nothing is written.
TEST_F(EntryFilesRenumberingTest, TheEntriesOfOneEventAreNamedWithoutWritingAnything)
{
    const QByteArray squad = readFile(meetFolder + "Gold.ini");
    const QByteArray relays = readFile(meetFolder + "relays.ini");
    const auto entriesOf = [this](int event) {
        return EntryFilesRenumbering::droppedBy(EventRenumbering::droppingOne(meetFolder, before, before[std::size_t(event - 1)], meet));
    };
    EXPECT_EQ(entriesOf(3), QStringList({"Ann Lee in event 3"}));
    EXPECT_EQ(entriesOf(4), QStringList({"relay teams A of event 4"}));
    meet.Addevent("F", 9, 10, 50, 2, 0, 0, false);
    EXPECT_EQ(EntryFilesRenumbering::droppedBy(EventRenumbering::droppingOne(meetFolder, before, meet.getEvent(5), meet)),
              QStringList());
    EXPECT_EQ(readFile(meetFolder + "Gold.ini"), squad);
    EXPECT_EQ(readFile(meetFolder + "relays.ini"), relays);
}

TEST_F(EntryFilesRenumberingTest, AnEventInsertedBeforeTheFirstMovesEveryEntryUpByOne)
{
    EXPECT_EQ(renumber([this] { meet.insertEvent(1, std::make_shared<clsEvents>()); }), "");
    EXPECT_EQ(entriesReadBack(), QStringList({"Ann 2 32.1 YDS", "Ann 4 105.32 LCM B S", "Cal 3 115.5 YDS"}));
    EXPECT_EQ(relayEventsReadBack(), "5: 1 150.5");
}

TEST_F(EntryFilesRenumberingTest, TheTeamsOfADeletedRelayAreDroppedAndNamed)
{
    EXPECT_EQ(renumber([this] { meet.deleteEvent(4); }),
              "These entries were of events deleted from the meet and were dropped:\rrelay teams A of event 4");
    EXPECT_EQ(entriesReadBack(), QStringList({"Ann 1 32.1 YDS", "Ann 3 105.32 LCM B S", "Cal 2 115.5 YDS"}));
    EXPECT_EQ(relayEventsReadBack(), "");
}

// Renumbered from one club's database, only its entry follows: another
// club's entry of the same meet keeps its numbers, and is named.
TEST_F(EntryFilesRenumberingTest, AnotherClubsEntryOfTheMeetIsNotRenumberedButNamed)
{
    const QByteArray otherClubs = "[Meet]\r\nName=Summer Open\r\nMeetFile=Summer.vs6\r\nClub=club-a\r\nEntryCount= 1\r\n"
                                  "[Swimmer 1]\r\nFirstName=Zoe\r\nKidkey= 1\r\nEventCount= 1\r\nEvent 1= 1,  30,  0, OK\r\n";
    writeFile(meetFolder + "Silver.ini", otherClubs);
    meet.setDB(&db);
    EXPECT_EQ(renumber([this] { meet.insertEvent(1, std::make_shared<clsEvents>()); }),
              "These entry files are another club's entry of this meet and keep the old event numbers:\r"
              "Silver.ini: it is another club's entry (another club database)");
    EXPECT_EQ(readFile(meetFolder + "Silver.ini"), otherClubs);
    EXPECT_EQ(entriesReadBack(), QStringList({"Ann 2 32.1 YDS", "Ann 4 105.32 LCM B S", "Cal 3 115.5 YDS"}));
}

// Another club's finalized entry of the meet (its .Ent, as the folder's record
// says) is named wherever this club changes the meet: the renumbering and the
// replacing alike.
TEST_F(EntryFilesRenumberingTest, AnotherClubsFinalizedEntryOfTheMeetIsNamed)
{
    writeFile(meetFolder + "ABC.Ent", "Zoe\r\nLee\r\nZL\r\nF\r\n150101\r\n1\r\n10\r\n1\r\n30\r\nY\r\nx\r\n1\r\n*\r\n");
    QString error;
    ASSERT_TRUE(ExchangeFiles(meetFolder, EntryFileOwner::ofMeetFile("Summer.vs6", "club-b")).record({"ABC.Ent"}, error));
    const QString named = "ABC.Ent: it is another club's entry (another club database)";
    meet.setDB(&db);
    QStringList otherClubs;
    MeetFilesSave::entryFilesIn(meetFolder, "Summer.vs6", ClubIdentity::of(db), &otherClubs);
    EXPECT_EQ(otherClubs, QStringList{named});
    EXPECT_EQ(renumber([this] { meet.insertEvent(1, std::make_shared<clsEvents>()); }),
              "These entry files are another club's entry of this meet and keep the old event numbers:\r" + named);
}

// The files finalized for meet software are not rewritten but named, to be
// made again; a file of another program in the folder is not.
TEST_F(EntryFilesRenumberingTest, TheFinalizedEntryFilesAreNamedToBeMadeAgain)
{
    const Setupdata setup;
    setup.setLSC("CT");
    setup.setTeamInitials("ABC");
    clsEntries list;
    ASSERT_TRUE(readInto(list, db, "Gold.ini"));
    const ExportRelays noTeams;
    MeetEntryFiles files(db, list, meet, noTeams);
    ASSERT_TRUE(files.finalize(false, false)) << files.errors().join('\n').toStdString();
    writeFile(meetFolder + "results.sd3", "A01V3      02Meet Results                  Hy-Tek, Ltd\r\n");
    // The editor's meet is of the club's database, as the finalize's was.
    meet.setDB(&db);
    EXPECT_EQ(renumber([this] { meet.insertEvent(1, std::make_shared<clsEvents>()); }),
              "The entry files made before in " + QDir::toNativeSeparators(meetFolder)
                  + " still give the events their old numbers; make them again (Enter team in meet, Finalize) before "
                    "sending them: ABC.Ent, cfile01.cl2, CTABC.sd3");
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

namespace {

using Files = std::map<QString, QByteArray>;

} // namespace

// The meet file, its .vs4 twin, the squad entry file and relays.ini are
// saved as one: a failure or a kill at any step of any of their writes
// leaves, once the meet is read again, every file on the old numbers or
// every file on the new.
TEST_F(EntryFilesRenumberingTest, ASaveOfRenumberedEventsStoppedAtAnyStepLeavesAllFilesOldOrAllNew)
{
    const QString meetFile = meetFolder + "Summer.vs6";
    ASSERT_TRUE(meet.saveMeet());
    writeFile(meetFolder + "Summer.vs4", "old\r\n");
    // The files a reader sees: none of the save's temporary files or its journal.
    const auto seen = [this] {
        Files files;
        for (const QString &name : QDir(meetFolder).entryList(QDir::Files | QDir::Hidden))
            if (!name.contains(ReplacingFile::temporaryMarker()) && name != ReplacingFileSet::journalName())
                files[name] = readFile(meetFolder + name);
        return files;
    };
    const Files old = seen();
    const auto resetFolder = [&] { restoreFolder(meetFolder, old); };
    const auto noHook = qScopeGuard([] { ReplacingFile::setStepHook(nullptr); });
    // Reads the meet, deletes its event 2 and saves; the hook sees every step.
    const auto save = [&](const ReplacingFile::StepHook &hook, QString &said) {
        resetFolder();
        Meet edited;
        EXPECT_TRUE(edited.readMeet(meetFile));
        const std::vector<Meet::EventPtr> read = EventRenumbering::eventsOf(edited);
        edited.deleteEvent(2);
        ReplacingFile::setStepHook(hook);
        const bool saved = MeetFilesSave::save(edited, EventRenumbering(meetFolder, read, edited), EntryFilesRenumbering::follow, said);
        ReplacingFile::setStepHook(nullptr);
        return saved;
    };

    int steps = 0;
    QString said;
    ASSERT_TRUE(save([&](ReplacingFile::Step, const QString &) { ++steps; return 0; }, said));
    EXPECT_EQ(said, "These entries were of events deleted from the meet and were dropped:\rCal Roe in event 2");
    const Files renumbered = seen();
    ASSERT_EQ(renumbered.size(), 4u);
    for (const auto &[name, bytes] : renumbered)
        EXPECT_NE(bytes, old.at(name)) << name.toStdString();
    EXPECT_EQ(steps, 3 * 5); // each of the four files and the journal: made, synced, renamed

    // Each file made and synced, then the journal made, synced and renamed.
    const int journalRenamed = 4 * 2 + 3;
    ScriptedUi::install();
    for (const bool kill : {false, true}) {
        for (int stop = 1; stop <= steps; ++stop) {
            SCOPED_TRACE(QStringLiteral("%1 at step %2").arg(kill ? "kill" : "failure").arg(stop).toStdString());
            if (kill) {
                // The process ends at the step: nothing after it runs, no destructor tidies.
                const auto killed = [&] {
                    save(endingAtStep(stop), said);
                    ::_exit(0);
                };
                EXPECT_EXIT(killed(), testing::ExitedWithCode(KilledAtStep), "");
            } else {
                int step = 0;
                EXPECT_FALSE(save([&](ReplacingFile::Step, const QString &) { return ++step == stop ? ENOSPC : 0; }, said));
                EXPECT_TRUE(said.startsWith("Could not save the meet file " + meetFile)) << said.toStdString();
                // Every failure says the system's reason, and whether anything was saved.
                EXPECT_TRUE(said.contains("No space left on device")) << said.toStdString();
                EXPECT_TRUE(said.contains(stop > journalRenamed ? "The save is finished when the meet is next read."
                                                                : "othing was saved.")) << said.toStdString();
            }
            Meet reread;
            EXPECT_TRUE(reread.readMeet(meetFile));
            const Files after = seen();
            EXPECT_TRUE(after == old || after == renumbered);
            // Once the journal is in place the save goes through; before, nothing of it does.
            EXPECT_EQ(after == renumbered, stop > journalRenamed);
            EXPECT_FALSE(QFile::exists(meetFolder + ReplacingFileSet::journalName()));
            EXPECT_EQ(reread.eventCount(), after == renumbered ? 3 : 4);
        }
    }
}

// Where the meet's folder takes no new file, no journal can keep its files
// together: the save of renumbered events is refused, naming the folder, and
// every file stays on the old numbers.
TEST_F(EntryFilesRenumberingTest, ASaveOfRenumberedEventsInAFolderThatTakesNoNewFileIsRefused)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes in any folder";
    const QString meetFile = meetFolder + "Summer.vs6";
    ASSERT_TRUE(meet.saveMeet());
    std::map<QString, QByteArray> old;
    for (const QString &name : QDir(meetFolder).entryList(QDir::Files | QDir::Hidden))
        old[name] = readFile(meetFolder + name);
    Meet edited;
    ASSERT_TRUE(edited.readMeet(meetFile));
    const std::vector<Meet::EventPtr> read = EventRenumbering::eventsOf(edited);
    edited.deleteEvent(2);
    QFile::setPermissions(meetFolder, QFile::ReadOwner | QFile::ExeOwner);
    const auto writable = qScopeGuard(
        [this] { QFile::setPermissions(meetFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    QString said;
    EXPECT_FALSE(MeetFilesSave::save(edited, EventRenumbering(meetFolder, read, edited), EntryFilesRenumbering::follow, said));
    EXPECT_TRUE(said.startsWith("Could not save the meet file " + meetFile + ": the folder "
                                + QDir::toNativeSeparators(QDir(meetFolder).absolutePath()) + " takes no new file"))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith("Nothing was saved.")) << said.toStdString();
    std::map<QString, QByteArray> after;
    for (const QString &name : QDir(meetFolder).entryList(QDir::Files | QDir::Hidden))
        after[name] = readFile(meetFolder + name);
    EXPECT_TRUE(after == old);
}

// Club B's squad file and relays file say the events they were made for.
// Club A's renumbering leaves them as they are (named); read by club B
// against the renumbered meet, they are named and nothing of them is read as
// the new events (Zoe's 50 free at 35.50 is not an entry of event 1, now
// "100 Breast"). Club A's own files follow and are read as before.
TEST_F(EntryFilesRenumberingTest, AnotherClubsFilesMadeForTheOldEventsAreNamedAndNotRead)
{
    const QString stamp = EntryFileOwner::eventsOf(meet);
    writeFile(meetFolder + "Silver.ini",
              ("[Meet]\r\nName=Summer Open\r\nMeetFile=Summer.vs6\r\nClub=club-b\r\nEvents=" + stamp
               + "\r\nEntryCount= 1\r\n[Swimmer 1]\r\nNickName=Zoe\r\nFirstName=Zoe\r\nLastName=Lee\r\nKidkey= 1\r\n"
                 "Age= 10\r\nSex=F\r\nSquadKey= 2\r\nEventCount= 2\r\nEvent 1= 1,  35.5,  0, OK\r\n"
                 "Event 2= 3,  10000,  0, OK\r\n")
                  .toLatin1());
    writeFile(meetFolder + "relays~b.ini", ("[Meet]\r\nRelays= 1\r\nMeetFile=Summer.vs6\r\nClub=club-b\r\nEvents=" + stamp
                                            + "\r\n[Relay 1]\r\nEvent= 4\r\nTeams= 1\r\nA= 150.5;\r\n")
                                               .toLatin1());
    meet.setDB(&db);
    auto breast = std::make_shared<clsEvents>();
    breast->setSex("F");
    breast->setMinage(9);
    breast->setMaxage(10);
    breast->setDistance(100);
    breast->setStrokeKey(3);
    renumber([&] { meet.insertEvent(1, breast); });
    EXPECT_EQ(entriesReadBack(), QStringList({"Ann 2 32.1 YDS", "Ann 4 105.32 LCM B S", "Cal 3 115.5 YDS"}));

    ClubIdentity::of(db);
    db.copyTo(folders.path("clubB.mdb"));
    Database clubB;
    clubB.open(folders.path("clubB.mdb"));
    clubB.execute("UPDATE corvalin_club SET identity = 'club-b'");
    clsEntries list;
    EXPECT_FALSE(readInto(list, clubB, "Silver.ini"));
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.takeProblems(),
              QStringList({"The squad entry file " + QDir::toNativeSeparators(meetFolder + "Silver.ini")
                           + " was not read: it was made for other events than the meet has now (its event 1 has "
                             "changed since). Nothing of it is taken as the meet's events now; a save of that squad's "
                             "entry replaces it."}));
    RelayEntries relays;
    relays.setMeet(meet);
    file teams;
    teams.setFile(meetFolder + "relays~b.ini");
    EXPECT_EQ(relays.readRelays(teams),
              QStringList({"The relay teams file " + QDir::toNativeSeparators(meetFolder + "relays~b.ini")
                           + " was not read: it was made for other events than the meet has now (its event 4 has "
                             "changed since). None of its teams is taken as the meet's events now; the next save of "
                             "the relay teams replaces it."}));
    EXPECT_EQ(relays.count(), 0);
}

// An event changed where it stands (its distance edited) moves no entry:
// the meet's own files are made for the events as they are now, and read
// on; a file of an earlier version, which says no events, stays as it is and
// is read as before.
TEST_F(EntryFilesRenumberingTest, TheMeetsOwnFilesFollowAnEventChangedWhereItStands)
{
    const QByteArray gold = readFile(meetFolder + "Gold.ini");
    const QByteArray relaysBefore = readFile(meetFolder + "relays.ini");
    writeFile(meetFolder + "Gold.ini", gold.left(gold.indexOf("EntryCount")) + "Events=" + EntryFileOwner::eventsOf(meet).toLatin1()
                                           + "\r\n" + gold.mid(gold.indexOf("EntryCount")));
    renumber([this] { meet.getEvent(3)->setDistance(50); });
    EXPECT_TRUE(readFile(meetFolder + "Gold.ini").contains("Events=" + EntryFileOwner::eventsOf(meet).toLatin1()));
    EXPECT_EQ(readFile(meetFolder + "relays.ini"), relaysBefore);
    EXPECT_EQ(entriesReadBack(), QStringList({"Ann 1 32.1 YDS", "Ann 3 105.32 LCM B S", "Cal 2 115.5 YDS"}));
    EXPECT_EQ(relayEventsReadBack(), "4: 1 150.5");
}
