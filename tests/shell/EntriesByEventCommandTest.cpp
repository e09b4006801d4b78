#include "Ledra6Fixture.h"
#include "support/windows/Controls.h"
#include "support/windows/ListClicks.h"

#include "foundation/Setupdata.h"
#include "meets/Meet.h"
#include "platform/db/Database.h"
#include "shell/Ledra6Menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

namespace {

class EntriesByEventCommandTest : public Ledra6Test
{
protected:
    // Ann of squad Gold entered in event 1 of the recorded meet "Spring".
    void SetUp() override
    {
        makeClub({{"Smith", "John", "", true}});
        {
            Database db;
            db.open(dbPath());
            db.execute("INSERT INTO Kids (Frname, Lname, Nickname, Sex, Birthday, Active, Attached, SquadKey) "
                       "VALUES ('Ann', 'Lee', 'Ann', 'F', '2014-05-01', -1, -1, 1)");
            ann = db.scalar("SELECT max(KidKey) FROM Kids").toInt();
        }
        // Started without a database.
        QDir().mkpath(folders.path("none"));
        recordDatabase(folders.path("none/Corvalin.mdb"));
        recordMeet(2, "Spring");
        goldFile = folders.path("meets/spring/Gold.ini");
        writeFile(goldFile, QStringLiteral("[Meet]\r\nName=Spring\r\nDate=04-09-2005\r\nEntryCount= 1\r\n[Swimmer 1]\r\n"
                                           "NickName=Ann\r\nFirstName=Ann\r\nLastName=Lee\r\nKidkey= %1\r\nAge= 10\r\n"
                                           "Sex=F\r\nBirthday=05-01-2014\r\nSquadKey= 1\r\nEventCount= 1\r\n"
                                           "Event 1= 1,  32.1,  0, OK\r\nCourse 1=YDS\r\n")
                                .arg(ann)
                                .toLatin1());
    }
    QWidget &byEvent(Ledra6 &w)
    {
        w.menus().action("Meet entry by event")->trigger();
        return *w.findChild<QWidget *>("viewEntries");
    }
    void readGoldAndScratchAnn(QWidget &window)
    {
        auto *squads = control<QListWidget>(window, "lsSquads");
        squads->item(0)->setSelected(true);
        control<QPushButton>(window, "cmdRead")->click();
        auto *events = control<QListWidget>(window, "lsEvents");
        clickLine(events, 0);
        auto *entries = control<QListWidget>(window, "lsEntries");
        clickLine(entries, 0);
        control<QPushButton>(window, "cmdScratch")->click();
    }
    // Makes the meet "Autumn" of three events and chooses it by Select meet.
    void selectAutumn(Ledra6 &w)
    {
        Meet autumn;
        QDir().mkpath(folders.path("meets/autumn"));
        autumn.setFilename(folders.path("meets/autumn/autumn"));
        autumn.setMeetname("Autumn");
        for (int i = 0; i < 3; ++i)
            autumn.Addevent("M", 0, 10, 100, 2, 0, 0, false);
        ASSERT_TRUE(autumn.saveMeet());
        ui.answerWith(folders.path("meets/autumn/autumn.vs6"));
        w.menus().action("Select meet")->trigger();
    }
    QByteArray gold() const
    {
        QFile file(goldFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    qint32 ann = 0;
    QString goldFile;
};

} // namespace

// Opened before any database, the window takes the one opened later and
// saves its scratches with it.
TEST_F(EntriesByEventCommandTest, OpenedBeforeADatabaseItTakesTheOneOpened)
{
    // The club's settings name the same meet, which stays current.
    Setupdata club;
    club.useDatabaseFolder(dbPath());
    club.setMeetFile(folders.path("meets/spring/spring.vs6"));
    Ledra6 &w = start();
    QWidget &window = byEvent(w);
    readGoldAndScratchAnn(window);
    ui.answerWith(dbPath());
    w.menus().action("Open database")->trigger();
    ASSERT_EQ(w.findChildren<QWidget *>("viewEntries").size(), 1);
    control<QPushButton>(window, "cmdSave")->click();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
    EXPECT_TRUE(gold().contains("Event 1= 1,  32.1,  0, Scratched")) << gold().toStdString();

    // Closing with its database, it asks before dropping scratches not saved.
    control<QListWidget>(window, "lsEntries")->setCurrentRow(0);
    control<QPushButton>(window, "cmdUnscratch")->click();
    ui.answerWith(dbPath());
    ui.answerYes();
    w.menus().action("Open database")->trigger();
    EXPECT_TRUE(ui.questions().join("").contains("Save the scratches")) << ui.questions().join("; ").toStdString();
    EXPECT_TRUE(gold().contains("Event 1= 1,  32.1,  0, OK")) << gold().toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.findChildren<QWidget *>("viewEntries").isEmpty());
}

// Another meet chosen while the window is open: it never saves into the
// meet it read, and the command brings it forward on the meet of now.
TEST_F(EntriesByEventCommandTest, AnotherMeetChosenNeverTakesTheScratchesOfTheFirst)
{
    recordDatabase(dbPath());
    recordMeet(2, "Spring");
    Ledra6 &w = start();
    QWidget &window = byEvent(w);
    readGoldAndScratchAnn(window);
    EXPECT_EQ(&byEvent(w), &window);
    EXPECT_FALSE(control<QPushButton>(window, "cmdRead")->isEnabled()) << "the same meet keeps what was read";

    const QString before = QString::fromLatin1(gold());
    selectAutumn(w);

    control<QPushButton>(window, "cmdSave")->click();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith("The squads were read for Spring, which is not the current meet now"));
    EXPECT_EQ(QString::fromLatin1(gold()), before);

    ui.clear();
    byEvent(w);
    EXPECT_EQ(ui.messages(), QStringList({"The scratches not saved in Spring were dropped: it is not the current meet "
                                          "now, or its events have changed."}));
    EXPECT_EQ(control<QListWidget>(window, "lsEvents")->count(), 3);
    EXPECT_EQ(control<QListWidget>(window, "lsSquads")->count(), 0);
    EXPECT_TRUE(control<QPushButton>(window, "cmdRead")->isEnabled());
}

// Another meet chosen while the window is open with nothing read: "Read in
// squads" read Spring's files with Autumn's events, and Save then wrote
// Spring's Gold.ini with Autumn's name and no entries.
TEST_F(EntriesByEventCommandTest, ReadingAfterAnotherMeetIsChosenTurnsTheWindowToThatMeet)
{
    recordDatabase(dbPath());
    recordMeet(2, "Spring");
    Ledra6 &w = start();
    QWidget &window = byEvent(w);
    const QByteArray before = gold();
    selectAutumn(w);

    control<QListWidget>(window, "lsSquads")->item(0)->setSelected(true);
    control<QPushButton>(window, "cmdRead")->click();
    EXPECT_EQ(ui.messages(), QStringList({"The current meet is no longer Spring, or its events have changed: nothing "
                                          "was read. The window now lists the events and squads of Autumn; choose the "
                                          "squads to read again."}));
    EXPECT_EQ(control<QListWidget>(window, "lsEvents")->count(), 3);
    EXPECT_EQ(control<QListWidget>(window, "lsSquads")->count(), 0);
    EXPECT_TRUE(control<QPushButton>(window, "cmdRead")->isEnabled());
    control<QPushButton>(window, "cmdSave")->click();
    EXPECT_EQ(gold(), before);
}
