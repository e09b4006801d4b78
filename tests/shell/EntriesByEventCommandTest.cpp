#include "Ledra6Fixture.h"
#include "WaysOut.h"
#include "support/windows/Controls.h"
#include "support/windows/ListClicks.h"
#include "support/windows/NextModal.h"

#include "foundation/Setupdata.h"
#include "support/SetupdataTestAccess.h"
#include "meets/Meet.h"
#include "platform/db/Database.h"
#include "shell/windows/Ledra6Menus.h"
#include "support/windows/Settle.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace {

const QString DropScratchesQuestion =
    "The scratches made in View meet entries have not been saved.\rClose the window and drop them?";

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
        w.menus().action(Ledra6Menus::Command::MeetEntryByEvent)->trigger();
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
    // Makes the meet "Autumn" of three events; gives its file.
    QString makeAutumn()
    {
        Meet autumn;
        QDir().mkpath(folders.path("meets/autumn"));
        autumn.setFilename(folders.path("meets/autumn/autumn"));
        autumn.setMeetname("Autumn");
        for (int i = 0; i < 3; ++i)
            autumn.Addevent("M", 0, 10, 100, 2, 0, 0, false);
        EXPECT_TRUE(autumn.saveMeet());
        return folders.path("meets/autumn/autumn.vs6");
    }
    // Makes the meet "Autumn" and chooses it by Select meet, giving the
    // answers queued after the file dialog's.
    void selectAutumn(Ledra6 &w, const QStringList &thenAnswers = {})
    {
        ui.answerWith(makeAutumn());
        for (const QString &answer : thenAnswers)
            ui.answerWith(answer);
        w.menus().action(Ledra6Menus::Command::SelectMeet)->trigger();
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

// Every way the window or the database goes asks before scratches not saved
// are dropped, default No; No keeps the window, its scratches and the
// database, and stops the command.
TEST_F(EntriesByEventCommandTest, EveryWayOutAsksBeforeDroppingScratchesAndNoKeepsThem)
{
    recordDatabase(dbPath());
    recordMeet(2, "Spring");
    Ledra6 &w = start();
    w.show();
    QWidget &window = byEvent(w);
    readGoldAndScratchAnn(window);
    auto *entries = control<QListWidget>(window, "lsEntries");
    const QString scratched = entries->item(0)->text();
    const QString elsewhere = folders.path("elsewhere");
    QDir().mkpath(elsewhere);

    std::vector<WayOut> ways = waysOut(w, ui, dbPath(), elsewhere + "/Corvalin.mdb");
    ways.push_back({"its own Close", [&](bool drop) {
                        drop ? ui.answerYes() : ui.answerNo();
                        control<QPushButton>(window, "cmdClose")->click();
                    }});
    for (const WayOut &way : ways) {
        SCOPED_TRACE(way.what);
        ui.clear();
        way.go(false);
        expectAskedOnceDefaultNo(ui, DropScratchesQuestion);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(entries->item(0)->text(), scratched);
        EXPECT_TRUE(w.dbOpen());
    }
    EXPECT_FALSE(QFileInfo::exists(elsewhere + "/Corvalin.mdb"));
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + "/Corvalin.mdo"));
    EXPECT_TRUE(gold().contains("Event 1= 1,  32.1,  0, OK")) << gold().toStdString();

    ui.clear();
    ui.answerYes();
    EXPECT_TRUE(w.close());
    EXPECT_EQ(ui.questions(), QStringList{DropScratchesQuestion});
}

// Opened before any database, the window saves its scratches with the one
// opened later.
TEST_F(EntriesByEventCommandTest, OpenedBeforeADatabaseItTakesTheOneOpened)
{
    // The club's settings name the same meet, which stays current.
    Setupdata club;
    club.useDatabaseFolder(dbPath());
    SetupdataTestAccess::setMeetFile(club, folders.path("meets/spring/spring.vs6"));
    Ledra6 &w = start();
    QWidget &window = byEvent(w);
    readGoldAndScratchAnn(window);
    ui.answerWith(dbPath());
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    EXPECT_TRUE(ui.questions().isEmpty());
    ASSERT_TRUE(w.dbOpen());
    ASSERT_TRUE(window.isVisible());
    control<QPushButton>(window, "cmdSave")->click();
    settle();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
    EXPECT_TRUE(gold().contains("Event 1= 1,  32.1,  0, Scratched")) << gold().toStdString();
}

