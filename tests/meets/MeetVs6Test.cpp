#include "MeetFileText.h"

#include "meets/Meet.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"
#include "support/CurrencyTestAccess.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

// A meet with two events and no sessions, named after a file of the scratch folder.
void fillSpring(Meet &meet, const QString &path)
{
    meet.setFilename(path);
    meet.setMeetname("Spring Splash");
    meet.setMeetDate(QDate(2005, 4, 9));
    meet.setLocation("Y Pool");
    meet.setCourse("S");
    meet.Addevent("F", 0, 10, 50, 1, 35.5f, 30.12f, false);
    meet.Addevent("M", 0, 99, 100, 4, 0, 0, true);
    meet.getEvent(2)->setSlowCut(2, 105.32f);
}

QStringList eventKeys(int n, const QString &sex, int distance, const QString &stroke, const QStringList &ages,
                      const QStringList &cuts, const QString &finals)
{
    return QStringList{QStringLiteral("[Event %1]").arg(n), QStringLiteral("Name= %1").arg(n), "Sex=" + sex,
                       QStringLiteral("Distance= %1").arg(distance), "Stroke=" + stroke}
           + ages + cuts + QStringList{"Finals=" + finals};
}

QStringList noCuts(const QString &yds = " 0", const QString &ydsFast = " 0", const QString &lcm = " 0")
{
    return {"SlowCut YDS=" + yds, "FastCut YDS=" + ydsFast, "SlowCut LCM=" + lcm, "FastCut LCM= 0",
            "SlowCut SCM= 0", "FastCut SCM= 0"};
}

std::shared_ptr<clsSession> session(const QString &name, qint16 lastEvent, const QString &sex)
{
    auto made = std::make_shared<clsSession>();
    made->setSessionName(name);
    made->setLastEvent(lastEvent);
    made->setSex(sex);
    return made;
}

} // namespace

TEST(MeetVs6, SavedKeyByKeyInTheirOrder)
{
    TestFolders folders;
    Meet meet;
    fillSpring(meet, folders.path("Spring"));
    ASSERT_TRUE(meet.saveMeet());

    // A meet never read from a .vs6 file has no meet type: its key and the
    // events' AgeClass are not written.
    const QStringList expected = QStringList{"[Meet]", "Name=Spring Splash", "Date=04-09-2005", "Location=Y Pool",
                                             "SeedCourse=SCM", "EventCount= 2", "Numsessions= 1", "perSwimmerPrice= 1",
                                             "distancePrice= 5", "relayPrice= 4", "eventPrice= 2", "[Session 1]",
                                             "Name=all", "Sex=N", "LastEvent= 2"}
                                 + eventKeys(1, "F", 50, "Free", {"Minage= 0", "Maxage= 10"}, noCuts(" 35.5", " 30.12"), "false")
                                 + eventKeys(2, "M", 100, "Fly", {"Minage= 0", "Maxage= 99"}, noCuts(" 0", " 0", " 105.32"), "true");
    EXPECT_EQ(QString::fromLatin1(readFile(folders.path("Spring.vs6"))), QString::fromLatin1(crlfLines(expected)));
    EXPECT_FALSE(QFileInfo::exists(folders.path("Spring.vs4"))); // written only when one exists

    Meet back;
    EXPECT_TRUE(back.readMeet(folders.path("Spring.vs6")));
    EXPECT_TRUE(back.exists());
    EXPECT_EQ(back.Meetname(), "Spring Splash");
    EXPECT_EQ(back.MeetDate(), QDate(2005, 4, 9));
    EXPECT_EQ(back.location(), "Y Pool");
    EXPECT_EQ(back.course(), "SCM");
    ASSERT_EQ(back.numsessions(), 1);
    EXPECT_EQ(back.sessionNames(1), "all");
    EXPECT_EQ(back.getSession(1)->Sex(), "N");
    EXPECT_EQ(back.lastEvent(1), 2);
    ASSERT_EQ(back.eventCount(), 2);
    for (qint16 i = 1; i <= 2; ++i) {
        const auto written = meet.getEvent(i);
        const auto read = back.getEvent(i);
        EXPECT_EQ(read->eventnumber(), i);
        EXPECT_EQ(read->Name(), written->Name());
        EXPECT_EQ(read->Sex(), written->Sex());
        EXPECT_EQ(read->Distance(), written->Distance());
        EXPECT_EQ(read->stroke(), written->stroke());
        EXPECT_EQ(read->minage(), written->minage());
        EXPECT_EQ(read->maxage(), written->maxage());
        EXPECT_EQ(read->final(), written->final());
        for (qint16 key = 1; key <= 3; ++key) {
            EXPECT_EQ(read->getSlowCut(key), written->getSlowCut(key));
            EXPECT_EQ(read->getFastCut(key), written->getFastCut(key));
        }
    }
}

