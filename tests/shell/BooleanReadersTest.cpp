/*
 * Checks that every part of the program that picks active swimmers or families accepts an Active
 * value of 1 written by another program, not only the program's own -1, and still leaves out a
 * value of 0. The fixture builds one squad, one family and two swimmers, then sets the family and
 * one swimmer to true through a plain SQLite connection. Each Reader entry runs one printout,
 * billing step, entry build or list over this club. It names a text the result must contain and a
 * text it must not. A value-parameterized test runs every entry.
 */
#include "ClubRecords.h"
#include "Ledra6Fixture.h"
#include "support/PlainConnection.h"
#include "support/windows/Controls.h"

#include "billing/SquadFeeBilling.h"
#include "entries/MeetEntryBuild.h"
#include "entries/clsEntries.h"
#include "foundation/Setupdata.h"
#include "meets/Meet.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/printer/RecordingPrinter.h"
#include "registration/RegistrationRows.h"
#include "roster/SquadSwimmers.h"
#include "roster/windows/printLabels.h"
#include "roster/windows/teamlistDialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QListWidget>

#include <functional>
#include <ostream>

namespace {

// A club the program made, whose active family and swimmer another program
// (the sqlite3 shell, where TRUE is 1) marked active as 1, not as the
// program's -1; beside them an inactive swimmer of the same family and name.
class OtherProgramsTrue : public ClubRecords
{
public:
    OtherProgramsTrue(const QString &path, const QString &clubFolder) : folder(clubFolder)
    {
        Setupdata setup;
        setup.setTeamname("Dolphins");
        setup.setTeamInitials("DOL");
        {
            Database made;
            made.open(path);
            // Gold is made the only squad, so the maximum key is its key, and every reader below
            // targets it.
            made.execute("DELETE FROM Squads");
            made.execute("INSERT INTO Squads (SquadName) VALUES ('Gold')");
            squad = made.scalarWhole("SELECT max(SquadKey) FROM Squads");
            // The family and both swimmers are inserted inactive. Only the plain connection below
            // turns the family and Quinn active, so anything active here was written as 1.
            made.execute("INSERT INTO Parents (Lname1, Frname1, Active, Memberkey) VALUES ('Quill', 'Pat', 0, 1)");
            family = made.scalarWhole("SELECT max(Parentkey) FROM Parents");
            const QString kid = "INSERT INTO Kids (ParentKey, Frname, Nickname, Lname, SquadKey, Sex, Birthday, Active) "
                                "VALUES (?, ?, ?, 'Quill', ?, 'F', ?, 0)";
            made.execute(kid, {family, "Quinn", "Quinn", squad, QDate(2014, 1, 7)});
            swimmer = made.scalarWhole("SELECT max(KidKey) FROM Kids");
            made.execute(kid, {family, "Ivy", "Ivy", squad, QDate(2013, 5, 5)});
        }
        {
            PlainConnection other(path);
            EXPECT_EQ(other.run("UPDATE Parents SET Active = TRUE WHERE Parentkey = ?", {family}), "done");
            EXPECT_EQ(other.run("UPDATE Kids SET Active = 1 WHERE KidKey = ?", {swimmer}), "done");
            // Confirms the stored values are 1 for Quinn and 0 for Ivy before any reader runs.
            EXPECT_EQ(other.run("SELECT group_concat(Active) FROM Kids"), "1,0");
        }
        // The records open only after the other connection's scope has ended, so they read the
        // changed values.
        db.open(path);
        openLists();
    }

