#include "Ledra6Fixture.h"
#include "shell/windows/Ledra6Menus.h"
#include "support/windows/NextModal.h"

#include "foundation/Setupdata.h"
#include "meets/Meet.h"
#include "support/windows/Settle.h"

#include <QDialog>
#include <QLabel>
#include <QDir>
#include <QPushButton>

// Another meet chosen in the entry wizard is the current meet at once: the
// main window's panels show it as after Select meet, and it is the meet of
// the next start-up.
TEST_F(Ledra6Test, EnterTeamInMeetShowsTheMeetChosenInTheWizard)
{
    makeClub({{"Smith", "Ann", "", true}});
    recordDatabase(dbPath());
    recordMeet(12, "Spring Splash");
    Meet autumn;
    QDir().mkpath(folders.path("meets/autumn"));
    autumn.setFilename(folders.path("meets/autumn/autumn"));
    autumn.setMeetname("Autumn Open");
    autumn.setMeetDate(QDate(2005, 10, 1));
    for (int i = 0; i < 3; ++i)
        autumn.Addevent("M", 0, 10, 100, 2, 0, 0, false);
    ASSERT_TRUE(autumn.saveMeet());
    Ledra6 &w = start();
    ASSERT_EQ(w.panelText(1), "Spring Splash");

    QStringList whileOpen;
    whenModalOpens([&](QWidget &wizard) {
        ui.answerWith(folders.path("meets/autumn/autumn.vs6"));
        wizard.findChild<QPushButton *>("SelNewMeet")->click();
        whileOpen << w.panelText(1) << w.panelText(2) << w.panelText(3);
        qobject_cast<QDialog *>(&wizard)->done(QDialog::Rejected);
    });
    w.menus().action(Ledra6Menus::Command::EnterTeamInMeet)->trigger();
    settle();
    EXPECT_EQ(whileOpen, QStringList({"Autumn Open", "10-01-2005", " 3 events"}));
    EXPECT_EQ(w.panelText(1), "Autumn Open");
    EXPECT_EQ(w.panelToolTip(1), "Autumn Open");
    Setupdata setup;
    setup.getDatabase();
    EXPECT_EQ(setup.getMeetFile(), folders.path("meets/autumn/autumn.vs6"));
}

// No meet chosen: Enter team in meet says how to choose one at step 1, and
// Print meet entries says there is no meet instead of opening on nothing.
TEST_F(Ledra6Test, WithoutAMeetTheEntryCommandsSaySo)
{
    makeClub({{"Smith", "Ann", "", true}});
    recordDatabase(dbPath());
    Ledra6 &w = start();
    QString stepOne;
    whenModalOpens([&](QWidget &wizard) {
        stepOne = wizard.findChild<QLabel *>("lbMeetName")->text();
        qobject_cast<QDialog *>(&wizard)->done(QDialog::Rejected);
    });
    w.menus().action(Ledra6Menus::Command::EnterTeamInMeet)->trigger();
    EXPECT_EQ(stepOne, "No meet selected: choose one with \"Select different meet\".");
    ui.clear();
    w.menus().action(Ledra6Menus::Command::PrintMeetEntries)->trigger();
    EXPECT_EQ(ui.messages(), QStringList{"No meet selected: open one with File > Open meet, then print its entries."});
    EXPECT_EQ(w.findChild<QDialog *>("PrintEntries"), nullptr);
}