// The meet the club's settings name comes in by the one road of the meet
// when the database opens: View meet entries, open before, shows it, as the
// panels do.
TEST_F(EntriesByEventCommandTest, TheMeetReadAfterOpenDatabaseIsFollowedByTheOpenWindow)
{
    recordMeet(2, "Spring");
    Ledra6 &w = start();
    QWidget &window = byEvent(w);
    ASSERT_EQ(control<QListWidget>(window, "lsEvents")->count(), 2);
    Setupdata club;
    club.useDatabaseFolder(dbPath());
    SetupdataTestAccess::setMeetFile(club, makeAutumn());

    ui.answerWith(dbPath());
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    ASSERT_TRUE(w.dbOpen());
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(w.currentMeet().Meetname(), "Autumn");
    EXPECT_EQ(w.panelText(1), "Autumn");
    EXPECT_EQ(control<QListWidget>(window, "lsEvents")->count(), 3);
}

// The three ways the current meet changes, with View meet entries holding
// scratches not saved: each asks first, default No (the meet editor at the
// Save that changes the meet). No keeps the meet, the panels, the record and
// the scratches; Yes drops the scratches (nothing is written), changes the
// meet, and every follower shows it: the panels, the window (its scratch
// buttons off, nothing listed), the wizard that chose it.
TEST_F(EntriesByEventCommandTest, EveryWayTheMeetChangesAsksAboutTheScratchesAndThenEveryFollowerShowsIt)
{
    recordDatabase(dbPath());
    const QString springFile = recordMeet(2, "Spring");
    Ledra6 &w = start();
    QWidget &window = byEvent(w);
    Meet autumn;
    QDir().mkpath(folders.path("meets/autumn"));
    autumn.setFilename(folders.path("meets/autumn/autumn"));
    autumn.setMeetname("Autumn");
    for (int i = 0; i < 3; ++i)
        autumn.Addevent("M", 0, 10, 100, 2, 0, 0, false);
    ASSERT_TRUE(autumn.saveMeet());
    const QString autumnFile = folders.path("meets/autumn/autumn.vs6");
    const QString meetQuestion =
        "The scratches made in View meet entries have not been saved.\rChange the meet and drop them?";

    QString wizardShows;
    const auto answer = [&](bool yes) { ui.answerWith(yes ? "Yes" : "No"); };
    struct Way {
        const char *what;
        std::function<void(bool yes)> change;
        QString meet;
        int events;
        QString file;
    };
    const std::vector<Way> ways = {
        {"Select meet", [&](bool yes) {
             ui.answerWith(autumnFile);
             answer(yes);
             w.menus().action(Ledra6Menus::Command::SelectMeet)->trigger();
         }, "Autumn", 3, autumnFile},
        {"the wizard's Select different meet", [&](bool yes) {
             whenModalOpens([&](QWidget &wizard) {
                 ui.answerWith(autumnFile);
                 answer(yes);
                 wizard.findChild<QPushButton *>("SelNewMeet")->click();
                 wizardShows = wizard.findChild<QLabel *>("lbMeetName")->text();
                 qobject_cast<QDialog *>(&wizard)->done(QDialog::Rejected);
             });
             w.menus().action(Ledra6Menus::Command::EnterTeamInMeet)->trigger();
         }, "Autumn", 3, autumnFile},
        // Last: its Yes adds two events to Spring itself. The editor asks at
        // the Save that changes the meet; after a No it is left unsaved.
        {"the meet editor", [&](bool yes) {
             answer(yes);
             whenModalOpens([yes](QWidget &editor) {
                 editor.findChild<QAbstractButton *>("Strokes0")->click();
                 editor.findChild<QAbstractButton *>("ADDEV")->click(); // girls and boys
                 editor.findChild<QAbstractButton *>("Save")->click();
                 if (!yes)
                     qobject_cast<QDialog *>(&editor)->done(QDialog::Rejected);
             });
             w.menus().action(Ledra6Menus::Command::CreateOrEditMeet)->trigger();
         }, "Spring", 4, springFile},
    };
    auto *entries = control<QListWidget>(window, "lsEntries");
    for (const Way &way : ways) {
        SCOPED_TRACE(way.what);
        if (w.currentMeet().Meetname() != "Spring") {
            ui.answerWith(springFile);
            w.menus().action(Ledra6Menus::Command::SelectMeet)->trigger();
        }
        readGoldAndScratchAnn(window);
        const QString scratched = entries->item(0)->text();
        const QByteArray goldBefore = gold();

        ui.clear();
        way.change(false);
        expectAskedOnceDefaultNo(ui, meetQuestion);
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
        EXPECT_EQ(w.currentMeet().Meetname(), "Spring");
        EXPECT_EQ(w.currentMeet().eventCount(), 2);
        EXPECT_EQ(w.panelText(1), "Spring");
        EXPECT_EQ(Setupdata().getMeetFile(), springFile);
        EXPECT_EQ(entries->item(0)->text(), scratched);
        EXPECT_FALSE(control<QPushButton>(window, "cmdRead")->isEnabled());
        const bool byWizard = QString(way.what).contains("wizard");
        if (byWizard) {
            EXPECT_EQ(wizardShows, "Spring");
        }

        ui.clear();
        way.change(true);
        EXPECT_EQ(ui.questions(), QStringList{meetQuestion});
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
        EXPECT_EQ(w.currentMeet().Meetname(), way.meet);
        EXPECT_EQ(w.panelText(1), way.meet);
        EXPECT_EQ(w.panelText(3), QString(" %1 events").arg(way.events));
        EXPECT_EQ(Setupdata().getMeetFile(), way.file);
        EXPECT_EQ(control<QListWidget>(window, "lsEvents")->count(), way.events);
        EXPECT_EQ(entries->count(), 0);
        EXPECT_TRUE(control<QPushButton>(window, "cmdRead")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(window, "cmdScratch")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(window, "cmdUnscratch")->isEnabled());
        EXPECT_FALSE(gold().contains("Scratched")) << gold().toStdString();
        if (!QString(way.what).contains("editor")) {
            EXPECT_EQ(gold(), goldBefore);
        }
        if (byWizard) {
            EXPECT_EQ(wizardShows, "Autumn");
        }
    }
}

