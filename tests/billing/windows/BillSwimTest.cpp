#include "OneFamilyFixture.h"

#include "billing/windows/BillSwim.h"
#include "foundation/Meets.h"
#include "meets/Meet.h"
#include "support/windows/NextModal.h"
#include "support/windows/Settle.h"

#include <QDir>
#include <QPushButton>

namespace {

// The meet Winter Open of one event, and the club's entry of Anna in it, in
// a folder of their own.
class BillSwimTest : public OneFamilyFixture
{
protected:
    BillSwimTest()
    {
        settings("[Team]\r\nInitials=DOL\r\n");
        Meets meets;
        meets.setDB(db);
        meets.createTable();
        QDir().mkpath(folders.path("meet"));
        Meet meet;
        meet.setFilename(folders.path("meet/Winter"));
        meet.setMeetname("Winter Open");
        meet.setMeetDate(QDate(2026, 2, 7));
        meet.Addevent("F", 0, 99, 100, 1, 0, 0, false);
        EXPECT_TRUE(meet.saveMeet());
        writeFile(folders.path("meet/DOL.Ent"), "Anna\r\nSmith\r\nXX\r\nF\r\n150101\r\n" + QByteArray::number(anna) +
                                                    "\r\n9\r\n1\r\n75\r\nY\r\nSome meet\r\n250101\r\n*****\r\n");
    }

    // Bill > Meet entries on the meet; a run that starts shows its charges,
    // and they are saved.
    void bill(bool runs)
    {
        BillSwim window;
        window.setDB(db);
        EXPECT_TRUE(window.chooseMeetFile(folders.path("meet/Winter.vs6")));
        QStringList opened;
        if (runs)
            whenModalOpens([](QWidget &results) { results.findChild<QPushButton *>("CommitIt")->click(); }, &opened);
        window.findChild<QPushButton *>("Bill")->click();
        settle();
        EXPECT_EQ(opened.size(), runs ? 1 : 0);
    }
    int charges() { return db.scalar("SELECT count(*) FROM Bills WHERE BillType = 1").toInt(); }
};

} // namespace

// A second run for one meet bills every swimmer again: it asks first,
// default No, as Fixed fees does.
TEST_F(BillSwimTest, BillingAMeetASecondTimeAsksFirstAndNoPostsNothing)
{
    bill(true);
    ASSERT_EQ(charges(), 1);
    EXPECT_EQ(ui.questions(), QStringList());

    const QString asked = "The entries of Winter Open (02-07-2026) were already posted: 1 charge in the ledger.\n"
                          "Post it again?";
    ui.answerNo();
    bill(false);
    EXPECT_EQ(ui.questions(), QStringList{asked});
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    EXPECT_EQ(charges(), 1);

    ui.clear();
    ui.answerYes();
    bill(true);
    EXPECT_EQ(ui.questions(), QStringList{asked});
    EXPECT_EQ(charges(), 2);
}
