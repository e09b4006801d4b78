#include "Ledra6Fixture.h"
#include "platform/Folders.h"

#include "platform/SingleInstance.h"
#include "platform/db/Database.h"
#include "shell/windows/FamiliesTab.h"
#include "shell/windows/Ledra6Menus.h"
#include "shell/windows/RelaysTab.h"
#include "shell/windows/StatusPanel.h"
#include "shell/windows/SwimmersTab.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/ListClicks.h"
#include "support/windows/Settle.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The status panels of a shown window whose text does not show whole, as
// "Panel4 cut: text": drawn wider than the room its frame leaves, not on one
// line, or shortened anywhere but by whole folders out of its middle, or
// without the whole text as its tooltip.
QStringList cutPanels(QMainWindow &window)
{
    QStringList cut;
    for (const StatusPanel *panel : window.statusBar()->findChildren<StatusPanel *>()) {
        const QString whole = panel->textShown();
        if (!panel->isVisible() || whole.isEmpty())
            continue;
        const QString shown = panel->text();
        const QFontMetrics metrics(panel->font());
        // A label in a frame draws its text half an x in from the left.
        const int room = panel->contentsRect().width() - metrics.horizontalAdvance(u'x') / 2;
        const QString name = panel->objectName();
        if (metrics.horizontalAdvance(shown) > room || metrics.height() > panel->contentsRect().height())
            cut << name + " cut: " + shown + QString(" (%1 pixels in %2)").arg(metrics.horizontalAdvance(shown)).arg(room);
        if (panel->toolTip() != whole)
            cut << name + " tooltip: " + panel->toolTip();
        if (shown == whole)
            continue;
        const qsizetype gap = shown.indexOf("/…/");
        const QString head = shown.left(gap + 1);
        const QString tail = shown.mid(gap + 2);
        if (gap < 0 || !whole.startsWith(head) || !whole.endsWith(tail) || head.size() + tail.size() >= whole.size())
            cut << name + " shortened inside a folder: " + shown;
    }
    return cut;
}

} // namespace

// At the window's first size, at 1024 x 768 and at 1920 x 1080 every status
// panel shows its text whole on one line: the hint where no database was
// found, a club's long path beside a long meet's name, date and count, and a
// message in its place. A path too long for its panel leaves whole folders
// out of its middle; its tooltip holds it whole.
TEST_F(Ledra6Test, EveryStatusPanelShowsItsTextWholeAtEachSize)
{
    const auto shown = [this](QSize size) {
        Ledra6 &w = *window;
        if (size.isValid())
            w.resize(size);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        keepScreenshot(w);
        return cutPanels(w);
    };
    start();
    ASSERT_EQ(shown({}), QStringList());
    EXPECT_TRUE(window->panelText(4).startsWith("No database:"));
    // Empty, the meet's panels leave panel 4 the room.
    for (int panel = 1; panel <= 3; ++panel)
        EXPECT_FALSE(window->statusBar()->findChild<QLabel *>(QString("Panel%1").arg(panel))->isVisible()) << panel;

    // A 120-character path, recorded in lower case while the file is named
    // Corvalin.mdb.
    window.reset();
    QTemporaryDir home;
    const QString folder = home.path() + "/volunteer/Documents/Swimming/Riverside Dolphins Aquatic Club/Records";
    const QString club = folder + QString(120 - folder.size() - 13, u'x').prepend(u'/') + "/Corvalin.mdb";
    ASSERT_GE(club.size(), 120);
    makeClubAt(club, {{"Smith", "Ann", "", true}});
    recordDatabase(QString(club).replace("Corvalin.mdb", "corvalin.mdb"));
    recordMeet(12, "Riverside Dolphins Long Course Summer Championships and Senior Invitational at Middletown");
    start();
    EXPECT_EQ(window->panelText(4), club);
    for (const QSize size : {QSize(), QSize(1024, 768), QSize(1920, 1080)}) {
        window->setStatus(club);
        EXPECT_EQ(shown(size), QStringList()) << size.width();
        EXPECT_EQ(window->panelToolTip(4), club);
        window->setStatus("No duplicate times were found.");
        EXPECT_EQ(shown(size), QStringList()) << size.width();
        EXPECT_EQ(window->statusBar()->findChild<QLabel *>("Panel4")->text(), "No duplicate times were found.");
    }
    // The path shows whole where the window leaves it the room.
    window->setStatus(club);
    shown({1920, 1080});
    EXPECT_EQ(window->statusBar()->findChild<QLabel *>("Panel4")->text(), club);
    // A long meet name beside a long message widens the window only to the
    // screen's edge; the tooltip keeps the message whole.
    window->resize(1024, 768);
    const QString message = QString("Every swimmer of the club was read and stored again ").repeated(6);
    window->setStatus(message);
    shown({});
    EXPECT_LE(window->width(), window->screen()->availableGeometry().width());
    EXPECT_LE(window->minimumSizeHint().width(), window->screen()->availableGeometry().width());
    EXPECT_EQ(window->panelToolTip(4), message);
}

