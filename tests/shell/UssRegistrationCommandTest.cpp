/*
 * Checks that four menu commands open their modal windows and that the USS Registration window
 * lists the club's squads. Each test starts the app through the fixture and registers a
 * whenModalOpens callback before triggering a command, so the callback runs on the window and its
 * title is added to titles. The first test runs with no database open and expects every named list
 * or grid to be empty. The second writes one squad into the club database before starting.
 */
#include "Ledra6Fixture.h"
#include "support/windows/NextModal.h"

#include "platform/db/Database.h"
#include "shell/windows/Ledra6Menus.h"
#include "support/windows/Settle.h"

#include <QAction>
#include <QAbstractItemView>
#include <QListWidget>
#include <QPushButton>

// Without a database these four open their windows, empty, and every button
// there works (the guarded commands beep instead).
TEST_F(Ledra6Test, CommandsWithoutTheDatabaseTestOpenTheirWindowsEmpty)
{
    Ledra6 &w = start();
    ASSERT_FALSE(w.dbOpen());
    QStringList titles;
    // Each command with the list or grid of the club's rows its window shows.
    using Id = Ledra6Menus::Command;
    const std::pair<Id, const char *> commands[] = {
        {Id::FastestTimes, "grid"}, {Id::UssRegistration, "Squads"}, {Id::MoveBetweenSquads, "lsFrom"}, {Id::EditMeets, "mtGrid"}};
    for (const auto &entry : commands) {
        const Id command = entry.first;
        const char *rows = entry.second;
        whenModalOpens(
            [command, rows](QWidget &window) {
                const auto *view = window.findChild<QAbstractItemView *>(rows);
                ASSERT_NE(view, nullptr) << command;
                EXPECT_EQ(view->model()->rowCount(), 0) << command;
                for (QPushButton *button : window.findChildren<QPushButton *>()) {
                    // Removing '&' drops the shortcut marker, so "&Close" compares equal to
                    // "Close".
                    const QString caption = QString(button->text()).remove('&');
                    // Close and Cancel are skipped so the window stays open until every other
                    // button has been clicked.
                    if (button->isVisible() && button->isEnabled() && caption != "Close" && caption != "Cancel")
                        button->click();
                }
            },
            &titles);
        w.menus().action(command)->trigger();
    }
    EXPECT_EQ(titles, QStringList({"View fastest times", "Enter USS Registration data", "Move swimmers between squads",
                                   "Edit meet information"}));
    EXPECT_EQ(ui.beeps(), 0);
    EXPECT_NE(w.panelText(4), "Must open a database first");
    // Show has no times to read and says so; nothing failed.
    EXPECT_EQ(ui.messages(), QStringList({"No database is open: there are no times to show."}));
}

TEST_F(Ledra6Test, UssRegistrationOpensOnTheClubsSquads)
{
    makeClub({{"Smith", "John", "Mary", true}});
    {
        // This block ends the Database object before recordDatabase and start use the file.
        Database db;
        db.open(dbPath());
        db.execute("INSERT INTO Squads (SquadName) VALUES (?)", {"Gold"});
    }
    recordDatabase(dbPath());
    Ledra6 &w = start();
    QStringList titles;
    // With -1, a callback that never ran fails the count check rather than passing as zero.
    int squads = -1;
    whenModalOpens([&squads](QWidget &window) { squads = window.findChild<QListWidget *>("Squads")->count(); }, &titles);
    w.menus().action(Ledra6Menus::Command::UssRegistration)->trigger();
    settle();
    EXPECT_EQ(titles, QStringList{"Enter USS Registration data"});
    EXPECT_EQ(squads, 1);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
}
