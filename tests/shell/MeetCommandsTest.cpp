#include "Ledra6Fixture.h"
#include "WaysOut.h"
#include "support/windows/NextModal.h"

#include "foundation/Setupdata.h"
#include "support/SetupdataTestAccess.h"
#include "meets/Meet.h"
#include "shell/windows/Ledra6Menus.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

TEST_F(Ledra6Test, SelectMeetShowsDateAndCountAndRecordsTheFile)
{
    const QString meetFile = recordMeet(12, "Spring Splash");
    Ledra6 &w = start();
    ui.answerWith(""); // cancelled
    w.menus().button(Ledra6Menus::Button::Meet)->trigger();
    settle();
    EXPECT_EQ(w.panelText(3), " 12 events");
    EXPECT_EQ(ui.shown().back().request.filter, "Meet files|*.vs4;*.vs6");
    EXPECT_EQ(ui.shown().back().request.proposedName, "*.VS6");
    // Meets live in the one meets folder, where the dialog starts.
    EXPECT_EQ(ui.shown().back().request.initialFolder, Meet::meetsFolder());

    Setupdata setup;
    setup.getDatabase();
    SetupdataTestAccess::setMeetFile(setup, "");
    ui.answerWith(meetFile);
    w.menus().action(Ledra6Menus::Command::SelectMeet)->trigger();
    settle();
    EXPECT_EQ(w.panelText(1), "Spring Splash");
    EXPECT_EQ(w.panelToolTip(1), "Spring Splash");
    EXPECT_EQ(w.panelText(2), "04-09-2005");
    EXPECT_EQ(w.panelText(3), " 12 events");
    EXPECT_EQ(setup.getMeetFile(), meetFile);
}

// A file that is no meet (a zip named .vs6, an empty .sd3, a .vs6 of
// another kind) is refused and said; the current meet, the settings and the
// folder stay as they were.
TEST_F(Ledra6Test, OpenMeetRefusesAFileThatIsNoMeetFile)
{
    const QString meetFile = recordMeet(12, "Spring Splash");
    Ledra6 &w = start();
    const QString folder = folders.path("notmeets");
    QDir().mkpath(folder);
    const struct { const char *name; QByteArray content; const char *why; } cases[] = {
        {"backup.vs6", QByteArray("PK\x03\x04\x14\0\0\0\x08\0", 10), "it has no [Meet] section"},
        {"empty.sd3", QByteArray(), "meet files end in .vs6 or .vs4"},
        {"blank.vs6", QByteArray("\r\n"), "it is empty"},
        {"other.vs6", QByteArray("[Printer]\r\nName=PDF\r\n"), "it has no [Meet] section"}};
    for (const auto &c : cases) {
        QFile file(folder + "/" + c.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        ui.clear();
        ui.answerWith(file.fileName());
        w.menus().action(Ledra6Menus::Command::SelectMeet)->trigger();
        settle();
        ASSERT_EQ(ui.messages().size(), 1) << c.name;
        EXPECT_TRUE(ui.messages()[0].startsWith(QDir::toNativeSeparators(file.fileName()) + " is no meet file: "))
            << ui.messages()[0].toStdString();
        EXPECT_TRUE(ui.messages()[0].contains(c.why)) << ui.messages()[0].toStdString();
        EXPECT_EQ(w.currentMeet().Meetname(), "Spring Splash") << c.name;
        EXPECT_EQ(w.panelText(3), " 12 events") << c.name;
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QStringList({"backup.vs6", "blank.vs6", "empty.sd3", "other.vs6"}));
    Setupdata setup;
    setup.getDatabase();
    EXPECT_EQ(setup.getMeetFile(), meetFile);
}

TEST_F(Ledra6Test, CreateOrEditMeetShowsAndRecordsTheMeetTheEditorSaved)
{
    const QString meetFile = recordMeet(12, "Spring Splash");
    Ledra6 &w = start();
    QStringList titles;
    whenModalOpens(
        [](QWidget &editor) {
            typeInto(*editor.findChild<QLineEdit *>("mtName"), "Summer Splash");
            editor.findChild<QAbstractButton *>("Save")->click();
        },
        &titles);
    w.menus().action(Ledra6Menus::Command::CreateOrEditMeet)->trigger();
    settle();
    EXPECT_EQ(titles, QStringList({"Enter Meet Events and Cutoff times"}));
    EXPECT_EQ(w.panelText(1), "Summer Splash");
    EXPECT_EQ(w.panelText(3), " 12 events");
    Setupdata setup;
    setup.getDatabase();
    EXPECT_EQ(QFileInfo(setup.getMeetFile()), QFileInfo(meetFile));
    // Cancelled: nothing is read again. The name typed is let go when asked.
    whenModalOpens([](QWidget &editor) { typeInto(*editor.findChild<QLineEdit *>("mtName"), "Lost"); });
    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::CreateOrEditMeet)->trigger();
    settle();
    EXPECT_EQ(w.panelText(1), "Summer Splash");
}