TEST(MeetVs6, AgeGroupMeetWritesAgeClass)
{
    TestFolders folders;
    writeFile(folders.path("Open.vs6"), crlfLines({"[Meet]", "Name=Open", "MeetType=AgeGroup", "EventCount= 2",
                                                   "[Event 1]", "AgeClass=Senior", "Minage= 11", "Maxage= 12",
                                                   "[Event 2]", "AgeClass=AgeGroup", "Minage= 11", "Maxage= 12"}));
    Meet meet;
    meet.readMeet(folders.path("Open.vs6"));
    ASSERT_EQ(meet.eventCount(), 2);
    EXPECT_EQ(meet.getEvent(1)->minage(), 0); // "Senior" means all ages, whatever the ages say
    EXPECT_EQ(meet.getEvent(1)->maxage(), 99);
    EXPECT_EQ(meet.getEvent(2)->minage(), 11);
    EXPECT_EQ(meet.getEvent(2)->maxage(), 12);
    ASSERT_TRUE(meet.saveMeet());

    expectKeys(folders.path("Open.vs6"), {{"Event 1", "AgeClass", "Senior"},
                                          {"Event 1", "Minage", " 0"},
                                          {"Event 1", "Maxage", " 99"},
                                          {"Event 2", "AgeClass", "AgeGroup"},
                                          {"Meet", "MeetType", "AgeGroup"},
                                          {"Meet", "Location", "here"}});
    // Keys stay where they stood; new keys follow them in the section.
    const QString text = QString::fromLatin1(readFile(folders.path("Open.vs6")));
    EXPECT_TRUE(text.startsWith("[Meet]\r\nName=Open\r\nMeetType=AgeGroup\r\nEventCount= 2\r\nDate="));
    EXPECT_TRUE(text.contains("[Event 1]\r\nAgeClass=Senior\r\nMinage= 0\r\nMaxage= 99\r\nName= 1\r\nSex=F\r\n"));
}

TEST(MeetVs6, EmptyMeetAndLeftoverSections)
{
    TestFolders folders;
    Meet meet;
    fillSpring(meet, folders.path("Spring"));
    meet.Addevent("F", 11, 12, 100, 2, 0, 0, false);
    ASSERT_TRUE(meet.saveMeet());
    meet.deleteEvent(3);
    meet.deleteEvent(2);
    ASSERT_TRUE(meet.saveMeet());

    // The sections of the deleted events go with them.
    expectKeys(folders.path("Spring.vs6"), {{"Meet", "EventCount", " 1"}, {"Event 1", "Distance", " 50"}});
    EXPECT_FALSE(readFile(folders.path("Spring.vs6")).contains("[Event 2]"));
    EXPECT_FALSE(readFile(folders.path("Spring.vs6")).contains("[Event 3]"));
    Meet back;
    back.readMeet(folders.path("Spring.vs6"));
    EXPECT_EQ(back.eventCount(), 1);

    Meet empty;
    empty.setFilename(folders.path("Empty"));
    ASSERT_TRUE(empty.saveMeet());
    EXPECT_EQ(QString::fromLatin1(readFile(folders.path("Empty.vs6"))),
              QString::fromLatin1(crlfLines({"[Meet]", "Date=12-30-1899", "EventCount= 0", "Numsessions=0",
                                             "perSwimmerPrice= 1", "distancePrice= 5", "relayPrice= 4", "eventPrice= 2", "[Session 1]", "Name=all", "Sex=N", "LastEvent= 0"})));
}

TEST(MeetVs6, MissingFileWritesANewOne)
{
    TestFolders folders;
    Meet meet;
    meet.setMeetname("Fresh");
    EXPECT_TRUE(meet.readMeet(folders.path("Fresh.vs6")));
    EXPECT_FALSE(meet.exists());
    expectKeys(folders.path("Fresh.vs6"), {{"Meet", "Name", "Fresh"}});
}

