#include "Ledra6Fixture.h"
#include "support/windows/NextModal.h"

#include "platform/db/Database.h"
#include "shell/Ledra6Menus.h"

#include <QAction>
#include <QListWidget>

TEST_F(Ledra6Test, UssRegistrationNeedsADatabase)
{
    Ledra6 &w = start();
    w.menus().action("USS registration")->trigger();
    EXPECT_EQ(w.panelText(4), "Must open a database first");
    EXPECT_EQ(ui.beeps(), 1);
}

TEST_F(Ledra6Test, UssRegistrationOpensOnTheClubsSquads)
{
    makeClub({{"Smith", "John", "Mary", true}});
    {
        Database db;
        db.open(dbPath());
        db.execute("INSERT INTO Squads (SquadName) VALUES (?)", {"Gold"});
    }
    recordDatabase(dbPath());
    Ledra6 &w = start();
    QStringList titles;
    int squads = -1;
    whenModalOpens([&squads](QWidget &window) { squads = window.findChild<QListWidget *>("Squads")->count(); }, &titles);
    w.menus().action("USS registration")->trigger();
    EXPECT_EQ(titles, QStringList{"Enter USS Registration data"});
    EXPECT_EQ(squads, 1);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
}