// What Create database leaves in the status bar while none is open, beside
// a long meet's name: the message's words whole at 1024 x 768 and at
// 1920 x 1080 (there with the whole path), and once the new database is
// opened its whole path where it fits.
TEST_F(Ledra6Test, TheCreateMessageAndTheNewPathShowWholeAtEachSize)
{
    recordMeet(12, "Riverside Dolphins Long Course Summer Championships");
    start();
    const QString folder = folders.path("volunteer/Documents/Swimming/Riverside Dolphins Aquatic Club/Records");
    QDir().mkpath(folder);
    ui.answerWith(folder + "/Corvalin.mdb");
    window->menus().action(Ledra6Menus::Command::CreateDatabase)->trigger();
    const QString created = window->panelText(4);
    ASSERT_TRUE(created.endsWith(" was created and is not open yet)")) << created.toStdString();
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        window->resize(size);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
        EXPECT_EQ(cutPanels(*window), QStringList()) << size.width();
        // Its words stay whole; only folders of the path may give way.
        EXPECT_TRUE(window->statusBar()->findChild<QLabel *>("Panel4")->text().endsWith("/Corvalin.mdb was created and is not open yet)"))
            << size.width();
        EXPECT_EQ(window->panelToolTip(4), created);
    }
    EXPECT_EQ(window->statusBar()->findChild<QLabel *>("Panel4")->text(), created);
    // Made narrower by hand, the window keeps the room its panels need.
    window->resize(400, 768);
    settle();
    EXPECT_EQ(cutPanels(*window), QStringList());
    ui.answerWith(folder + "/Corvalin.mdb");
    window->menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    ASSERT_TRUE(window->dbOpen());
    EXPECT_EQ(cutPanels(*window), QStringList());
    EXPECT_EQ(window->statusBar()->findChild<QLabel *>("Panel4")->text(), folder + "/Corvalin.mdb");
    EXPECT_EQ(window->panelToolTip(4), folder + "/Corvalin.mdb");
}

// Without a meet, the Create message shows whole at the window's first
// size: the window widens for it as far as the screen allows, past half of
// it (in a font that makes the message wider than half this screen, as the
// usual font does on a screen of 1280 pixels).
TEST_F(Ledra6Test, TheCreateMessageShowsWholeAtTheFirstSizeWithoutAMeet)
{
    start();
    QFont large = window->font();
    large.setPixelSize(26);
    for (StatusPanel *panel : window->statusBar()->findChildren<StatusPanel *>())
        panel->setFont(large);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ui.answerWith(folders.path("club") + "/Corvalin.mdb");
    QDir().mkpath(folders.path("club"));
    window->menus().action(Ledra6Menus::Command::CreateDatabase)->trigger();
    settle();
    ASSERT_TRUE(window->panelText(4).endsWith(" was created and is not open yet)")) << window->panelText(4).toStdString();
    EXPECT_EQ(cutPanels(*window), QStringList());
    const QLabel *panel = window->statusBar()->findChild<QLabel *>("Panel4");
    EXPECT_TRUE(panel->text().endsWith("/Corvalin.mdb was created and is not open yet)")) << panel->text().toStdString();
    EXPECT_LE(window->frameGeometry().width(), window->screen()->availableGeometry().width());
}

// A meet name as long as its column takes beside a long message, in a font
// large enough that half the screen each is more than the screen: the window
// stays on the screen, the message giving way first.
TEST_F(Ledra6Test, ALongMeetNameBesideALongMessageKeepsTheWindowOnTheScreen)
{
    recordMeet(20, QString("Riverside Dolphins Long Course Summer Championships ").repeated(2).left(100));
    start();
    QFont large = window->font();
    large.setPixelSize(22);
    window->statusBar()->setFont(large);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QString message = QString("Every swimmer of the club was read and stored again ").repeated(6);
    window->setStatus(message);
    QCoreApplication::processEvents();
    const int screenWidth = window->screen()->availableGeometry().width();
    EXPECT_LE(window->minimumSizeHint().width(), screenWidth);
    EXPECT_LE(window->frameGeometry().right(), window->screen()->availableGeometry().right());
    EXPECT_EQ(window->panelToolTip(4), message);
    EXPECT_EQ(window->panelToolTip(1), window->panelText(1));
}

