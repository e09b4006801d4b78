#include "Ledra6Fixture.h"
#include "support/windows/Settle.h"

#include <QAction>

// Getting Started with a database open leaves out the steps that create and
// open one: telling a club to create a database beside its own invites a
// second club file.
TEST_F(Ledra6Test, GettingStartedWithADatabaseOpenSkipsCreatingOne)
{
    makeClub({{"Smith", "John", "Mary", true}});
    recordDatabase(dbPath());
    Ledra6 &w = start();
    ASSERT_TRUE(w.dbOpen());
    w.menus().action(Ledra6Menus::Command::GettingStarted)->trigger();
    settle();
    ASSERT_EQ(ui.messages().size(), 1);
    const QString text = ui.messages()[0];
    EXPECT_TRUE(text.startsWith("Your database is open: " + dbPath() + "\r\r1. Enter the club's name"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("create a database")) << text.toStdString();
    EXPECT_FALSE(text.contains("Create database")) << text.toStdString();
}