    const QString folder;
    qint64 squad = 0;
    qint64 family = 0;
    qint64 swimmer = 0;
};

// What a printout printed on the page printer, "|" between texts.
QString printed(const std::function<void(clsPrinters &)> &print)
{
    // The recorder is made before the callback runs and read after it. Its texts are joined with
    // '|' so that each reader returns one searchable string.
    RecordingPrinter rec;
    clsPrinters pages;
    print(pages);
    return rec->texts().join(u'|');
}

QString roster(OtherProgramsTrue &club, const std::function<void(Roster &)> &print)
{
    return printed([&](clsPrinters &pages) { club.printRoster(pages, print); });
}

// The labels print on the label printer, made when they print.
QString labels(OtherProgramsTrue &club, const char *by, const char *list)
{
    // Drives the dialog as a user would: the given mode, the first row of the given list, then
    // Printit.
    return printed([&](clsPrinters &) {
        printLabels dialog;
        dialog.setDB(club.db);
        dialog.setBalances(club.balances);
        dialog.setSquads(club.squads);
        control<QAbstractButton>(dialog, by)->click();
        control<QListWidget>(dialog, list)->item(0)->setSelected(true);
        control<QAbstractButton>(dialog, "Printit")->click();
    });
}

// One reader that selects active swimmers or families, what it gives the
// club's swimmer Quinn (or the Quill family) when it takes them as active, and
// what it never gives: the inactive swimmer Ivy taken as active.
struct Reader
{
    const char *name;
    std::function<QString(OtherProgramsTrue &)> read;
    const char *takes;
    // Defaults to Ivy for every entry. Only the squad-swimmer list overrides it, because that list
    // shows Ivy too, marked inactive.
    const char *never = "Ivy";
};

// Lets GoogleTest name a failing parameter by the reader's name rather than by its bytes.
void PrintTo(const Reader &reader, std::ostream *out) { *out << reader.name; }

const Reader Readers[] = {
    {"squad roster", [](OtherProgramsTrue &c) { return roster(c, [&](Roster &r) { r.print_squad_roster(qint32(c.squad)); }); },
     "Quinn"},
    {"attendance sheet",
     [](OtherProgramsTrue &c) { return roster(c, [&](Roster &r) { r.print_attendance(qint32(c.squad), QDate(2026, 1, 5)); }); },
     "Quinn"},
    {"entire roster", [](OtherProgramsTrue &c) { return roster(c, [](Roster &r) { r.print_roster(true); }); }, "Quinn"},
    {"address labels by squad", [](OtherProgramsTrue &c) { return labels(c, "bySquad", "squadlist"); }, "Pat Quill"},
    {"address labels by category", [](OtherProgramsTrue &c) { return labels(c, "byCateory", "catlist"); }, "Pat Quill"},
    {"squad list",
     [](OtherProgramsTrue &c) {
         return printed([&](clsPrinters &pages) {
             teamlist dialog;
             dialog.setDB(c.db);
             dialog.setBalances(c.balances);
             dialog.setprinters(pages);
             control<QListWidget>(dialog, "tlist")->item(0)->setSelected(true);
             control<QAbstractButton>(dialog, "Printit")->click();
         });
     },
     "Quinn Quill"},
    {"active families list",
     [](OtherProgramsTrue &c) { return printed([&](clsPrinters &pages) { c.families.printFamilies(true, pages, c.balances); }); },
     "Quill"},
    {"squad fee billing and the charges already posted",
     [](OtherProgramsTrue &c) {
         SquadFeeBilling billing(c.db);
         const SquadFeeBilling::Fee fee = billing.fees().at(0);
         billing.setAmount(fee.key, qint32(c.squad), Currency::fromUnits(25));
         const SquadFeeBilling::Outcome outcome = billing.billSquads(fee, {qint32(c.squad)});
         // With only Quinn active, billing posts one charge, and the same day's check finds that
         // one already posted: "1 posted, 1 already".
         return QString("%1 posted, %2 already").arg(outcome.posted)
             .arg(billing.alreadyPosted(fee, {qint32(c.squad)}, QDate::currentDate()));
     },
     "1 posted, 1 already"},
    {"meet-entry build",
     [](OtherProgramsTrue &c) {
         // The meet's folder is created first. The build's progress texts are collected and must
         // name Quinn Quill.
         QDir().mkpath(c.folder + "/meets/spring");
         Meet meet;
         meet.setFilename(c.folder + "/meets/spring/spring");
         meet.setMeetname("Spring");
         meet.setMeetDate(QDate(2026, 4, 9));
         clsEntries entries;
         MeetEntryBuild build(c.db, meet, entries);
         MeetEntryOptions options;
         options.allowNT = true;
         options.sinceDate = QDate(2020, 1, 1);
         options.ageDate = QDate(2026, 4, 9);
         build.setOptions(options);
         QStringList told;
         build.setProgress([&](const QString &text) { told << text; });
         build.buildEntries({{"Gold", qint32(c.squad)}});
         return told.join(u'|');
     },
     "Quinn Quill"},
    {"registration rows",
     [](OtherProgramsTrue &c) {
         const auto rows = RegistrationRows::squad(c.db, qint32(c.squad));
         // An empty result gives an empty string, which fails the takes check instead of reading
         // past the end.
         return rows->eof() ? QString() : rows->value("Nickname").toString();
     },
     "Quinn"},
    // Under one name the inactive swimmer comes first.
    {"swimmers by squad, in order",
     [](OtherProgramsTrue &c) {
         SquadSwimmers list;
         list.setSquad(c.db, "Gold");
         QStringList shown;
         for (int row = 0; row < list.rowCount(); ++row)
             shown << list.data(list.index(row, 0)).toString() +
                          (list.data(list.index(row, 4), Qt::CheckStateRole) == Qt::Checked ? "+" : "-");
         return shown.join(u',');
     },
     "Ivy-,Quinn+", "Ivy+"},
};

class BooleanReaders : public Ledra6Test, public ::testing::WithParamInterface<Reader>
{
};

} // namespace

TEST_P(BooleanReaders, TakeAnActiveThatAnotherProgramWroteAsOne)
{
    const Reader &reader = GetParam();
    makeClub({});
    OtherProgramsTrue club(dbPath(), dataFolder());
    const QString read = reader.read(club);
    // Each reader must produce its takes text, must not produce its never text, and must raise no
    // message to the user.
    EXPECT_TRUE(read.contains(QLatin1String(reader.takes))) << read.toStdString();
    EXPECT_FALSE(read.contains(QLatin1String(reader.never))) << read.toStdString();
    EXPECT_EQ(ui.messages(), QStringList()) << "nothing refused for want of an active swimmer or family";
}

// One test instance is generated for each entry of Readers.
INSTANTIATE_TEST_SUITE_P(EveryReader, BooleanReaders, ::testing::ValuesIn(Readers));