TEST_F(Ledra6Test, WithoutDatabaseFileStartsQuietlyAndShowsTheMeet)
{
    recordMeet(12, "Spring Splash");
    Ledra6 &w = start();
    EXPECT_FALSE(w.dbOpen());
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_EQ(w.windowTitle(), "KVR Corvalin Pro 6.7");
    EXPECT_EQ(w.tabs().currentIndex(), Ledra6::FamiliesPage);
    EXPECT_EQ(w.familiesTab().parentList()->count(), 0);
    EXPECT_EQ(w.relaysTab().lsRelayAges()->count(), 0);
    // The meet as Select meet shows it.
    EXPECT_EQ(w.panelText(1), "Spring Splash");
    EXPECT_EQ(w.panelText(2), "04-09-2005");
    EXPECT_EQ(w.panelText(3), " 12 events");
    EXPECT_EQ(w.panelToolTip(1), "Spring Splash");
    EXPECT_TRUE(w.menus().action(Ledra6Menus::Command::ViewActiveFamilies)->isChecked());
    EXPECT_FALSE(w.menus().action(Ledra6Menus::Command::BestTimesForSwimmer)->isEnabled());

    // Leaving Families: the caption changes and the Bill menu goes; the
    // squad list stays empty, quietly: a tab change is no command to refuse.
    const QString hint = w.panelText(4);
    w.tabs().setCurrentIndex(Ledra6::SwimmersPage);
    EXPECT_EQ(w.windowTitle(), "KVR Corvalin Pro 6.6");
    EXPECT_FALSE(w.menus().menu(Ledra6Menus::Menu::Bill)->menuAction()->isVisible());
    EXPECT_EQ(ui.beeps(), 0);
    EXPECT_EQ(w.panelText(4), hint);
    EXPECT_EQ(w.swimmersTab().lsSquads()->count(), 0);
    // Swimmers to Relays shows it again; Relays back to Families leaves it.
    w.tabs().setCurrentIndex(Ledra6::RelaysPage);
    EXPECT_TRUE(w.menus().menu(Ledra6Menus::Menu::Bill)->menuAction()->isVisible());
    w.tabs().setCurrentIndex(Ledra6::FamiliesPage);
    w.tabs().setCurrentIndex(Ledra6::RelaysPage);
    EXPECT_FALSE(w.menus().menu(Ledra6Menus::Menu::Bill)->menuAction()->isVisible());
    w.tabs().setCurrentIndex(Ledra6::FamiliesPage);
    EXPECT_FALSE(w.menus().menu(Ledra6Menus::Menu::Bill)->menuAction()->isVisible());
}

TEST_F(Ledra6Test, EmptyMeetFileLeavesThePanelsEmpty)
{
    Ledra6 &w = start();
    for (int panel = 1; panel <= 3; ++panel)
        EXPECT_EQ(w.panelText(panel), "") << panel;
    EXPECT_EQ(w.panelText(4), "No database: create or open one with File > Database... (none at " + dbPath() + ")");
}