// Events change in the current meet at once; closed without a save, the
// meet editor leaves none of them there.
TEST_F(Ledra6Test, CreateOrEditMeetClosedWithoutSavingReadsTheRecordedMeetAgain)
{
    const QString meetFile = recordMeet(12, "Spring Splash");
    Ledra6 &w = start();
    int eventsWhileEditing = 0;
    const auto addEventsAndQuit = [&](QWidget &editor) {
        editor.findChild<QAbstractButton *>("Strokes0")->click();
        editor.findChild<QAbstractButton *>("ADDEV")->click(); // girls and boys
        eventsWhileEditing = w.currentMeet().eventCount();
        ui.answerYes();
        editor.findChild<QAbstractButton *>("Quit")->click();
    };
    whenModalOpens(addEventsAndQuit);
    w.menus().action(Ledra6Menus::Command::CreateOrEditMeet)->trigger();
    settle();
    EXPECT_EQ(eventsWhileEditing, 14);
    EXPECT_EQ(w.currentMeet().eventCount(), 12);
    EXPECT_EQ(w.panelText(3), " 12 events");
    Setupdata setup;
    setup.getDatabase();
    EXPECT_EQ(setup.getMeetFile(), meetFile);

    // With no meet recorded, the meet is empty again.
    SetupdataTestAccess::setMeetFile(setup, "");
    whenModalOpens(addEventsAndQuit);
    w.menus().action(Ledra6Menus::Command::CreateOrEditMeet)->trigger();
    settle();
    EXPECT_EQ(eventsWhileEditing, 14);
    EXPECT_EQ(w.currentMeet().eventCount(), 0);
    EXPECT_TRUE(w.currentMeet().getPath().isEmpty());
    // No meet: the panels show none, not a date of nothing and "0 events".
    for (int panel = 1; panel <= 3; ++panel)
        EXPECT_EQ(w.panelText(panel), "") << panel;
}

// The meet editor's changes not saved are asked about by every way the
// program or its database goes, default No; No keeps the program, the
// database, the editor and its change, which Save then writes.
TEST_F(Ledra6Test, EveryWayOutAsksAboutTheMeetEditorsChangesAndNoKeepsThem)
{
    makeClub({{"Smith", "John", "", true}});
    recordDatabase(dbPath());
    const QString meetFile = recordMeet(12, "Spring Splash");
    Ledra6 &w = start();
    w.show();
    const QString elsewhere = folders.path("elsewhere");
    QDir().mkpath(elsewhere);
    const QString question = "The changes made in the meet editor have not been saved.\rClose the window and drop them?";
    whenModalOpens([&](QWidget &editor) {
        editor.findChild<QAbstractButton *>("Strokes0")->click();
        editor.findChild<QAbstractButton *>("ADDEV")->click(); // girls and boys
        for (const WayOut &way : waysOut(w, ui, dbPath(), elsewhere + "/Corvalin.mdb")) {
            SCOPED_TRACE(way.what);
            ui.clear();
            way.go(false);
            expectAskedOnceDefaultNo(ui, question);
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(editor.isVisible());
            EXPECT_TRUE(w.dbOpen());
            EXPECT_EQ(w.currentMeet().eventCount(), 14);
        }
        ui.clear();
        editor.findChild<QAbstractButton *>("Save")->click();
    });
    w.menus().action(Ledra6Menus::Command::CreateOrEditMeet)->trigger();
    settle();
    EXPECT_FALSE(QFileInfo::exists(elsewhere + "/Corvalin.mdb"));
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + "/Corvalin.mdo"));
    EXPECT_EQ(w.panelText(3), " 14 events");
    Meet saved;
    ASSERT_TRUE(saved.readMeet(meetFile));
    EXPECT_EQ(saved.eventCount(), 14);
}