TEST(MeetVs6, Prices)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    writeFile(folders.path("Spring.vs6"), crlfLines({"[Meet]", "relayPrice= 6.5", "eventPrice=abc", "distancePrice=-1"}));
    Meet meet;
    // A price that is none, or below zero, reads 0 and is named.
    EXPECT_FALSE(meet.readMeet(folders.path("Spring.vs6")));
    EXPECT_EQ(meet.perSwimmerPrice().toString(2), "1.00");
    EXPECT_EQ(meet.distanceprice().toString(2), "0.00");
    EXPECT_EQ(meet.relayprice().toString(2), "6.50");
    EXPECT_EQ(meet.eventPrice().toString(2), "0.00");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains("[Meet] eventPrice=abc could not be read; 0.00 is used (\"abc\" is not an amount"))
        << ui.messages()[0].toStdString();
    EXPECT_TRUE(ui.messages()[0].contains("[Meet] distancePrice=-1 could not be read; 0.00 is used (\"-1\" is below zero"))
        << ui.messages()[0].toStdString();
    // Written as typed, to the cent (a single kept six or seven digits), by
    // the meet's save alone: a price set writes nothing on its own.
    const QByteArray before = readFile(folders.path("Spring.vs6"));
    meet.setPerSwimmerPrice(*CurrencyTestAccess::fromString("123456.78"));
    meet.setDistanceprice(Currency::fromUnits(7));
    meet.setEventPrice(*CurrencyTestAccess::fromString("0.5"));
    EXPECT_EQ(readFile(folders.path("Spring.vs6")), before);
    ASSERT_TRUE(meet.saveMeet());
    expectKeys(folders.path("Spring.vs6"),
               {{"Meet", "perSwimmerPrice", " 123456.78"}, {"Meet", "distancePrice", " 7"}, {"Meet", "eventPrice", " .5"}});
    EXPECT_EQ(meet.perSwimmerPrice().toString(2), "123456.78");
    // The meet holds its prices: a file changed beside it is read with the meet.
    Profile ini;
    ini.setFilename(folders.path("Spring.vs6"));
    ini.putProfile("Meet", "distancePrice", " 8");
    EXPECT_EQ(meet.distanceprice().toString(2), "7.00");
    ui.clear();
    meet.readMeet(folders.path("Spring.vs6"));
    EXPECT_EQ(meet.distanceprice().toString(2), "8.00");
}

// The prices are part of the meet: a copy under another name keeps them, a
// meet cleared or read from a file without them has the defaults, and a
// .vs4 meet reads them from the .vs6 file beside it.
TEST(MeetVs6, PricesGoWithTheMeet)
{
    TestFolders folders;
    ScriptedUi::install();
    Meet meet;
    meet.setMeetname("Summer");
    meet.resetFilename("Summer");
    meet.setPerSwimmerPrice(Currency::fromUnits(5));
    meet.setRelayprice(*CurrencyTestAccess::fromString("12.5"));
    ASSERT_TRUE(meet.saveMeet());
    meet.resetFilename("Copy");
    ASSERT_TRUE(meet.saveMeet());
    Meet copy;
    ASSERT_TRUE(copy.readMeet(Meet::meetsFolder() + "/Copy/Copy.vs6"));
    EXPECT_EQ(copy.perSwimmerPrice().toString(2), "5.00");
    EXPECT_EQ(copy.relayprice().toString(2), "12.50");
    EXPECT_EQ(copy.distanceprice().toString(2), "5.00");
    EXPECT_EQ(copy.eventPrice().toString(2), "2.00");

    copy.clear();
    EXPECT_EQ(copy.perSwimmerPrice().toString(2), "1.00");
    EXPECT_EQ(copy.relayprice().toString(2), "4.00");
    writeFile(folders.path("Plain.vs6"), crlfLines({"[Meet]", "Name=Plain"}));
    meet.readMeet(folders.path("Plain.vs6"));
    EXPECT_EQ(meet.perSwimmerPrice().toString(2), "1.00");
    EXPECT_EQ(meet.relayprice().toString(2), "4.00");
}

