#include "Ledra6Fixture.h"

#include "billing/BilledMeets.h"
#include "billing/MeetEntryBilling.h"
#include "meets/Meet.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QAction>

namespace {

// A meet whose entries were billed stays known as billed once "Compress
// bills to single balances" has replaced its rows by one balance a family:
// Bill > Meet entries then asks before posting them again.
TEST_F(Ledra6Test, ACompressedMeetIsStillKnownAsBilled)
{
    makeClub({{"Smith", "John", "Mary", true}});
    const QDate day(2005, 4, 9);
    qint32 meetKey = 0;
    {
        Database db;
        db.open(dbPath());
        const qint32 family = db.scalar("SELECT ParentKey FROM Parents").toInt();
        db.execute("INSERT INTO Kids (ParentKey, Frname, Nickname, Lname) VALUES (?, 'Ann', 'Ann', 'Smith')", {family});
        const qint32 ann = db.scalar("SELECT KidKey FROM Kids").toInt();
        db.execute("INSERT INTO Meets (MeetName, MeetDate) VALUES ('Spring', ?)", {day});
        meetKey = db.scalar("SELECT MeetKey FROM Meets").toInt();
        db.execute("INSERT INTO Bills (KidKey, BillType, Desc, Postdate, BillAmt, MeetKey) VALUES (?, 1, 'Spring', ?, ?, ?)",
                   {ann, day, QVariant::fromValue(Currency::fromUnits(-12)), meetKey});
        BilledMeets::add(db, meetKey, 1);
    }
    Ledra6 &w = start();
    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::CompressBills)->trigger();
    Database &on = *w.database();
    ASSERT_EQ(on.scalar("SELECT COUNT(*) FROM Bills WHERE MeetKey = ?", {meetKey}).toInt(), 0);
    Meet spring;
    spring.setMeetname("Spring");
    spring.setMeetDate(day);
    EXPECT_EQ(MeetEntryBilling(on).postedBefore(spring), 1);
}

} // namespace