// Opening the meet editor changes no meet: with View meet entries holding
// scratches, it opens without a question, and closed without a change the
// scratches stay.
TEST_F(EntriesByEventCommandTest, TheMeetEditorOpenedAndClosedAsksNothingAndKeepsTheScratches)
{
    recordDatabase(dbPath());
    recordMeet(2, "Spring");
    Ledra6 &w = start();
    QWidget &window = byEvent(w);
    readGoldAndScratchAnn(window);
    auto *entries = control<QListWidget>(window, "lsEntries");
    const QString scratched = entries->item(0)->text();
    ui.clear();
    bool opened = false;
    whenModalOpens([&opened](QWidget &editor) {
        opened = true;
        qobject_cast<QDialog *>(&editor)->done(QDialog::Rejected);
    });
    w.menus().action(Ledra6Menus::Command::CreateOrEditMeet)->trigger();
    settle();
    EXPECT_TRUE(opened);
    EXPECT_EQ(ui.questions(), QStringList());
    EXPECT_EQ(ui.messages(), QStringList());
    ASSERT_GT(entries->count(), 0);
    EXPECT_EQ(entries->item(0)->text(), scratched);
    EXPECT_FALSE(control<QPushButton>(window, "cmdRead")->isEnabled());
}

// Another meet chosen while the window is open with nothing read: "Read in
// squads" read Spring's files with Autumn's events, and Save then wrote
// Spring's Gold.ini with Autumn's name and no entries. The window now turns
// to Autumn at once, with nothing to say.
TEST_F(EntriesByEventCommandTest, AnotherMeetChosenWithNothingReadTurnsTheWindowToThatMeet)
{
    recordDatabase(dbPath());
    recordMeet(2, "Spring");
    Ledra6 &w = start();
    QWidget &window = byEvent(w);
    ASSERT_EQ(control<QListWidget>(window, "lsSquads")->count(), 1);
    const QByteArray before = gold();
    selectAutumn(w);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
    EXPECT_EQ(control<QListWidget>(window, "lsEvents")->count(), 3);
    EXPECT_EQ(control<QListWidget>(window, "lsSquads")->count(), 0);
    EXPECT_TRUE(control<QPushButton>(window, "cmdRead")->isEnabled());
    control<QPushButton>(window, "cmdRead")->click();
    control<QPushButton>(window, "cmdSave")->click();
    settle();
    EXPECT_EQ(gold(), before);
}