TEST_F(Ledra6Test, ADatabaseStartUpCannotOpenIsNamedWithWhyAndWhatToDo)
{
    makeClub({{"Miller", "Anne", "", true}});
    const QByteArray whole = [&] {
        QFile file(dbPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(whole.isEmpty());
    writeFile(folders.path("club/Corvalin.mdo"), whole);
    // Another program's database: refused and not written into.
    const QString foreign = folders.path("foreign.db");
    {
        Database db;
        db.create(foreign);
        db.execute("CREATE TABLE Standards (Cut REAL)");
    }
    struct Case { const char *what; QByteArray content; QString says; };
    const Case cases[] = {
        {"not a database", "Jones,Ann,F,12\r\n", " is not a Corvalin Pro database.\rIf it is the club's database, unzip your last zip backup, or copy "},
        {"cut short", whole.left(whole.size() - 4096), " is damaged: the database file is cut short.\rIf it is the club's database, unzip your last zip backup, or copy "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(dbPath(), c.content);
        window.reset();
        ui.clear();
        Ledra6 &w = start();
        EXPECT_FALSE(w.dbOpen());
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages()[0].startsWith(dbPath() + c.says + folders.path("club/Corvalin.mdo"))) << ui.messages()[0].toStdString();
        EXPECT_TRUE(ui.messages()[0].endsWith("and open that with File > Database... > Open database.")) << ui.messages()[0].toStdString();
        EXPECT_EQ(ui.shown().back().title, "Database not opened");
    }

    recordDatabase(foreign);
    window.reset();
    ui.clear();
    start();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith(foreign + " is not a Corvalin Pro database.\r")) << ui.messages()[0].toStdString();
    Database db;
    db.open(foreign);
    EXPECT_EQ(db.tableNames(), QStringList{"Standards"});
}

TEST_F(Ledra6Test, OpensTheRecordedDatabaseWithItsFamiliesAndRelayAges)
{
    makeClub({{"Miller", "Anne", "Bob", true}, {"Adams", "Cy", "   ", true}, {"Zeta", "Old", "", false}},
             {{13, 14}, {0, 10}, {11, 12}, {0, 10}});
    Ledra6 &w = start();
    ASSERT_TRUE(w.dbOpen());
    EXPECT_EQ(entries(w.familiesTab().parentList()), QStringList({"Adams, Cy", "Miller, Anne & Bob"}));
    EXPECT_EQ(entries(w.relaysTab().lsRelayAges()), QStringList({" 10&U", " 11- 12", " 13- 14"}));
    EXPECT_EQ(w.relaysTab().lsRelayAges()->currentRow(), 0);
    ASSERT_EQ(w.relayAges().size(), 3);

    w.menus().action(Ledra6Menus::Command::ViewAllFamilies)->trigger();
    settle();
    EXPECT_TRUE(w.menus().action(Ledra6Menus::Command::ViewAllFamilies)->isChecked());
    EXPECT_FALSE(w.menus().action(Ledra6Menus::Command::ViewActiveFamilies)->isChecked());
    EXPECT_EQ(w.familiesTab().parentList()->count(), 3);
    w.menus().action(Ledra6Menus::Command::ViewActiveFamilies)->trigger();
    settle();
    EXPECT_EQ(w.familiesTab().parentList()->count(), 2);
}

TEST_F(Ledra6Test, DatabaseWithoutRelayResultsSelectsNoAgeGroup)
{
    makeClub({});
    Ledra6 &w = start();
    EXPECT_TRUE(w.dbOpen());
    EXPECT_EQ(w.relaysTab().lsRelayAges()->count(), 0);
    EXPECT_EQ(w.relaysTab().lsRelayAges()->currentRow(), -1);
}

TEST_F(Ledra6Test, SeedsTheTeamSettingsFromTheProgramSettingsOnce)
{
    const QString valin = dataFolder() + "/Valin6.ini";
    ASSERT_FALSE(QFileInfo::exists(valin));
    const QByteArray ledra = readFile(folders.data() + "/Ledra6.ini");
    ASSERT_FALSE(ledra.isEmpty());
    start();
    EXPECT_EQ(readFile(valin), ledra);

    window.reset();
    writeFile(valin, "[Team]\r\nTeamName=Sharks\r\n");
    start();
    EXPECT_EQ(readFile(valin), "[Team]\r\nTeamName=Sharks\r\n");
}

TEST_F(Ledra6Test, AnInstalledProgramSeedsWritableTeamSettingsFromItsShippedFile)
{
    // Installed read-only, with no Ledra6.ini of the user's yet: the shipped
    // one names the database and seeds the team settings.
    QFile::remove(folders.data() + "/Ledra6.ini");
    const QString shipped = folders.program() + "/Ledra6.ini";
    const QByteArray ledra = "[Directory]\r\nDatabase=" + dbPath().toUtf8() + "\r\n[Team]\r\nTeamName=Shipped\r\n";
    writeFile(shipped, ledra);
    QFile::setPermissions(shipped, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    start();
    const QString valin = dataFolder() + "/Valin6.ini";
    EXPECT_EQ(readFile(valin), ledra);
    EXPECT_TRUE(QFileInfo(valin).permissions() & QFileDevice::WriteOwner);
    EXPECT_FALSE(QFileInfo::exists(folders.data() + "/Ledra6.ini"));
}

TEST_F(Ledra6Test, SecondCopyIsRefused)
{
    SingleInstance running;
    ASSERT_TRUE(running.tryLock());
    Ledra6 second;
    EXPECT_FALSE(second.Load());
    EXPECT_EQ(ui.messages(), QStringList{"A copy of Corvalin Pro is already running"});
    EXPECT_FALSE(second.dbOpen());
}

TEST_F(Ledra6Test, ChoosingAFamilyListsItsSwimmers)
{
    makeClub({{"Miller", "Anne", "", true}, {"Adams", "Cy", "", true}});
    {
        Database db;
        db.open(dbPath());
        db.execute("INSERT INTO Kids (ParentKey, Nickname) VALUES (1, 'Sam'), (2, 'Dee'), (1, 'Al')");
    }
    Ledra6 &w = start();
    QListWidget *families = w.familiesTab().parentList();
    clickLine(families, 1);
    EXPECT_EQ(entries(w.familiesTab().kidlist()), QStringList({"Sam", "Al"}));
    clickLine(families, 0);
    EXPECT_EQ(entries(w.familiesTab().kidlist()), QStringList({"Dee"}));
    w.Refresh_ps();
    EXPECT_EQ(w.familiesTab().kidlist()->count(), 0);
    EXPECT_EQ(w.familiesTab().chosenFamily(), -1);
}
