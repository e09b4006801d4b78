#include "OneFamilyFixture.h"

#include "billing/windows/BillSwim.h"
#include "foundation/Meets.h"
#include "meets/Meet.h"
#include "support/windows/NextModal.h"
#include "support/windows/Settle.h"

#include <QDir>
#include <QRegularExpression>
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
    int meets() { return db.scalar("SELECT count(*) FROM Meets").toInt(); }
    // The meet file as another program left it: its Date line replaced, or
    // gone when the line given is empty.
    QString meetFileDated(const QString &name, const QByteArray &dateLine)
    {
        QByteArray text = readFile(folders.path("meet/Winter.vs6"));
        text.replace(QRegularExpression("Date=[^\r\n]*\r?\n").match(QString::fromLatin1(text)).captured().toLatin1(),
                     dateLine.isEmpty() ? QByteArray() : dateLine + "\r\n");
        // A folder of its own with the club's entry: a folder of several
        // meets holds no entry file of the earlier version's.
        QDir().mkpath(folders.path(name));
        writeFile(folders.path(name + "/DOL.Ent"), readFile(folders.path("meet/DOL.Ent")));
        const QString path = folders.path(name + "/Winter.vs6");
        writeFile(path, text);
        return path;
    }
    // Select meet file... answered with the file, then Bill, as the user does.
    void chooseAndBill(BillSwim &window, const QString &path)
    {
        ui.answerWith(path);
        window.findChild<QPushButton *>("SelectMeet")->click();
        settle();
        QPushButton *bill = window.findChild<QPushButton *>("Bill");
        if (bill->isEnabled())
            whenModalOpens([](QWidget &results) { results.findChild<QPushButton *>("CommitIt")->click(); });
        bill->click();
        settle();
    }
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

// The charges hang on the meet by its name and date: a meet file dated as no
// meet is (never dated, or a year outside 1900-2099) is told in words before
// anything is posted, and nothing reaches the ledger or the meets. One
// without a date line is the meet of today, as its reader takes it.
TEST_F(BillSwimTest, AMeetWithoutADateIsToldBeforeAnythingIsPosted)
{
    const struct
    {
        const char *file;
        QByteArray dateLine;
        const char *told; // empty: billed, under today's date
    } cases[] = {
        {"Undated", "Date=12-30-1899", "The meet Winter Open (%1) has no date. Its charges are posted under the meet's name and date: "
                                       "give the meet its date in Meets > Create or Edit meet, save it, and choose the meet file here again. "
                                       "Nothing was billed."},
        {"Far", "Date=01-01-2150", "\"01-01-2150\" is not a meet date"},
        {"Early", "Date=06-01-1899", "\"06-01-1899\" is not a meet date"},
        {"NoLine", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        ui.clear();
        db.execute("DELETE FROM Bills");
        db.execute("DELETE FROM Meets");
        const QString path = meetFileDated(c.file, c.dateLine);
        BillSwim window;
        window.setDB(db);
        chooseAndBill(window, path);
        const QString all = ui.messages().join('\n');
        EXPECT_FALSE(all.contains("Meets:")) << all.toStdString();
        if (QString(c.told).isEmpty()) {
            EXPECT_EQ(ui.messages(), QStringList());
            EXPECT_EQ(charges(), 1);
            EXPECT_EQ(db.scalar("SELECT MeetDate FROM Meets").toDate(), QDate::currentDate());
            continue;
        }
        EXPECT_TRUE(all.contains(QString(c.told).arg(QDir::toNativeSeparators(path)))) << all.toStdString();
        EXPECT_FALSE(window.findChild<QPushButton *>("Bill")->isEnabled());
        EXPECT_EQ(charges(), 0);
        EXPECT_EQ(meets(), 0);
    }
}

// The charges hang on the meet by its name too: a meet file that gives the
// meet no name, one longer than the meets keep, or one holding a tab, is
// told in words before anything is posted, and nothing reaches the ledger or
// the meets.
TEST_F(BillSwimTest, AMeetWithoutAUsableNameIsToldBeforeAnythingIsPosted)
{
    const QString longName(101, 'W');
    const struct
    {
        const char *file;
        QString nameLine;
        QString told;
    } cases[] = {
        {"Empty", "Name=", "The meet file %1 gives the meet no name. Its charges are posted under the meet's name and date: "
                           "give the meet its name in Meets > Create or Edit meet, save it, and choose the meet file here again. "
                           "Nothing was billed."},
        {"Blank", "Name=   ", "The meet file %1 gives the meet no name."},
        {"NoLine", "", "The meet file %1 gives the meet no name."},
        {"Long", "Name=" + longName, "The meet " + longName + " (%1) has a name of 101 characters; the meets list keeps 100 at most."},
        {"Tab", "Name=Winter\tOpen", "The meet name in %1 \"Winter[tab]Open\" holds a tab: it is written on one line of the club's files. "
                                      "Remove it and save again. Nothing was billed."},
        {"Full", "Name=" + QString(100, 'W'), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        ui.clear();
        db.execute("DELETE FROM Bills");
        db.execute("DELETE FROM Meets");
        const QString path = meetFileDated(c.file, "Date=02-07-2026");
        writeFile(path, readFile(path).replace("Name=Winter Open\r\n", c.nameLine.isEmpty() ? QByteArray() : c.nameLine.toLatin1() + "\r\n"));
        BillSwim window;
        window.setDB(db);
        chooseAndBill(window, path);
        const QString all = ui.messages().join('\n');
        EXPECT_FALSE(all.contains("Meets:")) << all.toStdString();
        if (c.told.isEmpty()) {
            EXPECT_EQ(ui.messages(), QStringList());
            EXPECT_EQ(charges(), 1);
            continue;
        }
        EXPECT_TRUE(all.contains(c.told.arg(QDir::toNativeSeparators(path)))) << all.toStdString();
        EXPECT_FALSE(window.findChild<QPushButton *>("Bill")->isEnabled());
        EXPECT_EQ(charges(), 0);
        EXPECT_EQ(meets(), 0);
    }
}

// A meet file that cannot be billed, chosen after one that could, leaves
// nothing to bill: the first meet's entries never go out under the second
// meet's name.
TEST_F(BillSwimTest, AMeetFileRefusedAfterAGoodOneLeavesNothingToBill)
{
    BillSwim window;
    window.setDB(db);
    ASSERT_TRUE(window.chooseMeetFile(folders.path("meet/Winter.vs6")));
    const QString summer = meetFileDated("Summer", "Date=01-01-2150");
    writeFile(summer, readFile(summer).replace("Name=Winter Open", "Name=Summer Open"));
    chooseAndBill(window, summer);
    EXPECT_FALSE(window.findChild<QPushButton *>("Bill")->isEnabled());
    EXPECT_EQ(charges(), 0);
    EXPECT_EQ(meets(), 0);
}