// An event no swim or relay can be is kept as the file has it (the editor
// saves one typed without a distance as 0) and named when read.
// Ages and cuts at the ends of their ranges, in every course, are read back
// as written and nothing is said.
TEST(MeetVs6, AgesAndCutsAtTheEndsOfTheirRangesReadBackEqual)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    Meet meet;
    meet.setFilename(folders.path("Ends"));
    meet.setMeetname("Ends");
    meet.Addevent("F", 0, 120, 50, 1, 0, 0, true);
    meet.Addevent("M", 120, 120, 100, 2, 0, 0, false);
    for (qint16 courseKey = 1; courseKey <= 3; ++courseKey) {
        meet.getEvent(1)->setSlowCut(courseKey, 0.01f);
        meet.getEvent(1)->setFastCut(courseKey, 9959.99f);
        meet.getEvent(2)->setSlowCut(courseKey, 9959.99f);
    }
    ASSERT_TRUE(meet.saveMeet());
    Meet back;
    ASSERT_TRUE(back.readMeet(folders.path("Ends.vs6")));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    expectSameAgesAndCuts(back, meet, 3);

    // A value its reader would not take back is never written: the file
    // stays as it was and the value is named.
    const QByteArray before = readFile(folders.path("Ends.vs6"));
    meet.getEvent(2)->setFastCut(2, 75.5f);
    meet.getEvent(1)->setMinage(-5);
    EXPECT_FALSE(meet.saveMeet());
    EXPECT_EQ(readFile(folders.path("Ends.vs6")), before);
    EXPECT_TRUE(meet.saveError().contains("[Event 1] Minage=-5: \"-5\" is not a swimmer's age"))
        << meet.saveError().toStdString();
    EXPECT_TRUE(meet.saveError().contains("[Event 2] FastCut LCM= 75.5: \"75.5\" is not a cut time"))
        << meet.saveError().toStdString();
}

// The .vs6 writer holds every value to what its reader gives back: a price
// beyond the largest amount, an event's or a session's sex it reads as
// another, letters its code page lacks. The file stays as it was, and each value is named.
TEST(MeetVs6, ValuesItsReaderWouldNotGiveBackAreNeverWritten)
{
    TestFolders folders;
    ScriptedUi::install();
    struct Case
    {
        const char *what;
        std::function<void(Meet &)> change;
        QString said;
    };
    const Case cases[] = {
        {"price", [](Meet &m) { m.setEventPrice(Currency::fromUnits(1000000)); }, "[Meet] eventPrice= 1000000: "},
        {"sex", [](Meet &m) { m.getEvent(1)->setSex("X"); }, "[Event 1] Sex=X: an event's sex is F, M, N (mixed) or U"},
        {"session sex", [](Meet &m) { m.setSessions({session("AM", 2, "girls")}); },
         "[Session 1] Sex=GIRLS: a session's sex is F, M or N (all)"},
        {"session name", [](Meet &m) { m.setSessions({session(QStringLiteral("\u00c3\u00a9t\u00c3\u00a9"), 2, "N")}); },
         QStringLiteral("[Session 1] Name=\u00c3\u00a9t\u00c3\u00a9: it would be read back as \"\u00e9t\u00e9\"")},
        {"letters", [](Meet &m) { m.setLocation(QStringLiteral("Łódź Pool")); },
         QStringLiteral("[Meet] Location=Łódź Pool: the meet file's code page (Windows-1252) has no Ł ź")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Meet meet;
        fillSpring(meet, folders.path("Spring"));
        ASSERT_TRUE(meet.saveMeet()) << meet.saveError().toStdString();
        const QByteArray before = readFile(folders.path("Spring.vs6"));
        c.change(meet);
        EXPECT_FALSE(meet.saveMeet());
        EXPECT_TRUE(meet.saveError().contains(c.said)) << meet.saveError().toStdString();
        EXPECT_EQ(readFile(folders.path("Spring.vs6")), before);
    }
}

// Texts are read back whole, whatever their length: a meet name of the 100
// characters the Meets table holds was read back cut at 79, unsaid.
TEST(MeetVs6, LongTextsAreReadBackWhole)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    Meet meet;
    fillSpring(meet, folders.path("Long"));
    const QString name = QString("Riverside Dolphins Long Course Summer Championships ").repeated(2).left(100);
    meet.setMeetname(name);
    meet.setSessions({session(name, 2, "F")});
    ASSERT_TRUE(meet.saveMeet()) << meet.saveError().toStdString();
    Meet back;
    EXPECT_TRUE(back.readMeet(folders.path("Long.vs6")));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    EXPECT_EQ(back.Meetname(), name);
    ASSERT_EQ(back.numsessions(), 1);
    EXPECT_EQ(back.sessionNames(1), name);
}
